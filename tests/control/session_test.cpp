/*
 * Tests TestSession, which runs a control test over a TaskTable. Tasks come in fixed order, in an
 * order shuffled by a supplied random function, or in the examinee's choice. Per-task and
 * whole-test clocks run down one second per Tick. Submit gives a verdict and Advance moves on with
 * NextTask, ChooseTask or ShowResults; in chosen order Choose picks a task first. Tick reports
 * time-outs, StopClock and ResumeClock pause the clock, and MakeTally scores the session. Each
 * task sits in column 6 of its own row, where Mark(row, 6) shows whether it is done.
 */
#include "control/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "control/results.h"
#include "control_test_support.h"

namespace truvex {
namespace {

using testing_support::ControlTableBuilder;
using testing_support::FakeClock;

// N yes/no tasks on one two-formula row each; `minutes` per task.
TaskTable& YesNoTasks(ControlTableBuilder& builder, const std::vector<int>& minutes) {
  for (int limit : minutes) {
    // Each task gets its own row of two formulas. The task goes in column 6, with the given
    // minutes as its limit.
    const int row = builder.Row(DataFamily::Formulas, {"AФB", "СAУB"});
    builder.Task(row, 6, limit);
  }
  return builder.Table();
}

// anyTaskTime is in minutes: the limit of every task in the same-limit mode, or the total in the
// whole-test mode (610 shows as 10:10:00).
ControlSettings Timed(TimeMode mode, int anyTaskTime = 5, int order = kFixedOrder) {
  ControlSettings settings;
  settings.tipTime = mode;
  settings.anyTaskTime = anyTaskTime;
  settings.order = order;
  return settings;
}

// The tests expect Yes to be the right answer on the rows YesNoTasks builds.
ExamineeAnswer Yes() {
  return {AnswerButton::Yes, {}, {}, {}, {}};
}

void TickTimes(TestSession& session, int seconds) {
  // An ASSERT in a void helper only leaves the helper. The streamed index shows which tick went
  // wrong.
  for (int i = 0; i < seconds; ++i) ASSERT_EQ(session.Tick(), TickOutcome::None) << i;
}

// Gives the task number at each position, in position order. In chosen order an unfilled position
// shows 0.
std::vector<int> Numbers(const TestSession& session) {
  std::vector<int> numbers;
  for (const Position& position : session.Positions()) numbers.push_back(position.taskNumber);
  return numbers;
}

TEST(TestSessionTest, FixedOrderPresentsTasksByNumberAndMarksThemDone) {
  ControlTableBuilder builder(Timed(TimeMode::NoLimit));
  TaskTable& table = YesNoTasks(builder, {0, 0, 0});
  TestSession session(table);
  EXPECT_EQ(Numbers(session), (std::vector<int>{1, 2, 3}));
  for (int number = 1; number <= 3; ++number) {
    ASSERT_EQ(session.CurrentPosition(), number - 1);
    EXPECT_EQ(session.Presentation().number, number);
    EXPECT_EQ(session.Caption(), "Контроль - Завдання №" + std::to_string(number));
    EXPECT_EQ(session.Positions()[number - 1].result, kNotStarted);
    EXPECT_TRUE(session.Submit(Yes()).right);
    EXPECT_EQ(session.Positions()[number - 1].result, kRightResult);
    // The done mark reaches the table only on Advance, not on Submit.
    EXPECT_FALSE(table.Mark(number - 1, 6)->done);
    // Advancing from the last task gives ShowResults instead of NextTask.
    EXPECT_EQ(session.Advance(), number < 3 ? StepOutcome::NextTask : StepOutcome::ShowResults);
    EXPECT_TRUE(table.Mark(number - 1, 6)->done);
  }
  EXPECT_TRUE(session.Finished());
}

TEST(TestSessionTest, ShuffledOrderSwapsEachPositionWithADrawnLaterOne) {
  ControlTableBuilder builder(Timed(TimeMode::NoLimit, 5, kShuffledOrder));
  TaskTable& table = YesNoTasks(builder, {0, 0, 0, 0});
  std::vector<uint32_t> bounds;
  // The draws are handed out in turn. bounds records each bound the session asks with.
  std::deque<uint32_t> draws = {3, 0, 1};
  SessionOptions options;
  options.random = [&](uint32_t bound) {
    bounds.push_back(bound);
    const uint32_t draw = draws.front();
    draws.pop_front();
    return draw;
  };
  TestSession session(table, options);
  // 1234 -> swap(0,3): 4231 -> swap(1,1): 4231 -> swap(2,3): 4213.
  EXPECT_EQ(bounds, (std::vector<uint32_t>{4, 3, 2}));
  EXPECT_EQ(Numbers(session), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(session.Presentation().number, 4);
}

TEST(TestSessionTest, ShuffledOrderPresentsEveryTaskExactlyOnce) {
  ControlTableBuilder builder(Timed(TimeMode::NoLimit, 5, kShuffledOrder));
  YesNoTasks(builder, {0, 0, 0, 0, 0, 0});
  std::set<std::vector<int>> orders;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    // A fresh copy of the built table for each seed, so each run starts from the table as built.
    TaskTable table = builder.Table();
    // Each of the 40 seeds starts a small generator of its own. The modulo keeps every draw below
    // the bound asked for.
    uint32_t state = seed * 2654435761u + 1;
    SessionOptions options;
    options.random = [&](uint32_t bound) {
      state = state * 1664525u + 1013904223u;
      return (state >> 8) % bound;
    };
    TestSession session(table, options);
    std::vector<int> presented;
    // Answers and advances until Advance stops returning NextTask, recording the number shown each
    // time.
    do {
      presented.push_back(session.Presentation().number);
      session.Submit(Yes());
    } while (session.Advance() == StepOutcome::NextTask);
    orders.insert(presented);
    std::sort(presented.begin(), presented.end());
    // Sorted, the presented numbers must be exactly 1 to 6: no task repeats and none is skipped.
    EXPECT_EQ(presented, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
  EXPECT_GT(orders.size(), 10u);  // the order really depends on the draws
}

TEST(TestSessionTest, StatusPanelsFollowTheTimeMode) {
  struct Case {
    const char* name;
    ControlSettings settings;
    std::vector<int> minutes;
    std::string taskPanel;
    std::string totalPanel;
  };
  // The same as the same-limit case but with timeShow off: only the task panel goes blank.
  ControlSettings hidden = Timed(TimeMode::SameLimit, 5);
  hidden.timeShow = false;
  // Own limits of 7, 65 and 1 minutes add up to 73, shown as 01:13:00. A single task without a
  // limit blanks the total panel. Without limits both panels are blank.
  const std::vector<Case> cases = {
      {"same limit",
       Timed(TimeMode::SameLimit, 5),
       {5, 5, 5},
       "На дане завдання залишилось: 00:05:00",
       "Усього залишилось: 00:15:00"},
      {"same limit hidden", hidden, {5, 5, 5}, "", "Усього залишилось: 00:15:00"},
      {"own limits",
       Timed(TimeMode::OwnLimits),
       {7, 65, 1},
       "На дане завдання залишилось: 00:07:00",
       "Усього залишилось: 01:13:00"},
      {"own limits, one open",
       Timed(TimeMode::OwnLimits),
       {7, 0, 1},
       "На дане завдання залишилось: 00:07:00",
       ""},
      {"no limit", Timed(TimeMode::NoLimit), {0, 0}, "", ""},
      {"whole test", Timed(TimeMode::WholeTest, 610), {5, 5}, "", "Усього залишилось: 10:10:00"},
  };
  for (const Case& c : cases) {
    ControlTableBuilder builder(c.settings);
    TestSession session(YesNoTasks(builder, c.minutes));
    EXPECT_EQ(session.TaskTimePanel(), c.taskPanel) << c.name;
    EXPECT_EQ(session.TotalTimePanel(), c.totalPanel) << c.name;
  }
}

TEST(TestSessionTest, AnAnswerTakesTheTasksRemainingTimeOffTheTotal) {
  ControlTableBuilder builder(Timed(TimeMode::SameLimit, 5));
  TestSession session(YesNoTasks(builder, {5, 5, 5}));
  // After 60 ticks both panels are a minute down: 4 of 5 minutes for the task and 14 of 15 in
  // total.
  TickTimes(session, 60);
  EXPECT_EQ(session.TaskTimePanel(), "На дане завдання залишилось: 00:04:00");
  EXPECT_EQ(session.TotalTimePanel(), "Усього залишилось: 00:14:00");
  // Answering stops the clock and takes the task's unused 4 minutes off the total, leaving 10 for
  // the two tasks left.
  session.Submit(Yes());
  EXPECT_FALSE(session.ClockRunning());
  EXPECT_EQ(session.Tick(), TickOutcome::None);  // no tick after the verdict
  EXPECT_EQ(session.TotalTimePanel(), "Усього залишилось: 00:10:00");
  ASSERT_EQ(session.Advance(), StepOutcome::NextTask);
  EXPECT_TRUE(session.ClockRunning());
  // The next task starts with its full 5 minutes.
  EXPECT_EQ(session.TaskTimePanel(), "На дане завдання залишилось: 00:05:00");
}

TEST(TestSessionTest, TaskTimeOutCountsAsWrongAndGoesOn) {
  ControlTableBuilder builder(Timed(TimeMode::OwnLimits));
  TaskTable& table = YesNoTasks(builder, {1, 2});
  TestSession session(table);
  // 59 ticks leave one second of the 1-minute limit, so the 60th tick is the time-out.
  TickTimes(session, 59);
  EXPECT_EQ(session.TaskTimePanel(), "На дане завдання залишилось: 00:00:01");
  EXPECT_EQ(session.Tick(), TickOutcome::TaskTimeOut);
  // The time-out records the task as wrong at once, stops the clock and leaves no answer awaited.
  EXPECT_EQ(session.Positions()[0].result, kWrongResult);
  EXPECT_FALSE(session.ClockRunning());
  EXPECT_FALSE(session.AwaitingAnswer());
  const VerdictWindow window = ReportTick(TickOutcome::TaskTimeOut);
  EXPECT_TRUE(window.show);
  EXPECT_EQ(window.text, "Час на виконання цього завдання закінчився\r\nЗавдання не виконано !");
  EXPECT_EQ(window.sound, ReportSound::Warning);
  EXPECT_EQ(session.Submit(Yes()), Wrong());  // too late: nothing changes
  EXPECT_EQ(session.Positions()[0].result, kWrongResult);
  // Advance still marks the timed-out task done. The total is then the second task's 2 minutes.
  EXPECT_EQ(session.Advance(), StepOutcome::NextTask);
  EXPECT_TRUE(table.Mark(0, 6)->done);
  EXPECT_EQ(session.TotalTimePanel(), "Усього залишилось: 00:02:00");
}

TEST(TestSessionTest, WholeTestTimeOutEndsTheTestAndUnreachedTasksCountAsWrong) {
  ControlTableBuilder builder(Timed(TimeMode::WholeTest, 1));
  TaskTable& table = YesNoTasks(builder, {5, 5, 5});
  FakeClock clock;
  SessionOptions options;
  // The session reads its time from the fake clock, whose now is later the end given to MakeTally.
  options.clock = clock.AsClock();
  TestSession session(table, options);
  session.Submit(Yes());
  ASSERT_EQ(session.Advance(), StepOutcome::NextTask);
  // The whole test has one minute: 60 ticks bring the total to zero, and the next tick is the test
  // time-out.
  TickTimes(session, 60);
  EXPECT_EQ(session.TotalTimePanel(), "Усього залишилось: 00:00:00");
  EXPECT_EQ(session.Tick(), TickOutcome::TestTimeOut);
  EXPECT_EQ(ReportTick(TickOutcome::TestTimeOut).text, "Час на проходження контролю закінчився !");
  // After a test time-out Advance goes straight to the results.
  EXPECT_EQ(session.Advance(), StepOutcome::ShowResults);
  EXPECT_TRUE(session.Finished());
  const Tally tally = MakeTally(session, clock.now);
  EXPECT_EQ(tally.right, 1);
  EXPECT_EQ(tally.wrong, 2);  // the timed-out task and the one never reached
}

TEST(TestSessionTest, ChangesToTheTableDuringATestChangeNeitherLimitsNorPoints) {
  ControlTableBuilder builder(Timed(TimeMode::OwnLimits));
  TaskTable& table = YesNoTasks(builder, {2, 3});
  FakeClock clock;
  SessionOptions options;
  options.clock = clock.AsClock();
  TestSession session(table, options);
  // Someone edits the table while the test runs: other points, other limits, other settings.
  for (int row = 0; row < 2; ++row) table.SetSettings(row, 6, TaskSettings{0, 30, 50, false});
  table.Control().tip = kFourPointSystem;
  session.Submit(Yes());
  ASSERT_EQ(session.Advance(), StepOutcome::NextTask);
  EXPECT_EQ(session.TaskSeconds(), 3 * 60);  // the second task's own limit as it was
  // The points also come from the session's own copy: 3 per task, not the edited value.
  EXPECT_EQ(session.Presentation().settings.numberOfBalls, 3);
  session.Submit(Yes());
  ASSERT_EQ(session.Advance(), StepOutcome::ShowResults);
  EXPECT_TRUE(table.Mark(1, 6)->done);  // done marks still go to the table on screen
  // The tally keeps the multi-point system and the old points, 6 of 6, although the table now asks
  // for four-point marks.
  const Tally tally = MakeTally(session, clock.now);
  EXPECT_TRUE(tally.multiPoint);
  EXPECT_EQ(tally.maximumPoints, 6);
  EXPECT_EQ(tally.earnedPoints, 6);
}

TEST(TestSessionTest, TaskWithoutLimitRunsNoClockExceptInTheWholeTestMode) {
  ControlTableBuilder ownLimits(Timed(TimeMode::OwnLimits));
  TestSession open(YesNoTasks(ownLimits, {0, 3}));
  // In own-limits mode the first task has no limit: no clock runs, both panels are blank and ticks
  // report nothing.
  EXPECT_FALSE(open.ClockRunning());
  EXPECT_EQ(open.TaskTimePanel(), "");
  EXPECT_EQ(open.TotalTimePanel(), "");
  EXPECT_EQ(open.Tick(), TickOutcome::None);
  EXPECT_FALSE(open.Exit());  // nothing on the clock: no results

  // The whole-test limit runs down whatever task is shown.
  ControlTableBuilder wholeTest(Timed(TimeMode::WholeTest, 2));
  // In the whole-test mode the 2-minute total runs although neither task has a limit of its own;
  // 30 ticks leave 1:30.
  TestSession limited(YesNoTasks(wholeTest, {0, 0}));
  EXPECT_TRUE(limited.ClockRunning());
  TickTimes(limited, 30);
  EXPECT_EQ(limited.TotalTimePanel(), "Усього залишилось: 00:01:30");
  EXPECT_TRUE(limited.Exit());  // the clock ran: the results come first
  EXPECT_FALSE(limited.ClockRunning());
}

TEST(TestSessionTest, AResumedClockRunsOnlyForATaskStillWaitingWithALimit) {
  // A judgement given up: the clock goes on from where the answer stopped it.
  ControlTableBuilder ownLimits(Timed(TimeMode::OwnLimits));
  TestSession session(YesNoTasks(ownLimits, {1, 0}));
  // The 20 seconds used are kept across stop and resume, so 39 more leave one second and the next
  // tick times out.
  TickTimes(session, 20);
  session.StopClock();
  EXPECT_EQ(session.Tick(), TickOutcome::None);
  session.ResumeClock();
  EXPECT_TRUE(session.ClockRunning());
  TickTimes(session, 39);
  EXPECT_EQ(session.Tick(), TickOutcome::TaskTimeOut);
  // Timed out, the task no longer waits: nothing to resume.
  session.ResumeClock();
  EXPECT_FALSE(session.ClockRunning());
  EXPECT_EQ(session.Advance(), StepOutcome::NextTask);
  // A task without a limit never runs the clock.
  session.ResumeClock();
  EXPECT_FALSE(session.ClockRunning());
  // Once answered, the task waits no longer, so resuming does nothing.
  session.Submit(Yes());
  session.ResumeClock();
  EXPECT_FALSE(session.ClockRunning());

  // In the whole-test mode every waiting task runs it, until answered.
  ControlTableBuilder wholeTest(Timed(TimeMode::WholeTest, 2));
  TestSession limited(YesNoTasks(wholeTest, {0}));
  // In the whole-test mode a stopped clock resumes for a waiting task even without a limit, but
  // not once it is answered.
  limited.StopClock();
  limited.ResumeClock();
  EXPECT_TRUE(limited.ClockRunning());
  limited.Submit(Yes());
  limited.ResumeClock();
  EXPECT_FALSE(limited.ClockRunning());
}

TEST(TestSessionTest, ChosenOrderKeepsTheTimeOfAStartedTaskAndListsFinishedTasksFirst) {
  ControlTableBuilder builder(Timed(TimeMode::OwnLimits, 5, kChosenOrder));
  TaskTable& table = YesNoTasks(builder, {3, 4, 5});
  TestSession session(table);
  // At first nothing is presented in chosen order: the plain caption, no current position and only
  // empty positions. The total panel sums the limits, 3 + 4 + 5 = 12 minutes.
  EXPECT_EQ(session.Caption(), "Контроль");
  EXPECT_FALSE(session.CurrentPosition());
  EXPECT_EQ(Numbers(session), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(session.TotalTimePanel(), "Усього залишилось: 00:12:00");
  EXPECT_EQ(session.TaskTimePanel(), "");

  ASSERT_TRUE(session.Choose(1, 6));  // task 2 takes the first empty position
  // 240 is task 2's 4-minute limit in seconds.
  EXPECT_EQ(session.Positions()[0], (Position{2, kStartedNotFinished, 240}));
  EXPECT_EQ(session.Caption(), "Контроль - Завдання №2");
  TickTimes(session, 30);
  ASSERT_TRUE(session.Choose(2, 6));  // task 3, leaving task 2 unanswered
  EXPECT_EQ(session.Positions()[1], (Position{3, kStartedNotFinished, 300}));
  TickTimes(session, 10);
  // Task 2 had used 30 of its 4 minutes and shows 3:30. The 10 seconds spent on task 3 are not
  // taken from it.
  ASSERT_TRUE(session.Choose(1, 6));  // back to task 2: its time goes on
  EXPECT_EQ(session.CurrentPosition(), 0);
  EXPECT_EQ(session.TaskTimePanel(), "На дане завдання залишилось: 00:03:30");

  ASSERT_TRUE(session.Choose(2, 6));
  EXPECT_TRUE(session.Submit(Yes()).right);  // task 3 finished first
  EXPECT_EQ(session.Advance(), StepOutcome::ChooseTask);
  EXPECT_EQ(session.Caption(), "Контроль - Завдання №?");
  // Finishing task 3 moves it to the front. Open task 2 comes next, then the empty position.
  EXPECT_EQ(Numbers(session), (std::vector<int>{3, 2, 0}));
  EXPECT_FALSE(session.Choose(2, 6));  // a finished task cannot be chosen again
  EXPECT_FALSE(session.Choose(0, 1));  // not a task cell

  ASSERT_TRUE(session.Choose(0, 6));
  EXPECT_EQ(session.Positions()[2], (Position{1, kStartedNotFinished, 180}));
  session.Submit(Yes());
  EXPECT_EQ(session.Advance(), StepOutcome::ChooseTask);
  // Finished tasks come first, in the order they were finished, then open ones, so the list reads
  // 3, 1, 2 and stays so after task 2 is finished.
  EXPECT_EQ(Numbers(session), (std::vector<int>{3, 1, 2}));
  ASSERT_TRUE(session.Choose(1, 6));
  session.Submit(Yes());
  EXPECT_EQ(session.Advance(), StepOutcome::ShowResults);
  EXPECT_EQ(Numbers(session), (std::vector<int>{3, 1, 2}));
}

TEST(TestSessionTest, ChoosingIsOnlyForTheExamineesChoiceOrder) {
  ControlTableBuilder builder(Timed(TimeMode::NoLimit));
  TestSession session(YesNoTasks(builder, {0, 0}));
  // A choice outside chosen order is refused, and the first task stays presented.
  EXPECT_FALSE(session.Choose(1, 6));
  EXPECT_EQ(session.Presentation().number, 1);
}

TEST(TestSessionTest, AFileWithoutTasksEndsAtOnceInEveryOrder) {
  // In every order, with no task at all the session is finished from the start and nothing runs,
  // not even the whole-test clock.
  for (int order : {kFixedOrder, kShuffledOrder, kChosenOrder}) {
    ControlTableBuilder builder(Timed(TimeMode::WholeTest, 5, order));
    TaskTable& table = builder.Table();
    TestSession session(table);
    EXPECT_TRUE(session.Finished()) << order;
    EXPECT_FALSE(session.CurrentPosition()) << order;
    EXPECT_FALSE(session.ClockRunning()) << order;
    EXPECT_FALSE(session.AwaitingAnswer()) << order;
    EXPECT_EQ(session.Advance(), StepOutcome::ShowResults) << order;
    EXPECT_EQ(session.Tick(), TickOutcome::None) << order;
    // StartTime used as the end gives a tally of zero seconds and zero tasks.
    const Tally tally = MakeTally(session, session.StartTime());
    EXPECT_EQ(tally.taskCount, 0) << order;
  }
}

TEST(TestSessionTest, VerdictWindowFollowsTheTasksAnswerDisplay) {
  ControlSettings settings = Timed(TimeMode::NoLimit);
  settings.correctnessShow = false;
  ControlTableBuilder builder(settings);
  const int row = builder.Formula("AУB");
  // Both tasks are on one row, in columns 2 and 3, and differ only in the last argument. The test
  // expects it to decide whether a wrong answer gets a window while correctnessShow is off.
  builder.Task(row, 2, 0, 3, false).Task(row, 3, 0, 3, true);
  TestSession session(builder.Table());
  // The built formula is not equivalent to the given one, so both verdicts are wrong.
  const Verdict wrong = session.Submit({AnswerButton::Ok, testing_support::Cp("AТB"), {}, {}, {}});
  EXPECT_FALSE(session.ReportFor(wrong).show);  // no window, the next task at once
  ASSERT_EQ(session.Advance(), StepOutcome::NextTask);
  const Verdict wrongAgain =
      session.Submit({AnswerButton::Ok, testing_support::Cp("AТB"), {}, {}, {}});
  const VerdictWindow window = session.ReportFor(wrongAgain);
  EXPECT_TRUE(window.show);
  EXPECT_EQ(window.text,
            "Відповідь неправильна !\r\nПобудована формула не рівносильна даній формулі !");
}

}  // namespace
}  // namespace truvex
