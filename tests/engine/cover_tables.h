#pragma once
// The cover table a minimization searches: the target rows left after the essential primes,
// and the remaining primes with their literal counts as costs.

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/evaluate.h"
#include "engine/minimize_cover.h"
#include "engine/minimize_primes.h"

namespace truvex {

// Empty rows when the function needs no cover search (constant, or essential primes alone).
inline minimize_detail::CoverTable CoverTableOf(const TruthTable& table, int n, bool dnf,
                                                minimize_detail::Poller& poller) {
  using namespace minimize_detail;
  uint64_t count = 0;
  ForEachTargetWord(table, dnf, [&](size_t, uint64_t word) { count += std::popcount(word); });
  if (count == 0 || count == table.RowCount()) return {};
  const std::vector<uint32_t> rows = CollectTargetRows(table, dnf, count, poller);
  const std::vector<Implicant> primes = PrimesInMergeOrder(rows, n, poller);
  const CoverSetup setup = TakeEssentials(primes, rows, n, poller);
  CoverTable cover{setup.coverRows, {}};
  for (uint32_t p : setup.remainingPrimes)
    cover.cost.push_back(static_cast<uint32_t>(n - std::popcount(primes[p].stars)));
  return cover;
}

}  // namespace truvex
