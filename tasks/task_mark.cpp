/*
 * Converts a task mark to and from its code-page-1251 cell text. Text builds the string from the
 * typed fields. Parse reads a cell text in the same order: mark bytes, an optional sign, then a
 * number in parentheses.
 */
#include "tasks/task_mark.h"

#include <charconv>

namespace truvex {

std::string TaskMark::Text() const {
  // The mark byte appears once, or twice when done. An ordinary mark returns right after it, so
  // its number is never written.
  std::string text(done ? 2 : 1, kMarkChar);
  switch (sign) {
    case MarkSign::Ordinary:
      return text;
    case MarkSign::Added:
      text += '-';
      break;
    case MarkSign::Confirmed:
      text += '+';
      break;
    // A test mark has no sign byte, so it is written as the mark byte followed by "(7)".
    case MarkSign::ForTest:
      break;
  }
  text += '(';
  text += std::to_string(number);
  text += ')';
  return text;
}

std::optional<TaskMark> TaskMark::Parse(std::string_view cellText) {
  if (cellText.empty() || cellText.front() != kMarkChar) return std::nullopt;
  TaskMark mark;
  cellText.remove_prefix(1);
  if (!cellText.empty() && cellText.front() == kMarkChar) {
    mark.done = true;
    cellText.remove_prefix(1);
  }
  // Mark bytes alone are an ordinary mark with number 0; any further text makes the mark numbered.
  if (cellText.empty()) return mark;
  mark.sign = MarkSign::ForTest;
  if (cellText.front() == '-' || cellText.front() == '+') {
    mark.sign = cellText.front() == '-' ? MarkSign::Added : MarkSign::Confirmed;
    cellText.remove_prefix(1);
  }
  // At least one character must lie between the parentheses, so "()" is refused. For "+(12)", the
  // digits are "12".
  if (cellText.size() < 3 || cellText.front() != '(' || cellText.back() != ')') return std::nullopt;
  const std::string_view digits = cellText.substr(1, cellText.size() - 2);
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), mark.number);
  // from_chars must use up every digit: "(1a)" stops at 'a' and is refused, and a number too large
  // for int reports an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return mark;
}

std::string CellText(const std::optional<TaskMark>& mark) {
  return mark ? mark->Text() : std::string();
}

}  // namespace truvex
