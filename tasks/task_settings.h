#pragma once
// The settings of a control-task file (one record) and of each of its tasks.

#include <optional>
#include <string>

namespace truvex {

// How the test limits time. The file stores its own code for each mode.
enum class TimeMode : int {
  OwnLimits = 0,  // every task has its own limit, TimeOfTask
  SameLimit = 1,  // every task gets AnyTaskTime minutes
  NoLimit = 2,    // no time limit at all
  WholeTest = 3,  // AnyTaskTime minutes for the whole test
};

// The code a file stores for a mode: OwnLimits -1, SameLimit 2, NoLimit -2, WholeTest 1.
int TimeModeFileCode(TimeMode mode);
// The mode of a file code; empty for any code the writer never produces.
std::optional<TimeMode> TimeModeFromFileCode(int code);

// Scoring systems (`Tip`).
inline constexpr int kMultiPointSystem = 0;
inline constexpr int kFourPointSystem = 1;
// `Balls` when every task has its own points; `Five` for "all tasks" in the four-point system.
inline constexpr int kOwnPoints = -1;
inline constexpr int kAllTasks = -1;
// Task orders (`Order`).
inline constexpr int kFixedOrder = 0;
inline constexpr int kShuffledOrder = 1;
inline constexpr int kChosenOrder = 2;
// After a wrong answer (`CorrectAnswerShowG`).
inline constexpr int kShowCorrectAnswer = 0;
inline constexpr int kHideCorrectAnswer = 1;
inline constexpr int kShowPerTask = 2;

// The global settings of a test; the initial values are those of a new task table.
// Values read from a file are kept as they are, also outside the editing ranges.
struct ControlSettings {
  TimeMode tipTime = TimeMode::SameLimit;
  int anyTaskTime = 5;  // minutes per task (SameLimit) or for the whole test (WholeTest)
  bool timeShow = true;
  int tip = kMultiPointSystem;
  int balls = 3;  // points of every task, or kOwnPoints
  bool ballsToMarks = true;
  int five = 80;  // percent (multi-point) or tasks done (four-point, kAllTasks for all)
  int four = 60;
  int three = 40;
  int order = kFixedOrder;
  bool correctnessShow = true;
  int correctAnswerShowG = kHideCorrectAnswer;
  bool processSave = false;
  std::string password;  // code-page-1251 bytes; empty means none

  bool operator==(const ControlSettings&) const = default;
};

// The settings of one marked task of a control-task file.
struct TaskSettings {
  int numberOfTask = 0;  // mirrors the number in the task's mark
  int timeOfTask = 0;    // minutes; 0 means no limit
  int numberOfBalls = 0;
  bool correctAnswerShowD = false;

  bool operator==(const TaskSettings&) const = default;
};

// Time, points and answer display a newly marked task takes from `source` (the stored
// settings, or what the open global settings window shows); the number is left 0.
TaskSettings DefaultsForNewTask(const ControlSettings& source);

}  // namespace truvex
