/*
 * Exercises TaskTable, the grid of data rows by task kinds that holds marks and per-task settings.
 * MakeTable builds a table of a given file kind from rows of task kinds and clears its changed
 * flag. Numbers flattens every mark's number and also checks it against the stored settings. The
 * tests cover numbering in Control files, toggling and deleting rows, moving rows and task
 * numbers, switching the file kind, column widths and the actions that are enabled for a cell.
 * Each test then reads the mark texts, numbers, settings and changed flag back.
 */
#include "tasks/task_table.h"

#include <gtest/gtest.h>

#include "task_test_support.h"

namespace truvex {
namespace {

// The literal is split so that "B" is not read as part of the hex escape, since B is a hex digit
// and would otherwise join the escape.
const std::string kFormula =
    "A\xD2"
    "B";

// A table whose rows are one formula each; `kinds` lists the tasks of each row.
TaskTable MakeTable(FileKind kind, const std::vector<std::vector<int>>& kinds) {
  TaskTable table;
  // The kind is set before any row exists, so in a Control table the SetTaskMark calls below
  // already number their marks.
  table.SwitchFileKind(kind, KindSwitchOrigin::FileRead);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const int row =
        table.AppendRow(DescribeData(DataFamily::Formula, {kFormula + std::to_string(i + 2)}));
    for (int task : kinds[i]) table.SetTaskMark(row, task);
  }
  // Clearing the flag lets each test see whether its own step changed the table.
  table.SetChanged(false);
  return table;
}

// The numbers of all marks, row by row, column by column ("-" for an unnumbered mark).
std::string Numbers(const TaskTable& table) {
  std::string text;
  for (const TaskRow& row : table.Rows()) {
    // Task kinds are columns 1 to kTaskKinds; column 0 holds the description.
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (!row.Mark(kind)) continue;
      text += row.Mark(kind)->IsNumbered() ? std::to_string(row.Mark(kind)->number) : "-";
      // A numbered mark and its settings each carry the number, so every call to Numbers also
      // checks that the two stay equal.
      EXPECT_TRUE(!row.Mark(kind)->IsNumbered() ||
                  row.Settings(kind).numberOfTask == row.Mark(kind)->number);
      text += ' ';
    }
    text += '|';
  }
  return text;
}

TEST(TaskTableTest, EmptyTableHasHeaderAndEmptyLastRow) {
  TaskTable table;
  // Even with no data there is a header row plus the empty last row that new data goes into.
  EXPECT_EQ(table.GridRowCount(), 2);
  EXPECT_EQ(table.CountMarks(), 0);
  EXPECT_EQ(table.Control(), ControlSettings{});
  EXPECT_EQ(DataCountText(0), "Кількість даних: 0");
  EXPECT_EQ(TaskCountText(0), "Кількість завдань: 0");
}

TEST(TaskTableTest, NewControlMarksAreNumberedOnAndTakeTheirDefaults) {
  TaskTable table = MakeTable(FileKind::Control, {{1, 2}, {9}});
  // Numbering runs row by row and column by column: row 0's kinds 1 and 2 get 1 and 2, and row 1's
  // kind 9 gets 3.
  EXPECT_EQ(Numbers(table), "1 2 |3 |");
  // A new mark in a Control table takes the Added sign's text form.
  EXPECT_EQ(table.Mark(0, 1)->Text(), "\xD6-(1)");
  // Stored settings: same limit of 5 minutes, 3 points, correct answer not shown.
  EXPECT_EQ(table.Settings(1, 9), (TaskSettings{3, 5, 3, false}));

  // The expected settings list, in order, the task number, the minutes, the points and whether the
  // correct answer is shown.
  struct Case {
    TimeMode mode;
    int anyTaskTime;
    int balls;
    int answer;
    TaskSettings expected;
  };
  // SameLimit takes anyTaskTime 7, NoLimit gives 0 minutes, and OwnLimits and WholeTest keep the
  // default 5 whatever anyTaskTime is. kOwnPoints falls back to the usual 3, kShowPerTask shows
  // the answer and kHideCorrectAnswer hides it.
  const Case cases[] = {
      {TimeMode::SameLimit, 7, 4, kShowCorrectAnswer, {4, 7, 4, true}},
      {TimeMode::NoLimit, 7, kOwnPoints, kShowPerTask, {4, 0, 3, true}},
      {TimeMode::OwnLimits, 7, 2, kHideCorrectAnswer, {4, 5, 2, false}},
      {TimeMode::WholeTest, 40, 2, kHideCorrectAnswer, {4, 5, 2, false}},
  };
  for (const Case& c : cases) {
    ControlSettings window;
    window.tipTime = c.mode;
    window.anyTaskTime = c.anyTaskTime;
    window.balls = c.balls;
    window.correctAnswerShowG = c.answer;
    // Each case works on a copy of the three-mark table, so the new mark on row 1, kind 10 is
    // always number 4.
    TaskTable fromWindow = table;
    fromWindow.SetTaskMark(1, 10, &window);  // the open global window's values
    EXPECT_EQ(fromWindow.Settings(1, 10), c.expected);
    TaskTable fromStored = table;
    fromStored.Control() = window;  // the window closed: the stored settings
    fromStored.SetTaskMark(1, 10);
    EXPECT_EQ(fromStored.Settings(1, 10), c.expected);
    // Adding the mark sets the changed flag that MakeTable cleared.
    EXPECT_TRUE(fromStored.IsChanged());
  }
}

TEST(TaskTableTest, SettingAMarkOnAMarkedControlCellKeepsIt) {
  TaskTable table = MakeTable(FileKind::Control, {{1}});
  table.SetMarkSign(0, 1, MarkSign::Confirmed);
  // On a cell that already has a mark, SetTaskMark keeps the Confirmed sign and the number and
  // leaves the changed flag clear.
  table.SetTaskMark(0, 1);
  EXPECT_EQ(table.Mark(0, 1)->Text(), "\xD6+(1)");
  EXPECT_FALSE(table.IsChanged());
}

TEST(TaskTableTest, RemovingATaskClosesTheNumberGapAndKeepsPrefixes) {
  TaskTable table = MakeTable(FileKind::Control, {{1, 2}, {3}});
  table.SetMarkSign(1, 3, MarkSign::Confirmed);
  ToggleContext context;
  // Toggling a marked cell removes the mark, and the later task 3 closes the gap by becoming 2.
  EXPECT_EQ(table.ToggleTask(0, 2, context), ToggleResult::Removed);
  EXPECT_EQ(Numbers(table), "1 |2 |");
  EXPECT_EQ(table.Mark(1, 3)->Text(), "\xD6+(2)");
  EXPECT_TRUE(table.IsChanged());
}

TEST(TaskTableTest, RemovingTheOnlyTaskAsksBeforeDeletingTheRow) {
  for (const WarnButton answer : {WarnButton::Add, WarnButton::Cancel}) {
    TaskTable table = MakeTable(FileKind::Control, {{1}, {2}, {3}});
    ToggleContext context;
    WarnMode asked = WarnMode::SavePrompt;
    // The ask callback takes the warning dialog's part: it records the requested mode and returns
    // whichever button the loop is trying.
    context.ask = [&](const WarnRequest& request) {
      asked = request.mode;
      EXPECT_EQ(request.addCaption, "Знищити");
      EXPECT_FALSE(request.replaceVisible);
      return answer;
    };
    // Row 1 holds only task 2, so removing it would leave the row empty; the table asks before
    // deleting the whole row.
    const ToggleResult result = table.ToggleTask(1, 2, context);
    EXPECT_EQ(asked, WarnMode::DeleteRow);
    if (answer == WarnButton::Add) {
      EXPECT_EQ(result, ToggleResult::RowDeleted);
      EXPECT_EQ(table.DataRowCount(), 2);
      EXPECT_EQ(Numbers(table), "1 |2 |");
      // After the deletion, the former row 2 (description ending in "4") sits at index 1, and its
      // task is renumbered from 3 to 2.
      EXPECT_EQ(table.Row(1).description, kFormula + "4");
    } else {
      EXPECT_EQ(result, ToggleResult::RowKept);
      EXPECT_EQ(Numbers(table), "1 |2 |3 |");
      // Cancelling leaves everything as it was, including the cleared changed flag.
      EXPECT_FALSE(table.IsChanged());
    }
  }
}

TEST(TaskTableTest, TogglingAddsOnlyTasksTheDataAccepts) {
  TaskTable table;
  const int tableRow = table.AppendRow(DescribeData(DataFamily::TruthTable, {"A|F|", "01"}));
  table.SetTaskMark(tableRow, 4);
  ToggleContext context;
  // This truth-table data accepts task 5 but not task 6, and a refused toggle leaves no mark
  // behind.
  EXPECT_EQ(table.ToggleTask(tableRow, 6, context), ToggleResult::NotAccepted);
  EXPECT_FALSE(table.Mark(tableRow, 6));
  EXPECT_EQ(table.ToggleTask(tableRow, 5, context), ToggleResult::Added);
  // The default table is not a Control file, so the added mark has the plain Ordinary text with no
  // number.
  EXPECT_EQ(table.Mark(tableRow, 5)->Text(), "\xD6");
  const int listRow = table.AppendRow(DescribeData(DataFamily::Formulas, {"A", "B", "C"}));
  EXPECT_EQ(table.ToggleTask(listRow, 6, context), ToggleResult::NotAccepted);
  EXPECT_EQ(table.ToggleTask(listRow, 7, context), ToggleResult::Added);
  context.testRunning = true;
  // While a test is running, a toggle is ignored even though the cell would accept the task.
  EXPECT_EQ(table.ToggleTask(listRow, 7, context), ToggleResult::Ignored);
  context.testRunning = false;
  // With two data rows, row 2 is the empty last row.
  EXPECT_EQ(table.ToggleTask(2, 1, context), ToggleResult::Ignored);  // the empty last row
  EXPECT_EQ(table.ToggleTask(0, 0, context), ToggleResult::Ignored);  // the description
}

TEST(TaskTableTest, MovingARowCarriesItsDataAndSettings) {
  TaskTable table = MakeTable(FileKind::Control, {{1}, {2}, {3}, {9}});
  // The whole row is copied so that its data and settings can be compared after the move.
  const TaskRow first = table.Row(0);
  EXPECT_TRUE(table.MoveRow(0, 2));
  EXPECT_EQ(table.Row(2), first);
  // Moving row 0 to index 2 shifts rows 1 and 2 up by one; each number stays with its mark, so in
  // the new order they read 2, 3, 1, 4.
  EXPECT_EQ(Numbers(table), "2 |3 |1 |4 |");
  EXPECT_TRUE(table.IsChanged());
  EXPECT_TRUE(table.MoveRow(3, 0));
  EXPECT_EQ(Numbers(table), "4 |2 |3 |1 |");
  const TaskTable before = table;
  // With four data rows, index 4 is the empty last row.
  EXPECT_FALSE(table.MoveRow(0, 4));   // onto the empty last row
  EXPECT_FALSE(table.MoveRow(-1, 1));  // from the header
  EXPECT_FALSE(table.MoveRow(0, 1, /*testRunning=*/true));
  // None of the three refused moves touched the table.
  EXPECT_EQ(table, before);
}

TEST(TaskTableTest, SwitchingToControlNumbersMarksRowByRow) {
  // The kinds are listed out of order, but numbering follows column order, so kind 1 gets 1 before
  // kind 2 gets 2.
  TaskTable table = MakeTable(FileKind::Ordinary, {{2, 1}, {10, 9}});
  table.Control().anyTaskTime = 12;
  table.Control().balls = kOwnPoints;
  EXPECT_TRUE(table.SwitchFileKind(FileKind::Control, KindSwitchOrigin::User));
  EXPECT_EQ(Numbers(table), "1 2 |3 4 |");
  EXPECT_EQ(table.Mark(0, 1)->Text(), "\xD6-(1)");
  // Same-limit minutes; own points give the usual 3 rather than -1.
  EXPECT_EQ(table.Settings(1, 10), (TaskSettings{4, 12, 3, false}));
  EXPECT_TRUE(table.IsChanged());
}

TEST(TaskTableTest, SwitchingToOrdinaryAsksAndDropsNumbersOnlyOnYes) {
  TaskTable table = MakeTable(FileKind::Control, {{1, 3}});
  const TaskTable before = table;
  // A prompt that answers no makes the switch fail, and the table stays equal to the copy.
  EXPECT_FALSE(
      table.SwitchFileKind(FileKind::Ordinary, KindSwitchOrigin::User, [] { return false; }));
  EXPECT_EQ(table, before);
  EXPECT_TRUE(
      table.SwitchFileKind(FileKind::Ordinary, KindSwitchOrigin::User, [] { return true; }));
  // The marks stay but lose their numbers, and their settings go back to the defaults.
  EXPECT_EQ(Numbers(table), "- - |");
  EXPECT_EQ(table.Settings(0, 3), TaskSettings{});
  EXPECT_TRUE(table.IsChanged());

  // Nobody to ask: the control settings are kept, not dropped unasked.
  TaskTable unasked = MakeTable(FileKind::Control, {{1, 3}});
  const TaskTable kept = unasked;
  // With no prompt given, a switch away from Control fails instead of dropping the settings.
  EXPECT_FALSE(unasked.SwitchFileKind(FileKind::Ordinary, KindSwitchOrigin::User));
  EXPECT_EQ(unasked, kept);

  TaskTable empty;
  empty.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
  bool asked = false;
  // A table with no marks switches without asking; the lambda would have set asked had it been
  // called.
  EXPECT_TRUE(empty.SwitchFileKind(FileKind::Ordinary, KindSwitchOrigin::User,
                                   [&] { return asked = true; }));
  EXPECT_FALSE(asked);
  // A Control file's caption swaps the file's extension for ".tvt".
  EXPECT_EQ(CaptionForKind("/home/x/Logic.tvf", FileKind::Control), "/home/x/Logic.tvt");
}

TEST(TaskTableTest, MovingATaskNumberShiftsTheTasksBetween) {
  TaskTable table = MakeTable(FileKind::Control, {{1, 2}, {3, 9}, {10}});
  // The arguments are a row, a column and the new number. Task 2 moving to 4 shifts the tasks in
  // between down by one: 3 becomes 2 and 4 becomes 3.
  EXPECT_TRUE(table.MoveTaskNumber(0, 2, 4));  // task 2 becomes 4
  EXPECT_EQ(Numbers(table), "1 4 |2 3 |5 |");
  // Task 5 moving to 1 shifts tasks 1 to 4 up by one.
  EXPECT_TRUE(table.MoveTaskNumber(2, 10, 1));  // task 5 becomes 1
  EXPECT_EQ(Numbers(table), "2 5 |3 4 |1 |");
  // 99 is cut to 5, the number of tasks, so task 1 goes to 5 and tasks 2 to 5 shift down by one.
  EXPECT_TRUE(table.MoveTaskNumber(2, 10, 99));  // cut to the number of tasks
  EXPECT_EQ(Numbers(table), "1 4 |2 3 |5 |");
  // The task is already 5, so nothing moves and the call returns false.
  EXPECT_FALSE(table.MoveTaskNumber(2, 10, 5));
}

TEST(TaskTableTest, ColumnWidths) {
  std::array<bool, kTaskKinds> used{};
  // With every column shown, each column gets (1000 - 295 - 11) / 10 = 69.
  const auto all = TaskColumnWidths(1000, 295, 1, false, used);
  EXPECT_EQ(all[0], (1000 - 295 - 11) / 10);
  // When only used columns are asked for and none are used, every width is 0.
  EXPECT_EQ(TaskColumnWidths(1000, 295, 1, true, used), (std::array<int, kTaskKinds>{}));
  used[0] = used[8] = true;
  const auto some = TaskColumnWidths(1000, 295, 1, true, used);
  // Only kinds 1 and 9 are used, so each of them gets (1000 - 295 - 8) / 2 = 348, and the other
  // columns get 0.
  EXPECT_EQ(some[0], (1000 - 295 - 8) / 2);
  EXPECT_EQ(some[1], 0);
  EXPECT_EQ(some[8], some[0]);
  EXPECT_EQ(TaskColumnWidths(100, 295, 1, false, used)[0], 0);  // never negative
  // The used flags are indexed by kind minus 1, so marks of kinds 1 and 9 set entries 0 and 8.
  EXPECT_EQ(UsedTaskColumns(MakeTable(FileKind::Ordinary, {{1}, {9}})), used);
}

TEST(TaskTableTest, CellActionsFollowTheCellAndTheTest) {
  const TaskTable table = MakeTable(FileKind::Control, {{1}});
  struct Case {
    int row;
    int column;
    bool testRunning;
    std::array<bool, 6> expected;  // addDelete enabled, removes, one, all, task, global
  };
  // Row 0, column 1 holds a mark, so add/delete removes it and its task settings are open. Column
  // 2 has no mark, so add/delete adds and only loading all, plus the global settings, stay on. The
  // description column cannot be added to or deleted.
  const Case cases[] = {
      {0, 1, false, {true, true, true, true, true, true}},
      {0, 2, false, {true, false, false, true, false, true}},
      {0, 0, false, {false, false, false, true, false, true}},
      {1, 1, false, {false, false, false, false, false, true}},  // the empty last row
      {0, 1, true, {false, false, true, false, false, false}},   // a test reads the settings
  };
  for (const Case& c : cases) {
    const CellActions a = CellActionsOf(table, c.row, c.column, c.testRunning);
    EXPECT_EQ(
        (std::array<bool, 6>{a.addDeleteEnabled, a.addDeleteRemoves, a.loadOneEnabled,
                             a.loadAllEnabled, a.taskSettingsEnabled, a.globalSettingsEnabled}),
        c.expected)
        << c.row << "," << c.column << "," << c.testRunning;
  }
  // Task settings are enabled only in a Control table, even on a marked cell.
  EXPECT_FALSE(
      CellActionsOf(MakeTable(FileKind::Ordinary, {{1}}), 0, 1, false).taskSettingsEnabled);
}

}  // namespace
}  // namespace truvex
