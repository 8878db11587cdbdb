#include "engine/minimize_cover.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/minimize_search.h"

namespace truvex::minimize_detail {
namespace {

using Phase = MinimizeProgress::Phase;
using Columns = std::vector<uint32_t>;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// --- Independent parts of the table ---------------------------------------------------------

std::vector<Component> SplitComponents(const CoverTable& table) {
  std::vector<uint32_t> parent(table.cost.size());
  std::iota(parent.begin(), parent.end(), 0u);
  auto find = [&](uint32_t x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (const Columns& row : table.rows)
    for (size_t k = 1; k < row.size(); ++k) parent[find(row[k])] = find(row[0]);

  std::vector<uint32_t> componentOfRoot(table.cost.size(), kNone);
  std::vector<Component> components;
  std::vector<char> seenColumn(table.cost.size(), 0);
  for (uint32_t r = 0; r < table.rows.size(); ++r) {
    const uint32_t root = find(table.rows[r][0]);
    if (componentOfRoot[root] == kNone) {
      componentOfRoot[root] = static_cast<uint32_t>(components.size());
      components.emplace_back();
    }
    Component& component = components[componentOfRoot[root]];
    component.rows.push_back(r);
    for (uint32_t column : table.rows[r]) {
      if (!seenColumn[column]) {
        seenColumn[column] = 1;
        component.columns.push_back(column);
      }
    }
  }
  for (Component& component : components)
    std::sort(component.columns.begin(), component.columns.end());
  return components;
}

// --- The order of the expansion -------------------------------------------------------------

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
      : m_rowCount(rows.size()), m_poller(poller) {
    m_occurrences.resize(table.cost.size());
    for (uint32_t j = 0; j < rows.size(); ++j) {
      const Columns& row = table.rows[rows[j]];
      for (uint32_t position = 0; position < row.size(); ++position)
        m_occurrences[row[position]].push_back({j, position});
    }
    m_hits.resize(m_rowCount);
    m_hitCount.resize(m_rowCount);
    m_dueAt.resize(m_rowCount);
    m_key.resize(m_rowCount);
    m_log.reserve(8 * m_rowCount + 64);
  }

  // The choice sequence that puts a cover (increasing columns) in its place.
  const std::vector<uint32_t>& Key(const Columns& cover) {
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
    m_log.clear();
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

  void Set(uint32_t& slot, uint32_t value) {
    m_log.push_back({&slot, slot});
    slot = value;
  }
  void Undo(size_t mark) {
    while (m_log.size() > mark) {
      *m_log.back().first = m_log.back().second;
      m_log.pop_back();
    }
  }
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
          Set(m_private[hit.element], m_private[hit.element] - 1);
          if (m_private[hit.element] == 0) return false;
          break;
        }
      }
      Set(m_hitCount[r], m_hitCount[r] + 1);
    }
    Set(m_inSet[e], 1);
    Set(m_hitCount[j], 1);
    Set(m_private[e], 1);
    Set(m_entered, m_entered + 1);
    return true;
  }

  bool Walk(uint32_t j) {
    m_poller.Step();
    const size_t mark = m_log.size();
    for (; j < m_rowCount; ++j) {
      uint32_t count = 0;
      uint32_t first = 0;
      for (const Hit& hit : m_hits[j]) {
        if (!m_inSet[hit.element]) continue;
        if (count++ == 0) first = hit.element, m_key[j] = hit.position;
      }
      if (count == 0) return Branch(j, mark);
      Set(m_hitCount[j], count);
      if (count == 1) Set(m_private[first], m_private[first] + 1);
      if (!DueEntered(j)) {
        Undo(mark);
        return false;
      }
    }
    if (m_entered == m_size) return true;
    Undo(mark);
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
        const size_t branchMark = m_log.size();
        if (Enter(hit.element, j) && DueEntered(j)) {
          m_key[j] = hit.position;
          if (Walk(j + 1)) return true;
        }
        Undo(branchMark);
      }
      m_failed.insert(std::move(state));
    }
    Undo(mark);
    return false;
  }

  size_t m_rowCount;
  Poller& m_poller;
  std::vector<std::vector<Occurrence>> m_occurrences;  // per table column
  std::vector<std::vector<Hit>> m_hits;                // per part row: the cover's columns
  std::vector<std::vector<uint32_t>> m_elementRows;    // per cover column: its part rows
  std::vector<std::vector<uint32_t>> m_dueAt;          // per part row: columns seen last there
  std::vector<uint32_t> m_inSet, m_private, m_hitCount;
  uint32_t m_entered = 0, m_size = 0;
  std::vector<uint32_t> m_key;
  std::vector<std::pair<uint32_t*, uint32_t>> m_log;
  std::unordered_set<std::string> m_failed;
};

// The covers of one part in expansion order, with the first row at which neighbours differ.
struct OrderedPart {
  std::vector<Columns> covers;
  // Sparse table of minima over `firstDifference` (table row where covers k and k+1 differ).
  std::vector<std::vector<uint32_t>> minima;

  // The table row where the keys of covers a and b (a != b) first differ.
  uint32_t FirstDifference(uint32_t a, uint32_t b) const {
    if (a > b) std::swap(a, b);
    const auto level = static_cast<size_t>(std::bit_width(b - a) - 1);
    return std::min(minima[level][a], minima[level][b - (uint32_t{1} << level)]);
  }
};

OrderedPart OrderPart(const CoverTable& table, const Component& component,
                      std::vector<Columns> covers, Poller& poller) {
  OrderedPart part;
  if (covers.size() == 1) {
    part.covers = std::move(covers);
    return part;
  }
  CheckSize(covers.size(), component.rows.size(), kMaxWorkingEntries);
  ExpansionKeys keys(table, component.rows, poller);
  const size_t width = component.rows.size();
  std::vector<uint32_t> keyOf(covers.size() * width);  // key k at [k * width, (k + 1) * width)
  for (size_t k = 0; k < covers.size(); ++k) {
    poller.Work(width);
    const std::vector<uint32_t>& key = keys.Key(covers[k]);
    std::copy(key.begin(), key.end(), keyOf.begin() + static_cast<long>(k * width));
  }
  auto keyAt = [&](uint32_t k) { return keyOf.begin() + static_cast<long>(k * width); };
  std::vector<uint32_t> order(covers.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
    return std::lexicographical_compare(keyAt(x), keyAt(x) + static_cast<long>(width), keyAt(y),
                                        keyAt(y) + static_cast<long>(width));
  });
  std::vector<uint32_t> difference(covers.size() - 1);
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const auto x = keyAt(order[k]);
    const auto at = static_cast<size_t>(
        std::mismatch(x, x + static_cast<long>(width), keyAt(order[k + 1])).first - x);
    difference[k] = component.rows[at];
  }
  part.minima.push_back(std::move(difference));
  for (size_t span = 2; span <= part.minima[0].size(); span *= 2) {
    const auto& previous = part.minima.back();
    std::vector<uint32_t> level(part.minima[0].size() - span + 1);
    for (size_t k = 0; k < level.size(); ++k)
      level[k] = std::min(previous[k], previous[k + span / 2]);
    part.minima.push_back(std::move(level));
  }
  for (uint32_t index : order) part.covers.push_back(std::move(covers[index]));
  return part;
}

}  // namespace

std::vector<Columns> MinimumCovers(const CoverTable& table, Poller& poller) {
  const std::vector<Component> components = SplitComponents(table);
  std::vector<std::vector<Columns>> partCovers;
  poller.Begin(Phase::Cover, 0);
  for (const Component& component : components) {
    partCovers.push_back(LeastCostCovers(table, component, poller));
  }
  poller.Finish();

  poller.Begin(Phase::Choose, 0);
  // Parts with a single cover add the same columns to every form.
  Columns common;
  std::vector<OrderedPart> parts;
  uint64_t total = 1;
  for (size_t k = 0; k < components.size(); ++k) {
    if (partCovers[k].size() == 1) {
      common.insert(common.end(), partCovers[k][0].begin(), partCovers[k][0].end());
      continue;
    }
    CheckSize(total, partCovers[k].size(), kMaxWorkingEntries);
    total *= partCovers[k].size();
    parts.push_back(OrderPart(table, components[k], std::move(partCovers[k]), poller));
  }

  std::sort(common.begin(), common.end());
  uint64_t coverSize = common.size();
  for (const OrderedPart& part : parts) coverSize += part.covers[0].size() + 1;
  CheckSize(total, coverSize, kMaxWorkingEntries);

  // Every combination of the parts' covers; its key interleaves the parts' keys by table
  // row, so two combinations compare at the earliest row where one of their parts differs.
  const size_t width = parts.size();
  std::vector<uint32_t> choices(total * width);
  for (uint64_t index = 0; index < total; ++index) {
    poller.Work(width);
    uint64_t rest = index;
    for (size_t k = width; k-- > 0;) {
      choices[index * width + k] = static_cast<uint32_t>(rest % parts[k].covers.size());
      rest /= parts[k].covers.size();
    }
  }
  std::vector<uint32_t> order(total);
  std::iota(order.begin(), order.end(), 0u);
  if (width > 1) {
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
      uint32_t earliest = kNone;
      bool less = false;
      for (size_t k = 0; k < width; ++k) {
        const uint32_t a = choices[x * width + k], b = choices[y * width + k];
        if (a == b) continue;
        const uint32_t row = parts[k].FirstDifference(a, b);
        if (row < earliest) {
          earliest = row;
          less = a < b;
        }
      }
      return less;
    });
  }

  std::vector<Columns> covers;
  covers.reserve(total);
  for (uint32_t index : order) {
    poller.Step();
    // The parts' columns are disjoint increasing runs: merge them in.
    Columns cover;
    cover.reserve(coverSize);
    cover = common;
    for (size_t k = 0; k < width; ++k) {
      const Columns& part = parts[k].covers[choices[index * width + k]];
      const auto middle = static_cast<long>(cover.size());
      cover.insert(cover.end(), part.begin(), part.end());
      std::inplace_merge(cover.begin(), cover.begin() + middle, cover.end());
    }
    covers.push_back(std::move(cover));
  }
  poller.Finish();
  return covers;
}

}  // namespace truvex::minimize_detail
