/*
 * Translates time modes to and from the codes a control-task file stores. Also derives the time,
 * points and answer display a newly marked task starts with.
 */
#include "tasks/task_settings.h"

namespace truvex {

int TimeModeFileCode(TimeMode mode) {
  switch (mode) {
    case TimeMode::OwnLimits:
      return -1;
    case TimeMode::SameLimit:
      return 2;
    case TimeMode::NoLimit:
      return -2;
    case TimeMode::WholeTest:
      return 1;
  }
  // This line is reached only for a value outside the four enumerators; it returns the SameLimit
  // code.
  return 2;
}

std::optional<TimeMode> TimeModeFromFileCode(int code) {
  switch (code) {
    case -1:
      return TimeMode::OwnLimits;
    case 2:
      return TimeMode::SameLimit;
    case -2:
      return TimeMode::NoLimit;
    case 1:
      return TimeMode::WholeTest;
    default:
      return std::nullopt;
  }
}

TaskSettings DefaultsForNewTask(const ControlSettings& source) {
  TaskSettings settings;
  switch (source.tipTime) {
    case TimeMode::SameLimit:
      settings.timeOfTask = source.anyTaskTime;
      break;
    case TimeMode::NoLimit:
      settings.timeOfTask = 0;
      break;
    // OwnLimits and WholeTest give a new task a limit of its own of 5 minutes.
    default:
      settings.timeOfTask = 5;
      break;
  }
  // kOwnPoints (-1) or zero points fall back to 3, so a new task never gets a negative score.
  settings.numberOfBalls = source.balls > 0 ? source.balls : 3;
  // Only kHideCorrectAnswer turns the task's display off; both kShowCorrectAnswer and kShowPerTask
  // turn it on.
  settings.correctAnswerShowD = source.correctAnswerShowG != kHideCorrectAnswer;
  return settings;
}

}  // namespace truvex
