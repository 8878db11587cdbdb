/*
 * Runs the control window the way the program does, from the main window's own command, with the
 * program's real dialogs answered by AnswerNextModal callbacks queued before the step that opens
 * them. It covers the personal-data prompt and its cancel, the main window's lock and close box,
 * the results window and the protocol it writes, the input panel typing into the answer grids, a
 * judgement cancelled mid-way, how given data looks, and switching the interface language while a
 * test runs. It uses the same fixture helpers as the other test-window tests: useFile, startTest,
 * clickAndReadVerdict, control and m_results.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "control/protocol.h"
#include "test_window_support.h"
#include "ui/common/busy_work.h"
#include "ui/common/program_folder.h"
#include "ui/workbench/CalcUnit.h"

namespace truvex {
namespace {

using namespace testing;  // the test window's fixture and helpers

// Types the examinee's name into the personal-data window when it comes up.
void AnswerPersonalData(bool confirm, bool* asked) {
  // The callback records through asked that it ran, fills in the three fields, and confirms or
  // cancels as told.
  AnswerNextModal(
      [confirm, asked](QWidget* modal) {
        *asked = true;
        EXPECT_EQ(modal->objectName(), "TestableInfoForm");
        const char* names[] = {"SurnameEdit", "NameEdit", "PatronymicEdit"};
        const QString typed[] = {"Шевченко", "Тарас", "Григорович"};
        for (int i = 0; i < 3; ++i) modal->findChild<QLineEdit*>(names[i])->setText(typed[i]);
        modal->findChild<QPushButton*>(confirm ? "OkButton" : "CancelButton")->click();
      },
      2000);
}

QString ReadCp1251(const QString& path) {
  QFile file(path);
  // A missing file yields a marker string naming the path, so the comparison fails and shows where
  // it looked.
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no file %1)").arg(path);
  // The protocol file is decoded as windows-1251 before it is compared with the UTF-8 literals.
  QStringDecoder decode("windows-1251");
  return decode(file.readAll());
}

TEST_F(TestWindowTest, AWholeTestAsksTheExamineeEndsWithTheResultsAndTheProtocol) {
  ControlSettings settings = Settings(TimeMode::NoLimit);
  settings.processSave = true;
  ControlTableBuilder builder(settings);
  useFile(YesNoTasks(builder, {0, 0, 0}));
  // The windows the program itself shows; only the clock is the test's.
  TestRunner::Hooks hooks = m_programHooks;
  // The clock comes from m_clock, so the elapsed time is exactly what the test adds to it.
  hooks.test.clock = m_clock.AsClock();
  hooks.test.tickMilliseconds = 3600 * 1000;
  m_runner->setHooks(hooks);
  // The flags are saved here so they can be checked as restored after the test ends.
  const Qt::WindowFlags mainFlags = m_main->windowFlags();

  // Cancelling the personal data ends the command: nothing is locked, no test runs.
  bool asked = false;
  AnswerPersonalData(false, &asked);
  m_main->action("TestRunMenu")->trigger();
  QTRY_VERIFY(asked);
  // A short wait gives the command time to finish, so the checks see its final state.
  QTest::qWait(20);
  EXPECT_EQ(m_runner->testForm(), nullptr);
  EXPECT_FALSE(m_main->testLocked());

  asked = false;
  AnswerPersonalData(true, &asked);
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(asked);
  // The main window has no close box while the test runs, and does not close.
  EXPECT_TRUE(m_main->testLocked());
  EXPECT_FALSE(m_main->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(m_main->windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(m_main->isVisible());
  // close() returns false, meaning the close was refused.
  EXPECT_FALSE(m_main->close());
  EXPECT_EQ(m_runner->testForm(), form);

  EXPECT_EQ(clickAndReadVerdict("YesBitBtn"), "Відповідь правильна !");
  EXPECT_EQ(clickAndReadVerdict("NoBitBtn"), "Відповідь неправильна !");
  // Elapsed time is 83 s, shown as "0 г  1 хв  23 с".
  m_clock.now += std::chrono::seconds(83);

  // The last verdict leads to the results window; its "Так" writes the protocol.
  auto shown = std::make_shared<QStringList>();
  // Queued before the click, because the verdict window is modal. The inner callback is queued
  // only once the verdict window is up, so it answers the results window that follows.
  AnswerNextModal([shown](QWidget* verdict) {
    verdict->findChild<QPushButton*>("OKBitBtn")->click();
    AnswerNextModal([shown](QWidget* results) {
      EXPECT_EQ(results->objectName(), "TestResultsForm");
      for (const char* name :
           {"TestableLabel", "TimeLabel", "CorrectLabel", "WrongLabel", "MarkLabel"})
        *shown << results->findChild<QLabel*>(name)->text();
      results->findChild<QPushButton*>("BitBtn1")->click();
    });
  });
  click("YesBitBtn");
  QTRY_VERIFY(!m_runner->testForm());
  // Two of three answers are right (67 %), and 6 of 9 points are scored, giving the mark 4.
  EXPECT_EQ(*shown,
            (QStringList{"Шевченко Тарас Григорович", "Час проходження контролю:  0 г  1 хв  23 с",
                         "Загальна кількість завдань:  3\n"
                         "Кількість правильних відповідей:  2 (67 %)",
                         "Кількість неправильних відповідей:  1",
                         "Максимальна кількість балів:  9\nНабрано балів:  6 (67%)\n"
                         "Оцінка:  4"}));
  // The protocol is named from the local time of m_clock.now, the moment the results window's Yes
  // was pressed.
  const QString protocol =
      QDir(ProgramFolder())
          .filePath(QString::fromStdString(ProtocolFileName(ToLocalDateTime(m_clock.now))));
  EXPECT_EQ(ReadCp1251(protocol),
            "Шевченко Тарас Григорович\r\n"
            "Час проходження контролю:  0 г  1 хв  23 с\r\n"
            "Загальна кількість завдань:  3\r\n"
            "Кількість правильних відповідей:  2 (67 %)\r\n"
            "Кількість неправильних відповідей:  1\r\n"
            "Максимальна кількість балів:  9\r\n"
            "Набрано балів:  6 (67%)\r\n"
            "Оцінка:  4\r\n");
  QFile::remove(protocol);

  // Everything is back: the commands, the close box, the window itself.
  EXPECT_FALSE(m_main->testLocked());
  EXPECT_EQ(m_main->windowFlags(), mainFlags);
  EXPECT_TRUE(m_main->isVisible());
  EXPECT_TRUE(m_main->action("FileOpen")->isEnabled());
}

TEST_F(TestWindowTest, TheInputPanelTypesValuesIntoTheGridsAsTheKeysDo) {
  ControlTableBuilder builder(Settings(TimeMode::NoLimit));
  // The second argument is the kind, and the third is the task's minutes (0 means no limit).
  builder.Task(builder.Formula("AТB"), 1, 0);
  builder.Task(builder.Row(DataFamily::Equations, {"AУB=1", "AТB=0"}), 8, 0);
  useFile(builder.Table());
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  QMdiSubWindow* panelWindow = m_main->children().Find("CalcForm");
  ASSERT_NE(panelWindow, nullptr);
  auto* panel = qobject_cast<TCalcForm*>(panelWindow->widget());
  ASSERT_NE(panel, nullptr);
  const auto press = [panel](std::initializer_list<int> tags) {
    for (int tag : tags) panel->button(tag)->click();
  };
  // These are the panel button tags this test presses.
  constexpr int kFalse = 25, kTrue = 26, kNameDigitOne = 16, kNegation = 1;

  // Truth table: only the constants act, each writing the function cell and stepping down.
  auto* grid = control<TruthTableGrid>("TableT1");
  // With two variables the grid has four rows. Negation and the name digit have no effect here, so
  // every cell stays unknown.
  press({kNegation, kNameDigitOne});
  EXPECT_EQ(grid->sheet().Values(), std::string(4, FunctionSheet::kUnknown));
  press({kFalse, kTrue});
  EXPECT_EQ(grid->sheet().Values().substr(0, 2), "01");
  EXPECT_EQ(grid->currentSheetRow(), 2);
  press({kFalse, kTrue, kTrue});  // the last row takes the value and the cursor stays
  EXPECT_EQ(grid->sheet().Values(), "0101");
  EXPECT_EQ(grid->currentSheetRow(), 3);
  // "0101" is judged wrong for this formula.
  EXPECT_EQ(clickAndReadVerdict("OkButton"), "Відповідь неправильна !");

  // Equation system: a value and a step right, a new row after the last column.
  auto* solutions = control<QTableWidget>("TableT2");
  ASSERT_TRUE(solutions->isVisible());
  // Negation is ignored. 0 and 1 fill row 0 and open row 1; the next 1 fills row 1, column 0 and
  // steps to column 1.
  press({kNegation, kFalse, kTrue, kTrue});
  EXPECT_EQ(solutions->rowCount(), 2);
  EXPECT_EQ(solutions->currentRow(), 1);
  EXPECT_EQ(solutions->currentColumn(), 1);
  // 0 fills row 1, column 1, which opens a third row.
  press({kFalse});
  EXPECT_EQ(solutions->rowCount(), 3);
  EXPECT_EQ(solutions->currentRow(), 2);
  EXPECT_EQ(solutions->item(0, 0)->text() + solutions->item(0, 1)->text(), "01");
  EXPECT_EQ(solutions->item(1, 0)->text() + solutions->item(1, 1)->text(), "10");
  // The solutions "01" and "10" are judged right.
  EXPECT_EQ(clickAndReadVerdict("OkButton"), "Відповідь правильна !");
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  EXPECT_EQ(m_results.front()[0].result, kWrongResult);
  EXPECT_EQ(m_results.front()[1].result, kRightResult);
}

TEST_F(TestWindowTest, CancellingAJudgementLeavesTheTaskUnansweredWithItsClockGoingOn) {
  ControlTableBuilder builder(Settings(TimeMode::OwnLimits));
  // A kind-10 task with a five-minute limit.
  builder.Task(builder.Formula("AУB"), 10, 5);
  useFile(builder.Table());
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  auto* taskPanel = control<QLabel>("TaskTimePanel");
  // The width is taken before any tick, so it can be compared after ten of them.
  const int panelWidth = taskPanel->minimumWidth();
  for (int i = 0; i < 10; ++i) form->tick();
  // Ten ticks take the task from 5:00 to 4:50.
  EXPECT_EQ(panel("TaskTimePanel"), "На дане завдання залишилось: 00:04:50");
  // The panel holds its text and does not creep wider with every second.
  EXPECT_EQ(taskPanel->minimumWidth(), panelWidth);
  EXPECT_GT(panelWidth, taskPanel->fontMetrics().horizontalAdvance(taskPanel->text()));
  Lines(*form)->setLines({Cp("AУB")});

  // Cancel before the judgement is delivered: it never is.
  click("OkButton");
  ASSERT_TRUE(form->judging());
  EXPECT_FALSE(control<QPushButton>("OkButton")->isEnabled());
  // Cancel is looked up inside MessagePanel, so that no other button with that name is found.
  auto* cancel = form->findChild<QWidget*>("MessagePanel")->findChild<QPushButton*>("CancelButton");
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  EXPECT_FALSE(form->judging());
  // Background work is waited out, so a late verdict would have time to appear; none does.
  BusyWork::WaitForAll();
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(form->session().AwaitingAnswer());
  EXPECT_TRUE(control<QPushButton>("OkButton")->isEnabled());
  EXPECT_TRUE(control<QPushButton>("ExitButton")->isEnabled());
  EXPECT_EQ(Lines(*form)->lines(), std::vector<std::string>{Cp("AУB")});
  EXPECT_TRUE(control<QTimer>("QZTTimer")->isActive());
  form->tick();
  // The task's clock went on from 4:50: one tick gives 4:49.
  EXPECT_EQ(panel("TaskTimePanel"), "На дане завдання залишилось: 00:04:49");

  // The same answer given again is judged.
  EXPECT_EQ(clickAndReadVerdict("OkButton"), "Відповідь правильна !");
  QTRY_VERIFY(!m_runner->testForm());
  ASSERT_EQ(m_results.size(), 1u);
  EXPECT_EQ(m_results.front()[0].result, kRightResult);
}

TEST_F(TestWindowTest, GivenDataStandsApartFromTheAnswerFields) {
  ControlTableBuilder builder(Settings(TimeMode::NoLimit));
  builder.Task(builder.Formula("AУB"), 9, 0);
  builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "СAУB"}), 6, 0);
  builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "BФC", "AФC"}), 7, 0);
  builder.Task(builder.Row(DataFamily::Equations, {"AУB=1", "AТB=0"}), 8, 0);
  useFile(builder.Table());
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  // A field reads as given when its base colour equals the window colour.
  const auto looksGiven = [](QWidget* field) {
    return field->palette().color(QPalette::Base) == field->palette().color(QPalette::Window);
  };
  // Minimal forms: the answer rows, without a history to drop down.
  EXPECT_TRUE(looksGiven(control<QWidget>("EditT1")));
  QWidget* history = Lines(*form)->historyButton();
  // A missing, hidden or zero-width history button all pass.
  EXPECT_TRUE(!history || !history->isVisible() || history->width() == 0);
  Lines(*form)->setLines({Cp("AУB")});
  clickAndReadVerdict("OkButton");

  // Two given formulas: both read as given.
  EXPECT_TRUE(looksGiven(control<QWidget>("EditT1")));
  EXPECT_TRUE(looksGiven(control<QWidget>("EditT2")));
  clickAndReadVerdict("YesBitBtn");

  // Given premises: no row stands out, the list takes no focus.
  EXPECT_TRUE(Lines(*form)->selectedItems().isEmpty());
  EXPECT_EQ(Lines(*form)->focusPolicy(), Qt::NoFocus);
  clickAndReadVerdict("YesBitBtn");

  // The equations likewise; the solution grid is as wide as its two columns, not the window.
  EXPECT_TRUE(Lines(*form)->selectedItems().isEmpty());
  auto* solutions = control<QTableWidget>("TableT2");
  // The grid is under 200 pixels wide, yet its viewport still fits both columns.
  EXPECT_LT(solutions->width(), 200);
  EXPECT_GE(solutions->viewport()->width(), solutions->columnWidth(0) + solutions->columnWidth(1));
  // The solution grid is an answer field, so it must not look given.
  EXPECT_FALSE(looksGiven(solutions));
}

TEST_F(TestWindowTest, TheTestAndVerdictWindowsSpeakTheChosenLanguage) {
  const QString built = QCoreApplication::applicationDirPath() + "/../Qorvel.mld";
  ASSERT_TRUE(QFile::exists(built)) << "build the dictionary first (target truvex_dictionary)";
  // Any old copy is replaced with the fresh build.
  QFile::remove(ProgramFile("Qorvel.mld"));
  ASSERT_TRUE(QFile::copy(built, ProgramFile("Qorvel.mld")));
  // The destructor restores Ukrainian and removes the copied file, even when an ASSERT returns
  // from the test early.
  struct Ukrainian {
    TFonForm& main;
    ~Ukrainian() {
      main.switchLanguage(UiLanguage::Ukrainian);
      QFile::remove(ProgramFile("Qorvel.mld"));
    }
  } restore{*m_main};
  m_main->switchLanguage(UiLanguage::Russian);

  ControlTableBuilder builder(Settings(TimeMode::NoLimit));
  builder.Task(builder.Formula("AТB"), 2, 0);
  builder.Task(builder.Formula("AТB"), 3, 0);
  useFile(builder.Table());
  TTestForm* form = startTest();
  ASSERT_NE(form, nullptr);
  const auto texts = [this] {
    return QStringList{control<QPushButton>("NoD_NFBitBtn")->text(),
                       control<QPushButton>("ExitButton")->text(),
                       m_runner->testForm()->windowTitle()};
  };
  EXPECT_EQ(texts(), (QStringList{"Не существует", "Выход", "Контроль - Задание №1"}));
  auto verdict = std::make_shared<QStringList>();
  AnswerNextModal([verdict](QWidget* modal) {
    *verdict << modal->windowTitle() << modal->findChild<QPushButton*>("OKBitBtn")->text()
             << modal->findChild<QLabel*>("AnswerLabel")->text();
    modal->findChild<QPushButton*>("OKBitBtn")->click();
  });
  // The verdict callback is queued before the click opens the modal window.
  click("NoD_NFBitBtn");
  // Polls until the callback has collected all three texts.
  QTRY_COMPARE(verdict->size(), 3);
  EXPECT_EQ(*verdict, (QStringList{"Результаты выполнения задания", "Да", "Ответ неправильный !"}));

  // Switched back while the test runs, the window follows.
  m_main->switchLanguage(UiLanguage::Ukrainian);
  // The window follows the switch back. The title now names task 2, because task 1 has been
  // answered.
  EXPECT_EQ(texts(), (QStringList{"Не існує", "Вихід", "Контроль - Завдання №2"}));
  EXPECT_EQ(control<QLabel>("TipLabelT")->text(),
            "За даною формулою побудувати ДДНФ\n(Якщо ДДНФ не існує, натисніть кнопку 'Не існує')");
}

}  // namespace
}  // namespace truvex
