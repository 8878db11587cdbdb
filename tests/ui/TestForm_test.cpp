/*
 * Drives the control window through the TestWindowTest fixture, checking each task kind's answer
 * buttons and verdicts, the fixed, shuffled and chosen task orders, the per-task and whole-test
 * clocks, and Exit. Each test builds a table with ControlTableBuilder, passes it to useFile and
 * opens the window with startTest. Answers are typed or set on the form's child widgets, and
 * clickAndReadVerdict presses a button and returns the verdict text. Once the last task is done
 * the runner drops its form; the tests wait for that with QTRY_VERIFY before reading m_results.
 * Time is advanced by calling tick directly, one second per call, not by waiting.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "test_window_support.h"

namespace truvex {
namespace {

using namespace testing;  // the test window's fixture and helpers

// Each entry holds a task kind, the answer buttons that kind must show, an action that enters a
// right answer, and the button that submits it. The fixed-order test walks these in step with the
// presented tasks and asserts each kind, so the order must match the order EveryKind builds.
std::vector<KindCase> KindCases() {
  return {
      {1,
       {"OkButton"},
       [](TTestForm& form) {
         // The answer is typed as key presses into the grid, so the grid's own key handling is
         // what gets exercised.
         QTest::keyClicks(form.findChild<TruthTableGrid*>("TableT1"), "x0001");
       },
       "OkButton"},
      {2,
       {"OkButton", "NoD_NFBitBtn"},
       [](TTestForm& form) { SetAnswer(form, "(AУB)Т(AУСB)Т(СAУB)"); },
       "OkButton"},
      {3,
       {"OkButton", "NoD_NFBitBtn"},
       [](TTestForm& form) {
         // Typed as an examinee types it: letters upper-cased, "&" the conjunction key.
         QTest::keyClicks(form.findChild<FormulaEdit*>("EditT2"), "a");
         QTest::keyClick(form.findChild<FormulaEdit*>("EditT2"), Qt::Key_2, Qt::AltModifier);
         QTest::keyClicks(form.findChild<FormulaEdit*>("EditT2"), "b");
       },
       "OkButton"},
      {4,
       {"OkButton", "NoD_NFBitBtn"},
       [](TTestForm& form) { SetAnswer(form, "(AУB)Т(СAУСB)"); },
       "OkButton"},
      {5,
       {"OkButton", "NoD_NFBitBtn"},
       [](TTestForm& form) { SetAnswer(form, "(СAТB)У(AТСB)"); },
       "OkButton"},
      {6, {"YesBitBtn", "NoBitBtn"}, [](TTestForm&) {}, "YesBitBtn"},
      {7, {"YesBitBtn", "NoBitBtn"}, [](TTestForm&) {}, "YesBitBtn"},
      {8,
       {"OkButton", "NoSolutBitBtn"},
       [](TTestForm& form) { QTest::keyClicks(form.findChild<QTableWidget*>("TableT2"), "0a110"); },
       "OkButton"},
      {9, {"OkButton"}, [](TTestForm& form) { Lines(form)->setLines({Cp("AУB")}); }, "OkButton"},
      {10, {"OkButton"}, [](TTestForm& form) { Lines(form)->setLines({Cp("AУB")}); }, "OkButton"},
  };
}

// Every answer button the window has. For each kind, each one must be visible exactly when it
// appears in that kind's list.
const char* const kAnswerButtons[] = {"OkButton", "NoD_NFBitBtn", "NoSolutBitBtn", "YesBitBtn",
                                      "NoBitBtn"};

TEST_F(TestWindowTest, FixedOrderPresentsEveryKindJudgesRightAnswersAndUnlocksAtTheEnd) {
  ControlTableBuilder builder;
  // The table must present kinds 1 to 10 in this order, as the loop below asserts.
  useFile(EveryKind(builder));
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  // The program is locked while the test runs; the input panel types into the test window.
  EXPECT_TRUE(m_main->testLocked());
  // While the test runs, opening files, starting another test and help are disabled, but the input
  // panel's command stays enabled.
  EXPECT_FALSE(m_main->action("FileOpen")->isEnabled());
  EXPECT_FALSE(m_main->action("TestRunMenu")->isEnabled());
  EXPECT_TRUE(m_main->action("CalcAction")->isEnabled());
  EXPECT_FALSE(m_main->action("MainHelp")->isEnabled());
  // This is an ASSERT so that the next line never dereferences a null group box.
  ASSERT_NE(m_tasks->findChild<QGroupBox*>("DblGroupBox"), nullptr);
  EXPECT_FALSE(m_tasks->findChild<QGroupBox*>("DblGroupBox")->isEnabled());
  EXPECT_TRUE(m_main->children().Exists("CalcForm"));
  EXPECT_EQ(ChildWindows::TargetMark(m_main->children().Find("TestForm")), ChildWindows::kTarget);
  EXPECT_EQ(m_main->children().MainTag(), 0);
  // Closing the window other than through Exit is refused.
  m_main->children().Find("TestForm")->close();
  // The close request is refused, so the runner still holds the very same form.
  EXPECT_EQ(m_runner->testForm(), form);

  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.kind);
    // This is an ASSERT rather than an EXPECT: if the runner dropped or replaced the form, later
    // steps would act on a stale pointer.
    ASSERT_EQ(m_runner->testForm(), form);
    // The title carries the kind number; kind 3, for example, gives "Контроль - Завдання №3".
    EXPECT_EQ(form->windowTitle(), QString("Контроль - Завдання №%1").arg(c.kind));
    EXPECT_EQ(form->session().Presentation().kind, c.kind);
    for (const char* button : kAnswerButtons) {
      // This is true when the button is in the case's list. Both sides are const char*, so they
      // are compared through string_view; a plain == would compare pointers.
      const bool expected = std::find_if(c.buttons.begin(), c.buttons.end(), [button](auto b) {
                              return std::string_view(b) == button;
                            }) != c.buttons.end();
      EXPECT_EQ(shown(button), expected) << button;
    }
    // Exit is shown for every kind, whatever its answer buttons are.
    EXPECT_TRUE(shown("ExitButton"));
    c.answerRight(*form);
    EXPECT_EQ(clickAndReadVerdict(c.submit), "Відповідь правильна !");
  }
  // After the last verdict the runner drops its form. QTRY_VERIFY keeps the event loop running
  // until that happens.
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  // Every position was answered right.
  for (const Position& position : m_results.front()) EXPECT_EQ(position.result, kRightResult);
  // Everything is as it was: the lock is gone, the input panel closed.
  EXPECT_FALSE(m_main->testLocked());
  EXPECT_TRUE(m_main->action("FileOpen")->isEnabled());
  EXPECT_TRUE(m_main->action("TestRunMenu")->isEnabled());
  // The input panel closes through the event loop, hence the polling check.
  QTRY_VERIFY(!m_main->children().Exists("CalcForm"));
  EXPECT_FALSE(m_main->children().Exists("TestForm"));
}

// Holds a task kind, an action entering a wrong answer (or nothing, when the wrong answer is a
// button), the button that submits it, and the full expected verdict.
struct WrongCase {
  int kind;
  std::function<void(TTestForm&)> answerWrong;
  const char* submit;
  const char* verdict;  // the window's text, explanation included
};

TEST_F(TestWindowTest, WrongAnswersOfEveryKindAreExplainedAndCountedWrong) {
  ControlTableBuilder builder;
  useFile(EveryKind(builder));
  // Each verdict starts with "Відповідь неправильна !". Some kinds add a second line explaining
  // the mistake.
  const std::vector<WrongCase> cases = {
      {1,
       [](TTestForm& form) { QTest::keyClicks(form.findChild<TruthTableGrid*>("TableT1"), "000"); },
       "OkButton", "Відповідь неправильна !"},
      {2, [](TTestForm& form) { SetAnswer(form, "AТB"); }, "OkButton",
       "Відповідь неправильна !\nПобудована формула не є ДКНФ !"},
      {3, [](TTestForm& form) { SetAnswer(form, "СAФB"); }, "OkButton",
       "Відповідь неправильна !\nПобудована формула повинна містити тільки основні логічні "
       "операції !"},
      {4, [](TTestForm&) {}, "NoD_NFBitBtn", "Відповідь неправильна !"},
      {5, [](TTestForm& form) { SetAnswer(form, "AУB"); }, "OkButton",
       "Відповідь неправильна !\nПобудована формула не відповідає таблиці істинності !"},
      {6, [](TTestForm&) {}, "NoBitBtn", "Відповідь неправильна !"},
      {7, [](TTestForm&) {}, "NoBitBtn", "Відповідь неправильна !"},
      {8, [](TTestForm&) {}, "NoSolutBitBtn", "Відповідь неправильна !\nСистема має розв'язки !"},
      {9, [](TTestForm& form) { Lines(form)->setLines({Cp("AУ")}); }, "OkButton",
       "Відповідь неправильна !\nПринаймні вираз 1 не є формулою !"},
      {10,
       [](TTestForm& form) {
         // These two lines differ only in operand order, which the verdict reports as a repeated
         // minimal form.
         Lines(form)->setLines({Cp("AУB"), Cp("BУA")});
       },
       "OkButton",
       "Відповідь неправильна !\nСеред відповідей є мінімальні форми, що повторюються !"},
  };
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  for (const WrongCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // The cases must follow the presented order, so this stops at the first mismatch.
    ASSERT_EQ(form->session().Presentation().kind, c.kind);
    c.answerWrong(*form);
    // The verdicts are UTF-8 byte literals, so they are converted with fromUtf8 before the
    // comparison.
    EXPECT_EQ(clickAndReadVerdict(c.submit), QString::fromUtf8(c.verdict));
  }
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  // Every position counts wrong, including the kinds answered only by pressing a refusing button.
  for (const Position& position : m_results.front()) EXPECT_EQ(position.result, kWrongResult);
}

TEST_F(TestWindowTest, ShuffledOrderPresentsEveryTaskOnce) {
  ControlTableBuilder builder(Settings(TimeMode::NoLimit, kShuffledOrder));
  // Four tasks with no limits, each answered with the Yes button.
  useFile(YesNoTasks(builder, {0, 0, 0, 0}));
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  EXPECT_GT(m_draws, 0);
  std::vector<int> presented;
  // The loop runs until the runner drops the form. The cap of four stops it if a task is shown
  // twice.
  while (m_runner->testForm()) {
    presented.push_back(form->session().Presentation().number);
    ASSERT_LE(presented.size(), 4u);
    clickAndReadVerdict("YesBitBtn");
    // This lets the runner move to the next task, or drop the form, before the loop condition is
    // checked again.
    QCoreApplication::processEvents();
  }
  // Each position swapped with the last one left: 1 2 3 4 became 4 1 2 3.
  EXPECT_EQ(presented, (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(TestWindowTest, ChosenOrderKeepsTheTimeOfATaskLeftAndIgnoresDoneTasks) {
  ControlTableBuilder builder(Settings(TimeMode::OwnLimits, kChosenOrder));
  useFile(YesNoTasks(builder, {5, 5, 5}));
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  // In chosen order no task is current at the start: the choice label is shown, the tip is hidden,
  // the title is bare, and there is no task clock. The total is 3 × 5 minutes = 15 minutes.
  EXPECT_TRUE(shown("ChoiceLabel"));
  EXPECT_FALSE(shown("TipLabelT"));
  EXPECT_EQ(form->windowTitle(), "Контроль");
  EXPECT_EQ(panel("TaskTimePanel"), "");
  EXPECT_EQ(panel("TotalTimePanel"), "Усього залишилось: 00:15:00");

  // Column 6 of row 1 picks the second task, because rows count from 0.
  m_tasks->doubleClickCell(1, 6);
  EXPECT_EQ(form->windowTitle(), "Контроль - Завдання №2");
  EXPECT_TRUE(shown("YesBitBtn"));
  // Sixty one-second ticks take this task from 5:00 to 4:00.
  for (int i = 0; i < 60; ++i) form->tick();
  EXPECT_EQ(panel("TaskTimePanel"), "На дане завдання залишилось: 00:04:00");
  m_tasks->doubleClickCell(0, 6);
  EXPECT_EQ(form->windowTitle(), "Контроль - Завдання №1");
  for (int i = 0; i < 30; ++i) form->tick();
  m_tasks->doubleClickCell(1, 6);  // back to the first one chosen: its time goes on
  form->tick();
  // The clock reads 4:00 − 1 s = 3:59; the 30 ticks spent on task 1 did not count against task 2.
  EXPECT_EQ(panel("TaskTimePanel"), "На дане завдання залишилось: 00:03:59");
  EXPECT_EQ(clickAndReadVerdict("YesBitBtn"), "Відповідь правильна !");
  // After an answer no task is current until the examinee chooses one, so the title ends in "№?".
  EXPECT_EQ(form->windowTitle(), "Контроль - Завдання №?");
  EXPECT_TRUE(m_tasks->table().Mark(1, 6)->done);

  m_tasks->doubleClickCell(1, 6);  // a done task is not offered again
  EXPECT_EQ(form->windowTitle(), "Контроль - Завдання №?");
  m_tasks->doubleClickCell(0, 6);
  form->tick();
  // Task 1 got 30 ticks earlier and one now: 5:00 − 31 s = 4:29.
  EXPECT_EQ(panel("TaskTimePanel"), "На дане завдання залишилось: 00:04:29");
  // No is judged wrong here, as the result 0 for task 1 below shows.
  clickAndReadVerdict("NoBitBtn");
  m_tasks->doubleClickCell(2, 6);
  clickAndReadVerdict("YesBitBtn");
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  // Finished tasks stand first, in the order they were finished.
  std::vector<std::pair<int, int>> finished;
  for (const Position& position : m_results.front())
    finished.emplace_back(position.taskNumber, position.result);
  // Task 2 was answered right (1), task 1 wrong (0) and task 3 right (1), listed in the order they
  // were finished.
  EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}, {3, 1}}));
}

TEST_F(TestWindowTest, ATaskTimeOutCountsWrongAndTheNextTaskRunsWithoutClock) {
  ControlTableBuilder builder(Settings(TimeMode::OwnLimits));
  // Task 1 has one minute; task 2 has no limit.
  useFile(YesNoTasks(builder, {1, 0}));
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(panel("TaskTimePanel"), "На дане завдання залишилось: 00:01:00");
  // A task without a limit means no total is kept.
  EXPECT_EQ(panel("TotalTimePanel"), "");
  // The timer runs while a task with its own limit is shown.
  EXPECT_TRUE(form->findChild<QTimer*>("QZTTimer")->isActive());
  EXPECT_EQ(tickUntilTimeOut(60),
            "Час на виконання цього завдання закінчився\nЗавдання не виконано !");
  EXPECT_EQ(form->windowTitle(), "Контроль - Завдання №2");
  // Task 2 has no limit, so the timer stops and the task panel is cleared.
  EXPECT_FALSE(form->findChild<QTimer*>("QZTTimer")->isActive());
  EXPECT_EQ(panel("TaskTimePanel"), "");
  clickAndReadVerdict("YesBitBtn");
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  EXPECT_EQ(m_results.front()[0].result, kWrongResult);
  EXPECT_EQ(m_results.front()[1].result, kRightResult);
}

TEST_F(TestWindowTest, TheWholeTestTimeOutLeadsToTheResultsAtOnce) {
  ControlTableBuilder builder(Settings(TimeMode::WholeTest, kFixedOrder, 1));
  useFile(YesNoTasks(builder, {0, 0, 0}));
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  // The third Settings argument gives the one-minute total shown here.
  EXPECT_EQ(panel("TotalTimePanel"), "Усього залишилось: 00:01:00");
  clickAndReadVerdict("YesBitBtn");
  // The time runs out with task 2 on screen. That task counts wrong, and task 3, never reached,
  // stays kNotStarted.
  EXPECT_EQ(tickUntilTimeOut(61), "Час на проходження контролю закінчився !");
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  EXPECT_EQ(m_results.front()[0].result, kRightResult);
  EXPECT_EQ(m_results.front()[1].result, kWrongResult);
  EXPECT_EQ(m_results.front()[2].result, kNotStarted);  // counted wrong by the tally
  EXPECT_FALSE(m_main->testLocked());
}

TEST_F(TestWindowTest, ExitShowsTheResultsOnlyWhenTheClockRan) {
  // The clock runs exactly while a task with a limit of its own is shown.
  for (const auto& [minutes, resultsShown] : {std::pair{5, true}, std::pair{0, false}}) {
    SCOPED_TRACE(minutes);
    // Cleared so that each round counts only its own results.
    m_results.clear();
    ControlTableBuilder builder(Settings(TimeMode::OwnLimits));
    useFile(YesNoTasks(builder, {minutes, minutes}));
    TTestForm* form = startTest();
    ASSERT_NE(form, nullptr);
    click("ExitButton");
    QTRY_VERIFY(!m_runner->testForm());
    // With 5-minute tasks the results come up on Exit; with unlimited tasks none are shown.
    EXPECT_EQ(m_results.size(), resultsShown ? 1u : 0u);
    EXPECT_FALSE(m_main->testLocked());
  }
}

}  // namespace
}  // namespace truvex
