#pragma once
// Values set with a record of what they were, taken back to any earlier mark: the state of a
// depth-first search, undone as it backs out of a branch.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace truvex::minimize_detail {

class UndoLog {
 public:
  // Where the log stands now; Undo(mark) takes back everything set after it.
  size_t Mark() const { return m_entries.size(); }
  void Set(uint32_t& slot, uint32_t value) {
    m_entries.push_back({&slot, slot});
    slot = value;
  }
  void Undo(size_t mark) {
    while (m_entries.size() > mark) {
      *m_entries.back().first = m_entries.back().second;
      m_entries.pop_back();
    }
  }
  // Forgets every entry without undoing it.
  void Clear() { m_entries.clear(); }
  void Reserve(size_t count) { m_entries.reserve(count); }

 private:
  std::vector<std::pair<uint32_t*, uint32_t>> m_entries;
};

}  // namespace truvex::minimize_detail
