/*
 * Tests PresentTask, which turns a marked row of a control table into the task window's contents:
 * the prompt, the edit fields and tables with their values, and which buttons appear. The tests
 * also cover the test window's caption. Each test builds its table with ControlTableBuilder and
 * asks for a task by number, counted in the order tasks were marked.
 */
#include "control/presentation.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

namespace truvex {
namespace {

using testing_support::ControlTableBuilder;
using testing_support::Cp;

TEST(PresentTaskTest, TruthTableOfAFormula) {
  ControlTableBuilder builder;
  // The lower-case variables come out upper-cased in editT1, and the columns list the variables in
  // name order, A, B, C, before F.
  builder.Task(builder.Formula("bУaТC"), 1);
  const TaskPresentation task = PresentTask(builder.Table(), 1);
  EXPECT_EQ(task.kind, 1);
  EXPECT_EQ(task.prompt, "За даною формулою побудувати таблицю істинності");
  EXPECT_EQ(task.editT1, Cp("BУAТC"));
  EXPECT_EQ(task.tableColumns, (std::vector<std::string>{"A", "B", "C", "F"}));
  // Three variables give 2^3 = 8 rows; the visible count is those 8 plus the header.
  EXPECT_EQ(task.tableRows, 8u);
  EXPECT_EQ(task.visibleTableRows, 9);
  EXPECT_TRUE(task.showEditT1 && task.showTableT1 && task.tableT1HasHeader && task.showOk);
  EXPECT_FALSE(task.showEditT2 || task.showYesNo || task.showNoFormButton);
  // Row 6 is the assignment 110; the function column is left to the examinee.
  EXPECT_EQ(TruthTableCell(task, 6, 0) + TruthTableCell(task, 6, 1) + TruthTableCell(task, 6, 2),
            "110");
  // Rows are 0-based, so row 6 is binary 110. Row 8 lies past the last row, 7, and reads empty.
  EXPECT_EQ(TruthTableCell(task, 6, 3), "");
  EXPECT_EQ(TruthTableCell(task, 8, 0), "");
}

TEST(PresentTaskTest, PerfectFormOfATable) {
  ControlTableBuilder builder;
  // Four variables give 16 rows, and the string gives G per row. Row 3 is 0011, so Z, W, G read 1,
  // 1 and the string's fourth value 0. Unlike a formula task, the function column is filled in.
  builder.Task(builder.Row(DataFamily::TruthTable, {"X|Y|Z|W|G|", "0110100110010110"}), 4);
  const TaskPresentation task = PresentTask(builder.Table(), 1);
  EXPECT_EQ(task.prompt,
            "За даною таблицею істинності побудувати ДКНФ\r\n(Якщо ДКНФ не існує, натисніть "
            "кнопку 'Не існує')");
  EXPECT_EQ(task.tableColumns, (std::vector<std::string>{"X", "Y", "Z", "W", "G"}));
  EXPECT_EQ(task.tableRows, 16u);
  EXPECT_EQ(task.visibleTableRows, 9);  // more than four columns: header and 8 rows
  EXPECT_EQ(TruthTableCell(task, 3, 2) + TruthTableCell(task, 3, 3) + TruthTableCell(task, 3, 4),
            "110");
  EXPECT_EQ(TruthTableCell(task, 4, 4), "1");
  // Kind 4 expects a typed answer in the editable editT2, with the no-form button beside it.
  EXPECT_TRUE(task.showEditT2 && !task.editT2ReadOnly && task.showNoFormButton);
}

TEST(PresentTaskTest, ConsequenceWithOneOrSeveralPremises) {
  ControlTableBuilder builder;
  builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "b"}), 7);
  builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "A", "B"}), 7);
  // With one premise it goes into editT1 and the upper-cased conclusion into a read-only editT2.
  // With several, the premises fill listLines, the conclusion moves to editT1, and the table
  // replaces editT2.
  const TaskPresentation one = PresentTask(builder.Table(), 1);
  EXPECT_EQ(one.prompt, "З'ясувати, чи є висновок логічним наслідком даної посилки");
  EXPECT_EQ(one.editT1, Cp("AФB"));
  EXPECT_EQ(one.editT2, "B");
  EXPECT_TRUE(one.showEditT2 && one.editT2ReadOnly && !one.showTableT1 && one.showYesNo);

  const TaskPresentation several = PresentTask(builder.Table(), 2);
  EXPECT_EQ(several.prompt, "З'ясувати, чи є висновок логічним наслідком даних посилок");
  EXPECT_EQ(several.listLines, (std::vector<std::string>{Cp("AФB"), "A"}));
  EXPECT_EQ(several.editT1, "B");
  EXPECT_TRUE(several.showTableT1 && !several.showEditT2);
}

TEST(PresentTaskTest, EquationSystemIsSolvedWhenPresented) {
  ControlTableBuilder builder;
  builder.Task(builder.Row(DataFamily::Equations, {"AУB=1", "AТB=0"}), 8);
  const TaskPresentation task = PresentTask(builder.Table(), 1);
  EXPECT_EQ(task.listLines.size(), 2u);
  EXPECT_EQ(task.solutionColumns, (std::vector<std::string>{"A", "B"}));
  // The system is solved on presentation. Each column of the correct table starts with a variable
  // name followed by its value in each solution: A, B = 0, 1 and 1, 0.
  const auto table = CorrectSolutionTable(task);
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, (TMyArrayOfString2{{"A", "0", "1"}, {"B", "1", "0"}}));
  EXPECT_TRUE(task.showTableT2 && task.showNoSolutionsButton && task.showOk);
}

TEST(PresentTaskTest, UnknownNumberShowsNothingAndCaptionsNameTheTask) {
  ControlTableBuilder builder;
  builder.Task(builder.Formula("A"), 9);
  // Only one task is marked, so number 5 presents as kind 0 with nothing visible. A missing number
  // shows "?" in the caption.
  const TaskPresentation missing = PresentTask(builder.Table(), 5);
  EXPECT_EQ(missing.kind, 0);
  EXPECT_FALSE(missing.showEditT1 || missing.showOk || missing.showTableT1);
  EXPECT_EQ(PresentTask(builder.Table(), 1).prompt,
            "Для даної формули побудувати всі мінімальні КНФ");
  EXPECT_EQ(TestCaption(7), "Контроль - Завдання №7");
  EXPECT_EQ(TestCaption(std::nullopt), "Контроль - Завдання №?");
}

}  // namespace
}  // namespace truvex
