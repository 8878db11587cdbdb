#pragma once
// The end of a test: the examinee's personal data, the tally of time, answers and points, the
// mark in either scoring system, the texts of the results window and its password rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/clock.h"
#include "control/session.h"
#include "tasks/task_settings.h"
#include "tasks/task_table.h"
#include "tasks/translate.h"

namespace truvex {

// Surname, first name and patronymic (UTF-8), kept for one run.
struct Examinee {
  std::string surname;
  std::string name;
  std::string patronymic;
};

// The personal-data window closes with OK only when a surname is given.
bool PersonalDataAccepted(const Examinee& examinee);

// part / whole x 100 rounded to the nearest whole number, halves to the even neighbour;
// 0 when `whole` is not positive.
int64_t Percent(int64_t part, int64_t whole);

struct Tally {
  int64_t elapsedSeconds = 0;  // start to results, true across midnight
  int taskCount = 0;           // N positions
  int right = 0;               // results 1
  int wrong = 0;               // results 0, 254 and 255
  int64_t rightPercent = 0;

  bool multiPoint = true;  // `Tip` 0
  int64_t maximumPoints = 0;
  int64_t earnedPoints = 0;
  int64_t pointsPercent = 0;
  std::optional<int> mark;  // 5, 4, 3 or 2; none without conversion in the multi-point system

  // Chart values: the thresholds of the marks 5, 4 and 3 and the examinee's bar.
  bool thresholdsDrawn = false;
  int64_t fiveBar = 0;
  int64_t fourBar = 0;
  int64_t threeBar = 0;
  int64_t examineeBar = 0;
};

// The tally of a test: positions from the session, points from the table's task settings
// (each right task found by its number), scoring from `settings`.
Tally MakeTally(const TaskTable& table, const ControlSettings& settings,
                const std::vector<Position>& positions, WallTime start, WallTime end);
// The tally of a session, from the tasks and settings as they stood when it started.
Tally MakeTally(const TestSession& session, WallTime end);

// The texts of the results window (UTF-8, translated; multi-line texts joined by CR LF).
struct ResultTexts {
  std::string testable;  // TestableLabel
  std::string time;      // TimeLabel
  std::string correct;   // CorrectLabel (two lines)
  std::string wrong;     // WrongLabel
  std::string mark;      // MarkLabel (one to three lines)
};
ResultTexts MakeResultTexts(const Examinee& examinee, const Tally& tally,
                            const Translate& translate = Untranslated);

// The password box of the results window is shown only when the file has a password.
bool PasswordBoxShown(const ControlSettings& settings);
// The results window may close only when no password is set or the typed text is exactly the
// password (code-page-1251 bytes, case counts).
bool ResultsMayClose(const ControlSettings& settings, std::string_view typedPassword);

}  // namespace truvex
