/*
 * Implements the row rules as operations on a LineListState: each changes the rows and the current
 * index in place and appends a RowEvent for every insertion, removal or clearing, so replaying the
 * events in order on another copy of the rows gives the same rows. RemoveAt, InsertAt and ClearAt
 * are the only places rows change, which keeps the vector and the event list in step. No rule
 * shown here leaves the rows empty: removals stop at one row, and a single row is cleared instead
 * of removed.
 */
#include "ui/common/line_rules.h"

#include <algorithm>

namespace truvex {
namespace {

int RowCount(const LineListState& state) {
  return static_cast<int>(state.rows.size());
}

bool CurrentEmpty(const LineListState& state) {
  return state.rows[static_cast<size_t>(state.current)].empty();
}

void RemoveAt(LineListState& state, int row, LineOutcome& outcome) {
  state.rows.erase(state.rows.begin() + row);
  outcome.events.push_back({RowChange::Removed, row});
}

void InsertAt(LineListState& state, int row, LineOutcome& outcome) {
  state.rows.insert(state.rows.begin() + row, std::string());
  outcome.events.push_back({RowChange::Inserted, row});
}

void ClearAt(LineListState& state, int row, LineOutcome& outcome) {
  state.rows[static_cast<size_t>(row)].clear();
  outcome.events.push_back({RowChange::Cleared, row});
}

// Removes the empty rows; returns how many of them stood above row `mark`.
int RemoveEmpty(LineListState& state, int mark, LineOutcome& outcome) {
  int removedAbove = 0;
  // row moves only past kept rows while original moves on every step, so original stays the row's
  // index before any removal. For ["", "a", "", "b"] with mark 2 the events are Removed 0 and
  // Removed 1, and 1 is returned, since only the first empty row stood above the mark.
  int original = 0;  // index of the row in the list before the removal
  // Stops while one row is left, so an all-empty list keeps its last row.
  for (int row = 0; row < RowCount(state) && RowCount(state) > 1; ++original) {
    if (!state.rows[static_cast<size_t>(row)].empty()) {
      ++row;
      continue;
    }
    RemoveAt(state, row, outcome);
    if (original < mark) ++removedAbove;
  }
  return removedAbove;
}

}  // namespace

LineOutcome RemoveEmptyRows(LineListState& state) {
  LineOutcome outcome;
  const int removedAbove = RemoveEmpty(state, state.current, outcome);
  // A removed current row leaves the current index on the next remaining row below, or on the last
  // row: in the example above, current 2 becomes 1, which holds "b".
  state.current = std::clamp(state.current - removedAbove, 0, RowCount(state) - 1);
  return outcome;
}

LineOutcome MoveUp(LineListState& state) {
  LineOutcome outcome;
  if (state.current == 0) return outcome;
  if (!CurrentEmpty(state) || !state.autoRemove) {
    --state.current;
    return outcome;
  }
  // For ["a", "", "", "b"] with current 2, rows 1 and 2 go, one of them above, so current becomes
  // 2 - 1 - 1 = 0, the row "a".
  const int removedAbove = RemoveEmpty(state, state.current, outcome);
  // The nearest remaining row above the old current one.
  const int above = state.current - removedAbove - 1;
  state.current = std::clamp(above, 0, RowCount(state) - 1);
  return outcome;
}

LineOutcome MoveDown(LineListState& state) {
  LineOutcome outcome;
  if (state.current >= kLineListMaxRows - 1) return outcome;
  const bool last = state.current == RowCount(state) - 1;
  if (!state.autoRemove || !CurrentEmpty(state)) {
    if (last) InsertAt(state, RowCount(state), outcome);
    ++state.current;
    return outcome;
  }
  // The row below moves up into the current index, so current stays; an empty last row is kept.
  if (!last) RemoveAt(state, state.current, outcome);
  return outcome;
}

LineOutcome ClickList(LineListState& state) {
  if (!state.autoRemove) return {};
  return RemoveEmptyRows(state);
}

LineOutcome SetAutoRemove(LineListState& state, bool on) {
  state.autoRemove = on;
  return on ? RemoveEmptyRows(state) : LineOutcome{};
}

LineOutcome InsertRow(LineListState& state) {
  LineOutcome outcome;
  if (state.autoRemove && CurrentEmpty(state)) return outcome;
  if (RowCount(state) >= kLineListMaxRows) return outcome;
  // The new row takes the current index, so it becomes current and the old current row moves down.
  InsertAt(state, state.current, outcome);
  return outcome;
}

LineOutcome DeleteRow(LineListState& state) {
  LineOutcome outcome;
  // Taken before any row changes.
  outcome.textRemoved = !CurrentEmpty(state);
  if (RowCount(state) == 1) {
    ClearAt(state, 0, outcome);
    return outcome;
  }
  if (state.current == RowCount(state) - 1) {
    ClearAt(state, state.current, outcome);
    // For ["a", "b"] with current 1 the result is ["a", ""] with current 0; the emptied row stays.
    --state.current;
    return outcome;
  }
  RemoveAt(state, state.current, outcome);
  const LineOutcome click = ClickList(state);
  // The click's removals are appended after the Removed event, in the order they were made.
  outcome.events.insert(outcome.events.end(), click.events.begin(), click.events.end());
  return outcome;
}

std::vector<std::string> NonEmptyLines(const std::vector<std::string>& rows) {
  std::vector<std::string> lines;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(lines),
               [](const std::string& row) { return !row.empty(); });
  return lines;
}

}  // namespace truvex
