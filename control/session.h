#pragma once
// One run of a control test: the order of the tasks, the result of every position, the time
// limits and the clock (ticked by the caller once a second), the step to the next task and the
// examinee's choice of a task.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/clock.h"
#include "control/judges.h"
#include "control/presentation.h"
#include "control/verdict_report.h"
#include "tasks/task_table.h"
#include "tasks/translate.h"

namespace truvex {

// The result of a position.
inline constexpr uint8_t kNotStarted = 254;
inline constexpr uint8_t kStartedNotFinished = 255;  // examinee's-choice order only
inline constexpr uint8_t kWrongResult = 0;           // wrong, timed out or given up
inline constexpr uint8_t kRightResult = 1;

struct Position {
  int taskNumber = 0;  // 0: empty (examinee's-choice order, not chosen yet)
  uint8_t result = kNotStarted;
  int64_t remainingSeconds = 0;

  bool operator==(const Position&) const = default;
};

// What a tick of the clock ended in.
enum class TickOutcome {
  None,
  TaskTimeOut,  // the task's limit ran out: result 0, the next task follows
  TestTimeOut,  // the whole-test limit ran out: result 0, the results follow
};

// Where the test goes after a verdict or a time-out.
enum class StepOutcome {
  NextTask,     // the next task of the order is presented
  ChooseTask,   // examinee's choice: waits for a task to be chosen
  ShowResults,  // no task is left, or the whole test timed out
};

struct SessionOptions {
  Clock clock = SystemClock();         // the start time and the results' time
  RandomSource random;                 // the shuffled order; empty: seeded from the clock
  Translate translate = Untranslated;  // prompts, panel texts
};

class TestSession {
 public:
  // Starts a test over a control-task file read for running: builds the order, sets every
  // result to 254, sets the times and notes the start time. In the fixed and shuffled orders the
  // first task is presented at once. A table without tasks gives a session that is finished
  // from the start. The session works on a copy of the table taken now, so that nothing changed
  // in the table during the test changes its tasks, limits or points. The table must outlive
  // the session; the session marks its answered tasks done there.
  TestSession(TaskTable& table, SessionOptions options = {});

  // --- Order and positions
  const ControlSettings& Settings() const { return m_settings; }
  // The tasks as they stood when the test started (their settings, points and data).
  const TaskTable& Tasks() const { return m_tasks; }
  int PositionCount() const { return static_cast<int>(m_positions.size()); }
  const std::vector<Position>& Positions() const { return m_positions; }
  // The position of the task shown or just answered; empty while the examinee chooses.
  std::optional<int> CurrentPosition() const { return m_current; }
  // The task shown (with everything the window and the judges need).
  const TaskPresentation& Presentation() const { return m_presentation; }
  bool IsChosenOrder() const { return m_settings.order == kChosenOrder; }
  // Whether the test is over (the results are due or shown).
  bool Finished() const { return m_finished; }
  WallTime StartTime() const { return m_startTime; }
  // The session's clock (the system clock unless the options gave another): the results read
  // the end of the test from it.
  const Clock& GetClock() const { return m_clock; }

  // --- Time
  // Whether the clock runs: a task is shown and unanswered and has a limit (a positive
  // TimeOfTask; in the whole-test mode every task runs the clock).
  bool ClockRunning() const { return m_clockRunning; }
  // Whether a total time is kept (panel 1 holds a text).
  bool HasTotal() const { return m_hasTotal; }
  int64_t TotalSeconds() const { return m_totalSeconds; }
  // Remaining time of the current position (0 when none).
  int64_t TaskSeconds() const;
  // Status panel 0: "На дане завдання залишилось: hh:mm:ss", or empty.
  std::string TaskTimePanel() const;
  // Status panel 1: "Усього залишилось: hh:mm:ss", or empty.
  std::string TotalTimePanel() const;
  // The window's caption: "Контроль" before any task, then "Контроль - Завдання №n" (n "?"
  // while the examinee chooses).
  std::string Caption() const;

  // One second has passed; does nothing while the clock is stopped.
  TickOutcome Tick();

  // --- Answers and steps
  // Stops the clock. Answering does this before judging, so no tick can overtake a verdict.
  void StopClock();
  // Starts the clock again for the task shown when it still waits for its answer (a judgement
  // given up): it runs as it ran when the task was presented.
  void ResumeClock();
  // Stops the clock, judges the answer to the task shown, records the verdict and returns it.
  // Does nothing (a wrong verdict) when no unanswered task is shown.
  Verdict Submit(const ExamineeAnswer& answer);
  // Records a verdict on the task shown: the position's result becomes 1 or 0 and, in the modes
  // with task limits, the task's remaining time is taken off the total, which so stays the sum
  // of the limits of the tasks to come. Ignored when no unanswered task is shown.
  void Record(const Verdict& verdict);
  // Whether the task shown still waits for its answer.
  bool AwaitingAnswer() const;
  // The verdict window for the task shown (its CorrectAnswerShowD and CorrectnessShow).
  VerdictWindow ReportFor(const Verdict& verdict) const;

  // After the verdict or time-out window (or none): marks the task done in the table and goes
  // on: the next task of the order, the examinee's choice, or the results.
  StepOutcome Advance();

  // Examinee's choice: a double-click on task cell (row, kind). Only a marked cell that is not
  // done counts; a task already started is shown again with the time it had left. Returns
  // whether a task was presented.
  bool Choose(int row, int kind);

  // "Вихід": whether the results are to be shown first (the clock was running). Stops the clock.
  bool Exit();

 private:
  int64_t LimitSeconds(const TaskSettings& settings) const;
  void PresentPosition(int position);
  bool ModeHasTaskLimits() const;
  bool TaskRunsClock() const;

  TaskTable& m_table;
  const TaskTable m_tasks;  // taken at the start; the test reads only this
  ControlSettings m_settings;
  Translate m_translate;
  Clock m_clock;
  WallTime m_startTime;
  std::vector<Position> m_positions;
  std::optional<int> m_current;
  TaskPresentation m_presentation;
  bool m_clockRunning = false;
  bool m_hasTotal = false;
  int64_t m_totalSeconds = 0;
  bool m_testTimedOut = false;
  bool m_finished = false;
  bool m_everPresented = false;
};

// The window of a time-out (none for TickOutcome::None).
VerdictWindow ReportTick(TickOutcome outcome, const Translate& translate = Untranslated);

}  // namespace truvex
