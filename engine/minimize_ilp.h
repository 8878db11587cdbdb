#pragma once
// The least cost of a cover table, proved by integer programming.

#include <cstdint>

#include "engine/minimize_cover.h"

namespace truvex::minimize_detail {

// The least total cost of a set of columns covering every row. Solved as a 0-1 program
// (branch and cut over the linear relaxation), whose bounds are far stronger on the large
// cyclic tables of functions of ten or more variables than a plain search can afford.
// Runs the solver's driver with its default preprocessing, cuts and heuristics.
// Throws Cancelled when the poller's token is set; a cancel ends even a linear solve within
// one iteration.
uint64_t LeastCoverCost(const CoverTable& table, Poller& poller);

}  // namespace truvex::minimize_detail
