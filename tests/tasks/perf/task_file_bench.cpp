// Reading and writing a task file of 10 000 data rows with 3 tasks each.
// Built by hand until the benchmark folder links the task library:
//   g++ -O2 -std=gnu++20 -I. tests/tasks/perf/task_file_bench.cpp
//   build-tasks/tasks/libtruvex_tasks.a \
//     build-tasks/engine/libtruvex_engine.a -lsodium -lbenchmark -lbenchmark_main -lpthread \
//     -o build-tasks/bench_task_file
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tasks/task_file.h"

namespace truvex {
namespace {

// Argument 0: ordinary, 1: control, 2: control protected by a password.
FileKind KindOf(const benchmark::State& state) {
  return state.range(0) ? FileKind::Control : FileKind::Ordinary;
}

TaskTable LargeTable(const benchmark::State& state) {
  const FileKind kind = KindOf(state);
  TaskTable table;
  if (state.range(0) == 2) table.Control().password = "password";
  table.SwitchFileKind(kind, KindSwitchOrigin::FileRead);
  for (int i = 0; i < 10000; ++i) {
    const std::string formula = "(X" + std::to_string(i % 97 + 2) +
                                "\xD2"
                                "Y)\xD4\xD1Z\xD3X+*";
    const int row = table.AppendRow(DescribeData(DataFamily::Formula, {formula}));
    for (int kind : {1, 2, 9}) table.SetTaskMark(row, kind);
  }
  return table;
}

std::filesystem::path BenchPath(FileKind kind) {
  return std::filesystem::temp_directory_path() /
         (kind == FileKind::Control ? "truvex-bench.tvt" : "truvex-bench.tvf");
}

void SaveLarge(benchmark::State& state) {
  const FileKind kind = KindOf(state);
  TaskTable table = LargeTable(state);
  for (auto _ : state) {
    table.SetChanged(true);
    if (!SaveTaskFile(BenchPath(kind), table)) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(BenchPath(kind)));
}

void OpenLarge(benchmark::State& state) {
  const FileKind kind = KindOf(state);
  TaskTable table = LargeTable(state);
  SaveTaskFile(BenchPath(kind), table);
  for (auto _ : state) {
    TaskTable read;
    ReadOptions options;
    options.password = [] { return std::string("password"); };
    if (!OpenTaskFile(BenchPath(kind), options, read)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(read);
  }
  std::filesystem::remove(BenchPath(kind));
}

BENCHMARK(SaveLarge)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(OpenLarge)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace truvex
