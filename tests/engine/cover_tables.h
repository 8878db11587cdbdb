#pragma once
// The cover table a minimization searches: the target rows left after the essential primes,
// and the remaining primes with their literal counts as costs.

#include "engine/evaluate.h"
#include "engine/minimize_cover.h"
#include "engine/minimize_primes.h"
#include "minimize_checks.h"

namespace truvex {

// Empty rows when the function needs no cover search (constant, or essential primes alone).
inline minimize_detail::CoverTable CoverTableOf(const TruthTable& table, int n, bool dnf,
                                                minimize_detail::Poller& poller) {
  return minimize_detail::PrepareCover(table, Letters(n), dnf, poller).table;
}

}  // namespace truvex
