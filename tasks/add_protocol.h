#pragma once
// Adding a window's data and chosen tasks to the task table: finding a row with the same
// data, comparing the wanted tasks with those present, and settling a difference with the
// add-or-replace dialog.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/task_table.h"
#include "tasks/translate.h"
#include "tasks/warn_dialog.h"

namespace truvex {

// The window that hands data over.
enum class AddSender {
  FormulaWindow,       // one formula; tasks 1, 2, 3
  MinimizationWindow,  // one formula; tasks 9, 10
  TableWindow,         // truth table; tasks 4, 5
  EquivalenceWindow,   // two formulas; task 6
  ConsequenceWindow,   // premises and conclusion; task 7
  EquationWindow,      // system of equations; task 8
};

// Cases of the comparison, by the kind of data.
enum class AddCase {
  OneFormula = 1,
  TruthTable = 2,
  TwoFormulas = 3,
  SeveralFormulas = 4,
  Equations = 5
};

// What a window adds.
struct AddRequest {
  AddSender sender = AddSender::FormulaWindow;
  // Code-page-1251 lines: the formula; the truth table's titles line ("A|B|F|") and values
  // line; the two formulas; the premises then the conclusion; or the equations.
  std::vector<std::string> data;
  // The check marks of the main window's build menu items, index k-1 for the item of task
  // kind k ("Таблиці істинності" 1, "за формулою" 2 and 3, "за таблицею" 4 and 5,
  // "&Рівносильність" 6, "&Слідування" 7, "Рівнянь" 8, "Побудова КНФ" 9, "Побудова ДНФ" 10).
  std::array<bool, kTaskKinds> checked{};
};

// The case of a request (the consequence window sends case 3 for one premise, else case 4).
AddCase CaseOf(const AddRequest& request);

// The wanted pattern: 10 characters, position k-1 for task kind k, '1' wanted, '0' not
// wanted, '*' not concerned.
std::string WantedPattern(const AddRequest& request);

// The present pattern of a row: '*' where `wanted` has '*', else '1' for a marked cell and
// '0' for an empty one.
std::string PresentPattern(const TaskRow& row, std::string_view wanted);

// The tasks a new row gets: the checked ones the sender sets, or the sender's only task.
std::array<bool, kTaskKinds> TasksOfNewRow(const AddRequest& request);

// Whether a row holds the same data as the request (exact, case-sensitive comparisons;
// an equivalence pair in either order; premises and equations as multisets, the conclusion
// last).
bool HoldsSameData(const TaskRow& row, const AddRequest& request,
                   const Translate& translate = Untranslated);

// The first data row holding the same data; empty when none does.
std::optional<int> FindSameData(const TaskTable& table, const AddRequest& request,
                                const Translate& translate = Untranslated);

// The dialog mode for a difference between wanted and present: both missing and extra
// tasks 0, only extra 1, only missing 2; empty when the row holds exactly the wanted tasks.
std::optional<WarnMode> CompareTasks(std::string_view wanted, std::string_view present);

// "Додати": every wanted task is marked; marks already there keep their numbers and settings.
void AddWantedTasks(TaskTable& table, int row, std::string_view wanted,
                    const ControlSettings* openGlobalWindow = nullptr);

// "Замінити": the row ends up with exactly the wanted tasks; in a control-task file the
// removed tasks close their number gaps as a removal does.
void ReplaceWithWantedTasks(TaskTable& table, int row, std::string_view wanted,
                            const ControlSettings* openGlobalWindow = nullptr);

// What adding did.
enum class AddOutcome {
  NewRow,     // no row held the data: a new row was appended with its tasks
  Unchanged,  // a row held the data with exactly the wanted tasks: no dialog, no change
  Added,      // "Додати" in the dialog
  Replaced,   // "Замінити" in the dialog
  Cancelled,  // the dialog was cancelled: no change
  Refused,    // the request cannot make a row (no data, no task, a list without premise)
};

struct AddResult {
  AddOutcome outcome = AddOutcome::Refused;
  int row = -1;                  // the new or matched row (the current row afterwards)
  std::optional<WarnMode> mode;  // the dialog's mode when one was shown
};

// What adding needs from around the table.
struct AddContext {
  Translate translate = Untranslated;
  WarnHook ask;                                       // shows the dialog; empty cancels it
  std::string caption;                                // the task table window's caption (UTF-8)
  const ControlSettings* openGlobalWindow = nullptr;  // the global window's values when open
};

// The whole protocol: find, then add a new row or compare and ask.
AddResult AddToTaskTable(TaskTable& table, const AddRequest& request, const AddContext& context);

// The save prompt (dialog mode 4): "Так" runs `save`, "Ні" clears the changed state,
// "Cancel" changes nothing. Returns whether the caller may go on (the changed state is clear).
bool RunSavePrompt(TaskTable& table, std::string_view caption, const WarnHook& ask,
                   const std::function<bool()>& save, const Translate& translate = Untranslated);

}  // namespace truvex
