/*
 * Tests PlanLoad, which turns one cell of a TaskTable into the load steps for that row's marked
 * tasks. Column 0, the description, gives one step for each family among the row's marks, with its
 * kinds grouped together. Any other column gives a single step for just that column's task kind.
 * AddRow builds each row through DescribeData and SetTaskMark. Each test then checks the step's
 * family, its switched-on kinds, its data lines and its onlyWhenClosed flag.
 */
#include "tasks/load_plan.h"

#include <gtest/gtest.h>

#include "task_test_support.h"

namespace truvex {
namespace {

using Family = LoadFamily;

// Appends a row described from the family and lines, marks each listed kind on it, and returns the
// new row index for PlanLoad.
int AddRow(TaskTable& table, DataFamily family, const std::vector<std::string>& lines,
           std::initializer_list<int> kinds) {
  const int row = table.AppendRow(DescribeData(family, lines));
  for (int kind : kinds) table.SetTaskMark(row, kind);
  return row;
}

TEST(LoadPlan, TheDescriptionLoadsEveryMarkedFamily) {
  TaskTable table;
  AddRow(table, DataFamily::Formula, {"A"}, {1, 3, 10});
  const std::vector<LoadStep> steps = PlanLoad(table, 0, 0);
  // Kinds 1 and 3 belong to the Formula family and kind 10 to Minimization, so three marks give
  // two steps in that order.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].family, Family::Formula);
  EXPECT_EQ(steps[0].switchOn, (std::vector<int>{1, 3}));
  EXPECT_EQ(steps[0].data, (std::vector<std::string>{"A"}));
  EXPECT_EQ(steps[1].family, Family::Minimization);
  EXPECT_EQ(steps[1].switchOn, (std::vector<int>{10}));
  EXPECT_FALSE(steps[0].onlyWhenClosed);
}

TEST(LoadPlan, AMarkLoadsOnlyItsTask) {
  TaskTable table;
  AddRow(table, DataFamily::Formula, {"A"}, {1, 2, 9, 10});
  AddRow(table, DataFamily::Formulas, {"A", "B"}, {6, 7});
  AddRow(table, DataFamily::TruthTable, {"X|F|", "01"}, {4, 5});
  struct Case {
    int row, column;
    Family family;
    std::vector<std::string> data;
    bool onlyWhenClosed;
  };
  // The truth-table case expects its two lines joined by CR LF into one string. The formula cases
  // keep one entry per line. Only the Equivalence and Consequence cases expect onlyWhenClosed.
  const Case cases[] = {
      {0, 2, Family::Formula, {"A"}, false},
      {0, 9, Family::Minimization, {"A"}, false},
      {1, 6, Family::Equivalence, {"A", "B"}, true},
      {1, 7, Family::Consequence, {"A", "B"}, true},
      {2, 5, Family::TruthTable, {"X|F|\r\n01"}, false},
  };
  for (const Case& c : cases) {
    const std::vector<LoadStep> steps = PlanLoad(table, c.row, c.column);
    // Each single-task cell must plan exactly one step, and its switchOn holds only that column's
    // kind.
    ASSERT_EQ(steps.size(), 1u) << c.row << "," << c.column;
    EXPECT_EQ(steps[0].family, c.family);
    EXPECT_EQ(steps[0].switchOn, std::vector<int>{c.column});
    EXPECT_EQ(steps[0].data, c.data);
    EXPECT_EQ(steps[0].onlyWhenClosed, c.onlyWhenClosed);
  }
}

TEST(LoadPlan, NothingLoadsFromEmptyCells) {
  TaskTable table;
  AddRow(table, DataFamily::Equations, {"A=B"}, {8});
  // Row 0 is marked only with kind 8, so column 1 is empty; row 1 and row -1 lie outside the one
  // data row.
  EXPECT_TRUE(PlanLoad(table, 0, 1).empty());
  EXPECT_TRUE(PlanLoad(table, 1, 0).empty());  // the empty last row
  EXPECT_TRUE(PlanLoad(table, -1, 0).empty());
  // The description cell of the same row still yields the Equations step.
  const std::vector<LoadStep> steps = PlanLoad(table, 0, 0);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].family, Family::Equations);
  EXPECT_FALSE(steps[0].onlyWhenClosed) << "the description switches the item on";
}

}  // namespace
}  // namespace truvex
