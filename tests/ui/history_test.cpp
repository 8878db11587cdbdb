#include <gtest/gtest.h>

#include <QFile>

#include "ui/common/history_list.h"
#include "ui/common/program_folder.h"

namespace truvex {
namespace {

TEST(HistoryTest, AddingMovesARepeatToTheTopAndDropsTheOldestBeyond256) {
  std::vector<std::string> items;
  for (int k = 0; k < kHistoryLimit; ++k) AddToHistory(items, "X" + std::to_string(k));
  ASSERT_EQ(items.size(), 256u);
  EXPECT_EQ(items.front(), "X255");
  AddToHistory(items, "X100");  // a repeat moves up; nothing drops
  EXPECT_EQ(items.size(), 256u);
  EXPECT_EQ(items.front(), "X100");
  EXPECT_EQ(std::count(items.begin(), items.end(), "X100"), 1);
  AddToHistory(items, "NEW");  // a new text drops the oldest
  EXPECT_EQ(items.size(), 256u);
  EXPECT_EQ(items.front(), "NEW");
  EXPECT_EQ(items.back(), "X1");
  AddToHistory(items, "new");  // comparisons are exact
  EXPECT_EQ(items[0], "new");
  EXPECT_EQ(items[1], "NEW");
}

TEST(HistoryTest, TheGridVariantPutsTheFirstRowOnTopAndSkipsEmptyCells) {
  std::vector<std::string> items = {"B", "Q"};
  AddAllToHistory(items, {"A", "", "B", "C"});
  EXPECT_EQ(items, (std::vector<std::string>{"A", "B", "C", "Q"}));
  std::vector<std::string> many;
  std::vector<std::string> rows;
  for (int k = 0; k < 300; ++k) rows.push_back("R" + std::to_string(k));
  AddAllToHistory(many, rows);
  ASSERT_EQ(many.size(), 256u);
  EXPECT_EQ(many.front(), "R0");
  EXPECT_EQ(many.back(), "R255");
}

TEST(HistoryTest, FileIsCodePage1251WithCrLfAndReadsBackCleaned) {
  const QString name = "historyTest.box";
  const std::vector<std::string> items = {
      "A\xD2"
      "B",
      "X+*\xD1"
      "Y"};
  ASSERT_TRUE(SaveHistory(items, name));
  QFile file(ProgramFile(name));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("A\xD2"
                                       "B\r\nX+*\xD1"
                                       "Y\r\n"));
  file.close();
  EXPECT_EQ(LoadHistory(name), items);

  // A file written by hand: LF ends, blank lines and a repeat are tolerated and cleaned.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("A\n\nB\r\nA\r\n");
  file.close();
  EXPECT_EQ(LoadHistory(name), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(LoadHistory("missing.box").empty());
}

TEST(HistoryTest, DropDownRowsFollowTheRoomLeft) {
  struct Case {
    int count, room, reserve, rows;
  };
  const Case cases[] = {
      {0, 10, 2, 1},  {1, 10, 2, 1}, {2, 1, 2, 2},  {3, 0, 3, 3},  {4, 10, 2, 4},    {20, 10, 2, 8},
      {20, 10, 3, 7}, {20, 5, 2, 3}, {20, 6, 2, 4}, {20, 6, 3, 3}, {300, 40, 2, 38},
  };
  for (const Case& test : cases)
    EXPECT_EQ(DropDownRows(test.count, test.room, test.reserve), test.rows)
        << test.count << " " << test.room << " " << test.reserve;
  EXPECT_EQ(RowsBetween(30, 234, 20), 10);  // (234 - 34) / 20
  EXPECT_EQ(RowsBetween(30, 20, 20), 0);
  // Smallest m with (m - 1) * 20 + 30 + 4 >= 200: m - 1 = 9 (214), so m = 10.
  EXPECT_EQ(RowsReaching(30, 200, 20), 10);
  EXPECT_EQ(RowsReaching(30, 214, 20), 10);
  EXPECT_EQ(RowsReaching(30, 215, 20), 11);
}

}  // namespace
}  // namespace truvex
