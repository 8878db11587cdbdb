// The equation system window driven by object name: outcomes with their grid, verdicts and
// status panels, errors 17 and 18 with their carets, edits, a system with 2^30 solutions,
// Cancel, the loader's entry and adding to the task file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "tasks/add_protocol.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/task_file_link.h"
#include "ui/workbench/SystemaUnit.h"
#include "ui/workbench/solution_model.h"
#include "ui/workbench/solution_view.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::WaitUntil;
using testing::WorkbenchFixture;

// Formula bytes: Т conjunction, У disjunction, Ш exclusive or.
const std::string kAnd = "\xD2";
const std::string kOr = "\xD3";
const std::string kXor = "\xD8";

class SystemaFormTest : public ::testing::Test {
 protected:
  // Clears the history file, opens the window from its menu action and waits briefly. The
  // assertion stops the test if the window was not created.
  void SetUp() override {
    QFile::remove(ProgramFile(QString::fromLatin1(TSystemaForm::kHistoryFile)));
    m_bench.action("SystemaUr")->trigger();
    QTest::qWait(5);
    ASSERT_NE(window(), nullptr);
  }
  // The window is looked up by name each time rather than kept.
  TSystemaForm* window() { return m_bench.child<TSystemaForm>("SystemaForm"); }
  template <class T>
  T* find(const char* name) {
    T* found = window()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  LineList* list() { return find<LineList>("UrTable"); }
  SolutionView* view() { return find<SolutionView>("SolutionTable"); }
  QTableView* grid() { return view()->grid(); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QLabel* verdict() { return find<QLabel>("YesNoSolutionLabel"); }
  // Reads the status panel SystemaStatusBar<k>. The tests use 0 for the equation count, 1 for the
  // variable count and 2 for the solution count.
  QString panel(int k) {
    return find<QLabel>(QStringLiteral("SystemaStatusBar%1").arg(k).toLatin1().constData())->text();
  }
  // Allows up to 60 seconds for solving.
  void pressOk() {
    QTest::mouseClick(ok(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }, 60000));
  }
  // The grid's rows as strings of digits.
  std::vector<std::string> rows() {
    std::vector<std::string> texts;
    QAbstractItemModel* model = grid()->model();
    // Joins each row's cells. A solution with A = 1 and B = 0 reads "10".
    for (int r = 0; r < model->rowCount(); ++r) {
      std::string text;
      for (int c = 0; c < model->columnCount(); ++c)
        text += model->index(r, c).data().toString().toStdString();
      texts.push_back(text);
    }
    return texts;
  }
  QStringList header() {
    QStringList names;
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
      names << grid()->model()->headerData(c, Qt::Horizontal).toString();
    return names;
  }

  WorkbenchFixture m_bench;
};

TEST_F(SystemaFormTest, OutcomesShowTheirGridOrVerdict) {
  struct Case {
    std::vector<std::string> lines;
    QStringList names;
    std::vector<std::string> solutions;
    QString verdict;  // empty when the grid is shown
    QString variables, count;
  };
  // A=B has the solutions 00 and 11. In {"A=1","","B=B"} the empty row is skipped, which leaves 10
  // and 11. A contradiction with variables shows a red verdict with 2 variables and 0 solutions. A
  // system with no variables shows only a verdict and an empty solution panel.
  const Case cases[] = {
      {{"A=B"}, {"A", "B"}, {"00", "11"}, "", "Кількість змінних: 2", "Кількість розв'язків: 2"},
      {{"A=1", "", "B=B"},
       {"A", "B"},
       {"10", "11"},
       "",
       "Кількість змінних: 2",
       "Кількість розв'язків: 2"},
      {{"A=B", "1=0"},
       {},
       {},
       "Немає розв'язків",
       "Кількість змінних: 2",
       "Кількість розв'язків: 0"},
      {{"1=1", "0=0"}, {}, {}, "Система вірна", "Кількість змінних: 0", ""},
      {{"1=0"}, {}, {}, "Немає розв'язків", "Кількість змінних: 0", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.lines.front());
    window()->loadEquations(test.lines);
    pressOk();
    EXPECT_EQ(panel(1), test.variables);
    EXPECT_EQ(panel(2), test.count);
    EXPECT_FALSE(ok()->isEnabled());
    if (test.verdict.isEmpty()) {
      EXPECT_TRUE(view()->isVisible());
      EXPECT_TRUE(find<QLabel>("SolutionLabel")->isVisible());
      EXPECT_FALSE(verdict()->isVisible());
      EXPECT_EQ(header(), test.names);
      EXPECT_EQ(rows(), test.solutions);
    } else {
      EXPECT_FALSE(view()->isVisible());
      EXPECT_TRUE(verdict()->isVisible());
      EXPECT_EQ(verdict()->text(), test.verdict);
      EXPECT_EQ(verdict()->palette().color(QPalette::WindowText),
                test.verdict == "Система вірна" ? QColor(0, 128, 0) : QColor(Qt::red));
    }
  }
}

TEST_F(SystemaFormTest, ErrorsSeventeenAndEighteenPutTheRowAndCaret) {
  struct Case {
    std::vector<std::string> lines;
    QString title;
    int row, caret;
  };
  const Case cases[] = {
      {{"A=B", "AB"}, "17", 1, 2},        // no "=": the row, the caret at its end
      {{"=A"}, "18", 0, 0},               // empty left side: the caret at the start
      {{"A=B", "", "A="}, "18", 2, 2},    // empty right side: the caret stays at the end
      {{"A=B=C"}, "5", 0, 3},             // the right side's fault, offset in the line
      {{"A" + kAnd + "=B"}, "10", 0, 1},  // the left side's fault
  };
  // A timer polls for modal error windows, keeps their captions and closes them, so each click
  // returns.
  QTimer closer;
  QStringList titles;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      titles << modal->windowTitle();
      modal->close();
    }
  });
  // In "A=B=C" position 3 is the second "=". In the last case position 1 is the byte right after
  // "A".
  closer.start(5);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.lines.back());
    const auto before = titles.size();
    window()->loadEquations(test.lines);
    QTest::mouseClick(ok(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return titles.size() == before + 1; }));
    EXPECT_TRUE(titles.back().endsWith(QLatin1Char(' ') + test.title))
        << titles.back().toStdString();
    EXPECT_FALSE(window()->IsBusy());
    EXPECT_EQ(list()->currentRow(), test.row);
    EXPECT_EQ(list()->editor()->cursorPosition(), test.caret);
    // After an error no variable count is shown.
    EXPECT_EQ(panel(1), "");
  }
}

// Solving also records the equations in the history. The edit then hides the outcome and clears
// panels 1 and 2.
TEST_F(SystemaFormTest, AnEditHidesTheOutcomeAndEnablesOk) {
  window()->loadEquations({"A=B"});
  pressOk();
  ASSERT_TRUE(view()->isVisible());
  EXPECT_EQ(panel(0), "Кількість рівнянь: 1");
  // Solving puts the equations into the history.
  EXPECT_EQ(find<HistoryDropDown>("UrListBox")->entries().front(), "A=B");
  // Caret 3 is the end of "A=B".
  list()->focusLine(0, 3);
  QTest::keyClicks(list()->editor(), "c");
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_FALSE(view()->isVisible());
  EXPECT_FALSE(find<QLabel>("SolutionLabel")->isVisible());
  EXPECT_EQ(panel(1), "");
  EXPECT_EQ(panel(2), "");
}

// Thirty variables, every assignment a solution: the grid holds 2^30 rows, read on demand.
TEST_F(SystemaFormTest, AThirtyVariableSystemOfEveryAssignmentScrollsToItsLastRow) {
  std::string left, right;
  for (int k = 0; k < 30; ++k) {
    // The names are XAA to XZA, then XAB to XDB. The left side chains them flatly and the right
    // side nests the same chain in parentheses, so both sides agree on every one of the 2^30
    // assignments.
    const std::string name = std::string("X") + char('A' + k % 26) + char('A' + k / 26);
    left += (k ? kXor : "") + name;
    right = k ? "(" + right + ")" + kXor + name : name;
  }
  window()->loadEquations({left + "=" + right});
  pressOk();
  ASSERT_TRUE(view()->isVisible());
  SolutionModel* model = view()->model();
  EXPECT_EQ(model->solutionCount(), uint64_t{1} << 30);
  EXPECT_EQ(model->columnCount(), 30);
  EXPECT_EQ(panel(2), QStringLiteral("Кількість розв'язків: ") +
                          QLocale().toString(static_cast<qulonglong>(1) << 30));
  // The last page ends with the last assignment, all ones, numbered 2^30.
  QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
  const int lastRow = model->rowCount() - 1;
  ASSERT_GE(lastRow, 0);
  // Solutions are numbered from 0 here, but the vertical header counts from 1, so the last row
  // shows 1<<30.
  EXPECT_EQ(view()->firstShown() + static_cast<uint64_t>(lastRow), (uint64_t{1} << 30) - 1);
  for (int column = 0; column < 30; ++column)
    EXPECT_EQ(model->index(lastRow, column).data().toString(), "1");
  EXPECT_EQ(model->headerData(lastRow, Qt::Vertical, Qt::DisplayRole).toString(),
            QString::number(1 << 30));
  // Any stretch in between: solution 12345 is assignment 12345 (odd, so its last digit is 1).
  view()->scrollToSolution(12345);
  EXPECT_EQ(model->index(0, 29).data().toString(), "1");
  EXPECT_EQ(model->index(0, 28).data().toString(), "0");
  EXPECT_EQ(model->AssignmentOfSolution(12345), 12345u);
}

TEST_F(SystemaFormTest, CancelStopsTheSolverAtOnce) {
  std::string left;
  for (int k = 0; k < 30; ++k)
    left += (k ? kOr : "") + std::string("X") + char('A' + k % 26) + char('A' + k / 26);
  // The 30-name disjunction makes the solving long enough to cancel. The second equation adds a
  // condition on three of the names.
  window()->loadEquations({left + "=1", "XAA" + kAnd + "XBA=XCA"});
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(window()->IsBusy());
  EXPECT_FALSE(list()->isEnabled());
  EXPECT_FALSE(m_bench.action("SystemaUr")->isEnabled());
  // The variable panel is already filled while solving goes on.
  EXPECT_EQ(panel(1), "Кількість змінних: 30");  // the checking pass is done by then
  // Cancel takes effect within the click. Afterwards neither the grid nor the verdict is shown.
  QTest::mouseClick(find<QPushButton>("CancelButton"), Qt::LeftButton);
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_FALSE(view()->isVisible());
  EXPECT_FALSE(verdict()->isVisible());
}

TEST_F(SystemaFormTest, TheLoaderFillsTheRowsAndEnablesOk) {
  // Loading alone fills the rows, counts them and enables Ok, without solving.
  window()->loadEquations({"A=B", "B=C", "C=1"});
  EXPECT_EQ(list()->lines(), (std::vector<std::string>{"A=B", "B=C", "C=1"}));
  EXPECT_EQ(panel(0), "Кількість рівнянь: 3");
  EXPECT_TRUE(ok()->isEnabled());
}

class SystemaAddToFileTest : public SystemaFormTest {
 protected:
  void addToFile() { QTest::mouseClick(find<QToolButton>("AddToFileButton"), Qt::LeftButton); }

  testing::RecordingTaskTable m_file{&m_bench.main()};
  // These aliases are declared after m_file, so they bind to members that already exist.
  TaskTable& m_table = m_file.table;
  std::vector<WarnMode>& m_asked = m_file.asked;
  std::vector<AddOutcome>& m_outcomes = m_file.outcomes;
};

TEST_F(SystemaAddToFileTest, EmptyRowsAreNeverStoredAndAnotherOrderFindsTheRow) {
  // Auto-removal is off, yet the empty row is still not stored.
  find<QCheckBox>("AutoCheckBox")->setChecked(false);
  window()->loadEquations({"A=B", "", "B=C"});
  addToFile();
  ASSERT_EQ(m_table.DataRowCount(), 1);
  // The equations are joined by CR LF. The description counts 2, task 8 is marked, and the add
  // also records the history.
  EXPECT_EQ(m_table.Row(0).dataText, "A=B\r\nB=C");
  EXPECT_NE(m_table.Row(0).description.find("- 2 "), std::string::npos);
  EXPECT_TRUE(m_table.Mark(0, 8).has_value());
  EXPECT_EQ(find<HistoryDropDown>("UrListBox")->entries().front(), "A=B");

  window()->loadEquations({"B=C", "A=B"});  // the same system in another order
  addToFile();
  EXPECT_EQ(m_outcomes.back(), AddOutcome::Unchanged);
  EXPECT_EQ(m_table.DataRowCount(), 1);

  window()->loadEquations({"C=1"});  // one equation is an item of its own
  // A single equation is stored as an item of its own, with a count of 1.
  addToFile();
  ASSERT_EQ(m_table.DataRowCount(), 2);
  EXPECT_EQ(m_table.Row(1).dataText, "C=1");
  EXPECT_NE(m_table.Row(1).description.find("- 1 "), std::string::npos);
}

TEST_F(SystemaAddToFileTest, AFaultyOrEmptySystemIsNotAdded) {
  QTimer closer;
  int modals = 0;
  // Counts and closes the modal windows, so each add returns.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++modals;
      modal->close();
    }
  });
  closer.start(5);
  window()->loadEquations({"A=B", "AB"});
  addToFile();
  ASSERT_TRUE(WaitUntil([&] { return modals == 1; }));
  // The faulty row, "AB", is made current.
  EXPECT_EQ(list()->currentRow(), 1);
  // A system of one empty row is refused too.
  window()->loadEquations({""});
  addToFile();
  ASSERT_TRUE(WaitUntil([&] { return modals == 2; }));
  EXPECT_TRUE(m_outcomes.empty());
  EXPECT_EQ(m_table.DataRowCount(), 0);
}

}  // namespace
}  // namespace truvex
