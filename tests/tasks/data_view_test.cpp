/*
 * Tests PlanDataView, which turns a table cell (row, column) into a layout plan. The plan holds
 * the body type, heading, task lines, data labels, gaps and the data texts to show. Column 0
 * describes all of the row's marked tasks; a marked task column narrows the plan to that task. Any
 * other cell yields Body::Nothing. Rows() gives one fixture row per data family and task mix.
 */
#include "tasks/data_view.h"

#include <gtest/gtest.h>

#include "task_test_support.h"

namespace truvex {
namespace {

using Body = DataViewPlan::Body;
using testing::kAnd;
using testing::kOr;

// A table with one row of each family, marked as given.
TaskTable Rows() {
  TaskTable table;
  const auto add = [&table](DataFamily family, std::vector<std::string> lines,
                            std::initializer_list<int> kinds) {
    const int row = table.AppendRow(DescribeData(family, lines));
    for (int kind : kinds) table.SetTaskMark(row, kind);
  };
  add(DataFamily::Formula, {"A" + kAnd + "B"}, {1, 10});        // row 0
  add(DataFamily::TruthTable, {"X|Y|F|", "0110"}, {4, 5});      // row 1
  add(DataFamily::TruthTable, {"X|F|", "01"}, {5});             // row 2
  add(DataFamily::Formulas, {"A", "B"}, {6});                   // row 3: two formulas
  add(DataFamily::Formulas, {"A", "B"}, {7});                   // row 4
  add(DataFamily::Formulas, {"A", "B"}, {6, 7});                // row 5
  add(DataFamily::Formulas, {"A", "B", "A" + kOr + "B"}, {7});  // row 6: several premises
  add(DataFamily::Equations, {"A=B", "B=1"}, {8});              // row 7
  return table;
}

TEST(DataView, EveryRowTypeOnItsDescription) {
  const TaskTable table = Rows();
  struct Case {
    int row;
    Body body;
    std::string heading;
    std::vector<std::string> tasks;
    std::string dataName, secondName;
    int gapBeforeData, gapBeforeFirst;
  };
  // Several tasks are numbered "1)", "2)", and a single task is dashed. A formula pair puts its
  // task in the heading and, with both kinds, numbers the heading and names each formula's two
  // roles. Several premises and equations use the list body. The gaps are 10/10 for one datum, 7/5
  // for a pair and 7/7 for lists.
  const Case cases[] = {
      {0,
       Body::Formula,
       "Побудовати",
       {"1) таблицю істинності за формулою", "2) мінімальні ДНФ"},
       "формула",
       "",
       10,
       10},
      {1,
       Body::TruthTable,
       "Побудовати",
       {"1) ДКНФ за таблицею істинності", "2) ДДНФ за таблицею істинності"},
       "Таблиця істинності",
       "",
       10,
       10},
      {2,
       Body::TruthTable,
       "Побудовати",
       {"- ДДНФ за таблицею істинності"},
       "Таблиця істинності",
       "",
       10,
       10},
      {3,
       Body::Formula,
       "З'ясувати, чи є дві формули рівносильними",
       {},
       "1-а формула",
       "2-а формула",
       7,
       5},
      {4,
       Body::Formula,
       "З'ясувати, чи є висновок логічним наслідком даної посилки",
       {},
       "Посилка",
       "Висновок",
       7,
       5},
      {5,
       Body::Formula,
       "1) З'ясувати, чи є дві формули рівносильними",
       {"2) З'ясувати, чи є висновок логічним наслідком даної посилки"},
       "1-а формула (посилка)",
       "2-а формула (висновок)",
       7,
       5},
      {6,
       Body::List,
       "З'ясувати, чи є висновок логічним наслідком даних посилок",
       {},
       "Посилки",
       "Висновок",
       7,
       7},
      {7, Body::List, "Розв'язати систему булевих рівнянь", {}, "Система рівнянь", "", 7, 7},
  };
  for (const Case& c : cases) {
    const DataViewPlan plan = PlanDataView(table, c.row, 0);
    EXPECT_EQ(plan.body, c.body) << c.row;
    EXPECT_EQ(plan.heading, c.heading) << c.row;
    EXPECT_EQ(plan.taskLines, c.tasks) << c.row;
    EXPECT_EQ(plan.dataName, c.dataName) << c.row;
    EXPECT_EQ(plan.secondName, c.secondName) << c.row;
    EXPECT_EQ(plan.gapBeforeData, c.gapBeforeData) << c.row;
    EXPECT_EQ(plan.gapBeforeFirst, c.gapBeforeFirst) << c.row;
  }
}

TEST(DataView, TheDataGoWhereTheyAreShown) {
  const TaskTable table = Rows();
  EXPECT_EQ(PlanDataView(table, 0, 0).firstFormula, "A" + kAnd + "B");
  // Table data keep their CR LF line break.
  EXPECT_EQ(PlanDataView(table, 1, 0).tableText, "X|Y|F|\r\n0110");
  const DataViewPlan pair = PlanDataView(table, 5, 0);
  EXPECT_EQ(pair.firstFormula, "A");
  EXPECT_EQ(pair.secondFormula, "B");
  // With several premises, the premises go to the list and the conclusion to secondFormula,
  // leaving firstFormula empty.
  const DataViewPlan premises = PlanDataView(table, 6, 7);
  EXPECT_EQ(premises.listLines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(premises.secondFormula, "A" + kOr + "B");
  EXPECT_FALSE(premises.firstFormula);
  EXPECT_EQ(PlanDataView(table, 7, 8).listLines, (std::vector<std::string>{"A=B", "B=1"}));
}

TEST(DataView, AMarkShowsItsOneTask) {
  const TaskTable table = Rows();
  const DataViewPlan formula = PlanDataView(table, 0, 10);
  // A single task gets the dash form, and the data label is capitalised, unlike column 0's
  // "формула".
  EXPECT_EQ(formula.taskLines, (std::vector<std::string>{"- мінімальні ДНФ"}));
  EXPECT_EQ(formula.dataName, "Формула");
  EXPECT_EQ(PlanDataView(table, 1, 4).taskLines,
            (std::vector<std::string>{"- ДКНФ за таблицею істинності"}));
  const DataViewPlan consequence = PlanDataView(table, 5, 7);
  EXPECT_EQ(consequence.heading, "З'ясувати, чи є висновок логічним наслідком даної посилки");
  EXPECT_EQ(consequence.dataName, "Посилка");
  // Column 6 of a row holding both kinds picks the equivalence labels without the role suffixes.
  EXPECT_EQ(PlanDataView(table, 5, 6).dataName, "1-а формула");
}

TEST(DataView, NothingOutsideTheMarkedCells) {
  const TaskTable table = Rows();
  for (const auto& [row, column] :
       std::vector<std::pair<int, int>>{{0, 2}, {8, 0}, {-1, 0}, {0, 11}, {1, 1}}) {
    EXPECT_EQ(PlanDataView(table, row, column).body, Body::Nothing) << row << "," << column;
  }
}

TEST(DataView, TextsPassThroughTheTranslator) {
  TaskTable table;
  const int row = table.AppendRow(DescribeData(DataFamily::Formula, {"A"}, testing::Russian));
  table.SetTaskMark(row, 2);
  const DataViewPlan plan =
      PlanDataView(table, row, 0, [](std::string_view text) { return "~" + std::string(text); });
  EXPECT_EQ(plan.heading, "~Побудовати");
  // The translator gets the heading and the task text, while the "1) " prefix is added outside it.
  EXPECT_EQ(plan.taskLines, (std::vector<std::string>{"1) ~ДКНФ за формулою"}));
}

}  // namespace
}  // namespace truvex
