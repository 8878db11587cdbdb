/*
 * Runs one test over a copy of the task table taken at construction. The constructor builds the
 * order of positions, sets the time total for the time mode and, outside the examinee's-choice
 * order, presents the first task. The caller then calls Tick once a second, answers through Submit
 * (which judges, then Record), and calls Advance after each verdict or time-out. In the
 * examinee's-choice order Choose picks the next task. These share m_current, m_presentation,
 * m_clockRunning, m_totalSeconds and m_finished. Only Advance and Exit end the test, and Advance
 * writes the done marks back to the caller's live table.
 */
#include "control/session.h"

#include <algorithm>
#include <utility>

namespace truvex {

namespace {

// The task numbers 1..N in the order the settings ask for; empty positions (0) for the
// examinee's choice.
std::vector<int> BuildOrder(int count, int order, const RandomSource& random) {
  // In the examinee's-choice order every position stays 0 until Choose fills it.
  std::vector<int> numbers(static_cast<size_t>(count), 0);
  if (order == kChosenOrder) return numbers;
  for (int i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = i + 1;
  if (order == kShuffledOrder) {
    // An empty RandomSource falls back to one seeded from the clock.
    const RandomSource draw = random ? random : ClockSeededRandom();
    // Each position swaps with one drawn uniformly from itself and the positions after it.
    for (int i = 0; i + 1 < count; ++i) {
      // The draw is clamped to left - 1, so an out-of-range value picks the last candidate. For
      // example, with count 3 and i 0, j lands in 0..2.
      const uint32_t left = static_cast<uint32_t>(count - i);
      const int j = i + static_cast<int>(std::min(draw(left), left - 1));
      std::swap(numbers[static_cast<size_t>(i)], numbers[static_cast<size_t>(j)]);
    }
  }
  return numbers;
}

// Zero or negative minutes mean no limit and give 0 seconds.
int64_t MinutesToSeconds(int minutes) {
  return minutes > 0 ? int64_t{minutes} * 60 : 0;
}

}  // namespace

// The initializers depend on member order: m_tasks copies the table before m_settings reads from
// it, and m_clock must exist before it gives m_startTime.
TestSession::TestSession(TaskTable& table, SessionOptions options)
    : m_table(table),
      m_tasks(table),
      m_settings(m_tasks.Control()),
      m_translate(std::move(options.translate)),
      m_clock(options.clock ? std::move(options.clock) : SystemClock()),
      m_startTime(m_clock()) {
  const int count = m_tasks.CountMarks();
  for (int number : BuildOrder(count, m_settings.order, options.random))
    m_positions.push_back({number, kNotStarted, 0});

  switch (m_settings.tipTime) {
    case TimeMode::WholeTest:
      m_hasTotal = true;
      // In this mode anyTaskTime is the limit of the whole test.
      m_totalSeconds = MinutesToSeconds(m_settings.anyTaskTime);
      break;
    case TimeMode::SameLimit:
      m_hasTotal = true;
      // For example, 10 tasks at 2 minutes give 1200 seconds.
      m_totalSeconds = count * MinutesToSeconds(m_settings.anyTaskTime);
      break;
    case TimeMode::OwnLimits: {
      // A total is kept only when every task has a limit.
      bool everyTaskLimited = true;
      // For example, limits of 3 and 0 minutes give no total, and the 180 seconds already summed
      // are dropped below.
      for (const TaskRow& row : m_tasks.Rows()) {
        for (int kind = 1; kind <= kTaskKinds; ++kind) {
          if (!row.Mark(kind)) continue;
          m_totalSeconds += MinutesToSeconds(row.Settings(kind).timeOfTask);
          everyTaskLimited = everyTaskLimited && row.Settings(kind).timeOfTask > 0;
        }
      }
      m_hasTotal = everyTaskLimited;
      if (!m_hasTotal) m_totalSeconds = 0;
      break;
    }
    case TimeMode::NoLimit:
      break;
  }

  // A file without tasks has nothing to present or to choose: the results follow at once.
  if (m_positions.empty()) {
    m_finished = true;
    return;
  }
  // In this order each limit is set when Choose fills a position, and nothing is presented yet.
  if (IsChosenOrder()) return;
  for (Position& position : m_positions) {
    // A number the copy cannot find keeps 0 seconds.
    if (const auto cell = m_tasks.FindTask(position.taskNumber))
      position.remainingSeconds = LimitSeconds(m_tasks.Settings(cell->first, cell->second));
  }
  PresentPosition(0);
}

bool TestSession::ModeHasTaskLimits() const {
  return m_settings.tipTime == TimeMode::OwnLimits || m_settings.tipTime == TimeMode::SameLimit;
}

int64_t TestSession::LimitSeconds(const TaskSettings& settings) const {
  switch (m_settings.tipTime) {
    case TimeMode::SameLimit:
      return MinutesToSeconds(m_settings.anyTaskTime);
    case TimeMode::OwnLimits:
      return MinutesToSeconds(settings.timeOfTask);
    default:
      return 0;
  }
}

// m_everPresented switches the caption from its first form for good.
void TestSession::PresentPosition(int position) {
  m_current = position;
  m_everPresented = true;
  m_presentation =
      PresentTask(m_tasks, m_positions[static_cast<size_t>(position)].taskNumber, m_translate);
  m_clockRunning = TaskRunsClock();
}

// Kind 0 stands for no task shown, which never runs the clock.
bool TestSession::TaskRunsClock() const {
  // The whole-test limit runs whatever task is shown; otherwise a task without a limit stops
  // the clock.
  return m_presentation.kind != 0 &&
         (m_settings.tipTime == TimeMode::WholeTest || m_presentation.settings.timeOfTask > 0);
}

int64_t TestSession::TaskSeconds() const {
  return m_current ? m_positions[static_cast<size_t>(*m_current)].remainingSeconds : 0;
}

std::string TestSession::TaskTimePanel() const {
  // The panel shows only in the task-limit modes with timeShow set and a positive limit on the
  // task shown.
  const bool shown = ModeHasTaskLimits() && m_settings.timeShow && m_current &&
                     m_presentation.kind != 0 && m_presentation.settings.timeOfTask > 0;
  if (!shown) return {};
  return TranslateText(m_translate, "На дане завдання залишилось") + ": " +
         FormatHms(TaskSeconds());
}

std::string TestSession::TotalTimePanel() const {
  if (!m_hasTotal) return {};
  return TranslateText(m_translate, "Усього залишилось") + ": " + FormatHms(m_totalSeconds);
}

std::string TestSession::Caption() const {
  if (!m_everPresented) return TranslateText(m_translate, "Контроль");
  if (!m_current) return TestCaption(std::nullopt, m_translate);
  return TestCaption(m_positions[static_cast<size_t>(*m_current)].taskNumber, m_translate);
}

// The task's time is cut first, then the total. The whole-test time-out fires on the tick after
// the total reaches 0: a total of 2 gives two normal ticks and a time-out on the third. A task
// with 1 second left times out on the next tick.
TickOutcome TestSession::Tick() {
  if (!m_clockRunning || !m_current) return TickOutcome::None;
  Position& position = m_positions[static_cast<size_t>(*m_current)];
  if (ModeHasTaskLimits())
    position.remainingSeconds = std::max<int64_t>(0, position.remainingSeconds - 1);
  if (m_hasTotal) {
    if (m_totalSeconds == 0 && m_settings.tipTime == TimeMode::WholeTest) {
      m_clockRunning = false;
      position.result = kWrongResult;
      m_testTimedOut = true;
      return TickOutcome::TestTimeOut;
    }
    m_totalSeconds = std::max<int64_t>(0, m_totalSeconds - 1);
  }
  if (ModeHasTaskLimits() && position.remainingSeconds == 0) {
    m_clockRunning = false;
    position.result = kWrongResult;
    return TickOutcome::TaskTimeOut;
  }
  return TickOutcome::None;
}

// A result of 0 or 1 means the position is answered and waits no more.
bool TestSession::AwaitingAnswer() const {
  if (!m_current || m_finished || m_presentation.kind == 0) return false;
  const uint8_t result = m_positions[static_cast<size_t>(*m_current)].result;
  return result == kNotStarted || result == kStartedNotFinished;
}

void TestSession::StopClock() {
  m_clockRunning = false;
}

void TestSession::ResumeClock() {
  if (AwaitingAnswer()) m_clockRunning = TaskRunsClock();
}

void TestSession::Record(const Verdict& verdict) {
  if (!AwaitingAnswer()) return;
  StopClock();
  Position& position = m_positions[static_cast<size_t>(*m_current)];
  // The total becomes the sum of the limits of the tasks still to come.
  if (ModeHasTaskLimits() && m_hasTotal)
    m_totalSeconds = std::max<int64_t>(0, m_totalSeconds - position.remainingSeconds);
  position.result = verdict.right ? kRightResult : kWrongResult;
}

Verdict TestSession::Submit(const ExamineeAnswer& answer) {
  // The clock stops before Judge so no time-out lands between judging and recording.
  if (!AwaitingAnswer()) return Wrong();
  StopClock();
  const Verdict verdict = Judge(m_presentation, answer);
  Record(verdict);
  return verdict;
}

VerdictWindow TestSession::ReportFor(const Verdict& verdict) const {
  return ReportVerdict(verdict, m_presentation.settings.correctAnswerShowD,
                       m_settings.correctnessShow, m_translate);
}

StepOutcome TestSession::Advance() {
  if (m_finished) return StepOutcome::ShowResults;
  // While an answer is still due, or nothing is shown, nothing changes. The result only tells the
  // caller what is awaited.
  if (AwaitingAnswer() || !m_current) {
    return IsChosenOrder() || !m_current ? StepOutcome::ChooseTask : StepOutcome::NextTask;
  }
  const int finished = *m_current;
  // The done mark goes to the caller's live table. The copy stays as it was when the test started.
  if (m_presentation.row >= 0) m_table.SetMarkDone(m_presentation.row, m_presentation.kind, true);
  if (m_testTimedOut) {
    m_finished = true;
    return StepOutcome::ShowResults;
  }
  if (!IsChosenOrder()) {
    // Fixed and shuffled orders present the following position until none is left.
    if (finished + 1 < PositionCount()) {
      PresentPosition(finished + 1);
      return StepOutcome::NextTask;
    }
    m_finished = true;
    return StepOutcome::ShowResults;
  }

  // Finished tasks stand first, in the order in which they were finished.
  const auto begin = m_positions.begin();
  // The just-finished position moves to the place of the first started-but-unfinished one before
  // it. For example, [A done, B 255, C just finished] becomes [A, C, B], which keeps finished
  // tasks first in finishing order.
  const auto firstStarted = std::find_if(begin, begin + finished, [](const Position& position) {
    return position.result == kStartedNotFinished;
  });
  std::rotate(firstStarted, begin + finished, begin + finished + 1);
  // The current position is cleared after the rotation, since its index no longer holds the same
  // task.
  m_current.reset();
  m_presentation = TaskPresentation{};
  m_clockRunning = false;
  const bool anyLeft = std::any_of(m_positions.begin(), m_positions.end(), [](const Position& p) {
    return p.result == kNotStarted || p.result == kStartedNotFinished;
  });
  if (anyLeft) return StepOutcome::ChooseTask;
  m_finished = true;
  return StepOutcome::ShowResults;
}

bool TestSession::Choose(int row, int kind) {
  if (!IsChosenOrder() || m_finished) return false;
  // The row and kind are checked against the live table before any cell is read.
  if (row < 0 || row >= m_table.DataRowCount() || kind < 1 || kind > kTaskKinds) return false;
  const auto& mark = m_table.Mark(row, kind);
  if (!mark || !mark->IsNumbered() || mark->done) return false;

  // A number already held by a position means the task was started before. Otherwise the first
  // empty slot takes the number and the limit from the copy's settings.
  auto position = std::find_if(m_positions.begin(), m_positions.end(),
                               [&](const Position& p) { return p.taskNumber == mark->number; });
  if (position == m_positions.end()) {
    position = std::find_if(m_positions.begin(), m_positions.end(),
                            [](const Position& p) { return p.taskNumber == 0; });
    if (position == m_positions.end()) return false;
    position->taskNumber = mark->number;
    position->remainingSeconds = LimitSeconds(m_tasks.Settings(row, kind));
  } else if (position->result != kNotStarted && position->result != kStartedNotFinished) {
    return false;
  }
  // A task left unanswered keeps its result 255 and its remaining time.
  StopClock();
  position->result = kStartedNotFinished;
  PresentPosition(static_cast<int>(position - m_positions.begin()));
  return true;
}

bool TestSession::Exit() {
  // The result reports whether the clock was running when Exit was called.
  const bool wasRunning = m_clockRunning;
  StopClock();
  m_finished = true;
  return wasRunning;
}

VerdictWindow ReportTick(TickOutcome outcome, const Translate& translate) {
  if (outcome == TickOutcome::None) return {};
  return ReportTimeOut(outcome == TickOutcome::TestTimeOut, translate);
}

}  // namespace truvex
