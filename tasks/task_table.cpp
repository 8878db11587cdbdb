/*
 * Keeps the rows of a task file with their marks and per-task settings, and in a control-task file
 * the task numbers. Editing methods set the changed state. DeleteRow and RemoveTask (through
 * CloseNumberGaps) and MoveTaskNumber end in RepackTaskSettings, which copies each mark's number
 * into the settings beside it. AppendLoadedRow and SwitchFileKind with FileRead leave the changed
 * state alone. The free functions derive button states, captions, status texts and column widths
 * from a table.
 */
#include "tasks/task_table.h"

#include <algorithm>

namespace truvex {

int TaskRow::TaskCount() const {
  return static_cast<int>(
      std::count_if(marks.begin(), marks.end(), [](const auto& mark) { return mark.has_value(); }));
}

// A new row starts with no marks and default settings. The index returned is that of the last row.
int TaskTable::AppendRow(const DataDescription& data) {
  TaskRow row;
  row.description = data.description;
  row.picture = data.picture;
  row.dataText = data.dataText;
  m_rows.push_back(std::move(row));
  m_changed = true;
  return DataRowCount() - 1;
}

void TaskTable::AppendLoadedRow(TaskRow row) {
  m_rows.push_back(std::move(row));
}

void TaskTable::DeleteRow(int row) {
  // The numbers are collected before the erase, so the gaps they leave can be closed. Deleting a
  // row with tasks 2 and 5 of 6 turns 3, 4, 6 into 2, 3, 4.
  std::vector<int> removed;
  for (const auto& mark : Row(row).marks) {
    if (mark && mark->IsNumbered()) removed.push_back(mark->number);
  }
  m_rows.erase(m_rows.begin() + row);
  if (m_kind == FileKind::Control) CloseNumberGaps(std::move(removed));
  m_changed = true;
}

void TaskTable::Clear() {
  m_rows.clear();
  m_changed = false;
}

bool TaskTable::MoveRow(int from, int to, bool testRunning) {
  const int count = DataRowCount();
  // The range checks keep the rotate inside the vector.
  if (testRunning || from < 0 || to < 0 || from >= count || to >= count) return false;
  if (from == to) return true;
  const auto first = m_rows.begin();
  // Rotating shifts the rows in between by one, and settings travel with their marks. Moving 1 to
  // 3 in A B C D gives A C D B; moving 3 to 1 gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  m_changed = true;
  return true;
}

// Does not set the changed state.
void TaskTable::SetDescription(int row, std::string description) {
  MutableRow(row).description = std::move(description);
}

void TaskTable::SetSettings(int row, int kind, const TaskSettings& settings) {
  TaskSettings& stored = MutableRow(row).settings[TaskRow::Index(kind)];
  // The number stays from the stored entry, not from `settings`, so mark and settings keep
  // agreeing.
  const int number = stored.numberOfTask;
  stored = settings;
  stored.numberOfTask = number;
}

void TaskTable::SetMarkSign(int row, int kind, MarkSign sign) {
  auto& mark = MutableRow(row).marks[TaskRow::Index(kind)];
  // Ordinary marks stay unnumbered, and numbered marks cannot become Ordinary. An empty cell stays
  // empty.
  if (mark && mark->IsNumbered() && sign != MarkSign::Ordinary) mark->sign = sign;
}

void TaskTable::SetMarkDone(int row, int kind, bool done) {
  auto& mark = MutableRow(row).marks[TaskRow::Index(kind)];
  if (mark) mark->done = done;
}

int TaskTable::CountMarks() const {
  int count = 0;
  for (const TaskRow& row : m_rows) count += row.TaskCount();
  return count;
}

// Rows are scanned top to bottom and kinds left to right; the first match wins.
std::optional<std::pair<int, int>> TaskTable::FindTask(int number) const {
  for (int row = 0; row < DataRowCount(); ++row) {
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      const auto& mark = Mark(row, kind);
      if (mark && mark->IsNumbered() && mark->number == number) return std::pair{row, kind};
    }
  }
  return std::nullopt;
}

void TaskTable::SetTaskMark(int row, int kind, const ControlSettings* openGlobalWindow) {
  auto& mark = MutableRow(row).marks[TaskRow::Index(kind)];
  // In an ordinary set, the cell is overwritten with a plain mark. The state becomes changed only
  // if the cell was empty or held a different mark.
  if (m_kind == FileKind::Ordinary) {
    if (!mark || *mark != TaskMark{}) m_changed = true;
    mark = TaskMark{};
    return;
  }
  // An existing control mark keeps its number and settings.
  if (mark) return;
  // CountMarks runs before the cell is filled. With 4 tasks, the new one becomes 5.
  const int number = CountMarks() + 1;
  mark = TaskMark{MarkSign::Added, number, false};
  TaskSettings settings = DefaultsForNewTask(openGlobalWindow ? *openGlobalWindow : m_control);
  settings.numberOfTask = number;
  MutableRow(row).settings[TaskRow::Index(kind)] = settings;
  m_changed = true;
}

void TaskTable::RemoveTask(int row, int kind) {
  auto& mark = MutableRow(row).marks[TaskRow::Index(kind)];
  if (!mark) return;
  // A copy is kept because the number is still needed after the reset. The cell's settings go back
  // to defaults.
  const std::optional<TaskMark> removed = mark;
  mark.reset();
  MutableRow(row).settings[TaskRow::Index(kind)] = TaskSettings{};
  if (m_kind == FileKind::Control && removed->IsNumbered()) CloseNumberGaps({removed->number});
  m_changed = true;
}

void TaskTable::CloseNumberGaps(std::vector<int> removed) {
  if (removed.empty()) return;
  // Sorting lets lower_bound count how many removed numbers lie below each mark, and that count is
  // subtracted from it.
  std::sort(removed.begin(), removed.end());
  for (TaskRow& row : m_rows) {
    for (auto& mark : row.marks) {
      if (!mark || !mark->IsNumbered()) continue;
      const auto below = std::lower_bound(removed.begin(), removed.end(), mark->number);
      mark->number -= static_cast<int>(below - removed.begin());
    }
  }
  RepackTaskSettings();
}

ToggleResult TaskTable::ToggleTask(int row, int kind, const ToggleContext& context) {
  // Out-of-range cells and a running test are turned away before any cell is read.
  if (context.testRunning || row < 0 || row >= DataRowCount() || kind < 1 || kind > kTaskKinds) {
    return ToggleResult::Ignored;
  }
  if (Mark(row, kind)) {
    // A row must keep at least one task, so removing its last one means deleting the whole row,
    // and the user is asked first.
    if (Row(row).TaskCount() > 1) {
      RemoveTask(row, kind);
      return ToggleResult::Removed;
    }
    const WarnRequest request = MakeWarnRequest(WarnMode::DeleteRow, {}, context.translate);
    // Only the Add answer deletes. With no hook, or any other answer, the row and its mark stay.
    if (context.ask && context.ask(request) == WarnButton::Add) {
      DeleteRow(row);
      return ToggleResult::RowDeleted;
    }
    return ToggleResult::RowKept;
  }
  // The row's description decides which kinds its data takes.
  if (!AcceptedTasks(Row(row).description, context.translate)[static_cast<size_t>(kind)]) {
    return ToggleResult::NotAccepted;
  }
  SetTaskMark(row, kind, context.openGlobalWindow);
  return ToggleResult::Added;
}

void TaskTable::RepackTaskSettings() {
  for (TaskRow& row : m_rows) {
    for (size_t i = 0; i < row.marks.size(); ++i) {
      // Settings of ordinary marks are left as they are.
      if (row.marks[i] && row.marks[i]->IsNumbered()) {
        row.settings[i].numberOfTask = row.marks[i]->number;
      }
    }
  }
}

bool TaskTable::MoveTaskNumber(int row, int kind, int number) {
  auto& moved = MutableRow(row).marks[TaskRow::Index(kind)];
  if (!moved || !moved->IsNumbered()) return false;
  const int from = moved->number;
  // The target is clamped: with 6 tasks, 9 becomes 6 and 0 becomes 1.
  const int to = std::clamp(number, 1, std::max(1, CountMarks()));
  if (from == to) return false;
  // Moving 2 to 5 lowers 3, 4, 5 by one; moving 5 to 2 raises 2, 3, 4. The moved mark itself is
  // skipped by address.
  for (TaskRow& other : m_rows) {
    for (auto& mark : other.marks) {
      if (!mark || !mark->IsNumbered() || &mark == &moved) continue;
      if (from < to && mark->number > from && mark->number <= to) --mark->number;
      if (from > to && mark->number >= to && mark->number < from) ++mark->number;
    }
  }
  moved->number = to;
  RepackTaskSettings();
  m_changed = true;
  return true;
}

bool TaskTable::SwitchFileKind(FileKind kind, KindSwitchOrigin origin,
                               const std::function<bool()>& confirmToOrdinary) {
  // Switching to the same kind changes nothing, not even the changed state.
  if (kind == m_kind) return true;
  const bool byUser = origin == KindSwitchOrigin::User;
  if (kind == FileKind::Ordinary) {
    // Without anybody to ask, the control settings are kept: they are not dropped unasked.
    if (byUser && !m_rows.empty() && (!confirmToOrdinary || !confirmToOrdinary())) return false;
    // Every mark becomes a plain undone mark, and every setting goes back to its defaults.
    m_kind = FileKind::Ordinary;
    for (TaskRow& row : m_rows) {
      for (auto& mark : row.marks) {
        if (mark) mark = TaskMark{};
      }
      row.settings = {};
    }
    if (byUser) m_changed = true;
    return true;
  }
  m_kind = FileKind::Control;
  // A reader switches the kind only: marks stay as they are and nothing is numbered.
  if (!byUser) return true;
  m_changed = true;
  // Plain marks become the last tasks, numbered in reading order.
  int number = 0;
  // Numbering continues after the highest existing number: with tasks 1 and 2, three plain marks
  // become 3, 4, 5 in row order.
  for (const TaskRow& row : m_rows) {
    for (const auto& mark : row.marks) {
      if (mark && mark->IsNumbered()) number = std::max(number, mark->number);
    }
  }
  for (TaskRow& row : m_rows) {
    for (size_t i = 0; i < row.marks.size(); ++i) {
      if (!row.marks[i] || row.marks[i]->IsNumbered()) continue;
      row.marks[i] = TaskMark{MarkSign::Added, ++number, false};
      TaskSettings& settings = row.settings[i];
      settings.numberOfTask = number;
      // Only SameLimit gives a time; every other mode gets 0, which means no limit.
      settings.timeOfTask = m_control.tipTime == TimeMode::SameLimit ? m_control.anyTaskTime : 0;
      // A table whose tasks have their own points (Balls -1) must not hand out -1 points.
      settings.numberOfBalls = m_control.balls > 0 ? m_control.balls : 3;
      settings.correctAnswerShowD = false;
    }
  }
  return true;
}

CellActions CellActionsOf(const TaskTable& table, int row, int column, bool testRunning) {
  CellActions actions;
  const bool control = table.Kind() == FileKind::Control;
  // A running test reads the settings: they stay as the test found them.
  actions.globalSettingsEnabled = control && !testRunning;
  // Rows outside the data, such as the grid's empty last row, offer only the global settings.
  if (row < 0 || row >= table.DataRowCount()) return actions;
  actions.loadAllEnabled = !testRunning;
  // Column 0, the description, offers loading all and nothing else.
  if (column < 1 || column > kTaskKinds) return actions;
  const bool marked = table.Mark(row, column).has_value();
  actions.loadOneEnabled = marked;
  actions.taskSettingsEnabled = marked && control && !testRunning;
  actions.addDeleteEnabled = !testRunning;
  // The button removes on a marked cell and adds on an empty one.
  actions.addDeleteRemoves = marked && !testRunning;
  return actions;
}

std::string ToOrdinaryQuestion(const Translate& translate) {
  return TranslateText(translate,
                       "Ви впевнені, що бажаете створювати звичайний файл набору завдань?") +
         "\r\n" +
         TranslateText(translate,
                       "У разі позитивної відповіді всі настройки контролю будуть загублені");
}

std::string CaptionForKind(std::string caption, FileKind kind) {
  const char* extension = kind == FileKind::Control ? "tvt" : "tvf";
  // The last three characters are replaced whatever they are: "Logic.tvf" becomes "Logic.tvt". A
  // caption shorter than three becomes the bare extension.
  if (caption.size() >= 3) {
    caption.replace(caption.size() - 3, 3, extension);
  } else {
    caption = extension;
  }
  return caption;
}

std::string DataCountText(int dataRows, const Translate& translate) {
  return TranslateText(translate, "Кількість даних") + ": " + std::to_string(dataRows);
}

std::string TaskCountText(int marks, const Translate& translate) {
  return TranslateText(translate, "Кількість завдань") + ": " + std::to_string(marks);
}

std::array<int, kTaskKinds> TaskColumnWidths(int clientWidth, int column0Width, int gridLine,
                                             bool onlyUsed,
                                             const std::array<bool, kTaskKinds>& columnUsed) {
  std::array<int, kTaskKinds> widths{};
  if (!onlyUsed) {
    widths.fill(std::max(0, (clientWidth - column0Width - 11 * gridLine) / 10));
    return widths;
  }
  const int hidden = static_cast<int>(std::count(columnUsed.begin(), columnUsed.end(), false));
  // When every column is hidden, all widths are 0, and the division by zero below is never
  // reached.
  if (hidden == kTaskKinds) return widths;
  // With 3 hidden: (1000 - 200 - 3) / 7 = 113 for each of the 7 shown columns.
  const int shown = std::max(0, (clientWidth - column0Width - hidden * gridLine) / (10 - hidden));
  for (size_t i = 0; i < widths.size(); ++i) widths[i] = columnUsed[i] ? shown : 0;
  return widths;
}

std::array<bool, kTaskKinds> UsedTaskColumns(const TaskTable& table) {
  std::array<bool, kTaskKinds> used{};
  for (const TaskRow& row : table.Rows()) {
    // A column counts as used once any row marks it.
    for (size_t i = 0; i < used.size(); ++i) used[i] = used[i] || row.marks[i].has_value();
  }
  return used;
}

}  // namespace truvex
