/*
 * Lists every minimal DNF or CNF form. PrepareCover builds the cover problem from the table,
 * MinimumCovers finds each minimum cover, and each form joins the essential text to that cover's
 * terms. MinimizeTable starts from a table, while Minimize first fills one from the formula
 * through WalkRows. Both run inside Guarded with one Poller, which carries the cancel token and
 * the progress through every phase.
 */
#include "engine/minimize.h"

#include <bit>
#include <cstring>

#include "engine/minimize_cover.h"
#include "engine/minimize_primes.h"

namespace truvex {
namespace {

using minimize_detail::Poller;
using Phase = MinimizeProgress::Phase;

MinimizeResult MinimizeRows(const TruthTable& table, const VariableList& variables,
                            MinimizeKind kind, Poller& poller) {
  const bool dnf = kind == MinimizeKind::Dnf;
  minimize_detail::CoverProblem problem =
      minimize_detail::PrepareCover(table, variables, dnf, poller);
  // When no rows are left the essential primes cover everything, so the single form is their text.
  if (problem.table.rows.empty()) return {true, {std::move(problem.essentialText)}};
  const std::vector<std::vector<uint32_t>> covers =
      minimize_detail::MinimumCovers(problem.table, poller);

  const char between = dnf ? op::Or : op::And;
  const std::string& essentialText = problem.essentialText;
  const std::vector<std::string>& termOf = problem.termOf;
  // Every form has the same literal count, so the first one's length tells the total nearly.
  uint64_t firstLength = essentialText.size();
  // The +1 counts the operator placed before each term. The size check uses the form count times
  // this length before any form is built.
  for (uint32_t column : covers[0]) firstLength += termOf[column].size() + 1;
  minimize_detail::CheckSize(covers.size(), firstLength, minimize_detail::kMaxFormBytes);

  MinimizeResult result{true, {}};
  result.forms.reserve(covers.size());
  for (const auto& cover : covers) {
    size_t length = essentialText.size();
    for (uint32_t column : cover) length += termOf[column].size() + 1;
    // Each form's length is reported to the poller as work before the form is built.
    poller.Work(length);
    std::string form;
    form.reserve(length);
    form = essentialText;
    for (uint32_t column : cover) {
      // When the essential text is empty, the first term gets no leading operator.
      if (!form.empty()) form += between;
      form += termOf[column];
    }
    result.forms.push_back(std::move(form));
  }
  return result;
}

}  // namespace

MinimizeResult MinimizeTable(const TruthTable& table, const VariableList& variables,
                             MinimizeKind kind, const CancelToken* cancel,
                             const MinimizeProgressCallback& progress) {
  Poller poller(cancel, progress);
  return minimize_detail::Guarded<MinimizeResult>(
      [&] { return MinimizeRows(table, variables, kind, poller); });
}

MinimizeResult Minimize(std::string_view formulaText, MinimizeKind kind, const CancelToken* cancel,
                        const MinimizeProgressCallback& progress) {
  const std::string upper = ToUpperLatin(formulaText);
  const ExtractResult extracted = ExtractVariables(upper);
  Poller poller(cancel, progress);
  return minimize_detail::Guarded<MinimizeResult>([&]() -> MinimizeResult {
    const CompiledFormula formula(upper, extracted.variables);
    TruthTable table = TruthTable::Zero(extracted.variables.count);
    // Rounds the row count up to whole words: 3 variables give 8 rows and 1 word.
    const uint64_t wordCount = (table.RowCount() + 63) / 64;
    poller.Begin(Phase::Collect, table.RowCount());
    const WalkStatus status = WalkRows(
        formula,
        [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t rowCount) {
          // The block is copied at word firstRow/64, clipped to the words the table still has.
          std::memcpy(
              &table.words[firstRow / 64], words.data(),
              std::min<uint64_t>(words.size(), wordCount - firstRow / 64) * sizeof(uint64_t));
          poller.Step(rowCount);
          return true;
        },
        cancel);
    // A walk that did not finish, such as a cancelled one, gives the default result with success
    // false.
    if (status != WalkStatus::Finished) return {};
    return MinimizeRows(table, extracted.variables, kind, poller);
  });
}

}  // namespace truvex
