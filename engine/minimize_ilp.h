#pragma once
// The least cost of a cover table, proved by integer programming.

#include <cstdint>
#include <vector>

#include "engine/minimize_cover.h"

class OsiClpSolverInterface;

namespace truvex::minimize_detail {

// The cover program: a 0-1 variable per table column with its cost in the objective, and per
// table row "at least one of its columns".
void LoadCoverProgram(const CoverTable& table, OsiClpSolverInterface& solver);

// Makes every linear solve of `solver` stop within an iteration once the poller's token is set
// (the solve then reports neither optimal nor infeasible).
void WatchForCancel(OsiClpSolverInterface& solver, const Poller& poller);

// The least total cost of a set of columns covering every row. Solved as a 0-1 program
// (branch and bound over the linear relaxation, on the machine's cores), whose bounds are far
// stronger on the large cyclic tables of functions of ten or more variables than a plain
// search can afford.
// Throws Cancelled when the poller's token is set; a cancel ends even a linear solve within
// one iteration.
uint64_t LeastCoverCost(const CoverTable& table, Poller& poller);

// Whether a cover of cost at most `cost` exists whose columns keep within the bounds (0 or 1
// per column): Found puts one into `cover` (increasing columns), None proves there is none,
// Unknown when the solver could not tell. Throws Cancelled when the poller's token is set.
enum class CoverCheck { Found, None, Unknown };
CoverCheck CoverWithinCost(const CoverTable& table, const std::vector<double>& lower,
                           const std::vector<double>& upper, uint64_t cost, Poller& poller,
                           std::vector<uint32_t>* cover);

// A lower bound on the cost of every cover within the solver's column bounds, from the row
// prices of its last solve (negative ones taken as 0) as Lagrangian multipliers; it holds for
// any prices, so a solve that is inexact or unfinished can only weaken it, never make it
// wrong (the relaxation's own optimum, with its tolerances, could exceed the true one). Also
// gives each column's reduced cost under those prices: taking a column now at 0 adds its
// positive reduced cost to the bound.
double PricedBound(const CoverTable& table, const OsiClpSolverInterface& solver,
                   std::vector<double>* reduced);

// Marks the columns that may belong to a cover of cost `least` (the least cost): a column
// whose reduced cost lifts the linear relaxation's optimum above `least` is in none. Every
// column is kept when the relaxation cannot be solved.
std::vector<char> ColumnsWithinCost(const CoverTable& table, uint64_t least, Poller& poller);

}  // namespace truvex::minimize_detail
