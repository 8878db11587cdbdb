// Equivalence of two 30-variable formulas (a full walk) and the rows on which two 30-variable
// formulas differ (2^29 of them, stored as a bit set).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/random_formulas.h"
#include "engine/check.h"
#include "engine/combined_formula.h"
#include "engine/differing_rows.h"
#include "engine/evaluate.h"

namespace {

using namespace truvex;

std::string RandomFormula(int variables, int operators, uint32_t seed) {
  std::mt19937 random(seed);
  return truvex::bench::RandomFormula(truvex::bench::Range(variables), operators, random);
}

CheckResult Check(const std::string& text) {
  CheckContext context = SilentContext();
  CheckResult checked = CheckFormula(text, context);
  if (!checked.passed) throw std::runtime_error("unchecked benchmark formula");
  return checked;
}

// F and С(F)Ш1, about 60 operators each: equivalent, so the walk sees all 2^30 rows.
void BM_VerdictOfTwoEquivalentThirtyVariableFormulas(benchmark::State& state) {
  const std::string first = RandomFormula(30, 58, 11);
  const std::string second = "\xD1(" + first +
                             ")\xD8"
                             "1";
  const CheckResult combined = Check(EquivalenceFormula(first, second));
  for (auto _ : state) {
    const CompiledFormula formula(combined.upperText, combined.variables);
    if (!IsTautology(formula).value_or(false)) state.SkipWithError("not equivalent");
  }
}
BENCHMARK(BM_VerdictOfTwoEquivalentThirtyVariableFormulas)->Unit(benchmark::kMillisecond);

// F and (F)Ш V, V the last variable in the list order (the lowest bit of the row number): they
// differ on every other row, 2^29 rows in all, and no stretch of the set is all ones or zeros.
std::string LastName() {
  return truvex::bench::Name(25);  // "VZA" sorts after every other name of the 30
}

void BM_DifferingRowsOfThirtyVariables(benchmark::State& state) {
  const std::string first = RandomFormula(30, 60, 12);
  const std::string second = "(" + first + ")\xD8" + LastName();
  const CheckResult combined = Check(EquivalenceFormula(first, second));
  const VariableList& variables = combined.variables;
  auto one = std::make_shared<const CompiledFormula>(ToUpperLatin(first), variables);
  auto two = std::make_shared<const CompiledFormula>(ToUpperLatin(second), variables);
  auto both = std::make_shared<const CompiledFormula>(combined.upperText, variables);
  uint64_t bytes = 0;
  for (auto _ : state) {
    DifferingRows rows(one, two, both);
    rows.Walk();
    if (rows.Count() != uint64_t{1} << 29) state.SkipWithError("wrong count");
    bytes = rows.StoredBytes();
  }
  state.counters["stored_MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_DifferingRowsOfThirtyVariables)->Unit(benchmark::kMillisecond);

// The row behind an index anywhere in the set, as a view asks for it while scrolling.
void BM_RowAtAnyIndexOfTwoToTheTwentyNine(benchmark::State& state) {
  const std::string first = RandomFormula(30, 60, 12);
  const std::string second = "(" + first + ")\xD8" + LastName();
  const CheckResult combined = Check(EquivalenceFormula(first, second));
  auto one = std::make_shared<const CompiledFormula>(ToUpperLatin(first), combined.variables);
  auto two = std::make_shared<const CompiledFormula>(ToUpperLatin(second), combined.variables);
  auto both = std::make_shared<const CompiledFormula>(combined.upperText, combined.variables);
  DifferingRows rows(one, two, both);
  rows.Walk();
  std::mt19937_64 random(3);
  for (auto _ : state) benchmark::DoNotOptimize(rows.RowAt(random() % rows.Count()));
}
BENCHMARK(BM_RowAtAnyIndexOfTwoToTheTwentyNine)->Unit(benchmark::kMicrosecond);

}  // namespace
