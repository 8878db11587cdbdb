// The Post classes window driven by object name: the class table of systems of functions,
// the completeness verdict, unselected classes, errors, edits, row commands and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/workbench/PostUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::WaitUntil;
using testing::WorkbenchFixture;

// Formula bytes: С negation, Т conjunction, У disjunction, Ч Peirce arrow, Ш exclusive or.
const std::string kNot = "\xD1";
const std::string kAnd = "\xD2";
const std::string kOr = "\xD3";
const std::string kPeirce = "\xD7";
const std::string kXor = "\xD8";
// The cell text row() writes wherever a case gives "-". The Peirce arrow case is judged complete
// with it in all five columns, so it marks a class the function lies outside.
const QString kOut = QStringLiteral("\u2014");

class PostFormTest : public ::testing::Test {
 protected:
  // Removes the saved history before the window opens, so each test starts with no entries. The
  // error test relies on that history staying empty after runs that fail.
  void SetUp() override {
    QFile::remove(ProgramFile(QString::fromLatin1(TPostForm::kHistoryFile)));
    m_bench.action("SystemaF")->trigger();
    QTest::qWait(5);
    // A fatal failure in SetUp skips the test body when the menu action opens no window.
    ASSERT_NE(window(), nullptr);
  }
  // Looked up afresh on every call, so it gives null once the window has closed, which the Cancel
  // test checks.
  TPostForm* window() { return m_bench.child<TPostForm>("PostForm"); }
  template <class T>
  T* find(const char* name) {
    T* found = window()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  LineList* list() { return find<LineList>("FTable"); }
  QTableWidget* classes() { return find<QTableWidget>("PostTable"); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QLabel* verdict() { return find<QLabel>("Label1"); }
  // Waits on IsBusy because a click on Ok returns while the check still runs. The ASSERT leaves
  // only this helper, not the calling test.
  void pressOk() {
    QTest::mouseClick(ok(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }));
  }
  // The five cells of a row joined by spaces ("" for an empty cell).
  QString classRow(int row) {
    QStringList cells;
    for (int column = 0; column < 5; ++column) {
      const QTableWidgetItem* cell = classes()->item(row, column);
      cells << (cell ? cell->text() : QString());
    }
    return cells.join(QLatin1Char(' '));
  }
  // Builds the expected text the same way: "-" becomes kOut and any other argument is kept. So
  // row("+", "-", "-", "-", "") is "+", three kOut and an empty last cell, joined by spaces.
  QString row(const char* t0, const char* t1, const char* s, const char* m, const char* l) {
    QStringList cells;
    for (const char* cell : {t0, t1, s, m, l})
      cells << (QByteArrayView(cell) == "-" ? kOut : QString::fromLatin1(cell));
    return cells.join(QLatin1Char(' '));
  }

  WorkbenchFixture m_bench;
};

TEST_F(PostFormTest, ClassesOfEachFunctionAndTheVerdict) {
  struct Case {
    std::vector<std::string> functions;
    std::vector<QString> rows;
    bool complete;
  };
  // Constant 0 and A with kAnd of its own negation get the same row, so the classes follow the
  // function's values, not its text.
  const Case cases[] = {
      {{"A" + kPeirce + "B"}, {row("-", "-", "-", "-", "-")}, true},
      {{"A" + kAnd + "B", "A" + kOr + "B"},
       {row("+", "+", "-", "+", "-"), row("+", "+", "-", "+", "-")},
       false},
      {{"A" + kXor + "B"}, {row("+", "-", "-", "-", "+")}, false},
      {{"0"}, {row("+", "-", "-", "+", "+")}, false},
      {{"A" + kAnd + kNot + "A"}, {row("+", "-", "-", "+", "+")}, false},
      {{kNot + "A"}, {row("-", "-", "+", "-", "+")}, false},
      // Negation with conjunction is complete; an empty row between them is left alone.
      {{kNot + "A", "", "A" + kAnd + "B"},
       {row("-", "-", "+", "-", "+"), "    ", row("+", "+", "-", "+", "-")},
       true},
  };
  // Each case replaces the whole list through setFunctions and presses Ok again.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.functions.front());
    window()->setFunctions(test.functions);
    pressOk();
    // The class table keeps one row per list row, the empty one included.
    ASSERT_EQ(classes()->rowCount(), static_cast<int>(test.functions.size()));
    for (size_t r = 0; r < test.rows.size(); ++r)
      EXPECT_EQ(classRow(static_cast<int>(r)), test.rows[r]) << r;
    EXPECT_TRUE(verdict()->isVisible());
    EXPECT_EQ(verdict()->text(), test.complete ? "Система булевих функцій є повною"
                                               : "Система булевих функцій не є повною");
    EXPECT_EQ(verdict()->palette().color(QPalette::WindowText),
              test.complete ? QColor(Qt::blue) : QColor(Qt::red));
    // Ok stays disabled after a finished run until something changes.
    EXPECT_FALSE(ok()->isEnabled());
  }
  // The cells are drawn in green and red.
  EXPECT_EQ(classes()->item(0, 0)->foreground().color(), QColor(Qt::red));
  // After the loop the table holds the last case. Row 0 is the negation, with kOut under T0 drawn
  // red; row 2 is the conjunction, with "+" drawn green.
  EXPECT_EQ(classes()->item(2, 0)->foreground().color(), QColor(0, 128, 0));
}

TEST_F(PostFormTest, AnUnselectedClassKeepsItsCellsAndTheVerdictStays) {
  window()->setFunctions({"A" + kXor + "B"});
  pressOk();
  ASSERT_TRUE(verdict()->isVisible());
  const QString verdictText = verdict()->text();
  // Clicking the L box takes that class out of the run; by the test's name it is unselected
  // afterwards.
  find<QCheckBox>("LCheckBox")->click();
  EXPECT_TRUE(ok()->isEnabled());  // any click on a class box enables Ok
  // Rerunning the same rows leaves the L cell as the earlier run set it, and keeps the verdict.
  pressOk();
  EXPECT_EQ(classRow(0), row("+", "-", "-", "-", "+"));  // the L cell kept what it held
  EXPECT_TRUE(verdict()->isVisible());
  EXPECT_EQ(verdict()->text(), verdictText);

  // On fresh rows only the four chosen columns are filled, and no verdict is given.
  window()->setFunctions({"A" + kXor + "B"});
  pressOk();
  EXPECT_EQ(classRow(0), row("+", "-", "-", "-", ""));
  EXPECT_FALSE(verdict()->isVisible());
}

TEST_F(PostFormTest, NoFunctionIsErrorTwentyAndAFaultyRowGetsTheCaret) {
  // A message box is modal and would block the test; this timer polls every 5 ms, records the
  // box's title and closes it.
  QTimer closer;
  QStringList titles;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      titles << modal->windowTitle();
      modal->close();
    }
  });
  closer.start(5);
  // Only empty rows: the title of the single message ends in 20.
  window()->setFunctions({"", ""});
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return titles.size() == 1; }));
  EXPECT_TRUE(titles[0].endsWith(QLatin1String("20")));

  // Row 2 repeats kAnd. The list then selects row 2 with the editor's caret at offset 2, where the
  // repeated kAnd stands.
  window()->setFunctions({"A", "", "A" + kAnd + kAnd + "B"});
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return titles.size() == 2; }));
  EXPECT_EQ(list()->currentRow(), 2);
  EXPECT_EQ(list()->editor()->cursorPosition(), 2);
  EXPECT_FALSE(window()->IsBusy());
  // Neither failed run added anything to the history.
  EXPECT_TRUE(find<HistoryDropDown>("FiListBox")->entries().empty());
}

TEST_F(PostFormTest, EditingARowClearsItsClassesAndTheVerdict) {
  window()->setFunctions({"A" + kPeirce + "B", "A" + kAnd + "B"});
  pressOk();
  // The status bar counts the two functions.
  EXPECT_EQ(find<QLabel>("FStatusBar0")->text(), "Кількість функцій: 2");
  // The history holds the functions, the first on top.
  EXPECT_EQ(find<HistoryDropDown>("FiListBox")->entries().front(), "A" + kPeirce + "B");
  // Puts the caret in row 1 at offset 3, so the typed letter edits only that row.
  list()->focusLine(1, 3);
  QTest::keyClicks(list()->editor(), "c");
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_FALSE(verdict()->isVisible());
  // Only the edited row loses its classes; row 0 keeps its cells.
  EXPECT_EQ(classRow(1), "    ");
  EXPECT_NE(classRow(0), "    ");
}

TEST_F(PostFormTest, TheClassTableFollowsInsertAndDelete) {
  m_bench.child<QCheckBox>("AutoCheckBox")->setChecked(false);
  window()->setFunctions({"A" + kPeirce + "B", "A" + kAnd + "B"});
  pressOk();
  const QString first = classRow(0);
  const QString second = classRow(1);
  list()->focusLine(0, 0);
  // Inserting at row 0 adds an empty class row there and shifts both results down.
  QTest::mouseClick(find<QPushButton>("InsertButton"), Qt::LeftButton);
  ASSERT_EQ(classes()->rowCount(), 3);
  EXPECT_EQ(classRow(0), "    ");
  EXPECT_EQ(classRow(1), first);
  EXPECT_EQ(classRow(2), second);
  list()->focusLine(1, 0);
  // Deleting row 1 removes the first function's classes, which leaves the second's at row 1.
  QTest::mouseClick(find<QPushButton>("DeleteButton"), Qt::LeftButton);
  ASSERT_EQ(classes()->rowCount(), list()->rowCount());
  EXPECT_EQ(classRow(1), second);
}

TEST_F(PostFormTest, TheClassColumnsHaveHeadingsAndStandLevelWithTheRows) {
  QTableWidget* table = classes();
  ASSERT_FALSE(table->horizontalHeader()->isHidden());
  QStringList headings;
  for (int column = 0; column < table->columnCount(); ++column)
    headings << table->horizontalHeaderItem(column)->text();
  // The first two headings use Unicode subscript digits.
  EXPECT_EQ(headings, (QStringList{"T\u2080", "T\u2081", "S", "M", "L"}));
  ASSERT_FALSE(list()->horizontalHeader()->isHidden());
  EXPECT_EQ(list()->horizontalHeaderItem(0)->text(), "Функції");

  std::vector<std::string> many;
  // Twenty rows, alternating two functions, are more than the views show, so they scroll.
  for (int k = 0; k < 20; ++k) many.push_back(k % 2 ? "A" + kAnd + "B" : "A" + kOr + "B");
  window()->setFunctions(many);
  pressOk();
  // Moving to row 17 scrolls the list, and the class table must scroll with it.
  list()->focusLine(17, 0);  // scrolled: the class table follows
  QTest::qWait(5);
  // For each row, the top edges from both views are mapped into window coordinates and must match.
  for (int row : {0, 10, 17, 19}) {
    SCOPED_TRACE(row);
    const QRect listRow = list()->visualRect(list()->model()->index(row, 0));
    const QRect classRow = table->visualRect(table->model()->index(row, 0));
    EXPECT_EQ(list()->viewport()->mapTo(window(), listRow.topLeft()).y(),
              table->viewport()->mapTo(window(), classRow.topLeft()).y());
  }
}

TEST_F(PostFormTest, CancelStopsAThirtyVariableTestAtOnce) {
  std::string wide;
  for (int k = 0; k < 30; ++k)
    wide += std::string(k ? kXor : "") + "X" + char('A' + k % 26) + char('A' + k / 26);
  // XAA and XBA from the chain are used again in the last term.
  window()->setFunctions({wide + kOr + "XAA" + kAnd + "XBA"});
  QTest::mouseClick(ok(), Qt::LeftButton);
  // The click returns while the run is still going.
  ASSERT_TRUE(window()->IsBusy());
  EXPECT_FALSE(list()->isEnabled());
  EXPECT_FALSE(m_bench.action("SystemaF")->isEnabled());
  window()->parentWidget()->close();  // refused while busy
  QTest::qWait(20);
  // The window survives the close request.
  ASSERT_NE(window(), nullptr);
  QTest::mouseClick(find<QPushButton>("CancelButton"), Qt::LeftButton);
  // No wait is needed, because Cancel ends the run before its click returns.
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_TRUE(m_bench.action("SystemaF")->isEnabled());
  EXPECT_FALSE(verdict()->isVisible());
  // The cancelled run leaves no classes behind.
  EXPECT_EQ(classRow(0), "    ");
}

}  // namespace
}  // namespace truvex
