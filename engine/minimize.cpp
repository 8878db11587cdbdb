#include "engine/minimize.h"

#include <bit>
#include <cstring>

#include "engine/minimize_cover.h"
#include "engine/minimize_primes.h"

namespace truvex {
namespace {

using minimize_detail::CollectTargetRows;
using minimize_detail::ForEachTargetWord;
using minimize_detail::Implicant;
using minimize_detail::Poller;
using minimize_detail::TermText;
using Phase = MinimizeProgress::Phase;

MinimizeResult MinimizeRows(const TruthTable& table, const VariableList& variables,
                            MinimizeKind kind, Poller& poller) {
  const bool dnf = kind == MinimizeKind::Dnf;
  const int n = variables.count;
  if (n == 0) return {true, {table.Value(0) ? "1" : "0"}};

  uint64_t count = 0;
  ForEachTargetWord(table, dnf, [&](size_t, uint64_t word) { count += std::popcount(word); });
  if (count == table.RowCount()) return {true, {dnf ? "1" : "0"}};
  if (count == 0) return {true, {dnf ? "0" : "1"}};
  const std::vector<uint32_t> rows = CollectTargetRows(table, dnf, count, poller);

  const std::vector<Implicant> primes = minimize_detail::PrimesInMergeOrder(rows, n, poller);
  const minimize_detail::CoverSetup setup =
      minimize_detail::TakeEssentials(primes, rows, n, poller);

  const char inside = dnf ? op::And : op::Or;
  const char between = dnf ? op::Or : op::And;
  std::string essentialText;
  for (uint32_t p : setup.essentials) {
    if (!essentialText.empty()) essentialText += between;
    essentialText += TermText(primes[p], variables, dnf, inside);
  }
  if (setup.coverRows.empty()) return {true, {essentialText}};

  minimize_detail::CoverTable coverTable{setup.coverRows, {}};
  coverTable.cost.reserve(setup.remainingPrimes.size());
  for (uint32_t p : setup.remainingPrimes)
    coverTable.cost.push_back(static_cast<uint32_t>(n - std::popcount(primes[p].stars)));
  const std::vector<std::vector<uint32_t>> covers =
      minimize_detail::MinimumCovers(coverTable, poller);

  std::vector<std::string> termOf(setup.remainingPrimes.size());
  for (size_t column = 0; column < termOf.size(); ++column)
    termOf[column] = TermText(primes[setup.remainingPrimes[column]], variables, dnf, inside);
  // Every form has the same literal count, so the first one's length tells the total nearly.
  uint64_t firstLength = essentialText.size();
  for (uint32_t column : covers[0]) firstLength += termOf[column].size() + 1;
  minimize_detail::CheckSize(covers.size(), firstLength, minimize_detail::kMaxFormBytes);

  MinimizeResult result{true, {}};
  result.forms.reserve(covers.size());
  for (const auto& cover : covers) {
    size_t length = essentialText.size();
    for (uint32_t column : cover) length += termOf[column].size() + 1;
    poller.Work(length);
    std::string form;
    form.reserve(length);
    form = essentialText;
    for (uint32_t column : cover) {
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
    const uint64_t wordCount = (table.RowCount() + 63) / 64;
    poller.Begin(Phase::Collect, table.RowCount());
    const WalkStatus status = WalkRows(
        formula,
        [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t rowCount) {
          std::memcpy(
              &table.words[firstRow / 64], words.data(),
              std::min<uint64_t>(words.size(), wordCount - firstRow / 64) * sizeof(uint64_t));
          poller.Step(rowCount);
          return true;
        },
        cancel);
    if (status != WalkStatus::Finished) return {};
    return MinimizeRows(table, extracted.variables, kind, poller);
  });
}

}  // namespace truvex
