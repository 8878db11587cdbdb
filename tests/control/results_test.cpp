/*
 * Tests the scoring of a finished control run. It covers Percent rounding and the way MakeTally
 * counts right and wrong positions, points, marks and chart bars under the four-point and
 * multi-point systems. It also covers the result texts from MakeResultTexts, elapsed time, the
 * rules for closing the results window, and FormatHms. MakeRun builds single-formula tasks with
 * chosen points and pairs them with positions numbered from 1 that carry the given results.
 * TallyOf then scores a run that starts at the zero WallTime and ends the given number of seconds
 * later.
 */
#include "control/results.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

namespace truvex {
namespace {

using namespace std::chrono_literals;
using testing_support::ControlTableBuilder;

// A table of one-formula tasks with the given points, and positions with the given results.
struct FinishedTest {
  TaskTable table;
  std::vector<Position> positions;
};
FinishedTest MakeRun(const ControlSettings& settings, const std::vector<int>& points,
                     const std::vector<uint8_t>& results) {
  ControlTableBuilder builder(settings);
  // Every task gets its own formula row. Its fourth argument is the task's points.
  for (int value : points) builder.Task(builder.Formula("A"), 1, 5, value);
  FinishedTest run{builder.Table(), {}};
  for (size_t i = 0; i < results.size(); ++i)
    run.positions.push_back({static_cast<int>(i) + 1, results[i], 0});
  return run;
}

// The zero start is arbitrary; only the distance to the end goes into the tally.
Tally TallyOf(const FinishedTest& run, std::chrono::seconds elapsed = 0s) {
  const WallTime start{};
  return MakeTally(run.table, run.table.Control(), run.positions, start, start + elapsed);
}

TEST(PercentTest, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int64_t part, whole, percent;
  };
  // Halves go to the even neighbour: 12.5 gives 12, 37.5 gives 38, 2.5 gives 2 and 7.5 gives 8.
  // Other values round to the nearest, so 16.67 gives 17. A zero whole gives 0 instead of a
  // division.
  for (const Case& c : std::vector<Case>{{2, 8, 25},
                                         {1, 8, 12},  // 12.5
                                         {3, 8, 38},  // 37.5
                                         {1, 6, 17},  // 16.67
                                         {1, 40, 2},  // 2.5
                                         {3, 40, 8},  // 7.5
                                         {5, 5, 100},
                                         {0, 7, 0},
                                         {3, 0, 0}}) {  // no tasks, no points: no division
    EXPECT_EQ(Percent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
  }
}

TEST(TallyTest, FourPointMarksCountTheTasksDone) {
  ControlSettings settings;
  settings.tip = kFourPointSystem;
  struct Case {
    int five, four, three;
    int right;
    int mark;
  };
  // Each case is the five, four and three thresholds, then the right answers and the expected
  // mark. With kAllTasks for five, 5 right earns 5 and 4 right earns 4. With thresholds 4, 3 and
  // 2, four right already earn 5, while one right falls below three and gets 2.
  const std::vector<Case> cases = {
      {kAllTasks, 4, 3, 5, 5}, {kAllTasks, 4, 3, 4, 4}, {kAllTasks, 4, 3, 3, 3},
      {kAllTasks, 4, 3, 2, 2}, {4, 3, 2, 4, 5},         {4, 3, 2, 3, 4},
      {4, 3, 2, 2, 3},         {4, 3, 2, 1, 2},
  };
  for (const Case& c : cases) {
    settings.five = c.five;
    settings.four = c.four;
    settings.three = c.three;
    // Results are filled from the front: the first c.right tasks are right and the rest are wrong.
    std::vector<uint8_t> results(5, kWrongResult);
    for (int i = 0; i < c.right; ++i) results[i] = kRightResult;
    const Tally tally = TallyOf(MakeRun(settings, {3, 3, 3, 3, 3}, results));
    EXPECT_EQ(tally.mark, c.mark) << c.five << " " << c.right;
    EXPECT_EQ(tally.right, c.right);
    EXPECT_EQ(tally.wrong, 5 - c.right);
    // With five tasks each right answer is worth 20 percent.
    EXPECT_EQ(tally.rightPercent, c.right * 20);
    EXPECT_TRUE(tally.thresholdsDrawn);
    // kAllTasks draws the five bar at 100 percent; any other threshold draws it at the task count
    // times 20.
    EXPECT_EQ(tally.fiveBar, c.five == kAllTasks ? 100 : c.five * 20);
    EXPECT_EQ(tally.examineeBar, tally.rightPercent);
  }
}

TEST(TallyTest, MultiPointAddsThePointsOfTheRightTasks) {
  ControlSettings settings;  // 80, 60, 40 percent, converted to marks
  // The points 3 + 3 + 4 give a maximum of 10, and the two right tasks earn 6.
  const FinishedTest run = MakeRun(settings, {3, 3, 4}, {kRightResult, kRightResult, kWrongResult});
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the time text shows below.
  const Tally tally = TallyOf(run, 3725s);
  EXPECT_EQ(tally.maximumPoints, 10);
  EXPECT_EQ(tally.earnedPoints, 6);
  // 6 of 10 points is 60 percent, which just reaches mark 4 at the 60 percent threshold. 2 of 3
  // tasks right is 66.67 percent, rounded to 67.
  EXPECT_EQ(tally.pointsPercent, 60);
  EXPECT_EQ(tally.mark, 4);
  EXPECT_EQ(tally.rightPercent, 67);
  // In the multi-point system the examinee's bar follows the points percentage, 60, not the 67
  // percent of right tasks.
  EXPECT_EQ(tally.examineeBar, 60);
  EXPECT_EQ(tally.fourBar, 60);

  const ResultTexts texts = MakeResultTexts({"Шевченко", "Тарас", "Григорович"}, tally);
  EXPECT_EQ(texts.testable, "Шевченко Тарас Григорович");
  EXPECT_EQ(texts.time, "Час проходження контролю:  1 г  2 хв  5 с");
  EXPECT_EQ(texts.correct,
            "Загальна кількість завдань:  3\r\nКількість правильних відповідей:  2 (67 %)");
  EXPECT_EQ(texts.wrong, "Кількість неправильних відповідей:  1");
  EXPECT_EQ(texts.mark,
            "Максимальна кількість балів:  10\r\nНабрано балів:  6 (60%)\r\nОцінка:  4");

  // Without conversion to marks no mark is given and no thresholds are drawn. The mark text then
  // ends after the points line.
  settings.ballsToMarks = false;
  const Tally unmarked =
      TallyOf(MakeRun(settings, {3, 3, 4}, {kRightResult, kRightResult, kWrongResult}));
  EXPECT_FALSE(unmarked.mark);
  EXPECT_FALSE(unmarked.thresholdsDrawn);
  EXPECT_EQ(MakeResultTexts({}, unmarked).mark,
            "Максимальна кількість балів:  10\r\nНабрано балів:  6 (60%)");
}

TEST(TallyTest, UnfinishedPositionsCountAsWrongAndPointsDoNotWrap) {
  ControlSettings settings;
  const Tally tally =
      TallyOf(MakeRun(settings, {5, 5, 5}, {kNotStarted, kStartedNotFinished, kRightResult}));
  EXPECT_EQ(tally.right, 1);
  EXPECT_EQ(tally.wrong, 2);
  EXPECT_EQ(tally.earnedPoints, 5);

  // 70 tasks of 999 points: more than a 16-bit sum can hold.
  const Tally large =
      TallyOf(MakeRun(settings, std::vector<int>(70, 999), std::vector<uint8_t>(70, kRightResult)));
  // 70 times 999 is 69930, above the 65535 a 16-bit sum holds. With every task right this is 100
  // percent and mark 5.
  EXPECT_EQ(large.earnedPoints, 69930);
  EXPECT_EQ(large.pointsPercent, 100);
  EXPECT_EQ(large.mark, 5);
}

TEST(TallyTest, ElapsedTimeAcrossMidnightIsTheTrueDuration) {
  // 23:59:30 to 00:01:15.6 on the next day.
  const WallTime start = WallTime{} + 24h * 20000 + 23h + 59min + 30s;
  const WallTime end = start + 1min + 45s + 600ms;
  const FinishedTest run = MakeRun({}, {3}, {kRightResult});
  const Tally tally = MakeTally(run.table, run.table.Control(), run.positions, start, end);
  // The 1 minute 45.6 seconds between the two full time points are cut down to whole seconds,
  // giving 105, even though the clock time of day went from 23:59 back to 00:01.
  EXPECT_EQ(tally.elapsedSeconds, 105);
  EXPECT_EQ(MakeResultTexts({}, tally).time, "Час проходження контролю:  0 г  1 хв  45 с");
  EXPECT_EQ(ElapsedSeconds(end, start), 0);  // a clock set back gives no negative time
}

TEST(ClosingRulesTest, PersonalDataAndPassword) {
  // A surname is required: a first name alone is refused and a surname alone is accepted.
  EXPECT_FALSE(PersonalDataAccepted({"", "Тарас", ""}));
  EXPECT_TRUE(PersonalDataAccepted({"Шевченко", "", ""}));

  ControlSettings settings;
  // Without a password no box is shown and any entry closes the results. With one, only the exact
  // text closes them.
  EXPECT_FALSE(PasswordBoxShown(settings));
  EXPECT_TRUE(ResultsMayClose(settings, "anything"));
  settings.password = "Secret";
  EXPECT_TRUE(PasswordBoxShown(settings));
  EXPECT_FALSE(ResultsMayClose(settings, ""));
  EXPECT_FALSE(ResultsMayClose(settings, "secret"));  // case counts
  EXPECT_TRUE(ResultsMayClose(settings, "Secret"));
}

TEST(FormatHmsTest, PadsEveryPartButLongHours) {
  EXPECT_EQ(FormatHms(0), "00:00:00");
  EXPECT_EQ(FormatHms(15 * 60), "00:15:00");
  EXPECT_EQ(FormatHms(9 * 3600 + 5 * 60 + 7), "09:05:07");
  // 999 × 60 × 3 = 179820 seconds, which is 49 hours and 57 minutes. Hours past 99 keep all their
  // digits, as 123:00:00 shows.
  EXPECT_EQ(FormatHms(999 * 60 * 3), "49:57:00");
  EXPECT_EQ(FormatHms(123 * 3600), "123:00:00");
}

}  // namespace
}  // namespace truvex
