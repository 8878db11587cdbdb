/*
 * Turns a finished run into its results. MakeTally counts the right answers, sums the earned and
 * the possible points, and derives both percentages through Percent. It then picks the mark and
 * the chart bars by scoring system. The session overload only forwards the session's copied tasks,
 * settings, positions and start time, with the end time the caller gives. MakeResultTexts reads
 * nothing but the Tally and the examinee's names. The last two functions decide the personal-data
 * window and the password box of the results window.
 */
#include "control/results.h"

namespace truvex {

bool PersonalDataAccepted(const Examinee& examinee) {
  return !examinee.surname.empty();
}

// Rounds part * 100 / whole to the nearest integer, with ties going to the even one. For example,
// (1, 3) gives 33, (1, 8) is 12.5 and gives 12, and (3, 8) is 37.5 and gives 38. The product part
// * 100 is formed in int64_t.
int64_t Percent(int64_t part, int64_t whole) {
  if (whole <= 0) return 0;
  const int64_t scaled = part * 100;
  int64_t quotient = scaled / whole;
  int64_t remainder = scaled % whole;
  // C++ division truncates toward zero, so a negative part leaves a negative remainder. Moving to
  // floor division keeps the remainder in [0, whole), which the half test below needs. For
  // example, (-1, 3) becomes quotient -34 with remainder 2 and then rounds to -33.
  if (remainder < 0) {  // floor division for a negative part
    --quotient;
    remainder += whole;
  }
  // Twice the remainder compared with whole decides below, above or exactly half. An exact half
  // moves up only from an odd quotient.
  if (2 * remainder > whole || (2 * remainder == whole && quotient % 2 != 0)) ++quotient;
  return quotient;
}

namespace {

// Multi-point and four-point thresholds are applied to different measures, in one way.
int MarkFor(int64_t achieved, bool five, int64_t four, int64_t three) {
  // The caller decides five, because its rule differs by system. Four is inclusive at its
  // threshold, and anything below three gives 2. For example, with four 7 and three 5, an achieved
  // value of 6 gives 3.
  if (five) return 5;
  if (achieved >= four) return 4;
  if (achieved < three) return 2;
  return 3;
}

}  // namespace

Tally MakeTally(const TaskTable& table, const ControlSettings& settings,
                const std::vector<Position>& positions, WallTime start, WallTime end) {
  Tally tally;
  tally.elapsedSeconds = ElapsedSeconds(start, end);
  tally.taskCount = static_cast<int>(positions.size());
  for (const Position& position : positions) {
    // Only result 1 counts. Not-started (254) and started (255) positions fall into the wrong
    // count through the subtraction below.
    if (position.result != kRightResult) continue;
    ++tally.right;
    // A right task whose number the table cannot find adds no points.
    if (const auto cell = table.FindTask(position.taskNumber))
      tally.earnedPoints += table.Settings(cell->first, cell->second).numberOfBalls;
  }
  tally.wrong = tally.taskCount - tally.right;
  tally.rightPercent = Percent(tally.right, tally.taskCount);
  // The maximum comes from every marked cell of the table, not from the positions.
  for (const TaskRow& row : table.Rows())
    for (int kind = 1; kind <= kTaskKinds; ++kind)
      if (row.Mark(kind)) tally.maximumPoints += row.Settings(kind).numberOfBalls;
  tally.pointsPercent = Percent(tally.earnedPoints, tally.maximumPoints);

  // Any tip other than kFourPointSystem scores by points.
  tally.multiPoint = settings.tip != kFourPointSystem;
  if (!tally.multiPoint) {
    const int n = tally.taskCount;
    const bool allTasks = settings.five == kAllTasks;
    tally.thresholdsDrawn = true;
    // Four-point thresholds are task counts, drawn as percentages of N. For example, four = 8 with
    // n = 10 draws 80.
    tally.fiveBar = allTasks ? 100 : Percent(settings.five, n);
    tally.fourBar = Percent(settings.four, n);
    tally.threeBar = Percent(settings.three, n);
    tally.examineeBar = tally.rightPercent;
    // Five means every task is right when the setting is kAllTasks, otherwise at least `five`
    // right answers. Four and three are compared with the right count. For example, n 10, five 9,
    // four 7, three 5 and 6 right give 3.
    tally.mark = MarkFor(tally.right, allTasks ? tally.right == n : tally.right >= settings.five,
                         settings.four, settings.three);
  } else {
    // Here the thresholds are percentages compared with pointsPercent. Without ballsToMarks no
    // mark is set and the bars are not drawn.
    tally.thresholdsDrawn = settings.ballsToMarks;
    tally.fiveBar = settings.five;
    tally.fourBar = settings.four;
    tally.threeBar = settings.three;
    tally.examineeBar = tally.pointsPercent;
    if (settings.ballsToMarks)
      tally.mark = MarkFor(tally.pointsPercent, tally.pointsPercent >= settings.five, settings.four,
                           settings.three);
  }
  return tally;
}

Tally MakeTally(const TestSession& session, WallTime end) {
  return MakeTally(session.Tasks(), session.Settings(), session.Positions(), session.StartTime(),
                   end);
}

ResultTexts MakeResultTexts(const Examinee& examinee, const Tally& tally,
                            const Translate& translate) {
  const auto text = [&](std::string_view source) { return TranslateText(translate, source); };
  const auto number = [](int64_t value) { return std::to_string(value); };
  // SplitSeconds breaks the elapsed time into hours, minutes and seconds for the time line.
  const HoursMinutesSeconds elapsed = SplitSeconds(tally.elapsedSeconds);
  ResultTexts texts;
  // The three names are joined by single spaces even when one is empty.
  texts.testable = examinee.surname + " " + examinee.name + " " + examinee.patronymic;
  texts.time = text("Час проходження контролю") + ":  " + number(elapsed.hours) + " " + text("г") +
               "  " + number(elapsed.minutes) + " " + text("хв") + "  " + number(elapsed.seconds) +
               " " + text("с");
  texts.correct = text("Загальна кількість завдань") + ":  " + number(tally.taskCount) + "\r\n" +
                  text("Кількість правильних відповідей") + ":  " + number(tally.right) + " (" +
                  number(tally.rightPercent) + " %)";
  texts.wrong = text("Кількість неправильних відповідей") + ":  " + number(tally.wrong);
  // The mark line is empty when the tally carries no mark.
  const std::string markLine =
      tally.mark ? text("Оцінка") + ":  " + number(*tally.mark) : std::string();
  if (!tally.multiPoint) {
    texts.mark = markLine;
  } else {
    // The multi-point text shows the maximum and earned points with their percentage, then the
    // mark line only when there is a mark.
    texts.mark = text("Максимальна кількість балів") + ":  " + number(tally.maximumPoints) +
                 "\r\n" + text("Набрано балів") + ":  " + number(tally.earnedPoints) + " (" +
                 number(tally.pointsPercent) + "%)";
    if (tally.mark) texts.mark += "\r\n" + markLine;
  }
  return texts;
}

bool PasswordBoxShown(const ControlSettings& settings) {
  return !settings.password.empty();
}

bool ResultsMayClose(const ControlSettings& settings, std::string_view typedPassword) {
  // No password lets the window close. Otherwise the typed text must match the password byte for
  // byte.
  return settings.password.empty() || typedPassword == settings.password;
}

}  // namespace truvex
