/*
 * Checks that a task mark's cell text and Parse agree in both directions for each sign, number and
 * doubled form, that malformed cell texts parse to no mark, and that an absent mark gives an empty
 * cell.
 */
#include "tasks/task_mark.h"

#include <gtest/gtest.h>

namespace truvex {
namespace {

TEST(TaskMarkTest, TextAndParseAgreeForEveryForm) {
  struct Case {
    TaskMark mark;
    std::string text;
  };
  const Case cases[] = {
      {{MarkSign::Ordinary, 0, false}, "\xD6"},        {{MarkSign::Added, 3, false}, "\xD6-(3)"},
      {{MarkSign::Confirmed, 12, false}, "\xD6+(12)"}, {{MarkSign::ForTest, 7, false}, "\xD6(7)"},
      {{MarkSign::ForTest, 7, true}, "\xD6\xD6(7)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mark.Text(), c.text);
    // Parse has to give back the whole mark, so the doubled prefix and the number in brackets both
    // survive the round trip.
    EXPECT_EQ(TaskMark::Parse(c.text), c.mark) << c.text;
  }
}

TEST(TaskMarkTest, MalformedCellTextsAreNotMarks) {
  // Each text fails in a different way: empty, no prefix, empty or missing brackets, an unclosed
  // bracket, a non-digit number, trailing text, or brackets without the prefix.
  for (const char* text : {"", "x", "\xD6-", "\xD6-()", "\xD6+(3", "\xD6(a)", "\xD6-(3)x", "(3)"}) {
    EXPECT_FALSE(TaskMark::Parse(text).has_value()) << text;
  }
  EXPECT_EQ(CellText(std::nullopt), "");
}

}  // namespace
}  // namespace truvex
