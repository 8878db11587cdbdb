// The line list's row rules, without a screen: rows, current row and the reported changes.
#include "ui/common/line_rules.h"

#include <gtest/gtest.h>

#include <functional>

namespace truvex {
namespace {

using Rows = std::vector<std::string>;
using Events = std::vector<RowEvent>;

// Short constructors for the expected events in the case table.
constexpr RowEvent Ins(int row) {
  return {RowChange::Inserted, row};
}
constexpr RowEvent Rem(int row) {
  return {RowChange::Removed, row};
}
constexpr RowEvent Clr(int row) {
  return {RowChange::Cleared, row};
}

// One rule applied to a state built from rows, current and autoRemove, with the rows, current row
// and events it must produce.
struct RuleCase {
  const char* name;
  // A std::function, so free rules such as MoveUp and lambdas that fix SetAutoRemove's flag both
  // fit.
  std::function<LineOutcome(LineListState&)> rule;
  Rows rows;
  int current;
  bool autoRemove;
  Rows wantRows;
  int wantCurrent;
  Events wantEvents;
};

// Replays the reported changes on the original rows: a companion that follows them ends with
// as many rows as the list, and the list's cleared and inserted rows are empty.
Rows Replay(Rows rows, const Events& events) {
  // Events apply in order, and each index refers to the rows as earlier events left them: on {"",
  // "A", "", "B"}, Rem(0) gives {"A", "", "B"}, so Rem(1) removes the second empty row and gives
  // {"A", "B"}.
  for (const RowEvent& event : events) {
    switch (event.change) {
      case RowChange::Inserted:
        // Inserted rows start empty, like the rows the list inserts.
        rows.insert(rows.begin() + event.row, std::string());
        break;
      case RowChange::Removed:
        rows.erase(rows.begin() + event.row);
        break;
      case RowChange::Cleared:
        // Clearing keeps the row count, so a companion row stays in place.
        rows[static_cast<size_t>(event.row)].clear();
        break;
    }
  }
  return rows;
}

TEST(LineRules, OperationsMoveRowsAndReportEveryChange) {
  // In "all rows empty", Rem(0) twice turns three empty rows into one, and current 2 falls to 0.
  const RuleCase cases[] = {
      // Up
      {"up on the first row does nothing", MoveUp, {"A", "B"}, 0, true, {"A", "B"}, 0, {}},
      {"up from a filled row", MoveUp, {"A", "B"}, 1, true, {"A", "B"}, 0, {}},
      {"up from an empty row without removal", MoveUp, {"A", ""}, 1, false, {"A", ""}, 0, {}},
      {"up from an empty last row removes it",
       MoveUp,
       {"A", "B", ""},
       2,
       true,
       {"A", "B"},
       1,
       {Rem(2)}},
      {"up from an empty middle row removes every empty row and lands above",
       MoveUp,
       {"", "A", "", "B"},
       2,
       true,
       {"A", "B"},
       0,
       {Rem(0), Rem(1)}},
      // Down
      {"down on the last filled row appends an empty row",
       MoveDown,
       {"A"},
       0,
       true,
       {"A", ""},
       1,
       {Ins(1)}},
      {"down on an empty last row does nothing", MoveDown, {"A", ""}, 1, true, {"A", ""}, 1, {}},
      {"down on an empty middle row deletes it",
       MoveDown,
       {"A", "", "B"},
       1,
       true,
       {"A", "B"},
       1,
       {Rem(1)}},
      {"down on an empty row without removal moves",
       MoveDown,
       {"A", "", "B"},
       1,
       false,
       {"A", "", "B"},
       2,
       {}},
      {"down on an empty last row without removal appends",
       MoveDown,
       {""},
       0,
       false,
       {"", ""},
       1,
       {Ins(1)}},
      // Insert
      {"insert at a filled row pushes it down",
       InsertRow,
       {"A", "B"},
       1,
       true,
       {"A", "", "B"},
       1,
       {Ins(1)}},
      {"insert at an empty row with removal does nothing",
       InsertRow,
       {"A", ""},
       1,
       true,
       {"A", ""},
       1,
       {}},
      {"insert at an empty row without removal",
       InsertRow,
       {"A", ""},
       1,
       false,
       {"A", "", ""},
       1,
       {Ins(1)}},
      // Delete
      {"delete the only row clears it", DeleteRow, {"A"}, 0, true, {""}, 0, {Clr(0)}},
      {"delete the last row clears it and moves up",
       DeleteRow,
       {"A", "B"},
       1,
       true,
       {"A", ""},
       0,
       {Clr(1)}},
      {"delete a middle row closes the gap",
       DeleteRow,
       {"A", "B", "C"},
       1,
       true,
       {"A", "C"},
       1,
       {Rem(1)}},
      {"delete then removes the other empty rows",
       DeleteRow,
       {"A", "B", "", "C"},
       0,
       true,
       {"B", "C"},
       0,
       {Rem(0), Rem(1)}},
      {"delete keeps empty rows without removal",
       DeleteRow,
       {"A", "B", "", "C"},
       0,
       false,
       {"B", "", "C"},
       0,
       {Rem(0)}},
      // Clicks and the auto-removal box
      {"a click removes empty rows",
       ClickList,
       {"", "A", "", "B", ""},
       3,
       true,
       {"A", "B"},
       1,
       {Rem(0), Rem(1), Rem(2)}},
      {"a click without removal changes nothing", ClickList, {"", "A"}, 1, false, {"", "A"}, 1, {}},
      {"all rows empty: one remains", ClickList, {"", "", ""}, 2, true, {""}, 0, {Rem(0), Rem(0)}},
      {"ticking the box removes empty rows",
       [](LineListState& state) { return SetAutoRemove(state, true); },
       {"A", "", "B"},
       2,
       false,
       {"A", "B"},
       1,
       {Rem(1)}},
      {"clearing the box keeps them",
       [](LineListState& state) { return SetAutoRemove(state, false); },
       {"A", "", "B"},
       2,
       true,
       {"A", "", "B"},
       2,
       {}},
  };
  for (const RuleCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets a fresh state. test.rows stays untouched, because Replay starts again from
    // the original rows.
    LineListState state{test.rows, test.current, test.autoRemove};
    const LineOutcome outcome = test.rule(state);
    EXPECT_EQ(state.rows, test.wantRows);
    EXPECT_EQ(state.current, test.wantCurrent);
    EXPECT_EQ(outcome.events, test.wantEvents);
    // Replaying only the events on the original rows must give the final rows, so a companion that
    // follows the events ends in step with the list.
    EXPECT_EQ(Replay(test.rows, outcome.events), test.wantRows);
  }
}

// textRemoved is true only when the deleted row held text.
TEST(LineRules, DeleteTellsWhetherTextWasRemoved) {
  LineListState filled{{"A", "B"}, 0, true};
  EXPECT_TRUE(DeleteRow(filled).textRemoved);
  LineListState empty{{"A", ""}, 1, false};
  EXPECT_FALSE(DeleteRow(empty).textRemoved);
}

// Without auto-removal, each Down on the empty last row appends a row. Twice the limit in steps
// therefore fills the list to kLineListMaxRows and leaves the current row on the last one.
TEST(LineRules, DownAndInsertStopAtTheRowLimit) {
  LineListState state{{"A"}, 0, false};
  for (int step = 0; step < 2 * kLineListMaxRows; ++step) MoveDown(state);
  EXPECT_EQ(static_cast<int>(state.rows.size()), kLineListMaxRows);
  EXPECT_EQ(state.current, kLineListMaxRows - 1);
  // At the limit Down reports no events, so a companion gets no row either.
  EXPECT_TRUE(MoveDown(state).events.empty());

  // Inserting in the middle is refused at the limit as well, and the row count stays the same.
  state.current = 5;
  EXPECT_TRUE(InsertRow(state).events.empty());
  EXPECT_EQ(static_cast<int>(state.rows.size()), kLineListMaxRows);
}

TEST(LineRules, NonEmptyLinesKeepTheirOrder) {
  // Empty rows are dropped and order kept. Unlike ClickList, which leaves one row, an all-empty
  // input gives an empty result.
  EXPECT_EQ(NonEmptyLines({"", "B", "", "A", ""}), (Rows{"B", "A"}));
  EXPECT_TRUE(NonEmptyLines({"", ""}).empty());
}

}  // namespace
}  // namespace truvex
