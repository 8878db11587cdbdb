#pragma once
// Loading a cell of the task table into the workbench windows for solving: each family of
// task columns goes to its window, whose items are switched on as the menu does; a busy window
// is left alone.

namespace truvex {

class TaskTable;
class TFonForm;

// Loads the cell (row, column) of `table`: column 0 every marked task of the row, 1..10 that
// task only. Families whose window the program does not have yet are passed over.
void LoadTaskData(TFonForm& main, const TaskTable& table, int row, int column);

}  // namespace truvex
