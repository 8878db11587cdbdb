/*
 * Drives the per-task settings window of a control-task table through the shared ControlWindowTest
 * fixture. Each test builds a table of marks with makeControlTable, opens the window on one cell
 * with openTask, edits its spin boxes and leaves it in one of several ways. It then checks the
 * stored TaskSettings, the mark signs and numbers, and the table's changed flag. Several tests
 * also open the global settings window, because while both are shown its radio buttons and apply
 * box and the task window's boxes enable and update each other. settle() runs after each close,
 * before the checks that the window is gone.
 */
#include "control_window_support.h"
#include "ui/control/DetalToolsUnit.h"

namespace truvex {
namespace {

using testing::ControlWindowTest;

using DetalToolsTest = ControlWindowTest;

// The numbers of the marks, row by row ("1 2 |3 |").
std::string Numbers(const TaskTable& table) {
  std::string text;
  for (int row = 0; row < table.DataRowCount(); ++row) {
    // Kinds run from 1 to kTaskKinds inclusive, so column 0 (the description) is never read. For
    // example rows {1,2,3} and {1,2}, numbered in order, give "1 2 3 |4 5 |".
    for (int kind = 1; kind <= kTaskKinds; ++kind)
      if (table.Mark(row, kind)) text += std::to_string(table.Mark(row, kind)->number) + " ";
    text += "|";
  }
  return text;
}

TEST_F(DetalToolsTest, OkMovesTheTaskNumberAndStoresItsValues) {
  // Each inner list names the kinds marked in one row, and the marks are numbered across rows, so
  // this table holds five tasks.
  makeControlTable({{1, 2, 3}, {1, 2}});
  ASSERT_EQ(Numbers(m_form->table()), "1 2 3 |4 5 |");
  // Clearing the flag here lets the later IsChanged check prove that Ok alone set it.
  m_form->table().SetChanged(false);
  QWidget* window = openTask(0, 2);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Настройки завдання");
  auto* number = in<TQZTSpinEdit>(window, "NumberTaskSpinEdit");
  // The box starts at the cell's own task number, and its maximum is the task count, 3 + 2 = 5.
  EXPECT_EQ(number->value(), 2);
  EXPECT_EQ(number->maximum(), 5);
  EXPECT_FALSE(in<QCheckBox>(window, "CorrectAnswerShowCheckBox")->isEnabled());
  // Moving task 2 to number 4 renumbers the others, so every mark's number stays unique within
  // 1..5.
  number->setValue(4);
  in<TQZTSpinEdit>(window, "TimeSpinEdit")->setValue(12);
  in<TQZTSpinEdit>(window, "BallsSpinEditD")->setValue(7);
  in<QPushButton>(window, "EnterButton")->click();
  settle();
  EXPECT_EQ(task(), nullptr);
  EXPECT_FALSE(action("DetalToolsMenu")->isChecked());
  // The former tasks 3 and 4 move up to 2 and 3.
  EXPECT_EQ(Numbers(m_form->table()), "1 4 2 |3 5 |");
  const TaskSettings stored = m_form->table().Settings(0, 2);
  // The number, time and points come straight from the three spin boxes as they were before Ok.
  EXPECT_EQ(stored, (TaskSettings{4, 12, 7, false}));
  // Ok turns the cell's mark into a confirmed one.
  EXPECT_EQ(m_form->table().Mark(0, 2)->sign, MarkSign::Confirmed);
  EXPECT_TRUE(m_form->table().IsChanged());
  // The tasks' times and points differ now: the stored choices follow them.
  EXPECT_EQ(m_form->table().Control().tipTime, TimeMode::OwnLimits);
  EXPECT_EQ(m_form->table().Control().balls, kOwnPoints);
}

TEST_F(DetalToolsTest, CancelEscapeAndTheCloseBoxKeepTheStoredValues) {
  makeControlTable({{1, 2}});
  // A copy taken before any edit; all three ways of leaving are compared against it.
  const TaskTable before = m_form->table();
  // Way 0 clicks Cancel, way 1 presses Escape inside a spin box, and way 2 closes the window
  // through the main window's child list.
  for (int way = 0; way < 3; ++way) {
    QWidget* window = openTask(0, 1);
    ASSERT_NE(window, nullptr) << way;
    // All three boxes are edited, so a leak of any single value would show up in Rows().
    in<TQZTSpinEdit>(window, "NumberTaskSpinEdit")->setValue(2);
    in<TQZTSpinEdit>(window, "TimeSpinEdit")->setValue(30);
    in<TQZTSpinEdit>(window, "BallsSpinEditD")->setValue(9);
    if (way == 0) in<QPushButton>(window, "CancelButton")->click();
    if (way == 1) QTest::keyClick(in<TQZTSpinEdit>(window, "TimeSpinEdit"), Qt::Key_Escape);
    if (way == 2) m_main->children().Find("DetalToolsForm")->close();
    settle();
    EXPECT_EQ(task(), nullptr) << way;
    EXPECT_FALSE(action("DetalToolsMenu")->isChecked()) << way;
    // Rows() carries every stored per-row value, so the number, time and points edits all had to
    // be dropped.
    EXPECT_EQ(m_form->table().Rows(), before.Rows()) << way;
    // The edits had moved the stored choices for a moment; they follow the tasks again.
    EXPECT_EQ(m_form->table().Control(), before.Control()) << way;
  }
}

TEST_F(DetalToolsTest, OneTaskTimeChangesTheGlobalTimeModeThroughTheApplyBox) {
  makeControlTable({{1, 2, 3}});
  QWidget* global = openGlobal();
  auto* apply = in<QCheckBox>(global, "ApplyCheckBox");
  // The apply box is usable only while a task window is open, as the check after Cancel also
  // shows.
  EXPECT_FALSE(apply->isEnabled());
  QWidget* window = openTask(0, 3);
  EXPECT_TRUE(apply->isEnabled());
  // With the apply box on, the global window follows the task window's unsaved values as they
  // change.
  apply->click();
  auto* time = in<TQZTSpinEdit>(window, "TimeSpinEdit");
  time->setValue(8);
  EXPECT_TRUE(in<QRadioButton>(global, "Item1RButton")->isChecked());
  EXPECT_FALSE(in<TQZTSpinEdit>(global, "AnyTaskTimeSpinEdit")->isEnabled());
  // The other two tasks keep time 5, so the total is 8 + 5 + 5 = 18, and the differing time
  // selects Item1.
  EXPECT_EQ(in<TQZTSpinEdit>(global, "TimeAllTestSpinEdit")->value(), 18);
  time->setValue(5);
  // At 5 all three times match again, so the common-time radio Item0 returns, showing 5.
  EXPECT_TRUE(in<QRadioButton>(global, "Item0RButton")->isChecked());
  EXPECT_EQ(in<TQZTSpinEdit>(global, "AnyTaskTimeSpinEdit")->value(), 5);
  time->setValue(6);
  EXPECT_TRUE(in<QRadioButton>(global, "Item1RButton")->isChecked());

  // Without the apply box the stored values count: the radio follows them again.
  apply->click();
  EXPECT_TRUE(in<QRadioButton>(global, "Item0RButton")->isChecked());
  in<QPushButton>(window, "CancelButton")->click();
  settle();
  EXPECT_FALSE(apply->isEnabled());
  // Cancel drops the last edit of 6; the stored time is the original 5.
  EXPECT_EQ(m_form->table().Settings(0, 3).timeOfTask, 5);
}

TEST_F(DetalToolsTest, TheGlobalChoicesEnableItsBoxes) {
  makeControlTable({{1, 2}});
  QWidget* window = openTask(0, 1);
  auto* time = in<TQZTSpinEdit>(window, "TimeSpinEdit");
  auto* points = in<TQZTSpinEdit>(window, "BallsSpinEditD");
  EXPECT_TRUE(time->isEnabled());
  EXPECT_TRUE(points->isEnabled());
  // The task window reacts to the global choices while both windows are open: Item00 locks the
  // time box, MarksRadioButton locks the points box, and Item1 with BallsRadioButton frees both
  // again.
  QWidget* global = openGlobal();
  in<QRadioButton>(global, "Item00RButton")->click();
  EXPECT_FALSE(time->isEnabled());
  in<QRadioButton>(global, "MarksRadioButton")->click();
  EXPECT_FALSE(points->isEnabled());
  in<QRadioButton>(global, "Item1RButton")->click();
  in<QRadioButton>(global, "BallsRadioButton")->click();
  EXPECT_TRUE(time->isEnabled());
  EXPECT_TRUE(points->isEnabled());
}

TEST_F(DetalToolsTest, TheWindowFollowsTheTableItIsOpenOn) {
  makeControlTable({{1, 2}, {1}});
  QWidget* window = openTask(0, 2);
  auto* number = in<TQZTSpinEdit>(window, "NumberTaskSpinEdit");
  // Rows {1,2} and {1} hold three tasks, so the number box allows up to 3.
  EXPECT_EQ(number->maximum(), 3);
  // Space on an empty task cell adds a mark, and the open window's maximum tracks the new count at
  // once.
  pressSpaceOn(0, 3);  // a fourth task
  EXPECT_EQ(m_form->table().CountMarks(), 4);
  EXPECT_EQ(number->maximum(), 4);
  ASSERT_NE(task(), nullptr);
  pressSpaceOn(0, 3);  // removed again
  EXPECT_EQ(number->maximum(), 3);
  // The task shown is removed: the window goes, storing nothing.
  pressSpaceOn(0, 2);
  settle();
  EXPECT_EQ(task(), nullptr);
  EXPECT_FALSE(action("DetalToolsMenu")->isChecked());

  // An ordinary file has no settings windows: switching closes both.
  openTask(0, 1);
  openGlobal();
  ASSERT_NE(task(), nullptr);
  // Switching back to an ordinary file asks a question first; Yes lets the switch go ahead.
  answerNext(QMessageBox::Yes);
  m_form->findChild<QRadioButton*>("TipItem0")->click();
  settle();
  EXPECT_EQ(m_form->table().Kind(), FileKind::Ordinary);
  EXPECT_EQ(task(), nullptr);
  EXPECT_EQ(global(), nullptr);
  // An ordinary file offers no global settings, so their menu item is disabled.
  EXPECT_FALSE(action("GlobalToolsMenu")->isEnabled());
}

TEST_F(DetalToolsTest, ANewTaskShowsTheGlobalDefaultsUntilConfirmed) {
  makeControlTable({{1}});
  QWidget* global = openGlobal();
  // These defaults are set before the mark exists, so the new mark can only get its values from
  // them.
  in<TQZTSpinEdit>(global, "AnyTaskTimeSpinEdit")->setValue(7);
  in<TQZTSpinEdit>(global, "BallsSpinEditG")->setValue(4);
  pressSpaceOn(0, 2);
  // Space adds the mark as Added, not yet Confirmed.
  ASSERT_EQ(m_form->table().Mark(0, 2)->sign, MarkSign::Added);
  QWidget* window = openTask(0, 2);
  // An Added mark shows the global default time 7 and points 4 rather than any stored values.
  EXPECT_EQ(in<TQZTSpinEdit>(window, "TimeSpinEdit")->value(), 7);
  EXPECT_EQ(in<TQZTSpinEdit>(window, "BallsSpinEditD")->value(), 4);
  // The task number box takes no more than the number of tasks, cut on Ok.
  auto* number = in<TQZTSpinEdit>(window, "NumberTaskSpinEdit");
  EXPECT_EQ(number->maximum(), 2);
  in<QPushButton>(window, "EnterButton")->click();
  settle();
  EXPECT_EQ(m_form->table().Mark(0, 2)->sign, MarkSign::Confirmed);
  // Ok stores the shown defaults and confirms the mark.
  EXPECT_EQ(m_form->table().Settings(0, 2).timeOfTask, 7);
}

TEST_F(DetalToolsTest, TheDoubleClickChoiceOpensTheTaskSettingsOfTheCell) {
  makeControlTable({{1, 2}, {1}});
  // Item3 is the double-click choice that a control file starts with.
  ASSERT_TRUE(m_form->findChild<QRadioButton*>("Item3")->isChecked());
  selectCell(0, 0);
  m_form->doubleClickCell(1, 1);
  ASSERT_NE(task(), nullptr);
  EXPECT_TRUE(action("DetalToolsMenu")->isChecked());
  // Row 0 holds tasks 1 and 2, so the first mark of row 1 is task 3.
  EXPECT_EQ(in<TQZTSpinEdit>(task(), "NumberTaskSpinEdit")->value(), 3);
  // Open already: it shows the other task, storing nothing of the first.
  in<TQZTSpinEdit>(task(), "TimeSpinEdit")->setValue(40);
  m_form->doubleClickCell(0, 2);
  ASSERT_NE(task(), nullptr);
  EXPECT_EQ(in<TQZTSpinEdit>(task(), "NumberTaskSpinEdit")->value(), 2);
  // Task 2 shows its own stored time 5. The 40 typed for task 3 is dropped, and the next line
  // confirms that.
  EXPECT_EQ(in<TQZTSpinEdit>(task(), "TimeSpinEdit")->value(), 5);
  EXPECT_EQ(m_form->table().Settings(1, 1).timeOfTask, 5);
  // The description of a row holds no task.
  m_form->doubleClickCell(1, 0);
  EXPECT_EQ(in<TQZTSpinEdit>(task(), "NumberTaskSpinEdit")->value(), 2);
}

}  // namespace
}  // namespace truvex
