#pragma once
// A task of a running test as data: its prompt, which inputs the test window shows, the given
// formulas, the contents of its tables and, for an equation system, the correct solutions.
// The window only lays this out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation.h"
#include "engine/solver.h"
#include "tasks/task_table.h"
#include "tasks/translate.h"

namespace truvex {

// Task kinds (task columns).
namespace task_kind {
inline constexpr int TruthTable = 1;
inline constexpr int FormulaCnf = 2;  // "ДКНФ за F"
inline constexpr int FormulaDnf = 3;  // "ДДНФ за F"
inline constexpr int TableCnf = 4;    // "ДКНФ за таблицею істинності"
inline constexpr int TableDnf = 5;    // "ДДНФ за таблицею істинності"
inline constexpr int Equivalence = 6;
inline constexpr int Consequence = 7;
inline constexpr int Equations = 8;
inline constexpr int MinimalCnf = 9;
inline constexpr int MinimalDnf = 10;
}  // namespace task_kind

struct TaskPresentation {
  int number = 0;  // NumberOfTask
  int kind = 0;    // TaskKind; 0 when no marked cell carries the number (nothing is shown)
  int row = -1;    // data row of the task table
  TaskSettings settings;

  std::string prompt;             // `TipLabelT`, translated UTF-8 (may hold CR LF)
  const char* promptSource = "";  // the same untranslated, for a change of language

  // Which controls are shown.
  bool showEditT1 = false;
  bool showEditT2 = false;
  bool editT2ReadOnly = false;  // EditT2 shows a given formula
  bool showTableT1 = false;
  bool tableT1Editable = false;   // the examinee's minimal forms
  bool tableT1HasHeader = false;  // a fixed header row (truth tables)
  bool showTableT2 = false;       // the examinee's solutions
  bool showOk = false;
  bool showNoFormButton = false;  // "Не існує"
  bool showNoSolutionsButton = false;
  bool showYesNo = false;

  // Contents; formula texts are code-page-1251 bytes in upper case.
  std::string editT1;      // the given formula, first formula or conclusion
  std::string editT2;      // the given second formula or conclusion when read-only
  VariableList variables;  // of the formula in EditT1 (kinds 1, 2, 3, 9, 10)

  // Truth table of TableT1 (kinds 1, 4, 5): header cells (variable names, then the function
  // name), 2^(columns-1) rows below it produced by TruthTableCell, and the rows a window shows
  // without scrolling.
  std::vector<std::string> tableColumns;
  uint64_t tableRows = 0;
  int visibleTableRows = 0;
  std::string functionValues;  // kinds 4, 5: one character per row, as the file holds them

  // One-column TableT1 (kind 7 with several premises, kind 8): premises or equations.
  std::vector<std::string> listLines;

  // Kind 8: the header of TableT2 (the system's variables; one empty column for a system
  // without variables) and the correct answer, solved when the task was presented; empty when
  // the system failed its check.
  std::vector<std::string> solutionColumns;
  std::shared_ptr<const SolveResult> solution;
};

// Presents task `number` of a table (the first marked cell, row by row and column 1 to 10,
// whose mark carries the number). `translate` passes the prompts and the kind word "2 формули"
// into the interface language.
TaskPresentation PresentTask(const TaskTable& table, int number,
                             const Translate& translate = Untranslated);

// The text of a truth-table cell below the header: the variable's digit of the row's
// assignment, or in the function column the value (kinds 4, 5) or empty (kind 1, for the
// examinee). Empty outside the table.
std::string TruthTableCell(const TaskPresentation& task, uint64_t row, int column);

// The correct solution table of an equation task (as the solver window shows one); empty when
// there is none or it would hold more than `maxCells` cells.
std::optional<TMyArrayOfString2> CorrectSolutionTable(const TaskPresentation& task,
                                                      const Translate& translate = Untranslated,
                                                      uint64_t maxCells = 1u << 20);

// The test window's caption: "Контроль - Завдання №" + n, or with "?" when no task is shown.
std::string TestCaption(std::optional<int> taskNumber, const Translate& translate = Untranslated);

}  // namespace truvex
