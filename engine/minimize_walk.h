#pragma once
// Least-cost covers one at a time, in the order of the full product expansion, without
// listing them all.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/minimize_cover.h"

namespace truvex::minimize_detail {

// Walks the expansion's choices depth first in their order: row by row, a row no chosen
// column covers branches over its columns in row order, a row already covered takes the
// set's first column there. A branch is cut when a chosen column would leave an earlier one
// without a row of its own (the expansion's absorption), or when the linear relaxation with
// the chosen columns fixed costs more than the least cost; columns whose reduced cost lifts the
// relaxation above it are left out below the node. A cover reached again by a later sequence
// is passed over, so each comes once, at its own place. The least cost must be known.
class OrderedCoverWalk {
 public:
  // `solvesBeforeCheck`: the relaxation's solves allowed without going deeper before the chosen
  // columns are checked by the 0-1 solver (the relaxation alone can leave a large subtree in
  // which no cover reaches the least cost). On a table of at least `checkEveryBranchFrom` rows
  // the solver checks every branch the relaxation lets through, before the walk goes down it
  // (unless a cover met before already holds its columns): on the tables of eleven variables
  // the subtrees the relaxation leaves cost more to walk than the checks, on those of ten the
  // checks cost more (first minimal form of 20 ten-variable functions, median 0.25 s walking
  // the subtrees, 0.40 s checking every branch; of 10 eleven-variable ones 14 s and 7.0 s).
  static constexpr size_t kCheckEveryBranchFrom = 700;
  OrderedCoverWalk(const CoverTable& table, uint64_t leastCost, Poller& poller,
                   uint64_t solvesBeforeCheck = 100,
                   size_t checkEveryBranchFrom = kCheckEveryBranchFrom);
  ~OrderedCoverWalk();

  // The next least-cost cover as increasing columns; false after the last. A cancel throws
  // Cancelled and leaves the walk where it was, so the next call goes on from there.
  bool Next(std::vector<uint32_t>* cover, Poller& poller);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace truvex::minimize_detail
