/*
 * Counts the minimal forms of a truth table without listing them. It prepares the cover table and
 * takes its least cost, in the Cover phase. Then it counts the covers of exactly that cost, in the
 * Choose phase. The counter and 0-1 solver are reached only through `CountMinimalForms`, which
 * runs the count under `Guarded`.
 */
#include "engine/minimize.h"
#include "engine/minimize_count.h"
#include "engine/minimize_ilp.h"
#include "engine/minimize_primes.h"

// Kept apart from the listing so that programs which only list never link the 0-1 solver.

namespace truvex {
namespace {

using minimize_detail::Poller;

MinimalFormsCount CountRows(const TruthTable& table, const VariableList& variables,
                            MinimizeKind kind, Poller& poller, uint64_t countWork) {
  const minimize_detail::CoverProblem problem =
      minimize_detail::PrepareCover(table, variables, kind == MinimizeKind::Dnf, poller);
  // When the table has no rows, this preset result is returned unchanged.
  MinimalFormsCount result{true, problem.essentialLiterals, true, 1, false};
  if (problem.table.rows.empty()) return result;
  const minimize_detail::CoverTable& coverTable = problem.table;
  poller.Begin(MinimizeProgress::Phase::Cover, 0);
  // The least cost found here is both added to the literal total and used below as the exact
  // budget. So the counter reports only covers of least cost.
  const uint64_t leastCost = minimize_detail::LeastCoverCost(coverTable, poller);
  result.literalCount += leastCost;
  poller.Finish();

  poller.Begin(MinimizeProgress::Phase::Choose, 0);
  // Columns that no least-cost cover can hold are left out of the count from the start.
  const std::vector<char> possible =
      minimize_detail::ColumnsWithinCost(coverTable, leastCost, poller);
  minimize_detail::CoverCounter counter(coverTable, poller, countWork);
  minimize_detail::Bits allowed = counter.AllColumns();
  // Clears the columns that `ColumnsWithinCost` rules out. This shrinks the branching before the
  // count starts.
  for (size_t c = 0; c < possible.size(); ++c)
    if (!possible[c]) allowed[c / 64] &= ~(uint64_t{1} << (c % 64));
  const minimize_detail::CoverCount covers = counter.Count(counter.AllRows(), allowed, leastCost);
  poller.Finish();
  // Exceeding, saturating and running out of work all make the count unknown. The form count is
  // then reported as 0.
  result.countKnown = !covers.exceeds && !covers.overflow && !covers.unfinished;
  result.formCount = result.countKnown ? covers.count : 0;
  return result;
}

}  // namespace

MinimalFormsCount CountMinimalForms(const TruthTable& table, const VariableList& variables,
                                    MinimizeKind kind, const CancelToken* cancel,
                                    const MinimizeProgressCallback& progress, uint64_t countWork) {
  Poller poller(cancel, progress);
  return minimize_detail::Guarded<MinimalFormsCount>(
      [&] { return CountRows(table, variables, kind, poller, countWork); });
}

}  // namespace truvex
