#pragma once
// The task table: the data items of a task file and the tasks set on each of them.
//
// Rows are indexed from 0 (the first data row). The grid that shows the table adds a header
// row above and an empty last row below, so its row count is DataRowCount() + 2. Task kinds
// (task columns) are numbered 1..kTaskKinds. A row's task settings live beside its marks and
// move with the row.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tasks/data_kind.h"
#include "tasks/task_mark.h"
#include "tasks/task_settings.h"
#include "tasks/translate.h"
#include "tasks/warn_dialog.h"

namespace truvex {

// Ordinary task set (".tvf") or control-task file (".tvt").
enum class FileKind { Ordinary, Control };

// One data row: its description cells, its data text and its ten task cells.
struct TaskRow {
  std::string description;  // code page 1251; never empty in a table
  std::string picture;      // description picture resource; empty for a formula
  std::string dataText;     // code page 1251, lines joined by CR LF; empty for a formula
  std::array<std::optional<TaskMark>, kTaskKinds> marks{};
  std::array<TaskSettings, kTaskKinds> settings{};  // meaningful for marked control tasks

  // The mark of task kind 1..10.
  const std::optional<TaskMark>& Mark(int kind) const { return marks[Index(kind)]; }
  // The settings of task kind 1..10.
  const TaskSettings& Settings(int kind) const { return settings[Index(kind)]; }
  // How many task cells are marked.
  int TaskCount() const;
  // The row's DataKind, from its description.
  int DataKind() const { return DataKindOfDescription(description); }
  // Array index of a task kind (1..10).
  static size_t Index(int kind) { return static_cast<size_t>(kind - 1); }

  bool operator==(const TaskRow&) const = default;
};

// What toggling a task cell did.
enum class ToggleResult {
  Ignored,      // no data row there, a test runs, or not a task column
  Added,        // the cell got a mark
  NotAccepted,  // the row's data does not take that task (error 1 of the error window)
  Removed,      // the mark was removed; the row keeps other tasks
  RowDeleted,   // it was the row's only task and the user chose to delete the data item
  RowKept,      // it was the row's only task and the user kept it
};

// What a toggle may need from the windows around the table.
struct ToggleContext {
  bool testRunning = false;                           // a running test freezes editing
  const ControlSettings* openGlobalWindow = nullptr;  // the global window's values when open
  WarnHook ask;  // asks in WarnMode::DeleteRow; empty keeps the row
  Translate translate = Untranslated;
};

// Who switches the file kind: the user (sets the changed state, may ask, numbers plain marks)
// or the reader of a file (none of these).
enum class KindSwitchOrigin { User, FileRead };

class TaskTable {
 public:
  // --- Rows
  // Number of data rows.
  int DataRowCount() const { return static_cast<int>(m_rows.size()); }
  // Rows of the grid that shows the table: header, data rows, empty last row.
  int GridRowCount() const { return DataRowCount() + 2; }
  // All data rows in table order.
  const std::vector<TaskRow>& Rows() const { return m_rows; }
  // One data row; `row` must be in 0..DataRowCount()-1.
  const TaskRow& Row(int row) const { return m_rows[static_cast<size_t>(row)]; }
  // Appends a data row without tasks and returns its index; sets the changed state.
  int AppendRow(const DataDescription& data);
  // Appends a complete row as it stands (for readers); the changed state is not touched.
  void AppendLoadedRow(TaskRow row);
  // Deletes a data row with its data text and tasks; in a control-task file the numbers of
  // the later tasks close the gap. Sets the changed state.
  void DeleteRow(int row);
  // Empties the table (New): no rows; the file kind and ControlSettings stay; not changed.
  void Clear();
  // Moves a data row to another place, shifting the rows between (dragging a row); false when
  // either index is not a data row or a test runs. Sets the changed state when it moved.
  bool MoveRow(int from, int to, bool testRunning = false);
  // Replaces a row's description (language switch); the rest of the row stays.
  void SetDescription(int row, std::string description);

  // --- Marks and task settings
  // The mark of a cell; `kind` in 1..10.
  const std::optional<TaskMark>& Mark(int row, int kind) const { return Row(row).Mark(kind); }
  // The settings of a cell; meaningful only for a marked cell of a control-task file.
  const TaskSettings& Settings(int row, int kind) const { return Row(row).Settings(kind); }
  // Stores time, points and answer display of a marked cell; its number stays with its mark.
  void SetSettings(int row, int kind, const TaskSettings& settings);
  // Changes the sign of a numbered mark ("-" added, "+" confirmed, test); no-op otherwise.
  void SetMarkSign(int row, int kind, MarkSign sign);
  // Marks a cell done or not (the running test answered it).
  void SetMarkDone(int row, int kind, bool done);
  // Number of marked cells.
  int CountMarks() const;
  // The cell (row, kind) whose mark carries `number`; empty when none does.
  std::optional<std::pair<int, int>> FindTask(int number) const;
  // Sets a task mark: an ordinary mark in an ordinary task set; in a control-task file, and
  // only on an empty cell, "-(M+1)" with settings from the open global window's values when
  // given, else from the stored ControlSettings. Sets the changed state when it marked.
  // Does not check whether the row accepts the task.
  void SetTaskMark(int row, int kind, const ControlSettings* openGlobalWindow = nullptr);
  // Empties a marked cell; in a control-task file every larger number drops by one.
  // Sets the changed state. The row may end up without tasks: callers keep the invariant.
  void RemoveTask(int row, int kind);
  // Space or Enter on a cell: removes a mark (asking before deleting the row when it is the
  // row's only task) or adds one when the row accepts the task.
  ToggleResult ToggleTask(int row, int kind, const ToggleContext& context);
  // Copies every mark's number into its settings (after rows or numbers moved).
  void RepackTaskSettings();
  // Gives the task at (row, kind) the number `number` (cut to 1..CountMarks()); the tasks in
  // between shift by one to keep 1..N. Returns whether any number changed (sets changed).
  bool MoveTaskNumber(int row, int kind, int number);

  // --- File kind
  // Ordinary task set or control-task file.
  FileKind Kind() const { return m_kind; }
  // Switches the file kind. From the user, going to ordinary with data rows asks
  // `confirmToOrdinary` first (false, or no callback, keeps everything); on the way to ordinary
  // every mark loses its number and the task settings are dropped; going to control numbers the
  // plain marks row by row, left to right. Returns whether the kind is now `kind`.
  bool SwitchFileKind(FileKind kind, KindSwitchOrigin origin,
                      const std::function<bool()>& confirmToOrdinary = {});

  // --- Control settings and state
  // The settings of the test; kept by New and by opening an ordinary task set.
  const ControlSettings& Control() const { return m_control; }
  ControlSettings& Control() { return m_control; }
  // The changed state of the task file (unsaved edits).
  bool IsChanged() const { return m_changed; }
  // Sets or clears the changed state (the shell clears it after Save and the prompt's "Ні").
  void SetChanged(bool changed) { m_changed = changed; }

  // Same rows, file kind, settings and changed state.
  bool operator==(const TaskTable&) const = default;

 private:
  TaskRow& MutableRow(int row) { return m_rows[static_cast<size_t>(row)]; }
  // Lowers every number above each of `removed` so that 1..N stays without gaps.
  void CloseNumberGaps(std::vector<int> removed);

  std::vector<TaskRow> m_rows;
  FileKind m_kind = FileKind::Ordinary;
  ControlSettings m_control;
  bool m_changed = false;
};

// What the task table window's buttons and the two settings menu items offer for the
// current cell (column 0 is the description, 1..10 the task columns).
struct CellActions {
  bool addDeleteEnabled = false;     // AddDeleteButton and the pop-up item
  bool addDeleteRemoves = false;     // "Вилучити" on a marked cell, else "Додати"
  bool loadOneEnabled = false;       // OneBtn: the cell holds a task
  bool loadAllEnabled = false;       // AllBtn: a data row and no test running
  bool taskSettingsEnabled = false;  // DetalButton and "Настройки завдання"
  bool globalSettingsEnabled = false;  // GlobalButton and "Загальні настройки" (no test)
};

// The actions for the cell (row, column); rows outside the data rows are the empty last row.
CellActions CellActionsOf(const TaskTable& table, int row, int column, bool testRunning);

// The question asked before a control-task file with data becomes an ordinary one (UTF-8).
std::string ToOrdinaryQuestion(const Translate& translate = Untranslated);
// A caption (file name) whose last three characters become "tvf" or "tvt".
std::string CaptionForKind(std::string caption, FileKind kind);
// Status line texts: "Кількість даних: n" and "Кількість завдань: n" (UTF-8).
std::string DataCountText(int dataRows, const Translate& translate = Untranslated);
std::string TaskCountText(int marks, const Translate& translate = Untranslated);

// Widths of the ten task columns. With `onlyUsed` off each gets
// (clientWidth - column0Width - 11 * gridLine) / 10; with it on, a column without any mark
// gets 0 and the others share (clientWidth - column0Width - h * gridLine) / (10 - h), h being
// the number of hidden columns. Never negative.
std::array<int, kTaskKinds> TaskColumnWidths(int clientWidth, int column0Width, int gridLine,
                                             bool onlyUsed,
                                             const std::array<bool, kTaskKinds>& columnUsed);
// Which task columns of a table hold at least one mark.
std::array<bool, kTaskKinds> UsedTaskColumns(const TaskTable& table);

}  // namespace truvex
