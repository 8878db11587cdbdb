// The equation solver on large systems, the Post class tests on a 30-variable function, and
// whole batch requests (reading, solving, writing the answer file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/random_formulas.h"
#include "engine/batch.h"
#include "engine/check.h"
#include "engine/post.h"
#include "engine/solver.h"

namespace {

using namespace truvex;

using truvex::bench::Name;
using truvex::bench::RandomFormula;
using truvex::bench::Range;

// `equations` equations over `variables` variables in all, each side over `perSide` of them.
std::vector<std::string> RandomSystem(int equations, int variables, int perSide, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::string> lines;
  for (int e = 0; e < equations; ++e) {
    std::vector<int> all = Range(variables);
    std::shuffle(all.begin(), all.end(), random);
    const std::vector<int> left(all.begin(), all.begin() + perSide);
    const std::vector<int> right(all.end() - perSide, all.end());
    lines.push_back(RandomFormula(left, perSide, random) + "=" +
                    RandomFormula(right, perSide, random));
  }
  // Every variable occurs somewhere.
  std::string cover = Name(0);
  for (int k = 1; k < variables; ++k) cover += "\xD3" + Name(k);
  lines.push_back(cover + "=" + cover);
  return lines;
}

// With TRUVEX_DUMP_SYSTEMS set to a folder, each system is also written there (one equation per
// line) for the side-by-side run of bench/solver_sat_compare.py.
void DumpSystem(const std::string& name, const std::vector<std::string>& lines) {
  const char* folder = std::getenv("TRUVEX_DUMP_SYSTEMS");
  if (!folder) return;
  std::ofstream file(std::filesystem::path(folder) / (name + ".txt"), std::ios::binary);
  for (const std::string& line : lines) file << line << "\r\n";
}

void Solve(benchmark::State& state, const std::string& name,
           const std::vector<std::string>& lines) {
  DumpSystem(name, lines);
  uint64_t solutions = 0;
  for (auto _ : state) {
    CheckContext context = SilentContext();
    const SolveResult result = SolveSystem(lines, context);
    if (!result.Completed()) state.SkipWithError("not solved");
    solutions = result.solutions.Count();
    benchmark::DoNotOptimize(solutions);
  }
  state.counters["solutions"] = static_cast<double>(solutions);
}

// Every one of the 2^30 assignments is a solution: (F) У С(F) = 1 for a 30-operator F.
void BM_SolveThirtyVariablesAllSolutions(benchmark::State& state) {
  std::mt19937 random(11);
  const std::string f = RandomFormula(Range(30), 30, random);
  Solve(state, "thirty_variables_all_solutions", {"(" + f + ")\xD3\xD1(" + f + ")=1"});
}
BENCHMARK(BM_SolveThirtyVariablesAllSolutions)->Unit(benchmark::kMillisecond)->Iterations(3);

// Half of the 2^30 assignments, spread over every chunk of the set: C2=D2 on the two least
// significant variables, and an identity that names the other 28.
void BM_SolveThirtyVariablesHalfSolutions(benchmark::State& state) {
  std::string names;
  for (char letter = 'A'; letter <= 'Z'; ++letter) names += std::string(1, letter) + "\xD3";
  names +=
      "A2\xD3"
      "B2\xD3"
      "C2\xD3"
      "D2";
  Solve(state, "thirty_variables_half_solutions", {"C2=D2", names + "=" + names});
}
BENCHMARK(BM_SolveThirtyVariablesHalfSolutions)->Unit(benchmark::kMillisecond)->Iterations(3);

// 20 equations over 24 variables: 19 whose sides name 8 of them, and one that names all.
void BM_SolveTwentyEquationsOf24Variables(benchmark::State& state) {
  Solve(state, "twenty_equations_24_variables", RandomSystem(19, 24, 8, 3));
}
BENCHMARK(BM_SolveTwentyEquationsOf24Variables)->Unit(benchmark::kMillisecond);

// 20 equations whose sides each name all 24 variables.
void BM_SolveTwentyWideEquationsOf24Variables(benchmark::State& state) {
  Solve(state, "twenty_wide_equations_24_variables", RandomSystem(19, 24, 24, 5));
}
BENCHMARK(BM_SolveTwentyWideEquationsOf24Variables)->Unit(benchmark::kMillisecond);

// A few equations over 24 variables with many solutions (about 2^21), walked row by row.
void BM_SolveAndWalkManySolutions(benchmark::State& state) {
  const std::vector<std::string> lines = RandomSystem(3, 24, 6, 9);
  DumpSystem("three_equations_many_solutions", lines);
  uint64_t walked = 0;
  for (auto _ : state) {
    CheckContext context = SilentContext();
    const SolveResult result = SolveSystem(lines, context);
    walked = 0;
    for (uint64_t row : result.solutions) walked += row & 1;
    benchmark::DoNotOptimize(walked);
    state.counters["solutions"] = static_cast<double>(result.solutions.Count());
  }
}
BENCHMARK(BM_SolveAndWalkManySolutions)->Unit(benchmark::kMillisecond);

void BM_PostClassesOfThirtyVariables(benchmark::State& state) {
  std::mt19937 random(13);
  const std::string text = RandomFormula(Range(30), 30, random);
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(text, context);
  const CompiledFormula formula(checked.upperText, checked.variables);
  for (auto _ : state) benchmark::DoNotOptimize(TestPostClasses(formula));
}
BENCHMARK(BM_PostClassesOfThirtyVariables)->Unit(benchmark::kMillisecond)->Iterations(3);

// The classes whose tests cannot stop early: a 30-variable function that is monotone (pairs
// of variables joined by "and", the pairs by "or") or linear (all variables joined by "xor").
void PostClassesOfThirtyJoined(benchmark::State& state, const char* inner, const char* outer) {
  std::string text;
  for (int k = 0; k < 30; k += 2) {
    if (k > 0) text += outer;
    text += "(" + Name(k) + inner + Name(k + 1) + ")";
  }
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(text, context);
  const CompiledFormula formula(checked.upperText, checked.variables);
  const TruthTable table = *ComputeTruthTable(formula);
  for (auto _ : state) benchmark::DoNotOptimize(TestPostClasses(table));
}
void BM_PostClassesOfAMonotoneTable(benchmark::State& state) {
  PostClassesOfThirtyJoined(state, "\xD2", "\xD3");
}
BENCHMARK(BM_PostClassesOfAMonotoneTable)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_PostClassesOfALinearTable(benchmark::State& state) {
  PostClassesOfThirtyJoined(state, "\xD8", "\xD8");
}
BENCHMARK(BM_PostClassesOfALinearTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// Whole batch jobs through files in a temporary folder.
void RunRequest(benchmark::State& state, const std::string& request) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("truvex-solver-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "request.txt").string();
  std::ofstream(path, std::ios::binary) << request;
  for (auto _ : state)
    if (RunBatchJob(path) != kBatchOk) state.SkipWithError("batch job failed");
  state.counters["answer bytes"] =
      static_cast<double>(std::filesystem::file_size(folder / "request.tvr"));
  std::filesystem::remove_all(folder);
}

// Task 1 on a 20-variable formula: a values line of 1 MiB.
void BM_BatchTruthTableOf20Variables(benchmark::State& state) {
  std::mt19937 random(17);
  RunRequest(state, "1\r\n" + RandomFormula(Range(20), 40, random) + "\r\n1\r\n");
}
BENCHMARK(BM_BatchTruthTableOf20Variables)->Unit(benchmark::kMillisecond);

// Task 8 on the system of 20 equations over 24 variables.
void BM_BatchSystemOf20Equations(benchmark::State& state) {
  const std::vector<std::string> lines = RandomSystem(19, 24, 8, 3);
  std::string request = std::to_string(lines.size()) + "\r\n";
  for (const std::string& line : lines) request += line + "\r\n";
  RunRequest(state, request + "8\r\n");
}
BENCHMARK(BM_BatchSystemOf20Equations)->Unit(benchmark::kMillisecond);

}  // namespace
