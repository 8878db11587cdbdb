// The explanation of a minimization next to the minimization itself, on random functions
// (each row true with probability one half): complete up to six variables, counts beyond.
//   build/bench/bench_minimize_trace_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one line)

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/minimize.h"
#include "engine/minimize_trace.h"

namespace {

using namespace truvex;

TruthTable RandomFunction(int n, int index) {
  std::mt19937_64 random(static_cast<uint64_t>(n) * 1000003u + static_cast<uint64_t>(index));
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, random() & 1);
  return table;
}

VariableList Letters(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
  return MakeVariableList(names);
}

// Ten functions of n variables per iteration, both kinds, through `run`.
template <typename Run>
void OverTenFunctions(benchmark::State& state, Run run) {
  const int n = static_cast<int>(state.range(0));
  const VariableList variables = Letters(n);
  std::vector<TruthTable> tables;
  for (int index = 0; index < 10; ++index) tables.push_back(RandomFunction(n, index));
  for (auto _ : state)
    for (const TruthTable& table : tables)
      for (MinimizeKind kind : {MinimizeKind::Dnf, MinimizeKind::Cnf})
        benchmark::DoNotOptimize(run(table, variables, kind));
}

void BM_Trace(benchmark::State& state) {
  OverTenFunctions(state,
                   [](const TruthTable& table, const VariableList& variables, MinimizeKind kind) {
                     return TraceMinimizeTable(table, variables, kind);
                   });
}
BENCHMARK(BM_Trace)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_MinimizeAlone(benchmark::State& state) {
  OverTenFunctions(state, [](const TruthTable& table, const VariableList& variables,
                             MinimizeKind kind) { return MinimizeTable(table, variables, kind); });
}
BENCHMARK(BM_MinimizeAlone)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
