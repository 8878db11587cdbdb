/*
 * Drives the data view window from the task table: each test double-clicks a task table cell,
 * takes the view window it opens and checks which labels, editors, list and truth table grid it
 * shows and what they hold. SetUp fills the task table with five rows, one per data shape, so the
 * row number in a test picks the shape: 0 a formula, 1 a truth table, 2 two formulas, 3 three
 * formulas, 4 equations. The view window is looked up by object name each time, and the first test
 * relies on the same window being reused across rows.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include "tasks/data_kind.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/truth_table_grid.h"
#include "ui/shell/FonUnit.h"
#include "ui/shell/window_catalog.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/ViewUnit.h"

namespace truvex {
namespace {

class ViewFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_main = std::make_unique<TFonForm>();
    m_main->resize(1100, 760);
    m_main->show();
    RegisterKnownWindows(*m_main);
    m_tasks = m_main->findChild<TFileForm*>("FileForm");
    ASSERT_NE(m_tasks, nullptr);
    TaskTable& table = m_tasks->table();
    // Appends one row, then sets a task mark for each kind given on the row index that AppendRow
    // returned.
    const auto add = [&table](DataFamily family, std::vector<std::string> lines,
                              std::initializer_list<int> kinds) {
      const int row = table.AppendRow(DescribeData(family, lines));
      for (int kind : kinds) table.SetTaskMark(row, kind);
    };
    add(DataFamily::Formula,
        {"A\xD2"
         "B"},
        {1, 10});
    add(DataFamily::TruthTable, {"X|Y|F|", "0110"}, {4});
    add(DataFamily::Formulas, {"A", "B"}, {6, 7});
    add(DataFamily::Formulas, {"A", "B", "C"}, {7});
    add(DataFamily::Equations, {"A=B", "B=1"}, {8});
    m_tasks->refresh();
    m_tasks->findChild<QRadioButton*>("Item2")->setChecked(true);
  }
  void TearDown() override {
    // Clears the changed flags of both the table and the window list before the main window is
    // destroyed.
    m_tasks->table().SetChanged(false);
    m_main->children().SetChanged(false);
    m_main.reset();
  }
  // Returns null if no window named ViewForm exists after the double-click.
  TViewForm* view(int row, int column) {
    m_tasks->doubleClickCell(row, column);
    return m_main->findChild<TViewForm*>("ViewForm");
  }
  template <class T>
  T* find(TViewForm* form, const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  // isVisibleTo is judged relative to the form, so the answer does not depend on the form itself
  // being on screen; the named widget must exist.
  bool shown(TViewForm* form, const char* name) {
    return find<QWidget>(form, name)->isVisibleTo(form);
  }

  std::unique_ptr<TFonForm> m_main;
  TFileForm* m_tasks = nullptr;
};

TEST_F(ViewFormTest, EachRowTypeShowsItsTasksAndData) {
  TViewForm* form = view(0, 0);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Детальний перегляд даних"));
  EXPECT_EQ(find<QLabel>(form, "TipLabel")->text(), QStringLiteral("Побудовати"));
  EXPECT_EQ(find<QLabel>(form, "Tip1Label")->text(),
            QStringLiteral("1) таблицю істинності за формулою"));
  EXPECT_EQ(find<QLabel>(form, "Tip2Label")->text(), QStringLiteral("2) мінімальні ДНФ"));
  EXPECT_FALSE(shown(form, "Tip3Label"));
  EXPECT_EQ(find<QLineEdit>(form, "Edit1")->text(), QStringLiteral("A∧B"));
  EXPECT_FALSE(shown(form, "Table"));

  // The same window is reused, and what the formula row showed is gone.
  EXPECT_EQ(view(1, 0), form);
  EXPECT_FALSE(shown(form, "Edit1"));
  EXPECT_FALSE(shown(form, "Tip2Label"));
  EXPECT_EQ(find<QLabel>(form, "Tip1Label")->text(),
            QStringLiteral("- ДКНФ за таблицею істинності"));
  ASSERT_TRUE(shown(form, "Table"));
  EXPECT_EQ(find<TruthTableGrid>(form, "Table")->sheet().Values(), "0110");
  // The four values of the sheet give four grid rows for the two variables X and Y.
  EXPECT_EQ(find<TruthTableGrid>(form, "Table")->model()->rowCount(), 4);

  view(2, 0);
  EXPECT_EQ(find<QLabel>(form, "Dani2Label")->text(), QStringLiteral("1-а формула (посилка)"));
  EXPECT_EQ(find<QLabel>(form, "Formula2Label")->text(), QStringLiteral("2-а формула (висновок)"));
  EXPECT_EQ(find<QLineEdit>(form, "Edit2")->text(), QStringLiteral("B"));

  // Column 7 matches the only task mark of the three-formula row: the first two formulas go to the
  // list and the last to Edit2.
  view(3, 7);
  EXPECT_EQ(find<QLabel>(form, "Dani2Label")->text(), QStringLiteral("Посилки"));
  ASSERT_TRUE(shown(form, "List"));
  EXPECT_EQ(find<LineList>(form, "List")->lines(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(find<QLineEdit>(form, "Edit2")->text(), QStringLiteral("C"));

  view(4, 0);
  EXPECT_EQ(find<QLabel>(form, "TipLabel")->text(),
            QStringLiteral("Розв'язати систему булевих рівнянь"));
  EXPECT_EQ(find<LineList>(form, "List")->lines(), (std::vector<std::string>{"A=B", "B=1"}));
  EXPECT_FALSE(shown(form, "Edit2"));
  EXPECT_FALSE(shown(form, "Formula2Label"));
}

TEST_F(ViewFormTest, TheWindowIsAsTallAsWhatItShows) {
  TViewForm* form = view(0, 10);
  ASSERT_NE(form, nullptr);
  // The short wait lets the window finish resizing to its contents before its height is read.
  QTest::qWait(10);
  const QWidget* edit = find<QWidget>(form, "Edit1");
  // geometry().bottom() is the last pixel row, so adding 1 gives the distance from the top and 10
  // is the margin below; an editor ending at pixel 99 means a height of 110.
  EXPECT_EQ(form->height(), edit->geometry().bottom() + 1 + 10);
  view(4, 8);
  QTest::qWait(10);
  const QWidget* list = find<QWidget>(form, "List");
  EXPECT_EQ(form->height(), list->geometry().bottom() + 1 + 10);
}

}  // namespace
}  // namespace truvex
