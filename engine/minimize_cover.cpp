/*
 * Lists every least-cost cover of a cover table in a fixed order. It first splits the table into
 * independent parts, whose rows share no column, and finds each part's least-cost covers. Parts
 * with a single cover contribute the same columns to every result. Each other part has its covers
 * sorted by expansion key, plus a sparse minimum table over where neighbouring keys first differ.
 * Every combination of the parts' covers is then decoded and sorted by the earliest table row at
 * which any part differs. Each combination is merged into one sorted column list.
 */
#include "engine/minimize_cover.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/minimize_keys.h"
#include "engine/minimize_search.h"

namespace truvex::minimize_detail {
namespace {

using Phase = MinimizeProgress::Phase;
using Columns = std::vector<uint32_t>;
// Marks a root with no component yet. It also marks "no differing row found yet" in the
// combination sort.
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// --- Independent parts of the table ---------------------------------------------------------

std::vector<Component> SplitComponents(const CoverTable& table) {
  std::vector<uint32_t> parent(table.cost.size());
  std::iota(parent.begin(), parent.end(), 0u);
  auto find = [&](uint32_t x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  // Union-find over columns: all columns of one row are joined, so rows sharing a column end up in
  // one component.
  for (const Columns& row : table.rows)
    for (size_t k = 1; k < row.size(); ++k) parent[find(row[k])] = find(row[0]);

  std::vector<uint32_t> componentOfRoot(table.cost.size(), kNone);
  std::vector<Component> components;
  std::vector<char> seenColumn(table.cost.size(), 0);
  for (uint32_t r = 0; r < table.rows.size(); ++r) {
    // Reads each row's first column, so it relies on every row having at least one column.
    const uint32_t root = find(table.rows[r][0]);
    if (componentOfRoot[root] == kNone) {
      componentOfRoot[root] = static_cast<uint32_t>(components.size());
      components.emplace_back();
    }
    Component& component = components[componentOfRoot[root]];
    component.rows.push_back(r);
    for (uint32_t column : table.rows[r]) {
      // A column lies in only one component, so one global seen-flag per column suffices.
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

// The covers of one part in expansion order, with the first row at which neighbours differ.
struct OrderedPart {
  std::vector<Columns> covers;
  // Sparse table of minima over `firstDifference` (table row where covers k and k+1 differ).
  std::vector<std::vector<uint32_t>> minima;

  // The table row where the keys of covers a and b (a != b) first differ.
  uint32_t FirstDifference(uint32_t a, uint32_t b) const {
    if (a > b) std::swap(a, b);
    // Level is floor(log2(b - a)). Two overlapping windows of 2^level differences cover positions
    // a to b-1. For example, a=3 and b=8 give level 2, and the windows start at 3 and 4, together
    // covering 3 to 7.
    const auto level = static_cast<size_t>(std::bit_width(b - a) - 1);
    return std::min(minima[level][a], minima[level][b - (uint32_t{1} << level)]);
  }
};

OrderedPart OrderPart(const CoverTable& table, const Component& component,
                      std::vector<Columns> covers, Poller& poller) {
  OrderedPart part;
  // With one cover no two covers are ever compared, so no keys or minima are built.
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
    // The mismatch index is a position in the component's rows, and it is mapped back to a table
    // row.
    difference[k] = component.rows[at];
  }
  part.minima.push_back(std::move(difference));
  // Each level stores, for every start k, the minimum over 2^level consecutive differences. For
  // example, 5 differences give levels of 5, 4 and 2 entries.
  for (size_t span = 2; span <= part.minima[0].size(); span *= 2) {
    const auto& previous = part.minima.back();
    std::vector<uint32_t> level(part.minima[0].size() - span + 1);
    for (size_t k = 0; k < level.size(); ++k)
      level[k] = std::min(previous[k], previous[k + span / 2]);
    part.minima.push_back(std::move(level));
  }
  // Covers are stored in key order, so a cover's index matches its position in `minima`.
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
    // Checked before multiplying, so `total` stays bounded as parts are added.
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
  // Mixed-radix decoding, with the last part varying fastest. For parts of 2 and 3 covers, index 4
  // gives 4%3=1, then 1%2=1, so the choices are (1,1).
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
    // Parts own disjoint rows, so the earliest differing row belongs to exactly one part. Within
    // that part covers are key-sorted, so the lower index has the smaller key there. Identical
    // combinations compare as not less.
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
      // Each part's columns are sorted and disjoint from the others', so merging keeps the cover
      // sorted without duplicates.
      std::inplace_merge(cover.begin(), cover.begin() + middle, cover.end());
    }
    covers.push_back(std::move(cover));
  }
  poller.Finish();
  return covers;
}

}  // namespace truvex::minimize_detail
