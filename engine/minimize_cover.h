#pragma once
// Every least-cost cover of a cover table, in the order of the full product expansion.

#include <cstdint>
#include <vector>

#include "engine/minimize_poller.h"

namespace truvex::minimize_detail {

// A cover table: each row lists the increasing columns that cover it; each column has a
// positive cost.
struct CoverTable {
  std::vector<std::vector<uint32_t>> rows;
  std::vector<uint32_t> cost;
};

// Every cover of least total cost, each as increasing columns, in the order that the full
// product-of-sums expansion (duplicates dropped and supersets absorbed after each row, rows
// taken in order, columns within a row in order) would list them.
std::vector<std::vector<uint32_t>> MinimumCovers(const CoverTable& table, Poller& poller);

}  // namespace truvex::minimize_detail
