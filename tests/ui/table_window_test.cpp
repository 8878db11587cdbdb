#include "ui/workbench/table_window.h"

#include <gtest/gtest.h>

namespace truvex {
namespace {

TEST(TableWindowTest, MovementRulesKeepPEqualToWPlusG) {
  struct Case {
    const char* moves;  // D down, U up, N page down, P page up, E ctrl+end, H ctrl+home
    int64_t p, w, g;
  };
  // A table of 16 rows (4 variables).
  const Case cases[] = {
      {"N", 9, 8, 1},        {"E", 16, 8, 8},  {"EP", 8, 0, 8},       {"DDDN", 12, 8, 4},
      {"DDDDDDDD", 9, 1, 8}, {"U", 1, 0, 1},   {"EU", 15, 8, 7},      {"EH", 1, 0, 1},
      {"NN", 16, 8, 8},      {"ENP", 8, 0, 8}, {"DDDDDDDU", 7, 0, 7},
  };
  for (const Case& test : cases) {
    TableWindow window(16);
    for (const char move : std::string_view(test.moves)) {
      switch (move) {
        case 'D':
          window.Down();
          break;
        case 'U':
          window.Up();
          break;
        case 'N':
          window.PageDown();
          break;
        case 'P':
          window.PageUp();
          break;
        case 'E':
          window.End();
          break;
        case 'H':
          window.Home();
          break;
      }
    }
    EXPECT_EQ(window.P(), test.p) << test.moves;
    EXPECT_EQ(window.W(), test.w) << test.moves;
    EXPECT_EQ(window.G(), test.g) << test.moves;
  }
  // Page moves far from the ends keep the grid row; the scroll bar's rules likewise.
  TableWindow big(int64_t{1} << 30);
  big.Down();
  big.Down();
  big.PageDown();
  EXPECT_EQ(big.P(), 11);
  EXPECT_EQ(big.W(), 8);
  big.ScrollTo(1000);
  EXPECT_EQ(big.W(), 997);
  EXPECT_EQ(big.G(), 3);
  big.ScrollTo((int64_t{1} << 30) - 2);  // near the end: the grid row follows
  EXPECT_EQ(big.W(), (int64_t{1} << 30) - 8);
  EXPECT_EQ(big.G(), 6);
  big.ScrollTo(5);  // near the start
  EXPECT_EQ(big.W(), 0);
  EXPECT_EQ(big.G(), 5);
  big.ScrollTo(6);  // one step is a Down
  EXPECT_EQ(big.G(), 6);
  big.Click(2);
  EXPECT_EQ(big.P(), 2);
  // Tables of 8 rows or fewer do not move.
  TableWindow small(8);
  small.PageDown();
  small.End();
  EXPECT_EQ(small.P(), 1);
}

}  // namespace
}  // namespace truvex
