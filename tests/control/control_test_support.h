#pragma once
// Builders of control-task tables for the tests of a running test.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors.h"
#include "tasks/task_table.h"

namespace truvex::testing_support {

// Formula text written with the Cyrillic operator letters (UTF-8) as code-page-1251 bytes.
inline std::string Cp(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

// A control-task table read for running a test, built row by row.
class ControlTableBuilder {
 public:
  explicit ControlTableBuilder(const ControlSettings& settings = {}) {
    m_table.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
    m_table.Control() = settings;
  }

  // A data row; formulas are given in UTF-8 with operator letters.
  int Row(DataFamily family, const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines) lines.push_back(Cp(line));
    return m_table.AppendRow(DescribeData(family, lines));
  }
  int Formula(std::string_view utf8) { return Row(DataFamily::Formula, {std::string(utf8)}); }

  // Marks the next task (its number is the count of marks so far plus 1).
  ControlTableBuilder& Task(int row, int kind, int minutes = 5, int points = 3,
                            bool showAnswer = true) {
    m_table.SetTaskMark(row, kind);
    m_table.SetSettings(row, kind, TaskSettings{0, minutes, points, showAnswer});
    m_table.SetMarkSign(row, kind, MarkSign::ForTest);
    return *this;
  }

  TaskTable& Table() { return m_table; }

 private:
  TaskTable m_table;
};

// A clock that stands still until moved.
struct FakeClock {
  std::chrono::system_clock::time_point now =
      std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20000);
  auto AsClock() {
    return [this] { return now; };
  }
};

}  // namespace truvex::testing_support
