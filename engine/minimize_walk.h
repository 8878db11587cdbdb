#pragma once
// Least-cost covers one at a time, in the order of the full product expansion, without
// listing them all.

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
  // which no cover reaches the least cost).
  OrderedCoverWalk(const CoverTable& table, uint64_t leastCost, Poller& poller,
                   uint64_t solvesBeforeCheck = 100);
  ~OrderedCoverWalk();

  // The next least-cost cover as increasing columns; false after the last. A cancel throws
  // Cancelled and leaves the walk where it was, so the next call goes on from there.
  bool Next(std::vector<uint32_t>* cover, Poller& poller);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace truvex::minimize_detail
