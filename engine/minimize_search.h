#pragma once
// Every least-cost cover of one independent part of a cover table.

#include <cstdint>
#include <vector>

#include "engine/minimize_cover.h"

namespace truvex::minimize_detail {

// Rows that share no column can be covered independently: the least-cost covers of the
// table are exactly the unions of least-cost covers of its parts.
struct Component {
  std::vector<uint32_t> rows;     // table rows, increasing
  std::vector<uint32_t> columns;  // increasing
};

// Every cover of the part's rows of least total cost, each as increasing table columns, in no
// particular order.
std::vector<std::vector<uint32_t>> LeastCostCovers(const CoverTable& table,
                                                   const Component& component, Poller& poller);

}  // namespace truvex::minimize_detail
