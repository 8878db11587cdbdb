#pragma once
// The rules behind the two control settings windows: the summaries of the tasks, the
// choices that follow them, the ordering of the mark thresholds, the global window's
// opening values and its commit, and the task settings window's values and confirmation.

#include <array>
#include <optional>
#include <string>

#include "tasks/task_settings.h"
#include "tasks/task_table.h"

namespace truvex {

// What a set of tasks has in common: nothing (no task), one shared value, or mixed values.
template <typename T>
struct CommonValue {
  enum class State { None, Same, Mixed };
  State state = State::None;
  T value{};  // meaningful when Same

  // Takes one more task's value into account.
  void Add(const T& next) {
    if (state == State::None) {
      state = State::Same;
      value = next;
    } else if (state == State::Same && !(value == next)) {
      state = State::Mixed;
    }
  }
  // No task was seen.
  bool IsNone() const { return state == State::None; }
  // The tasks differ.
  bool IsMixed() const { return state == State::Mixed; }
  // Every task has `other`.
  bool Is(const T& other) const { return state == State::Same && value == other; }
};

// The three summaries over all marked tasks, visited row by row, column by column.
struct TaskSummary {
  int taskCount = 0;
  int timeSum = 0;               // sum of the positive times
  bool someWithoutTime = false;  // some task has a time of 0 or less
  CommonValue<int> time;
  int pointsSum = 0;
  CommonValue<int> points;
  CommonValue<bool> answerShow;
};

// The values of the task open in the task settings window, used in place of its stored ones.
struct OpenTaskValues {
  int row = 0;
  int kind = 1;
  TaskSettings values;
};

// Summarises the marked tasks of a table, taking `openTask` in place of its stored settings.
TaskSummary SummarizeTasks(const TaskTable& table,
                           const std::optional<OpenTaskValues>& openTask = std::nullopt);

// Whether the summaries take the task settings window's values: when the global window is
// closed, when its apply box is ticked, or while the task window is being confirmed.
bool UsesTaskWindowValues(bool globalWindowOpen, bool applyBoxTicked, bool confirming);

// Choices that follow the tasks, applied to `choices` (the stored settings, or the values the
// global window shows). No task leaves a choice unchanged. The whole-test mode is kept: its
// minutes are the limit of the whole test, not a task time.
void FollowTimeMode(ControlSettings& choices, const TaskSummary& summary);
void FollowPoints(ControlSettings& choices, const TaskSummary& summary);
void FollowAnswerDisplay(ControlSettings& choices, const TaskSummary& summary);
// All three of the above.
void FollowTasks(ControlSettings& choices, const TaskSummary& summary);

// The time mode the tasks show (mixed: own limits, all 0: no limit, one positive time: same
// limit), for putting the radio back after a declined question; `current` when no task.
TimeMode TimeModeShownByTasks(const TaskSummary& summary, TimeMode current);
// Whether choosing the same-limit mode must ask "Ви впевнені?" first (tasks exist and do not
// share one positive time).
bool SameLimitNeedsQuestion(const TaskSummary& summary);
// Whether choosing the no-limit mode must ask first (some task has a time other than 0).
bool NoLimitNeedsQuestion(const TaskSummary& summary);
// Whether choosing "all tasks the same points" must ask first (tasks exist, points differ).
bool SamePointsNeedsQuestion(const TaskSummary& summary);
// The question itself (UTF-8 source text).
inline constexpr std::string_view kAreYouSureQuestion = "Ви впевнені?";

// Gives every task the same time or the same points (the global window's pushes); sets the
// changed state when a stored value changed. Returns whether one did.
bool SetAllTaskTimes(TaskTable& table, int minutes);
bool SetAllTaskPoints(TaskTable& table, int points);

// The text of the points sum label: "Загальна кількість балів - n" (UTF-8).
std::string PointsSumText(int pointsSum, const Translate& translate = Untranslated);

// --- Mark thresholds

enum class ThresholdBox { Five = 0, Four = 1, Three = 2 };

// The three threshold boxes of one scoring system with their ranges.
struct ThresholdBoxes {
  bool fourPoint = false;
  std::array<int, 3> value{};  // Five, Four, Three
  std::array<int, 3> minimum{};
  std::array<int, 3> maximum{};

  // Percent boxes: Five 3..100, Four 2..99, Three 1..98.
  static ThresholdBoxes MultiPoint(int five, int four, int three);
  // Task count boxes: Five 1..max(taskCount, 1), Four 1..998, Three 1..997.
  static ThresholdBoxes FourPoint(int five, int four, int three, int taskCount);

  // The value of one box.
  int operator[](ThresholdBox box) const { return value[static_cast<size_t>(box)]; }
};

// Sets one box as its change handler sees it: the value is kept within the box's range, and
// the neighbouring boxes move (cascading as their own handlers would) so that the thresholds
// stay strictly decreasing from 5 to 3 wherever the ranges allow.
void SetThreshold(ThresholdBoxes& boxes, ThresholdBox box, int value);

// --- Global settings window

// What the global settings window's controls hold.
struct GlobalWindowValues {
  TimeMode timeMode = TimeMode::SameLimit;
  std::optional<int> timeAllTest;  // whole-test minutes; or the tasks' time sum, empty when
                                   // some task has no time
  int anyTaskTime = 5;
  bool timeShow = true;
  int tip = kMultiPointSystem;
  bool samePoints = true;  // "Всі завдання оцінювати в" rather than own points
  int commonPoints = 3;
  int pointsSum = 0;  // shown by the "Загальна кількість балів -" label
  bool ballsToMarks = true;
  int five = 80, four = 60, three = 40;  // percentages
  bool fiveForAllTasks = false;          // four-point "всі завдання"
  int five1 = 1, four1 = 1, three1 = 1;  // four-point task counts
  int five1Maximum = 1;                  // the number of tasks (1 when none)
  int order = kFixedOrder;
  bool correctnessShow = true;
  int correctAnswerShowG = kHideCorrectAnswer;
  bool processSave = false;
  std::string password;
};

// The controls' values when the window opens over `settings` and the table's tasks.
GlobalWindowValues OpenGlobalWindow(const ControlSettings& settings, const TaskSummary& summary);

// The ControlSettings the window's values stand for (what a commit would store; the fields
// the window does not show are taken from `stored`).
ControlSettings SettingsOfWindow(const GlobalWindowValues& window, const ControlSettings& stored);

// Commits the window into the table's ControlSettings. Returns whether anything changed
// (saving becomes enabled: the changed state is set).
bool CommitGlobalWindow(TaskTable& table, const GlobalWindowValues& window);

// --- Task settings window

// The values the task settings window shows for a marked cell: a task not yet confirmed
// ("-") takes the global defaults of `global` first (same-limit minutes, common points);
// the answer display follows a global choice of 0 or 1. Nothing is stored.
TaskSettings TaskWindowValues(const TaskTable& table, int row, int kind,
                              const ControlSettings& global);

// Ok of the task settings window: the task moves to `edited.numberOfTask` (cut to 1..N), its
// time, points and answer display are stored, its mark becomes "+", and the choices follow
// the tasks (the time mode only when the time box was enabled) in `openGlobalWindow` when
// given, else in the stored ControlSettings. Returns whether saving becomes enabled.
bool ConfirmTaskWindow(TaskTable& table, int row, int kind, const TaskSettings& edited,
                       bool timeBoxEnabled, ControlSettings* openGlobalWindow = nullptr);

}  // namespace truvex
