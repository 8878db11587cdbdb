// The work behind the Post classes, equation system and minimization windows, as the windows
// run it: on a worker thread, with a cancel token set from outside.
//
// BM_PostClassesCancel/30: a 30-variable function; Cancel is pressed after 200 ms and the time
//   until the worker has stopped is measured (the window itself is idle at once).
// BM_PostClasses/n: all five classes of an n-variable function.
// BM_SolveEverySolution/30: a 30-variable system that every assignment satisfies: the outcome,
//   then the text of the first screen (40 rows), then the last row, as the lazy grid reads them.
// BM_LastSolutionRow/30: reaching the last of 2^30 solutions alone.
// BM_MinimizeCancel/9/index: minimization of a random 9-variable function; Cancel after 200 ms,
//   the time until the worker stops; the counter "reports" is how often progress was reported.
//   build/bench/bench_window_work_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/check.h"
#include "engine/minimize.h"
#include "engine/post.h"
#include "engine/solver.h"

namespace {

using namespace truvex;
using Clock = std::chrono::steady_clock;

std::string Name(int k) {
  return std::string("X") + char('A' + k % 26) + char('A' + k / 26);
}

// x1 ⊕ x2 ⊕ … ⊕ xn ∨ x1 ∧ x2: in no class but T0, so every test runs to its end.
std::string Function(int n) {
  std::string text;
  for (int k = 0; k < n; ++k) text += (k ? "\xD8" : "") + Name(k);
  return text + "\xD3" + Name(0) + "\xD2" + Name(1);
}

CompiledFormula Compile(const std::string& text) {
  CheckContext context;
  context.silentCheck = true;
  const CheckResult checked = CheckFormula(text, context);
  return CompiledFormula(checked.upperText, checked.variables);
}

// Runs `work` on a thread, sets the token after `delay` and returns the seconds from then
// until the work has returned.
template <typename Work>
double CancelLatency(Work&& work, CancelToken& token, std::chrono::milliseconds delay) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done.store(true);
  });
  std::this_thread::sleep_for(delay);
  const auto pressed = Clock::now();
  token.Cancel();
  worker.join();
  return std::chrono::duration<double>(Clock::now() - pressed).count();
}

void BM_PostClasses(benchmark::State& state) {
  const CompiledFormula function = Compile(Function(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto membership = TestPostClasses(function);
    benchmark::DoNotOptimize(membership);
  }
}
BENCHMARK(BM_PostClasses)->Arg(20)->Arg(26)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PostClassesCancel(benchmark::State& state) {
  const CompiledFormula function = Compile(Function(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    CancelToken token;
    const double seconds = CancelLatency(
        [&] { benchmark::DoNotOptimize(TestPostClasses(function, kAllPostClasses, &token)); },
        token, std::chrono::milliseconds(200));
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_PostClassesCancel)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Both sides are the same 30-variable sum, grouped differently, so every row is a solution.
std::vector<std::string> EverySolutionSystem(int n) {
  std::string left, right;
  for (int k = 0; k < n; ++k) {
    left += (k ? "\xD8" : "") + Name(k);
    right = k ? "(" + right + ")\xD8" + Name(k) : Name(k);
  }
  return {left + "=" + right};
}

void BM_SolveEverySolution(benchmark::State& state) {
  const std::vector<std::string> lines = EverySolutionSystem(static_cast<int>(state.range(0)));
  uint64_t count = 0;
  for (auto _ : state) {
    CheckContext context;
    context.silentCheck = true;
    const SolveResult result = SolveSystem(lines, context);
    count = result.solutions.Count();
    // The first screen, as the lazy grid reads it: one lookup, then a step per row.
    std::string screen;
    uint64_t row = result.solutions.NthSolution(0);
    for (int shown = 0; shown < 40; ++shown, row = result.solutions.NextAtOrAfter(row + 1))
      for (int column = 0; column < result.variables.count; ++column)
        screen += (row >> (result.variables.count - 1 - column)) & 1 ? '1' : '0';
    benchmark::DoNotOptimize(screen);
    benchmark::DoNotOptimize(result.solutions.NthSolution(count - 1));
  }
  state.counters["solutions"] = static_cast<double>(count);
}
BENCHMARK(BM_SolveEverySolution)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LastSolutionRow(benchmark::State& state) {
  CheckContext context;
  context.silentCheck = true;
  const SolveResult result =
      SolveSystem(EverySolutionSystem(static_cast<int>(state.range(0))), context);
  const uint64_t last = result.solutions.Count() - 1;
  for (auto _ : state) benchmark::DoNotOptimize(result.solutions.NthSolution(last));
}
BENCHMARK(BM_LastSolutionRow)->Arg(30)->Unit(benchmark::kMicrosecond);

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The random 9-variable functions of the minimization benchmark, as the sum of their rows.
std::string NineVariableFunction(int index) {
  uint64_t state = 9u * 1000003u + static_cast<uint64_t>(index);
  std::string text;
  uint64_t word = 0;
  for (uint32_t row = 0; row < 512; ++row) {
    if (row % 64 == 0) word = SplitMix64(state);
    if (!((word >> (row % 64)) & 1)) continue;
    std::string term = "(";
    for (int bit = 8; bit >= 0; --bit) {
      if (term.size() > 1) term += "\xD2";
      if (!((row >> bit) & 1)) term += "\xD1";
      term += static_cast<char>('A' + 8 - bit);
    }
    text += (text.empty() ? "" : "\xD3") + term + ")";
  }
  return text;
}

void BM_MinimizeCancel(benchmark::State& state) {
  const std::string formula = NineVariableFunction(static_cast<int>(state.range(0)));
  uint64_t reports = 0;
  for (auto _ : state) {
    CancelToken token;
    reports = 0;
    const double seconds = CancelLatency(
        [&] {
          benchmark::DoNotOptimize(Minimize(formula, MinimizeKind::Dnf, &token,
                                            [&](const MinimizeProgress&) { ++reports; }));
        },
        token, std::chrono::milliseconds(200));
    state.SetIterationTime(seconds);
  }
  state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_MinimizeCancel)
    ->Arg(0)
    ->Arg(3)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
