#pragma once
// What the detailed view shows for a cell of the task table: the task lines, the name of the
// data, the formulas, the truth table or the list, and the gaps between them. The window only
// lays this out, top to bottom, in this order:
//   "Завдання:" beside `heading`; the task lines under it;
//   "Дані :" beside `dataName`, `gapBeforeData` under the last task line;
//   `firstFormula`, or the table/list, `gapBeforeFirst` under the data name;
//   `secondName` `gapBeforeSecondName` under that; `secondFormula` `gapBeforeSecond` under it.

#include <optional>
#include <string>
#include <vector>

#include "tasks/task_table.h"
#include "tasks/translate.h"

namespace truvex {

struct DataViewPlan {
  // What stands under the data name.
  enum class Body {
    Nothing,     // column 0 of the empty last row, an empty cell: nothing is shown
    Formula,     // firstFormula (and secondFormula when secondName is set)
    TruthTable,  // the grid of `tableText`
    List,        // a one-column list of `listLines` (then secondName and secondFormula)
  };
  Body body = Body::Nothing;

  std::string heading;                 // beside "Завдання:" (UTF-8, translated)
  std::vector<std::string> taskLines;  // under it, one label each (UTF-8, translated)
  std::string dataName;                // beside "Дані :" (UTF-8, translated)
  std::string secondName;              // caption of the second formula; empty when none

  std::optional<std::string> firstFormula;   // code-page-1251 formula text
  std::optional<std::string> secondFormula;  // code-page-1251 formula text
  std::string tableText;                     // "X|Y|F|" CR LF "0110"
  std::vector<std::string> listLines;        // premises or equations (code page 1251)

  int gapBeforeData = 10;
  int gapBeforeFirst = 10;
  int gapBeforeSecondName = 7;
  int gapBeforeSecond = 5;
};

// The plan for the cell (row, column) of a table: column 0 is the description (every task of
// the row), 1..10 a task mark. Rows outside the data rows and unmarked task cells give
// Body::Nothing.
DataViewPlan PlanDataView(const TaskTable& table, int row, int column,
                          const Translate& translate = Untranslated);

}  // namespace truvex
