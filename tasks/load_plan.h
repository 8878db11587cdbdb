#pragma once
// What loading a cell of the task table for solving does, family by family: which window
// takes the data, which of its items are switched on, and the data it is given. The shell
// carries the steps out; a busy window is skipped, the other families still load.

#include <string>
#include <vector>

#include "tasks/task_table.h"

namespace truvex {

// The families of task columns, each served by one workbench window.
enum class LoadFamily {
  Formula,       // columns 1, 2, 3: the formula window
  Minimization,  // columns 9, 10: the minimization window
  TruthTable,    // columns 4, 5: the table window
  Equivalence,   // column 6
  Consequence,   // column 7
  Equations,     // column 8
};

struct LoadStep {
  LoadFamily family = LoadFamily::Formula;
  // The task kinds whose menu items are switched on, in column order. The family's items are
  // all cleared first; for minimization {9, 10} stands for the item of both forms.
  std::vector<int> switchOn;
  // On a single mark of 6, 7 or 8: the window opens through its tool button when it is closed
  // and is left as it is when open (its inputs are filled either way).
  bool onlyWhenClosed = false;
  // The formula (Formula, Minimization), the truth table's data text, or the data lines
  // (Equivalence: the two formulas; Consequence: the premises, then the conclusion;
  // Equations: the equations).
  std::vector<std::string> data;
};

// The steps for the cell (row, column): column 0 loads every marked family of the row, a mark
// only its own task; anything else (an empty cell, a row past the data) gives no step.
std::vector<LoadStep> PlanLoad(const TaskTable& table, int row, int column);

}  // namespace truvex
