#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// History files are the program's own, but a damaged or planted one must not hold up or end
// the window that reads it: only whole lines within the limit count, whatever the size.
TEST(HistoryTest, FilesOfAnySizeAndNonFilesGiveWhatFitsTheLimitAtOnce) {
  const QString name = "hugeHistory.box";
  QFile file(ProgramFile(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("A\r\nB\r\n");
  // Six gigabytes that take no disk, and one more entry at their end.
  ASSERT_TRUE(file.resize(qint64{6} << 30));
  ASSERT_TRUE(file.seek(file.size()));
  file.write("C\r\n");
  file.close();
  EXPECT_EQ(LoadHistory(name), (std::vector<std::string>{"A", "B"}));

  // The line that crosses the limit is cut off, not taken half.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("A\r\n");
  file.write(QByteArray(kHistoryFileLimit - 4, 'B'));
  file.write("\r\nC\r\n");
  file.close();
  EXPECT_EQ(LoadHistory(name), (std::vector<std::string>{"A"}));

  // Saving the list again leaves a file of its entries only.
  ASSERT_TRUE(SaveHistory(LoadHistory(name), name));
  EXPECT_EQ(QFileInfo(ProgramFile(name)).size(), 3);
  QFile::remove(ProgramFile(name));

  // A pipe nobody writes to and a folder give no entries, and do not wait.
  const QString pipe = ProgramFile("pipeHistory.box");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  EXPECT_TRUE(LoadHistory("pipeHistory.box").empty());
  QFile::remove(pipe);
  ASSERT_TRUE(QDir(ProgramFolder()).mkdir("folderHistory.box"));
  EXPECT_TRUE(LoadHistory("folderHistory.box").empty());
  QDir(ProgramFolder()).rmdir("folderHistory.box");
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
