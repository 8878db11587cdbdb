/*
 * Tests the rules for a control-task table's global settings. These cover the defaults and file
 * codes of the time modes, summaries of per-task time, points and answer display, and how the
 * global choices follow those summaries. They also cover the questions asked before a global value
 * overwrites tasks and the grade thresholds kept in descending order. The global and per-task
 * windows are opened and committed, with checks on the changed flag and numbering. TableWithTimes
 * builds each fixture with the changed flag cleared, so every test sees only its own changes.
 */
#include "tasks/control_rules.h"

#include <gtest/gtest.h>

namespace truvex {
namespace {

// A control-task table with one formula row per entry of `times`, each with task 1 of
// that time and `points` points.
TaskTable TableWithTimes(const std::vector<int>& times, int points = 3) {
  TaskTable table;
  table.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
  for (size_t i = 0; i < times.size(); ++i) {
    const int row =
        table.AppendRow(DescribeData(DataFamily::Formula, {"A" + std::to_string(i + 2)}));
    table.SetTaskMark(row, 1);
    // The fields are number, minutes, points and answer display. The number is left 0, yet later
    // checks find row i numbered i+1, so the table assigns numbers itself.
    table.SetSettings(row, 1, TaskSettings{0, times[i], points, false});
  }
  table.SetChanged(false);
  return table;
}

TEST(ControlRulesTest, NewTableDefaults) {
  const ControlSettings settings;
  EXPECT_EQ(settings.tipTime, TimeMode::SameLimit);
  EXPECT_EQ(settings.anyTaskTime, 5);
  EXPECT_TRUE(settings.timeShow);
  EXPECT_EQ(settings.tip, kMultiPointSystem);
  EXPECT_EQ(settings.balls, 3);
  EXPECT_TRUE(settings.ballsToMarks);
  EXPECT_EQ(std::tuple(settings.five, settings.four, settings.three), std::tuple(80, 60, 40));
  EXPECT_EQ(settings.order, kFixedOrder);
  EXPECT_TRUE(settings.correctnessShow);
  EXPECT_EQ(settings.correctAnswerShowG, kHideCorrectAnswer);
  EXPECT_FALSE(settings.processSave);
  EXPECT_TRUE(settings.password.empty());
  // The file codes round-trip in both directions. Code 0 maps to no mode.
  for (const auto& [mode, code] : {std::pair{TimeMode::OwnLimits, -1},
                                   {TimeMode::SameLimit, 2},
                                   {TimeMode::NoLimit, -2},
                                   {TimeMode::WholeTest, 1}}) {
    EXPECT_EQ(TimeModeFileCode(mode), code);
    EXPECT_EQ(TimeModeFromFileCode(code), mode);
  }
  EXPECT_FALSE(TimeModeFromFileCode(0).has_value());
}

TEST(ControlRulesTest, SummariesAndTheChoicesThatFollowThem) {
  struct Case {
    std::vector<int> times;
    TimeMode startMode;
    TimeMode followedMode;
    int anyTaskTime;
  };
  // Differing times move the mode to OwnLimits, and all-zero times move it to NoLimit. Equal times
  // of 7 move OwnLimits to SameLimit and store 7. An empty table leaves NoLimit with the default
  // 5. WholeTest is kept whatever the tasks hold.
  const Case cases[] = {
      {{5, 10}, TimeMode::SameLimit, TimeMode::OwnLimits, 5},
      {{0, 0}, TimeMode::SameLimit, TimeMode::NoLimit, 5},
      {{7, 7}, TimeMode::OwnLimits, TimeMode::SameLimit, 7},
      {{}, TimeMode::NoLimit, TimeMode::NoLimit, 5},
      {{7, 7}, TimeMode::WholeTest, TimeMode::WholeTest, 5},  // the whole-test limit is kept
  };
  for (const Case& c : cases) {
    const TaskTable table = TableWithTimes(c.times);
    ControlSettings choices;
    choices.tipTime = c.startMode;
    FollowTimeMode(choices, SummarizeTasks(table));
    EXPECT_EQ(choices.tipTime, c.followedMode);
    EXPECT_EQ(choices.anyTaskTime, c.anyTaskTime);
  }
  // With times {5, 0, 10} and 2 points each: the minutes sum to 15, the zero-minute task counts as
  // without time, the points sum to 6, and every task has 2 points.
  TaskTable table = TableWithTimes({5, 0, 10}, 2);
  TaskSummary summary = SummarizeTasks(table);
  EXPECT_EQ(summary.timeSum, 15);
  EXPECT_TRUE(summary.someWithoutTime);
  EXPECT_EQ(summary.pointsSum, 6);
  EXPECT_TRUE(summary.points.Is(2));
  // The open task's window values count instead of its stored ones.
  summary = SummarizeTasks(table, OpenTaskValues{1, 1, TaskSettings{2, 4, 9, true}});
  EXPECT_EQ(summary.timeSum, 19);
  EXPECT_FALSE(summary.someWithoutTime);
  EXPECT_TRUE(summary.points.IsMixed());
  EXPECT_TRUE(summary.answerShow.IsMixed());
  ControlSettings choices;
  // Mixed points switch to per-task points and a mixed answer display to per-task display. The
  // stored values alone, all hidden, bring display back to hidden.
  FollowTasks(choices, summary);
  EXPECT_EQ(choices.balls, kOwnPoints);
  EXPECT_EQ(choices.correctAnswerShowG, kShowPerTask);
  FollowAnswerDisplay(choices, SummarizeTasks(table));
  EXPECT_EQ(choices.correctAnswerShowG, kHideCorrectAnswer);
  EXPECT_TRUE(UsesTaskWindowValues(false, false, false));
  EXPECT_FALSE(UsesTaskWindowValues(true, false, false));
}

TEST(ControlRulesTest, QuestionsBeforeAGlobalTimeOrPointsChoice) {
  const TaskSummary mixed = SummarizeTasks(TableWithTimes({5, 10}));
  // Times of 5 and 10 need a question before a shared limit. The mode they show is OwnLimits.
  // Going to no limit also asks, because tasks hold minutes.
  EXPECT_TRUE(SameLimitNeedsQuestion(mixed));
  EXPECT_EQ(TimeModeShownByTasks(mixed, TimeMode::SameLimit), TimeMode::OwnLimits);
  EXPECT_TRUE(NoLimitNeedsQuestion(mixed));
  const TaskSummary shared = SummarizeTasks(TableWithTimes({5, 5}));
  EXPECT_FALSE(SameLimitNeedsQuestion(shared));
  EXPECT_FALSE(SamePointsNeedsQuestion(shared));
  EXPECT_FALSE(NoLimitNeedsQuestion(SummarizeTasks(TableWithTimes({0, 0}))));
  EXPECT_FALSE(SameLimitNeedsQuestion(SummarizeTasks(TableWithTimes({}))));

  TaskTable table = TableWithTimes({5, 10});
  // The return value and the changed flag both report a real change. Setting the same 8 minutes
  // again returns false and leaves the flag clear.
  EXPECT_TRUE(SetAllTaskTimes(table, 8));
  EXPECT_TRUE(table.IsChanged());
  EXPECT_TRUE(SummarizeTasks(table).time.Is(8));
  table.SetChanged(false);
  EXPECT_FALSE(SetAllTaskTimes(table, 8));
  EXPECT_FALSE(table.IsChanged());
  EXPECT_TRUE(SetAllTaskPoints(table, 4));
  EXPECT_EQ(table.Settings(1, 1).numberOfTask, 2);  // numbers are not touched
}

TEST(ControlRulesTest, ThresholdsStayStrictlyDecreasing) {
  struct Case {
    const char* name;
    ThresholdBoxes boxes;
    ThresholdBox box;
    int value;
    std::array<int, 3> expected;
  };
  // Each case sets one box and shows how the others are pushed. Five set to 50 pushes four to 49.
  // Three set to 70 lifts four and five to 71 and 72. Five cannot go below 3, which leaves room
  // for 2 and 1. Three is capped so five stays at 100. In the four-point system five's ceiling is
  // the task count: four set to 8 under five=6 becomes 5. With one task all three stay 1.
  const Case cases[] = {
      {"five below four",
       ThresholdBoxes::MultiPoint(80, 60, 40),
       ThresholdBox::Five,
       50,
       {50, 49, 40}},
      {"three above four and five",
       ThresholdBoxes::MultiPoint(70, 60, 40),
       ThresholdBox::Three,
       70,
       {72, 71, 70}},
      {"four above five",
       ThresholdBoxes::MultiPoint(80, 60, 40),
       ThresholdBox::Four,
       85,
       {86, 85, 40}},
      {"four below three",
       ThresholdBoxes::MultiPoint(80, 60, 40),
       ThresholdBox::Four,
       30,
       {80, 30, 29}},
      {"five at its minimum",
       ThresholdBoxes::MultiPoint(80, 60, 40),
       ThresholdBox::Five,
       1,
       {3, 2, 1}},
      {"three at its maximum",
       ThresholdBoxes::MultiPoint(80, 60, 40),
       ThresholdBox::Three,
       200,
       {100, 99, 98}},
      {"four-point five lowered",
       ThresholdBoxes::FourPoint(5, 4, 3, 6),
       ThresholdBox::Five,
       3,
       {3, 2, 1}},
      {"four-point four raised",
       ThresholdBoxes::FourPoint(4, 3, 2, 6),
       ThresholdBox::Four,
       5,
       {6, 5, 2}},
      // Five is at its maximum (the task count): four is put back below it instead.
      {"four-point five at maximum",
       ThresholdBoxes::FourPoint(6, 3, 2, 6),
       ThresholdBox::Four,
       8,
       {6, 5, 2}},
      {"four-point one task",
       ThresholdBoxes::FourPoint(1, 1, 1, 1),
       ThresholdBox::Four,
       3,
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    ThresholdBoxes boxes = c.boxes;
    SetThreshold(boxes, c.box, c.value);
    EXPECT_EQ(boxes.value, c.expected) << c.name;
  }
}

TEST(ControlRulesTest, GlobalWindowOpensAndCommits) {
  TaskTable table = TableWithTimes({4, 6});
  // The mode opens as stored (SameLimit), not as followed. The whole-test time is the task sum,
  // 4+6=10. five1Maximum is the task count, 2. The points sum is 2×3=6.
  GlobalWindowValues window = OpenGlobalWindow(table.Control(), SummarizeTasks(table));
  EXPECT_EQ(window.timeMode, TimeMode::SameLimit);
  EXPECT_EQ(window.timeAllTest, 10);
  EXPECT_EQ(window.five1Maximum, 2);
  EXPECT_EQ(window.pointsSum, 6);
  EXPECT_EQ(PointsSumText(window.pointsSum), "Загальна кількість балів - 6");
  EXPECT_FALSE(CommitGlobalWindow(table, window));  // nothing changed: saving stays off
  EXPECT_FALSE(table.IsChanged());

  window.timeMode = TimeMode::WholeTest;
  window.timeAllTest = 45;
  // WholeTest minutes are stored in anyTaskTime.
  EXPECT_TRUE(CommitGlobalWindow(table, window));
  EXPECT_EQ(table.Control().tipTime, TimeMode::WholeTest);
  EXPECT_EQ(table.Control().anyTaskTime, 45);
  EXPECT_TRUE(table.IsChanged());

  // Only the minutes of the mode change: the file still has to be saved.
  table.SetChanged(false);
  window.timeAllTest = 50;
  EXPECT_TRUE(CommitGlobalWindow(table, window));
  EXPECT_TRUE(table.IsChanged());

  // Four-point system: "all tasks" is stored as -1; a count above the task count is cut.
  window.tip = kFourPointSystem;
  window.fiveForAllTasks = true;
  CommitGlobalWindow(table, window);
  EXPECT_EQ(table.Control().five, kAllTasks);
  window.fiveForAllTasks = false;
  window.five1 = 9;
  window.samePoints = false;
  CommitGlobalWindow(table, window);
  // 9 is cut to the task count, 2. Clearing samePoints stores kOwnPoints.
  EXPECT_EQ(table.Control().five, 2);
  EXPECT_EQ(table.Control().balls, kOwnPoints);
  EXPECT_EQ(table.Control().ballsToMarks, true);  // a multi-point field, kept
  // Reopening reads back the stored count, the per-task points and the 50 whole-test minutes.
  const GlobalWindowValues reopened = OpenGlobalWindow(table.Control(), SummarizeTasks(table));
  EXPECT_FALSE(reopened.samePoints);
  EXPECT_EQ(reopened.five1, 2);
  EXPECT_EQ(reopened.timeAllTest, 50);

  // Four-point "all tasks" over a table without tasks shows the box's minimum, never 0.
  TaskTable empty;
  empty.Control().tip = kFourPointSystem;
  empty.Control().five = kAllTasks;
  const GlobalWindowValues none = OpenGlobalWindow(empty.Control(), SummarizeTasks(empty));
  EXPECT_EQ(none.five1, 1);
  EXPECT_EQ(none.five1Maximum, 1);
}

TEST(ControlRulesTest, TaskWindowValuesAndConfirmation) {
  TaskTable table = TableWithTimes({5, 5, 5});
  // An unconfirmed task shows the global same-limit minutes and common points.
  ControlSettings global;
  global.anyTaskTime = 9;
  global.balls = 4;
  global.correctAnswerShowG = kShowCorrectAnswer;
  // An unconfirmed task shows number 1 with the global 9 minutes and 4 points. Once confirmed it
  // shows its stored 5 and 3, while answer display still follows the global show setting.
  EXPECT_EQ(TaskWindowValues(table, 0, 1, global), (TaskSettings{1, 9, 4, true}));
  table.SetMarkSign(0, 1, MarkSign::Confirmed);
  EXPECT_EQ(TaskWindowValues(table, 0, 1, global), (TaskSettings{1, 5, 3, true}));
  EXPECT_EQ(table.Settings(0, 1).timeOfTask, 5);  // showing stores nothing

  // One task gets 8 minutes: the stored mode follows to own limits.
  EXPECT_TRUE(ConfirmTaskWindow(table, 1, 1, TaskSettings{2, 8, 3, false}, true));
  EXPECT_EQ(table.Control().tipTime, TimeMode::OwnLimits);
  EXPECT_EQ(table.Mark(1, 1)->Text(), "\xD6+(2)");
  EXPECT_TRUE(table.IsChanged());
  // Back to 5: the same limit of 5 minutes again.
  EXPECT_TRUE(ConfirmTaskWindow(table, 1, 1, TaskSettings{2, 5, 3, false}, true));
  EXPECT_EQ(table.Control().tipTime, TimeMode::SameLimit);
  EXPECT_EQ(table.Control().anyTaskTime, 5);

  // Moving task 1 to number 3 shifts tasks 2 and 3 down; with the global window open its
  // values follow, not the stored settings.
  table.SetChanged(false);
  ControlSettings window = table.Control();
  // With the window values passed in, the new 7 points against the others' 3 set that copy to
  // kOwnPoints, while the stored control keeps 3.
  EXPECT_TRUE(ConfirmTaskWindow(table, 0, 1, TaskSettings{3, 5, 7, false}, false, &window));
  EXPECT_EQ(table.Mark(0, 1)->number, 3);
  EXPECT_EQ(table.Mark(1, 1)->number, 1);
  EXPECT_EQ(table.Mark(2, 1)->number, 2);
  EXPECT_EQ(window.balls, kOwnPoints);
  EXPECT_EQ(table.Control().balls, 3);

  // Confirming unchanged values enables nothing.
  table.SetChanged(false);
  // Confirming the stored settings unchanged returns false and leaves the flag clear.
  EXPECT_FALSE(ConfirmTaskWindow(table, 0, 1, table.Settings(0, 1), true, &window));
  EXPECT_FALSE(table.IsChanged());
}

}  // namespace
}  // namespace truvex
