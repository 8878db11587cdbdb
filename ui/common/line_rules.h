#pragma once
// The editing and navigation rules of a line list (a one-column list of formula rows with
// Up, Down, Insert, Delete and optional removal of empty rows), as plain functions over the
// rows. Each operation reports the row changes it made, in order, so that a widget and any
// companion rows kept beside it (a class table, say) can replay them.

#include <string>
#include <vector>

namespace truvex {

// Down never makes more rows than this, and neither does Insert.
inline constexpr int kLineListMaxRows = 1024;

struct LineListState {
  std::vector<std::string> rows{std::string()};  // never empty
  int current = 0;                               // index of the current row
  bool autoRemove = true;                        // empty rows are removed by the rules
};

enum class RowChange {
  Inserted,  // an empty row was inserted at `row`; the rows from there moved down
  Removed,   // the row at `row` was removed; the rows below moved up
  Cleared,   // the row at `row` was emptied
};

struct RowEvent {
  RowChange change;
  int row;
  bool operator==(const RowEvent&) const = default;
};

struct LineOutcome {
  std::vector<RowEvent> events;  // in the order they were applied
  bool textRemoved = false;      // Delete removed or cleared a non-empty row
};

// Deletes empty rows from the top down as long as more than one row remains; the current row
// stays on the same text, or moves to the nearest remaining row below (above at the end).
LineOutcome RemoveEmptyRows(LineListState& state);

// Up: to the row above; an empty current row with auto-removal on removes the empty rows
// instead, and the row above the old current one becomes current.
LineOutcome MoveUp(LineListState& state);

// Down: to the row below, appending an empty row at the last one; an empty current row with
// auto-removal on is deleted instead (nothing happens on the last row). Does nothing on row
// kLineListMaxRows - 1 or beyond.
LineOutcome MoveDown(LineListState& state);

// A click on the list (the clicked row is current by then): removes empty rows when
// auto-removal is on.
LineOutcome ClickList(LineListState& state);

// Auto-removal switched: removes empty rows when it is now on.
LineOutcome SetAutoRemove(LineListState& state, bool on);

// Insert: an empty row at the current place, unless auto-removal is on and the current row is
// already empty, or the list holds kLineListMaxRows rows.
LineOutcome InsertRow(LineListState& state);

// Delete: a single row is cleared; a last row is cleared and the row above becomes current;
// any other row is removed and the list then acts as clicked.
LineOutcome DeleteRow(LineListState& state);

// The non-empty rows in order: what a verdict reads and what stored data keeps (an empty line
// in stored data would not read back as it was written).
std::vector<std::string> NonEmptyLines(const std::vector<std::string>& rows);

}  // namespace truvex
