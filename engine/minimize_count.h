#pragma once
// The least cost of a cover table and the number of covers of that cost, without listing them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/minimize_cover.h"

namespace truvex::minimize_detail {

// A set of table rows or columns as bits.
using Bits = std::vector<uint64_t>;

// What a count found: the least cost of covering the asked rows and how many covers have it.
// `count` saturates at UINT64_MAX, and `overflow` says so.
struct CoverCount {
  bool exceeds = false;  // no cover within the asked cost (nothing else is set then)
  uint64_t cost = 0;
  uint64_t count = 0;
  bool overflow = false;
  bool unfinished = false;  // the work allowed ran out: nothing is known
};

// Counts least-cost covers by branching on the row with the fewest usable columns, splitting
// what is left into independent parts (whose counts multiply) and remembering what each
// sub-table gave. Lower bounds cut branches that cannot stay within the cost asked: dual
// ascent and Lagrangian multipliers everywhere, and on large parts the linear relaxation,
// re-solved from the last basis, whose prices also take out the columns they prove to be in no
// cover within the cost. Every cover is counted once: a branch takes the row's k-th column and
// forbids the ones before it. Table columns that cost more than another column covering all of
// their rows never appear in a least-cost cover and are dropped first, which keeps the count.
class CoverCounter {
 public:
  // Below this many rows a part is bounded by cheap means only.
  static constexpr size_t kLinearRows = 64;

  // `work` bounds the branches one count may visit. Parts of at least `linearRows` rows are
  // bounded by their linear relaxation too.
  CoverCounter(const CoverTable& table, Poller& poller, uint64_t work,
               size_t linearRows = kLinearRows);
  ~CoverCounter();

  size_t RowCount() const;
  size_t ColumnCount() const;

  // The least-cost covers of `rows` by the columns of `allowed` (bit sets over the table's rows
  // and columns), when their cost is at most `budget`.
  CoverCount Count(const Bits& rows, const Bits& allowed, uint64_t budget);

  // Every row, and every column not dropped.
  Bits AllRows() const;
  Bits AllColumns() const;
  // The rows of one column.
  const uint64_t* ColumnRows(uint32_t column) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace truvex::minimize_detail
