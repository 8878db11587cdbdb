#pragma once
// The mark of a task cell: which task it is and how it got there.

#include <optional>
#include <string>
#include <string_view>

namespace truvex {

// The first byte of every mark (drawn as a check mark by the task cell font).
inline constexpr char kMarkChar = '\xD6';
// Task columns are numbered 1..kTaskKinds (the TaskKind); column 0 holds the description.
inline constexpr int kTaskKinds = 10;

// How a task came into the cell.
enum class MarkSign {
  Ordinary,   // a task of an ordinary task set: no number
  Added,      // "-(n)": added since the control-task file was created or read
  Confirmed,  // "+(n)": read for editing, or confirmed in the task settings window
  ForTest,    // "(n)": read for running a test
};

// A task mark. The cell text is rendered by Text(); the typed fields are what code uses.
struct TaskMark {
  MarkSign sign = MarkSign::Ordinary;
  int number = 0;     // NumberOfTask (1..N); 0 for an ordinary mark
  bool done = false;  // the test has answered this task: the first byte is doubled

  // The cell text in code page 1251: "\xD6", "\xD6-(n)", "\xD6+(n)" or "\xD6(n)", with the
  // first byte doubled when done.
  std::string Text() const;
  // The mark a cell text stands for; empty when the text is not a well-formed mark.
  static std::optional<TaskMark> Parse(std::string_view cellText);
  // Whether the mark carries a number (every sign but Ordinary).
  bool IsNumbered() const { return sign != MarkSign::Ordinary; }

  bool operator==(const TaskMark&) const = default;
};

// The cell text of an optional mark: empty when there is no task.
std::string CellText(const std::optional<TaskMark>& mark);

}  // namespace truvex
