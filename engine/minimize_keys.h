#pragma once
// The place of a least-cost cover in the order of the full product expansion.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/minimize_cover.h"
#include "engine/undo_log.h"

namespace truvex::minimize_detail {

// After row i the expansion holds exactly the inclusion-minimal sets of columns that cover
// rows 1..i, each at the place of the least sequence of choices (its position in row 1, in
// row 2, ...) that builds it through such sets; a set that already covers a row stays put by
// choosing one of its own columns there. So the place of a final cover H is the least such
// sequence whose sets all lie inside H, found by a depth-first walk in choice order; states
// (row, set) that lead nowhere are remembered. A set is minimal when each of its columns still
// covers some row alone.
class ExpansionKeys {
 public:
  // `rows` are the table rows of one part, increasing.
  ExpansionKeys(const CoverTable& table, const std::vector<uint32_t>& rows, Poller& poller)
      : m_rowCount(rows.size()), m_poller(&poller) {
    m_occurrences.resize(table.cost.size());
    for (uint32_t j = 0; j < rows.size(); ++j) {
      const std::vector<uint32_t>& row = table.rows[rows[j]];
      for (uint32_t position = 0; position < row.size(); ++position)
        m_occurrences[row[position]].push_back({j, position});
    }
    m_hits.resize(m_rowCount);
    m_hitCount.resize(m_rowCount);
    m_dueAt.resize(m_rowCount);
    m_key.resize(m_rowCount);
    m_log.Reserve(8 * m_rowCount + 64);
  }

  // Polls `poller` from now on (the walk may outlive the one it was made with).
  void UsePoller(Poller& poller) { m_poller = &poller; }

  // The choice sequence that puts a cover (increasing columns) in its place.
  const std::vector<uint32_t>& Key(const std::vector<uint32_t>& cover) {
    const size_t size = cover.size();
    for (auto& hits : m_hits) hits.clear();
    for (auto& due : m_dueAt) due.clear();
    if (m_elementRows.size() < size) m_elementRows.resize(size);
    for (size_t e = 0; e < size; ++e) m_elementRows[e].clear();
    // Columns ascend and every row lists its columns ascending, so the hits of each row come
    // out in position order.
    for (uint32_t e = 0; e < size; ++e) {
      for (const Occurrence& occurrence : m_occurrences[cover[e]]) {
        m_hits[occurrence.row].push_back({occurrence.position, e});
        m_elementRows[e].push_back(occurrence.row);
      }
      m_dueAt[m_elementRows[e].back()].push_back(e);
    }
    m_inSet.assign(size, 0);
    m_private.assign(size, 0);
    std::fill(m_hitCount.begin(), m_hitCount.end(), 0);
    m_entered = 0;
    m_size = static_cast<uint32_t>(size);
    if (!m_failed.empty()) m_failed.clear();
    m_log.Clear();
    if (!Walk(0)) throw std::logic_error("minimal cover not reachable by the expansion");
    return m_key;
  }

 private:
  struct Occurrence {
    uint32_t row;
    uint32_t position;
  };
  struct Hit {
    uint32_t position;
    uint32_t element;
  };

  // Every column whose last row is j must be in the set once row j is done.
  bool DueEntered(uint32_t j) const {
    for (uint32_t e : m_dueAt[j])
      if (!m_inSet[e]) return false;
    return true;
  }

  // Adds a column at row j, which no column of the set covers; false when some column of the
  // set loses its last row covered alone.
  bool Enter(uint32_t e, uint32_t j) {
    for (uint32_t r : m_elementRows[e]) {
      if (r >= j) break;
      if (m_hitCount[r] == 1) {
        for (const Hit& hit : m_hits[r]) {
          if (!m_inSet[hit.element]) continue;
          m_log.Set(m_private[hit.element], m_private[hit.element] - 1);
          if (m_private[hit.element] == 0) return false;
          break;
        }
      }
      m_log.Set(m_hitCount[r], m_hitCount[r] + 1);
    }
    m_log.Set(m_inSet[e], 1);
    m_log.Set(m_hitCount[j], 1);
    m_log.Set(m_private[e], 1);
    m_log.Set(m_entered, m_entered + 1);
    return true;
  }

  bool Walk(uint32_t j) {
    m_poller->Step();
    const size_t mark = m_log.Mark();
    for (; j < m_rowCount; ++j) {
      uint32_t count = 0;
      uint32_t first = 0;
      for (const Hit& hit : m_hits[j]) {
        if (!m_inSet[hit.element]) continue;
        if (count++ == 0) first = hit.element, m_key[j] = hit.position;
      }
      if (count == 0) return Branch(j, mark);
      m_log.Set(m_hitCount[j], count);
      if (count == 1) m_log.Set(m_private[first], m_private[first] + 1);
      if (!DueEntered(j)) {
        m_log.Undo(mark);
        return false;
      }
    }
    if (m_entered == m_size) return true;
    m_log.Undo(mark);
    return false;
  }

  bool Branch(uint32_t j, size_t mark) {
    std::string state(reinterpret_cast<const char*>(&j), sizeof j);
    for (uint32_t e = 0; e < m_size; e += 8) {
      char byte = 0;
      for (uint32_t b = 0; b < 8 && e + b < m_size; ++b)
        byte = static_cast<char>(byte | (m_inSet[e + b] << b));
      state.push_back(byte);
    }
    if (!m_failed.contains(state)) {
      for (const Hit& hit : m_hits[j]) {
        const size_t branchMark = m_log.Mark();
        if (Enter(hit.element, j) && DueEntered(j)) {
          m_key[j] = hit.position;
          if (Walk(j + 1)) return true;
        }
        m_log.Undo(branchMark);
      }
      m_failed.insert(std::move(state));
    }
    m_log.Undo(mark);
    return false;
  }

  size_t m_rowCount;
  Poller* m_poller;
  std::vector<std::vector<Occurrence>> m_occurrences;  // per table column
  std::vector<std::vector<Hit>> m_hits;                // per part row: the cover's columns
  std::vector<std::vector<uint32_t>> m_elementRows;    // per cover column: its part rows
  std::vector<std::vector<uint32_t>> m_dueAt;          // per part row: columns seen last there
  std::vector<uint32_t> m_inSet, m_private, m_hitCount;
  uint32_t m_entered = 0, m_size = 0;
  std::vector<uint32_t> m_key;
  UndoLog m_log;
  std::unordered_set<std::string> m_failed;
};

}  // namespace truvex::minimize_detail
