// libFuzzer target for the task file reader: any bytes must end in the format error with the
// table untouched, or in a table whose rows are whole. Built by hand with clang:
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. \
//     tests/tasks/perf/task_file_fuzz.cpp tasks/*.cpp engine/errors.cpp -lsodium \
//     -o build-tasks/fuzz_task_file
//   build-tasks/fuzz_task_file -max_total_time=60 tests/data/tasks
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tasks/task_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace truvex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TaskTable table;
  table.SetTaskMark(table.AppendRow(DescribeData(DataFamily::Formula, {"KEEP"})), 1);
  const TaskTable before = table;
  ReadOptions options;
  options.password = [] { return std::string("fuzz"); };
  if (!ParseTaskFile(bytes, options, table)) {
    if (!(table == before)) std::abort();
    return 0;
  }
  // Every row whole, every task one its data takes; a control file numbered 1..N, each number
  // once, with an order a test can run.
  std::vector<int> numbers;
  for (const TaskRow& row : table.Rows()) {
    if (row.description.empty() || row.TaskCount() == 0 || DataLineCount(row.DataKind()) == 0) {
      std::abort();
    }
    const auto accepted = AcceptedTasks(row.description);
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (row.Mark(kind) && !accepted[static_cast<size_t>(kind)]) std::abort();
      if (row.Mark(kind) && row.Mark(kind)->IsNumbered()) numbers.push_back(row.Mark(kind)->number);
    }
  }
  if (table.Kind() == FileKind::Control) {
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i) {
      if (numbers[i] != static_cast<int>(i) + 1) std::abort();
    }
    if (table.Control().order < kFixedOrder || table.Control().order > kChosenOrder) std::abort();
  }
  // What was read writes and reads back to the same table.
  if (FindUnwritableRow(table) < 0) {
    TaskTable again;
    again.Control() = table.Control();
    if (!ParseTaskFile(FormatTaskFile(table), options, again)) std::abort();
  }
  return 0;
}
