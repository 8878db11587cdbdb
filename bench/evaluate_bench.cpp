// Walks of large formulas: class of a 30-variable tautology and equivalence of two
// 24-variable formulas, through the compiled evaluator.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/random_formulas.h"
#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/perfect_form.h"

namespace {

using namespace truvex;

// A random formula over `variables` names with about `operators` binary operators.
std::string RandomFormula(int variables, int operators, uint32_t seed) {
  std::mt19937 random(seed);
  return truvex::bench::RandomFormula(truvex::bench::Range(variables), operators, random);
}

CompiledFormula Compile(const std::string& text) {
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(text, context);
  if (!checked.passed) throw std::runtime_error("unchecked benchmark formula");
  return CompiledFormula(checked.upperText, checked.variables);
}

// Sets the walk thread count from the benchmark's argument (0: every core).
class ThreadCountScope {
 public:
  explicit ThreadCountScope(int64_t count) { SetWalkThreadCount(static_cast<int>(count)); }
  ~ThreadCountScope() { SetWalkThreadCount(0); }
};

// A whole walk on one thread and on every core; wall time with the CPU time of all threads.
void OnOneThreadAndEveryCore(benchmark::internal::Benchmark* walk) {
  walk->ArgName("threads")
      ->Arg(1)
      ->Arg(0)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->UseRealTime()
      ->MeasureProcessCPUTime();
}

// (F) У С(F): a tautology of 30 variables, so the class walk cannot stop early; F has 30
// operators (60 in the whole formula).
void BM_ClassOfThirtyVariableTautology(benchmark::State& state) {
  const ThreadCountScope threads(state.range(0));
  const std::string f = RandomFormula(30, 30, 7);
  const CompiledFormula formula = Compile("(" + f + ")\xD3\xD1(" + f + ")");
  for (auto _ : state) {
    const auto kind = FormulaClass(formula);
    if (kind != FormulaClassKind::IdenticallyTrue) state.SkipWithError("not a tautology");
  }
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(formula.RowCount()),
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ClassOfThirtyVariableTautology)->Apply(OnOneThreadAndEveryCore);

// The same walk on one thread with each vector width the evaluator is built for (0 plain,
// 1 AVX2, 2 AVX-512), where the processor runs it.
void BM_ClassOfThirtyVariableTautologyByWidth(benchmark::State& state) {
  const ThreadCountScope threads(1);
  const auto width = static_cast<EvalWidth>(state.range(0));
  if (width > WidestEvaluatorWidth()) {
    state.SkipWithError("this processor lacks the width");
    return;
  }
  SetEvaluatorWidth(width);
  const std::string f = RandomFormula(30, 30, 7);
  const CompiledFormula formula = Compile("(" + f + ")\xD3\xD1(" + f + ")");
  for (auto _ : state) {
    const auto kind = FormulaClass(formula);
    if (kind != FormulaClassKind::IdenticallyTrue) state.SkipWithError("not a tautology");
  }
  SetEvaluatorWidth(std::nullopt);
}
BENCHMARK(BM_ClassOfThirtyVariableTautologyByWidth)
    ->ArgName("width")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The perfect conjunctive form of the same tautology: a whole walk that finds no clause.
void BM_PerfectConjunctiveFormOfThirtyVariableTautology(benchmark::State& state) {
  const ThreadCountScope threads(state.range(0));
  const std::string f = RandomFormula(30, 30, 7);
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula("(" + f + ")\xD3\xD1(" + f + ")", context);
  const CompiledFormula formula(checked.upperText, checked.variables);
  for (auto _ : state) {
    const auto form = BuildPerfectForm(FormKind::Conjunctive, formula, checked.variables);
    if (!form || form->exists) state.SkipWithError("not a tautology");
  }
}
BENCHMARK(BM_PerfectConjunctiveFormOfThirtyVariableTautology)->Apply(OnOneThreadAndEveryCore);

// Equivalence of a 24-variable formula of about 100 operators with a rewritten copy of it.
void BM_EquivalenceOfTwentyFourVariables(benchmark::State& state) {
  const std::string f = RandomFormula(24, 100, 11);
  const std::string g = "\xD1\xD1(" + f + ")\xD2(1\xD3(" + f + "))";
  const CompiledFormula formula = Compile("(" + f + ")\xD5(" + g + ")");
  for (auto _ : state) {
    if (IsTautology(formula) != true) state.SkipWithError("not equivalent");
  }
}
BENCHMARK(BM_EquivalenceOfTwentyFourVariables)->Unit(benchmark::kMillisecond);

// The window of 8 rows the formula window shows, anywhere in a 30-variable table.
void BM_EightRowsOfThirtyVariables(benchmark::State& state) {
  const CompiledFormula formula = Compile(RandomFormula(30, 60, 3));
  uint64_t row = 12345;
  for (auto _ : state) {
    for (int k = 0; k < 8; ++k) benchmark::DoNotOptimize(formula.ValueAt(row + k));
    row = (row * 2654435761u) % (formula.RowCount() - 8);
  }
}
BENCHMARK(BM_EightRowsOfThirtyVariables)->Unit(benchmark::kMicrosecond);

}  // namespace

// The same rows through literal string rewriting, one assignment at a time, for the ratio.
#include "tests/engine/oracle.h"

namespace {

void BM_RewritingRowsOfThirtyVariableTautology(benchmark::State& state) {
  const std::string f = RandomFormula(30, 30, 7);
  const std::string text = "(" + f + ")\xD3\xD1(" + f + ")";
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(text, context);
  uint32_t row = 0;
  for (auto _ : state) {
    const std::string assignment = RowAssignment(row++, 30);
    if (truvex::testing::OracleEvaluate(checked.upperText, checked.variables, 30, assignment) !=
        '1')
      state.SkipWithError("not a tautology");
  }
  state.counters["rows/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RewritingRowsOfThirtyVariableTautology);

}  // namespace
