/*
 * Keeps the test-wide choices of a control-task file in step with the settings of its marked
 * tasks. SummarizeTasks walks every marked cell, and the Follow functions turn that summary into
 * time, points and answer-display choices. The NeedsQuestion checks tell whether the tasks do not
 * already agree with a common choice. OpenGlobalWindow and SettingsOfWindow map stored choices to
 * window fields and back, and CommitGlobalWindow writes only a real difference. The threshold
 * handlers keep the mark thresholds strictly descending. ConfirmTaskWindow stores one task's edit
 * and then lets the choices follow the tasks.
 */
#include "tasks/control_rules.h"

#include <algorithm>

namespace truvex {

TaskSummary SummarizeTasks(const TaskTable& table, const std::optional<OpenTaskValues>& openTask) {
  TaskSummary summary;
  for (int row = 0; row < table.DataRowCount(); ++row) {
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (!table.Mark(row, kind)) continue;
      // The cell being edited in an open task window is summarized with its unsaved values rather
      // than its stored ones.
      const bool open = openTask && openTask->row == row && openTask->kind == kind;
      const TaskSettings& settings = open ? openTask->values : table.Settings(row, kind);
      ++summary.taskCount;
      // A time of zero or less adds nothing to the sum but flags a task without a limit.
      // OpenGlobalWindow then leaves the whole-test time unfilled.
      if (settings.timeOfTask > 0) {
        summary.timeSum += settings.timeOfTask;
      } else {
        summary.someWithoutTime = true;
      }
      summary.time.Add(settings.timeOfTask);
      summary.pointsSum += settings.numberOfBalls;
      summary.points.Add(settings.numberOfBalls);
      summary.answerShow.Add(settings.correctAnswerShowD);
    }
  }
  return summary;
}

bool UsesTaskWindowValues(bool globalWindowOpen, bool applyBoxTicked, bool confirming) {
  // False only when the global window is open, its apply box is unticked and no confirmation is
  // under way.
  return !globalWindowOpen || applyBoxTicked || confirming;
}

TimeMode TimeModeShownByTasks(const TaskSummary& summary, TimeMode current) {
  // No tasks keep the current mode; differing times give own limits. Equal times give a same limit
  // if they are positive (every task at 5 minutes) and no limit otherwise.
  if (summary.time.IsNone()) return current;
  if (summary.time.IsMixed()) return TimeMode::OwnLimits;
  return summary.time.value > 0 ? TimeMode::SameLimit : TimeMode::NoLimit;
}

void FollowTimeMode(ControlSettings& choices, const TaskSummary& summary) {
  // A whole-test limit is never changed, and no mode changes when there are no tasks. A same limit
  // also takes the common time, so tasks all at 5 set anyTaskTime to 5.
  if (summary.time.IsNone() || choices.tipTime == TimeMode::WholeTest) return;
  choices.tipTime = TimeModeShownByTasks(summary, choices.tipTime);
  if (choices.tipTime == TimeMode::SameLimit) choices.anyTaskTime = summary.time.value;
}

void FollowPoints(ControlSettings& choices, const TaskSummary& summary) {
  if (summary.points.IsNone()) return;
  choices.balls = summary.points.IsMixed() ? kOwnPoints : summary.points.value;
}

void FollowAnswerDisplay(ControlSettings& choices, const TaskSummary& summary) {
  if (summary.answerShow.IsNone()) return;
  // Differing answer displays leave the choice to each task; one shared value becomes show or hide
  // for all.
  if (summary.answerShow.IsMixed()) {
    choices.correctAnswerShowG = kShowPerTask;
  } else {
    choices.correctAnswerShowG = summary.answerShow.value ? kShowCorrectAnswer : kHideCorrectAnswer;
  }
}

void FollowTasks(ControlSettings& choices, const TaskSummary& summary) {
  FollowTimeMode(choices, summary);
  FollowPoints(choices, summary);
  FollowAnswerDisplay(choices, summary);
}

bool SameLimitNeedsQuestion(const TaskSummary& summary) {
  // Asks unless every task already has the same positive time; an empty table never asks.
  return !summary.time.IsNone() &&
         !(summary.time.state == CommonValue<int>::State::Same && summary.time.value > 0);
}

bool NoLimitNeedsQuestion(const TaskSummary& summary) {
  return !summary.time.IsNone() && !summary.time.Is(0);
}

bool SamePointsNeedsQuestion(const TaskSummary& summary) {
  return summary.points.IsMixed();
}

namespace {

// Applies `change` to the settings of every marked cell; returns whether any value changed.
template <typename Change>
bool ChangeEveryTask(TaskTable& table, Change change) {
  bool changed = false;
  for (int row = 0; row < table.DataRowCount(); ++row) {
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (!table.Mark(row, kind)) continue;
      TaskSettings settings = table.Settings(row, kind);
      change(settings);
      // A cell the change leaves equal is not written, so the changed state is set only when some
      // value really differs.
      if (settings == table.Settings(row, kind)) continue;
      table.SetSettings(row, kind, settings);
      changed = true;
    }
  }
  if (changed) table.SetChanged(true);
  return changed;
}

}  // namespace

bool SetAllTaskTimes(TaskTable& table, int minutes) {
  return ChangeEveryTask(table,
                         [minutes](TaskSettings& settings) { settings.timeOfTask = minutes; });
}

bool SetAllTaskPoints(TaskTable& table, int points) {
  return ChangeEveryTask(table,
                         [points](TaskSettings& settings) { settings.numberOfBalls = points; });
}

std::string PointsSumText(int pointsSum, const Translate& translate) {
  return TranslateText(translate, "Загальна кількість балів -") + " " + std::to_string(pointsSum);
}

ThresholdBoxes ThresholdBoxes::MultiPoint(int five, int four, int three) {
  // Bounds are 3..100, 2..99 and 1..98 for five, four and three, so each box can always stay below
  // the one above.
  return ThresholdBoxes{false, {five, four, three}, {3, 2, 1}, {100, 99, 98}};
}

ThresholdBoxes ThresholdBoxes::FourPoint(int five, int four, int three, int taskCount) {
  // Five is capped at the task count (at least 1): with 10 tasks, five can be at most 10.
  return ThresholdBoxes{true, {five, four, three}, {1, 1, 1}, {std::max(taskCount, 1), 998, 997}};
}

namespace {

// The handlers of the three boxes. A handler fires only when its box's value really
// changed, as a spin edit's change event does; the depth guard only backs that up.
void OnThresholdChanged(ThresholdBoxes& boxes, ThresholdBox box, int depth);

void AssignThreshold(ThresholdBoxes& boxes, ThresholdBox box, int value, int depth) {
  const size_t index = static_cast<size_t>(box);
  // The value is clamped first. An unchanged result fires no handler, which is what ends a
  // cascade.
  const int kept = std::clamp(value, boxes.minimum[index], boxes.maximum[index]);
  if (kept == boxes.value[index]) return;
  boxes.value[index] = kept;
  OnThresholdChanged(boxes, box, depth + 1);
}

void OnThresholdChanged(ThresholdBoxes& boxes, ThresholdBox box, int depth) {
  if (depth > 16) return;
  const auto five = [&] { return boxes[ThresholdBox::Five]; };
  const auto four = [&] { return boxes[ThresholdBox::Four]; };
  const auto three = [&] { return boxes[ThresholdBox::Three]; };
  switch (box) {
    case ThresholdBox::Five:
      if (four() >= five()) AssignThreshold(boxes, ThresholdBox::Four, five() - 1, depth);
      break;
    case ThresholdBox::Four:
      if (four() >= five()) {
        // If five already sits at its four-point cap, four is put back to five-1 instead. With 10
        // tasks and five at 10, setting four to 10 returns it to 9.
        if (!boxes.fourPoint || five() < boxes.maximum[0]) {
          AssignThreshold(boxes, ThresholdBox::Five, four() + 1, depth);
        } else {
          AssignThreshold(boxes, ThresholdBox::Four, five() - 1, depth);
        }
      }
      // This runs after the five check, so three is compared with four's final value.
      if (three() >= four()) AssignThreshold(boxes, ThresholdBox::Three, four() - 1, depth);
      break;
    case ThresholdBox::Three:
      // The raised four's handler may lift five in turn. With 60, 50, 40, setting three to 50
      // gives 60, 51, 50; setting it to 59 gives 61, 60, 59.
      if (three() >= four()) AssignThreshold(boxes, ThresholdBox::Four, three() + 1, depth);
      break;
  }
}

}  // namespace

void SetThreshold(ThresholdBoxes& boxes, ThresholdBox box, int value) {
  AssignThreshold(boxes, box, value, 0);
}

GlobalWindowValues OpenGlobalWindow(const ControlSettings& settings, const TaskSummary& summary) {
  GlobalWindowValues window;
  const int tasks = summary.taskCount;
  window.timeMode = settings.tipTime;
  window.anyTaskTime = settings.anyTaskTime;
  // Outside a whole-test limit, the test time is the sum of task times only when every task has a
  // positive time; otherwise the field is left as the window's default.
  if (settings.tipTime == TimeMode::WholeTest) {
    window.timeAllTest = settings.anyTaskTime;
  } else if (!summary.someWithoutTime) {
    window.timeAllTest = summary.timeSum;
  }
  window.timeShow = settings.timeShow;
  window.tip = settings.tip;
  window.samePoints = settings.balls != kOwnPoints;
  // Own points show the tasks' common points in the box, or 3 when the tasks differ or there are
  // none.
  window.commonPoints = window.samePoints ? settings.balls
                        : summary.points.IsMixed() || summary.points.IsNone()
                            ? 3
                            : summary.points.value;
  window.pointsSum = summary.pointsSum;
  window.five1Maximum = std::max(tasks, 1);
  if (settings.tip == kFourPointSystem) {
    window.fiveForAllTasks = settings.five == kAllTasks;
    // With no task yet "all tasks" still shows the box's minimum, 1.
    window.five1 = window.fiveForAllTasks ? std::max(tasks, 1) : settings.five;
    window.four1 = settings.four;
    window.three1 = settings.three;
  } else {
    window.ballsToMarks = settings.ballsToMarks;
    window.five = settings.five;
    window.four = settings.four;
    window.three = settings.three;
    // Under the multi-point system the four-point boxes get defaults from the task count: 5 tasks
    // give 5, 4, 3 and 2 tasks give 2, 1, 1.
    window.five1 = std::max(tasks, 1);
    window.four1 = std::max(tasks - 1, 1);
    window.three1 = std::max(tasks - 2, 1);
  }
  window.order = settings.order;
  window.correctnessShow = settings.correctnessShow;
  window.correctAnswerShowG = settings.correctAnswerShowG;
  window.processSave = settings.processSave;
  window.password = settings.password;
  return window;
}

ControlSettings SettingsOfWindow(const GlobalWindowValues& window, const ControlSettings& stored) {
  // Fields the window does not show keep their stored values. Under no limit or own limits the
  // stored anyTaskTime is kept too.
  ControlSettings settings = stored;
  settings.tipTime = window.timeMode;
  if (window.timeMode == TimeMode::WholeTest) {
    settings.anyTaskTime = window.timeAllTest.value_or(stored.anyTaskTime);
  } else if (window.timeMode == TimeMode::SameLimit) {
    settings.anyTaskTime = window.anyTaskTime;
  }
  settings.timeShow = window.timeShow;
  settings.tip = window.tip;
  settings.balls = window.samePoints ? window.commonPoints : kOwnPoints;
  if (window.tip == kFourPointSystem) {
    // A five above the cap is cut to five1Maximum. "All tasks" is stored as kAllTasks, so
    // OpenGlobalWindow shows the task count of that moment.
    settings.five =
        window.fiveForAllTasks ? kAllTasks : std::min(window.five1, window.five1Maximum);
    settings.four = window.four1;
    settings.three = window.three1;
  } else {
    settings.ballsToMarks = window.ballsToMarks;
    settings.five = window.five;
    settings.four = window.four;
    settings.three = window.three;
  }
  settings.order = window.order;
  settings.correctnessShow = window.correctnessShow;
  settings.correctAnswerShowG = window.correctAnswerShowG;
  settings.processSave = window.processSave;
  settings.password = window.password;
  return settings;
}

bool CommitGlobalWindow(TaskTable& table, const GlobalWindowValues& window) {
  const ControlSettings committed = SettingsOfWindow(window, table.Control());
  // Equal settings change nothing and leave the changed state as it is.
  if (committed == table.Control()) return false;
  table.Control() = committed;
  table.SetChanged(true);
  return true;
}

TaskSettings TaskWindowValues(const TaskTable& table, int row, int kind,
                              const ControlSettings& global) {
  TaskSettings values = table.Settings(row, kind);
  const auto& mark = table.Mark(row, kind);
  if (!mark) return values;
  values.numberOfTask = mark->number;
  // Only tasks signed Added take the global same-limit time and a positive common points value;
  // other tasks keep their own.
  if (mark->sign == MarkSign::Added) {
    if (global.tipTime == TimeMode::SameLimit) values.timeOfTask = global.anyTaskTime;
    if (global.balls > 0) values.numberOfBalls = global.balls;
  }
  // A global show or hide overrides the task's own answer display; any other global value keeps
  // it.
  if (global.correctAnswerShowG == kShowCorrectAnswer) values.correctAnswerShowD = true;
  if (global.correctAnswerShowG == kHideCorrectAnswer) values.correctAnswerShowD = false;
  return values;
}

bool ConfirmTaskWindow(TaskTable& table, int row, int kind, const TaskSettings& edited,
                       bool timeBoxEnabled, ControlSettings* openGlobalWindow) {
  const auto& mark = table.Mark(row, kind);
  if (!mark || !mark->IsNumbered()) return false;
  bool saving = table.MoveTaskNumber(row, kind, edited.numberOfTask);
  // This is read after the move, so the edited number is replaced by whatever number the move
  // left.
  const TaskSettings before = table.Settings(row, kind);
  TaskSettings after = edited;
  after.numberOfTask = before.numberOfTask;
  saving = saving || after != before;
  table.SetSettings(row, kind, after);
  // Once Confirmed, the task no longer takes global time and points in TaskWindowValues.
  table.SetMarkSign(row, kind, MarkSign::Confirmed);

  // With the global window open, its unsaved choices follow the tasks and do not mark the table
  // changed. Otherwise the stored choices follow, and any difference counts as a change.
  ControlSettings& choices = openGlobalWindow ? *openGlobalWindow : table.Control();
  const ControlSettings previous = choices;
  const TaskSummary summary = SummarizeTasks(table);
  if (timeBoxEnabled) FollowTimeMode(choices, summary);
  FollowPoints(choices, summary);
  FollowAnswerDisplay(choices, summary);
  if (!openGlobalWindow && choices != previous) saving = true;
  if (saving) table.SetChanged(true);
  return saving;
}

}  // namespace truvex
