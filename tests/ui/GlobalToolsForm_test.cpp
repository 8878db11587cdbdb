/*
 * Exercises the global control-settings window through the ControlWindowTest fixture. Each test
 * builds a control table, opens the window with openGlobal and changes its widgets, looked up with
 * in<>. Modal questions are answered ahead of time with answerNext, and deferred window closes are
 * flushed with settle. The checks then read the table's stored settings, marks and changed flag,
 * and the state of the main window's actions. Order matters: a question's answer must be queued
 * before the click that asks it, and the changed flag is cleared before a commit so that only the
 * commit's own effect is seen.
 */
#include <QFile>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include "control_window_support.h"
#include "tasks/protection.h"
#include "ui/common/program_folder.h"
#include "ui/shell/language.h"
#include "ui/control/GlobalToolsUnit.h"

namespace truvex {
namespace {

using testing::AnswerNextModal;
using testing::ControlWindowTest;

using GlobalToolsTest = ControlWindowTest;

// The menu item is enabled only once a control table exists. The window must then open with the
// defaults of a new table.
TEST_F(GlobalToolsTest, OpensOnlyForControlFilesWithTheDefaultsOfANewTable) {
  EXPECT_FALSE(action("GlobalToolsMenu")->isEnabled());
  makeControlTable({{1}});
  EXPECT_TRUE(action("GlobalToolsMenu")->isEnabled());
  QWidget* window = openGlobal();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Загальні настройки контролю");
  EXPECT_TRUE(in<QRadioButton>(window, "Item0RButton")->isChecked());
  EXPECT_EQ(in<TQZTSpinEdit>(window, "AnyTaskTimeSpinEdit")->value(), 5);
  EXPECT_TRUE(in<TQZTSpinEdit>(window, "AnyTaskTimeSpinEdit")->isEnabled());
  EXPECT_FALSE(in<TQZTSpinEdit>(window, "TimeAllTestSpinEdit")->isEnabled());
  EXPECT_TRUE(in<QCheckBox>(window, "TimeShowCheck")->isChecked());
  EXPECT_TRUE(in<QRadioButton>(window, "BallsRadioButton")->isChecked());
  EXPECT_TRUE(in<QRadioButton>(window, "Radio0Button")->isChecked());
  EXPECT_EQ(in<TQZTSpinEdit>(window, "BallsSpinEditG")->value(), 3);
  EXPECT_TRUE(in<QCheckBox>(window, "BallsToMarksCheckBox")->isChecked());
  EXPECT_EQ(in<TQZTSpinEdit>(window, "FiveSpinEdit")->value(), 80);
  EXPECT_EQ(in<TQZTSpinEdit>(window, "FourSpinEdit")->value(), 60);
  EXPECT_EQ(in<TQZTSpinEdit>(window, "ThreeSpinEdit")->value(), 40);
  // Five1SpinEdit belongs to the four-point settings and starts disabled in the points mode.
  EXPECT_FALSE(in<TQZTSpinEdit>(window, "Five1SpinEdit")->isEnabled());
  EXPECT_TRUE(in<QRadioButton>(window, "OrderItem0")->isChecked());
  EXPECT_TRUE(in<QCheckBox>(window, "CorrectnessShowCheckBox")->isChecked());
  EXPECT_TRUE(in<QRadioButton>(window, "ErrorItem1")->isChecked());
  EXPECT_FALSE(in<QWidget>(window, "ErrorRadioGroup")->isEnabled());
  EXPECT_FALSE(in<QCheckBox>(window, "ProcessSaveCheckBox")->isChecked());
  EXPECT_TRUE(in<QLineEdit>(window, "PasswordEdit")->text().isEmpty());
  EXPECT_FALSE(in<QCheckBox>(window, "ApplyCheckBox")->isEnabled());
  EXPECT_EQ(in<QLabel>(window, "BallsAllTestLabel")->text(), "Загальна кількість балів - 3");
  const QStringList pages = {"Час", "Система оцінювання", "Порядок виконання завдань",
                             "Обробка відповідей", "Пароль"};
  auto* tabs = in<QTabWidget>(window, "PageControl");
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), pages[i]);

  // Nothing changed: closing it does not ask for saving; the file stays unchanged.
  m_form->table().SetChanged(false);
  m_form->refresh();
  in<QPushButton>(window, "EnterButton")->click();
  settle();
  EXPECT_EQ(global(), nullptr);
  EXPECT_FALSE(action("GlobalToolsMenu")->isChecked());
  EXPECT_FALSE(m_form->table().IsChanged());
}

TEST_F(GlobalToolsTest, ANewMarkTakesTheOpenWindowsTimeInEachMode) {
  struct Case {
    const char* radio;
    int minutes;   // typed into the same-limit box
    int expected;  // the new task's time
  };
  // Each row names a time-mode radio, the minutes typed into the shared box and the time the newly
  // marked task must get. In the first mode the 7 typed minutes carry over; with no limit the time
  // is 0; in the other two modes it stays at the default of 5.
  const Case cases[] = {{"Item0RButton", 7, 7},
                        {"Item2RButton", 7, 0},
                        {"Item1RButton", 7, 5},
                        {"Item00RButton", 7, 5}};
  for (const Case& c : cases) {
    makeControlTable({{1}});
    QWidget* window = openGlobal();
    // Only "no limit" over a task of 5 minutes asks first.
    if (QString::fromLatin1(c.radio) == "Item2RButton") answerNext(QMessageBox::Yes);
    in<QRadioButton>(window, c.radio)->click();
    in<TQZTSpinEdit>(window, "AnyTaskTimeSpinEdit")->setValue(c.minutes);
    // The ASSERT below requires that this produces a mark at row 0, column 2.
    pressSpaceOn(0, 2);
    ASSERT_TRUE(m_form->table().Mark(0, 2)) << c.radio;
    EXPECT_EQ(m_form->table().Settings(0, 2).timeOfTask, c.expected) << c.radio;
    // Unchecking the item closes the window. The flag is cleared so newFile starts a fresh table
    // for the next case without asking to save.
    action("GlobalToolsMenu")->setChecked(false);
    settle();
    m_form->table().SetChanged(false);
    m_commands->newFile();
    QApplication::processEvents();
  }
}

TEST_F(GlobalToolsTest, ThresholdsCascadeToStayDecreasing) {
  makeControlTable({{1, 2, 3}, {1, 2}});
  QWidget* window = openGlobal();
  auto* five = in<TQZTSpinEdit>(window, "FiveSpinEdit");
  auto* four = in<TQZTSpinEdit>(window, "FourSpinEdit");
  auto* three = in<TQZTSpinEdit>(window, "ThreeSpinEdit");
  // Lowering Five to 50 pushes Four from 60 down to 49, one below Five, and leaves Three at 40.
  five->setValue(50);  // Four was 60
  EXPECT_EQ(four->value(), 49);
  EXPECT_EQ(three->value(), 40);
  five->setValue(70);
  four->setValue(60);
  // Raising Three above Four pushes Four up to 71, which in turn pushes Five up to 72, keeping the
  // order strictly decreasing.
  three->setValue(70);  // Four 60, Five 70: Four becomes 71, then Five 72
  EXPECT_EQ(four->value(), 71);
  EXPECT_EQ(five->value(), 72);

  // Four-point counts: Five1 cannot pass the number of tasks (5), so Four1 gives way.
  in<QRadioButton>(window, "MarksRadioButton")->click();
  in<QRadioButton>(window, "SomeFive1RadioButton")->click();
  auto* five1 = in<TQZTSpinEdit>(window, "Five1SpinEdit");
  auto* four1 = in<TQZTSpinEdit>(window, "Four1SpinEdit");
  auto* three1 = in<TQZTSpinEdit>(window, "Three1SpinEdit");
  EXPECT_TRUE(five1->isEnabled());
  // The table holds 3 + 2 = 5 tasks, which becomes both the maximum and the value of Five1.
  EXPECT_EQ(five1->maximum(), 5);
  EXPECT_EQ(five1->value(), 5);
  // Four1 asked for 5 would equal Five1, so it settles at 4 while Five1 stays at 5.
  four1->setValue(5);
  EXPECT_EQ(five1->value(), 5);
  EXPECT_EQ(four1->value(), 4);
  three1->setValue(4);
  EXPECT_EQ(four1->value(), 4);  // Four1 5 would reach Five1: it stays below
  EXPECT_LT(three1->value(), four1->value());
}

TEST_F(GlobalToolsTest, AreYouSureAnswersPushOrPutTheRadioBack) {
  makeControlTable({{1}, {1}});
  // Later checks read the third argument as the task's time (5 and 10) and the fourth as its
  // points (2 + 4 = 6).
  setTask(0, 1, 5, 2);
  setTask(1, 1, 10, 4);
  QWidget* window = openGlobal();
  auto* same = in<QRadioButton>(window, "Item0RButton");
  auto* own = in<QRadioButton>(window, "Item1RButton");
  auto* none = in<QRadioButton>(window, "Item2RButton");
  own->click();
  QString question;
  // The question text is captured so the test can check what was asked.
  answerNext(QMessageBox::No, &question);
  same->click();
  EXPECT_EQ(question, "Ви впевнені?");
  // Answering No leaves the previous radio checked and the task times untouched.
  EXPECT_TRUE(own->isChecked());
  EXPECT_EQ(m_form->table().Settings(1, 1).timeOfTask, 10);

  // Cancel behaves like No: the radio goes back and task (0, 1) keeps 5 minutes.
  answerNext(QMessageBox::Cancel);
  none->click();
  EXPECT_TRUE(own->isChecked());
  EXPECT_EQ(m_form->table().Settings(0, 1).timeOfTask, 5);

  // Yes switches to the same-time mode and copies the box value, 5, to every task, so task (1, 1)
  // drops from 10.
  answerNext(QMessageBox::Yes);
  same->click();
  EXPECT_TRUE(same->isChecked());
  EXPECT_EQ(m_form->table().Settings(0, 1).timeOfTask, 5);  // the box still says 5
  EXPECT_EQ(m_form->table().Settings(1, 1).timeOfTask, 5);
  in<TQZTSpinEdit>(window, "AnyTaskTimeSpinEdit")->setValue(9);  // pushed at once
  EXPECT_EQ(m_form->table().Settings(1, 1).timeOfTask, 9);
  // Yes to no limit sets each time to 0, and the total-time box shows 0 or nothing.
  answerNext(QMessageBox::Yes);
  none->click();
  EXPECT_EQ(m_form->table().Settings(0, 1).timeOfTask, 0);
  EXPECT_TRUE(in<TQZTSpinEdit>(window, "TimeAllTestSpinEdit")->value() == 0 ||
              in<TQZTSpinEdit>(window, "TimeAllTestSpinEdit")->isEmpty());

  // Points 2 and 4: "all the same" asks; No selects own points.
  auto* samePoints = in<QRadioButton>(window, "Radio0Button");
  auto* ownPoints = in<QRadioButton>(window, "Radio1Button");
  // Own points disables the shared points box, and the total becomes the sum of the tasks' own
  // points, 2 + 4 = 6.
  ownPoints->click();
  EXPECT_FALSE(in<TQZTSpinEdit>(window, "BallsSpinEditG")->isEnabled());
  EXPECT_EQ(in<QLabel>(window, "BallsAllTestLabel")->text(), "Загальна кількість балів - 6");
  answerNext(QMessageBox::No);
  samePoints->click();
  EXPECT_TRUE(ownPoints->isChecked());
  // Yes gives every task the shared value 3, so across the two tasks the total stays at 6.
  answerNext(QMessageBox::Yes);
  samePoints->click();
  EXPECT_EQ(m_form->table().Settings(1, 1).numberOfBalls, 3);
  EXPECT_EQ(in<QLabel>(window, "BallsAllTestLabel")->text(), "Загальна кількість балів - 6");
}

TEST_F(GlobalToolsTest, CommitStoresEverythingOnOkAndOnTheCloseBox) {
  makeControlTable({{1, 2, 3}, {1, 2}});
  // The same edits are committed twice, first with Ok and then with the close box. The second pass
  // writes the same values, so the table stays unchanged and Save stays disabled.
  for (bool byCloseBox : {false, true}) {
    QWidget* window = openGlobal();
    in<QRadioButton>(window, "MarksRadioButton")->click();
    EXPECT_FALSE(in<QCheckBox>(window, "BallsToMarksCheckBox")->isEnabled());
    in<QRadioButton>(window, "AllFive1RadioButton")->click();
    in<TQZTSpinEdit>(window, "Four1SpinEdit")->setValue(2);
    in<QRadioButton>(window, "OrderItem2")->click();
    in<QCheckBox>(window, "CorrectnessShowCheckBox")->setChecked(false);
    in<QCheckBox>(window, "ProcessSaveCheckBox")->setChecked(true);
    // Clearing the flag right before each commit isolates whether that commit itself changed
    // anything.
    m_form->table().SetChanged(false);
    m_form->refresh();
    if (byCloseBox)
      m_main->children().Find("GlobalToolsForm")->close();
    else
      in<QPushButton>(window, "EnterButton")->click();
    settle();
    EXPECT_EQ(global(), nullptr);
    const ControlSettings& stored = m_form->table().Control();
    EXPECT_EQ(stored.tip, kFourPointSystem);
    EXPECT_EQ(stored.five, kAllTasks);
    EXPECT_EQ(stored.four, 2);
    // Three was never set, yet it is stored as 1 so that it stays below Four1's value of 2.
    EXPECT_EQ(stored.three, 1);  // kept below Four1
    EXPECT_EQ(stored.order, kChosenOrder);
    EXPECT_FALSE(stored.correctnessShow);
    EXPECT_TRUE(stored.processSave);
    EXPECT_EQ(m_form->table().IsChanged(), !byCloseBox) << "the second commit changed nothing";
    EXPECT_EQ(action("FileSave")->isEnabled(), !byCloseBox);
    EXPECT_FALSE(action("GlobalToolsMenu")->isChecked());
  }
}

TEST_F(GlobalToolsTest, FourPointSystemWithoutTasksOpensAtItsMinimum) {
  // The settings are forced to the four-point system with all tasks on a table that has no tasks,
  // so Five1 has nothing to count.
  m_form->findChild<QRadioButton*>("TipItem1")->click();
  m_form->table().Control().tip = kFourPointSystem;
  m_form->table().Control().five = kAllTasks;
  QWidget* window = openGlobal();
  ASSERT_NE(window, nullptr);
  auto* five1 = in<TQZTSpinEdit>(window, "Five1SpinEdit");
  // With zero tasks, Five1 must show 1, its minimum, as both value and text.
  EXPECT_EQ(five1->value(), 1);
  EXPECT_EQ(five1->text(), "1");
  EXPECT_GE(five1->value(), five1->minimum());
}

TEST_F(GlobalToolsTest, UnavailableDuringATest) {
  makeControlTable({{1}});
  EXPECT_TRUE(action("GlobalToolsMenu")->isEnabled());
  m_main->registerWindow("TestForm", [](TFonForm&) { return new QWidget; });
  // An open TestForm must disable the global settings item and its button.
  m_main->openWindow("TestForm");
  // The cell is selected and the form refreshed so that the enabled states are worked out again
  // with the test window open.
  selectCell(0, 1);
  m_form->refresh();
  EXPECT_FALSE(action("GlobalToolsMenu")->isEnabled());
  EXPECT_FALSE(m_form->findChild<QToolButton*>("GlobalButton")->isEnabled());
  m_main->children().Find("TestForm")->close();
  settle();
  m_form->refresh();
  EXPECT_TRUE(action("GlobalToolsMenu")->isEnabled());
}

TEST_F(GlobalToolsTest, APasswordTypedInTheWindowSealsTheSavedFile) {
  makeControlTable({{1, 2}});
  QWidget* window = openGlobal();
  auto* password = in<QLineEdit>(window, "PasswordEdit");
  auto* mask = in<QCheckBox>(window, "PasswordCheckBox");
  // In Qt button text "&&" shows a single ampersand, so the label displays the same character used
  // for masking.
  EXPECT_EQ(mask->text(), "Для набору використовувати символ  &&");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  // The style's password character must be '&'. Clicking the checkbox twice switches to plain echo
  // and then back to masked.
  EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '&');
  mask->click();
  EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
  mask->click();
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  password->insert(QStringLiteral("Тест7"));
  in<QPushButton>(window, "EnterButton")->click();
  settle();
  // After the commit, the typed password is held in the table in the byte form given here.
  EXPECT_EQ(m_form->table().Control().password,
            "\xD2\xE5\xF1\xF2"
            "7");

  const QString path = ProgramFile(QStringLiteral("sealed_by_window.tvt"));
  // The fixture's m_nextChoice is set to the path before saveAs, and the file written there is
  // then read back.
  m_nextChoice = path;
  ASSERT_TRUE(m_commands->saveAs());
  QFile sealed(path);
  ASSERT_TRUE(sealed.open(QIODevice::ReadOnly));
  const QByteArray bytes = sealed.readAll();
  sealed.close();
  EXPECT_TRUE(IsSealedFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
  // Neither the "%GT" marker nor the password bytes may appear in the saved bytes.
  EXPECT_FALSE(bytes.contains("%GT"));
  EXPECT_FALSE(bytes.contains("\xD2\xE5\xF1\xF2"));  // the password is not in the file
  m_commands->newFile();

  // Opening the sealed file brings up a modal that asks for the password. The answer is queued
  // before open so the modal gets the password and Ok.
  AnswerNextModal([](QWidget* modal) {
    modal->findChild<QLineEdit*>("PasswordEdit")->setText(QStringLiteral("Тест7"));
    modal->findChild<QPushButton*>("OkButton")->click();
  });
  ASSERT_TRUE(m_commands->open(path));
  // A successful open restores both marks and the stored password.
  EXPECT_EQ(m_form->table().CountMarks(), 2);
  EXPECT_EQ(m_form->table().Control().password,
            "\xD2\xE5\xF1\xF2"
            "7");
  // The window shows it again, masked.
  window = openGlobal();
  EXPECT_EQ(in<QLineEdit>(window, "PasswordEdit")->text(), "Тест7");
  QFile::remove(path);
}

TEST_F(GlobalToolsTest, TheLanguageChangeKeepsThePointsSum) {
  const QString built = QCoreApplication::applicationDirPath() + "/../Qorvel.mld";
  // The test needs a built dictionary next to the application directory and copies it into the
  // program folder, removing any earlier copy first.
  ASSERT_TRUE(QFile::exists(built)) << "build the dictionary first (target truvex_dictionary)";
  QFile::remove(ProgramFile("Qorvel.mld"));
  ASSERT_TRUE(QFile::copy(built, ProgramFile("Qorvel.mld")));
  makeControlTable({{1, 2}});
  QWidget* window = openGlobal();
  QWidget* taskWindow = openTask(0, 1);
  // Switching the language retitles the already open global and task windows and recomputes the
  // points total, which stays at 6.
  m_main->switchLanguage(UiLanguage::Russian);
  EXPECT_EQ(window->windowTitle(), "Общие настройки контроля");
  EXPECT_EQ(in<QLabel>(window, "BallsAllTestLabel")->text(), "Общее количество баллов - 6");
  EXPECT_EQ(in<QRadioButton>(window, "Item2RButton")->text(),
            "Произвольное время выполнения заданий");
  EXPECT_EQ(taskWindow->windowTitle(), "Настройки задания");
  EXPECT_EQ(in<QPushButton>(taskWindow, "CancelButton")->text(), "Отмена");
  m_main->switchLanguage(UiLanguage::Ukrainian);
  EXPECT_EQ(in<QLabel>(window, "BallsAllTestLabel")->text(), "Загальна кількість балів - 6");
  // The copied dictionary is removed so later tests run without it.
  QFile::remove(ProgramFile("Qorvel.mld"));
}

}  // namespace
}  // namespace truvex
