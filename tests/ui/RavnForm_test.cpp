// The equivalence window opened from its menu item and driven by object name.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "engine/check.h"
#include "tasks/add_protocol.h"
#include "tasks/task_file.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/program_folder.h"
#include "ui/common/task_file_link.h"
#include "ui/workbench/RavnUnit.h"
#include "ui/workbench/difference_view.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::WaitUntil;
using testing::WorkbenchFixture;

const std::string kAnd = "\xD2", kOr = "\xD3", kImplies = "\xD4", kNot = "\xD1";

// The conjunction of 30 names, in the given order.
std::string Conjunction30(bool reversed) {
  // Twenty-six single letters and AA to AD give thirty names. The reversed order gives a different
  // text with the same value on every row.
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (const char* name : {"AA", "AB", "AC", "AD"}) names.emplace_back(name);
  if (reversed) std::reverse(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : kAnd) + name;
  return text;
}

class RavnFormTest : public ::testing::Test {
 protected:
  // Deletes both history files before opening, so both histories start empty. m_window stays null
  // if the menu opens nothing, which the first test checks.
  RavnFormTest() {
    for (const char* file : {TRavnForm::kFirstHistoryFile, TRavnForm::kSecondHistoryFile})
      QFile::remove(ProgramFile(QString::fromLatin1(file)));
    m_bench.action("RavnMenu")->trigger();
    QTest::qWait(5);
    m_window = m_bench.child<TRavnForm>("RavnForm");
  }

  template <class T>
  T* find(const char* name) {
    T* found = m_window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  FormulaEdit* f1() { return find<FormulaEdit>("F1Edit"); }
  FormulaEdit* f2() { return find<FormulaEdit>("F2Edit"); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QPushButton* details() { return find<QPushButton>("DetailButton"); }
  QLabel* verdict() { return find<QLabel>("RavnLabel"); }
  DifferenceView* table() { return find<DifferenceView>("TableForNotRavn"); }
  // Rows of the details counted so far, across the whole set and not only the visible ones.
  uint64_t rowsFound() { return table()->model()->total(); }

  // Sets both formulas, presses Ok and waits, since a click on Ok returns while the check still
  // runs.
  void decide(const std::string& first, const std::string& second) {
    m_window->setFormulas(first, second);
    ok()->click();
    ASSERT_TRUE(WaitUntil([&] { return !m_window->IsBusy(); }));
  }
  void showDetails() {
    details()->click();
    ASSERT_TRUE(WaitUntil([&] { return !m_window->IsBusy(); }));
  }
  // The text of one row of the details, anywhere in the whole set.
  std::string detailRow(uint64_t index) {
    const DifferenceModel* model = table()->model();
    std::string text;
    for (int column = 0; column < model->columnCount(); ++column)
      text += model->cell(index, column);
    return text;
  }
  // The texts of the first rows of the details.
  std::vector<std::string> detailRows(uint64_t limit = 100) {
    std::vector<std::string> rows;
    for (uint64_t row = 0; row < std::min(limit, table()->model()->total()); ++row)
      rows.push_back(detailRow(row));
    return rows;
  }
  // The texts the grid shows.
  std::vector<std::string> shownRows() {
    std::vector<std::string> rows;
    const QAbstractItemModel* model = table()->grid()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      std::string text;
      for (int column = 0; column < model->columnCount(); ++column)
        text += model->index(row, column).data().toString().toStdString();
      rows.push_back(text);
    }
    return rows;
  }
  // Headers are turned back from display text so they compare with plain names.
  std::vector<std::string> headers() {
    std::vector<std::string> names;
    const QAbstractItemModel* model = table()->grid()->model();
    for (int column = 0; column < model->columnCount(); ++column)
      names.push_back(FromDisplay(model->headerData(column, Qt::Horizontal).toString()));
    return names;
  }

  WorkbenchFixture m_bench;
  TRavnForm* m_window = nullptr;
};

TEST_F(RavnFormTest, OpensFromItsMenuWithThePanelAndItsEyeButton) {
  ASSERT_NE(m_window, nullptr);
  EXPECT_TRUE(m_bench.action("RavnMenu")->isChecked());
  // Opening the window also brings up the CalcForm panel and enables the eye button EyeSpBtn6.
  EXPECT_NE(m_bench.main().children().Find("CalcForm"), nullptr);
  EXPECT_TRUE(m_bench.main().eyeButton("EyeSpBtn6")->isEnabled());
  EXPECT_FALSE(details()->isEnabled());
  EXPECT_FALSE(verdict()->isVisible());
  m_bench.action("RavnMenu")->trigger();  // unchecking closes it
  // Waits until the window is gone from the children list.
  EXPECT_TRUE(WaitUntil([&] { return !m_bench.main().children().Exists("RavnForm"); }));
}

TEST_F(RavnFormTest, VerdictsAreBlueOrRedAndOnlyTheNegativeOneOffersDetails) {
  const struct {
    std::string first, second;
    bool equivalent;
  } cases[] = {
      {"A" + kImplies + "B", kNot + "A" + kOr + "B", true},
      {"A" + kImplies + "B", "B" + kImplies + "A", false},
      {"A", "B", false},  // over the union of the variables
      {"1", "0", false},
      {"A" + kOr + kNot + "A", "1", true},
  };
  // After each fresh run, checks the text, the colour, the details button, the Ok state and the
  // focus.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.first + " / " + test.second);
    decide(test.first, test.second);
    ASSERT_TRUE(verdict()->isVisible());
    EXPECT_EQ(verdict()->text(), test.equivalent ? "Ці дві формули є рівносильними"
                                                 : "Ці дві формули не є рівносильними");
    EXPECT_EQ(verdict()->palette().color(QPalette::WindowText),
              test.equivalent ? QColor(Qt::blue) : QColor(Qt::red));
    // Details are offered only for a negative verdict.
    EXPECT_EQ(details()->isEnabled(), !test.equivalent);
    EXPECT_FALSE(ok()->isEnabled());  // until the text changes
    // Focus goes back to the first field after each verdict.
    EXPECT_TRUE(f1()->hasFocus());
  }
}

TEST_F(RavnFormTest, AFaultyOrEmptySecondFormulaFocusesItWithTheCaretAtTheFault) {
  int errors = 0;
  QTimer closer;  // the error window is a dialog: close it when it shows
  QObject::connect(&closer, &QTimer::timeout, [&errors] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++errors;
      modal->close();
    }
  });
  closer.start(5);
  const std::string faulty = "A" + kAnd + kAnd + "B";
  // CheckFormula with a silent context gives the caret offset that the window should use, so the
  // test does not hard-code it.
  CheckContext context = SilentContext();
  CheckFormula(faulty, context);
  decide("A", faulty);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(m_window->focusWidget(), f2());
  EXPECT_EQ(f2()->cursorPosition(), context.errorCaretPos);
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_FALSE(m_window->IsBusy());

  decide("A", "");  // empty: no message, the focus goes to F2
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(m_window->focusWidget(), f2());
  EXPECT_FALSE(verdict()->isVisible());
}

TEST_F(RavnFormTest, DetailsListEveryDifferingRowOverTheUnionOfTheVariables) {
  decide("A", "B");
  showDetails();
  EXPECT_TRUE(find<QLabel>("LabelEffect1")->isVisible());
  ASSERT_TRUE(table()->isVisible());
  EXPECT_EQ(headers(), (std::vector<std::string>{"A", "B", "F+", "F2"}));
  EXPECT_EQ(detailRows(), (std::vector<std::string>{"0101", "1010"}));
  EXPECT_EQ(shownRows(), detailRows());
  // Two rows fit, so the scroll bar stays hidden.
  EXPECT_FALSE(table()->scrollBar()->isVisible());
  EXPECT_TRUE(details()->isEnabled());
  // Showing the details makes the window at least 300 pixels tall.
  EXPECT_GE(m_window->height(), 300);

  decide("A" + kOr + "B", "A" + kAnd + "C");  // rows in increasing order over A, B, C
  EXPECT_FALSE(table()->isVisible());         // the edit hid the old details
  showDetails();
  EXPECT_EQ(headers(), (std::vector<std::string>{"A", "B", "C", "F+", "F2"}));
  // A kOr B and A kAnd C differ where the first is 1 and the second is 0. Over A, B, C that is
  // 010, 011, 100 and 110, each followed by 1 and 0. Rows 101 and 111 are 1 in both, so they are
  // not listed.
  EXPECT_EQ(detailRows(), (std::vector<std::string>{"01010", "01110", "10010", "11010"}));

  decide("1", "0");  // no variables: one row of values only
  showDetails();
  EXPECT_EQ(headers(), (std::vector<std::string>{"F+", "F2"}));
  // The constants give a single row: the first formula 1, the second 0.
  EXPECT_EQ(detailRows(), (std::vector<std::string>{"10"}));
}

TEST_F(RavnFormTest, AnEditHidesEveryResult) {
  decide("A", "B");
  showDetails();
  f2()->setFocus();
  QTest::keyClicks(f2(), "c");
  // One keystroke in F2 enables Ok again and hides the verdict, the details and the effect label.
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_FALSE(details()->isEnabled());
  EXPECT_FALSE(table()->isVisible());
  EXPECT_FALSE(find<QLabel>("LabelEffect1")->isVisible());
  // The arrows move between the two fields.
  QTest::keyClick(f2(), Qt::Key_Up);
  EXPECT_TRUE(f1()->hasFocus());
  QTest::keyClick(f1(), Qt::Key_Down);
  EXPECT_TRUE(f2()->hasFocus());
}

TEST_F(RavnFormTest, HistoriesKeepBothFormulasNewestFirstAndFillTheFields) {
  decide("A", "B");
  decide("C", "B");
  auto* firsts = find<HistoryDropDown>("F1ListBox");
  auto* seconds = find<HistoryDropDown>("F2ListBox");
  // Newest first: C above A. B was entered twice but is kept once.
  EXPECT_EQ(firsts->entries(), (std::vector<std::string>{"C", "A"}));
  EXPECT_EQ(seconds->entries(), (std::vector<std::string>{"B"}));
  // The first history has already been written to its file.
  EXPECT_EQ(LoadHistory(QString::fromLatin1(TRavnForm::kFirstHistoryFile)), firsts->entries());

  find<QToolButton>("F1Button")->click();
  ASSERT_TRUE(firsts->isVisible());
  find<QToolButton>("F2Button")->click();  // one open at a time
  // Opening the second list closed the first.
  EXPECT_FALSE(firsts->isVisible());
  ASSERT_TRUE(seconds->isVisible());
  find<QToolButton>("F1Button")->click();
  // Row 1 is A. Return puts it into F1, closes the list, gives F1 the focus and enables Ok.
  firsts->setCurrentRow(1);
  QTest::keyClick(firsts, Qt::Key_Return);
  EXPECT_FALSE(firsts->isVisible());
  EXPECT_EQ(m_window->firstFormula(), "A");
  EXPECT_TRUE(f1()->hasFocus());
  EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(RavnFormTest, CancelDuringAThirtyVariableWalkLeavesNoVerdictAndClosingWaits) {
  // The same thirty names in opposite orders: the two are equivalent, and the check walks all 2^30
  // rows to find it.
  m_window->setFormulas(Conjunction30(false), Conjunction30(true));
  ok()->click();
  ASSERT_TRUE(m_window->IsBusy());
  // While busy, the field and the menu item are disabled.
  EXPECT_FALSE(f1()->isEnabled());
  EXPECT_FALSE(m_bench.action("RavnMenu")->isEnabled());
  m_window->parentWidget()->close();  // refused while busy
  // The close request is refused and the window stays.
  EXPECT_TRUE(m_bench.main().children().Exists("RavnForm"));
  find<QPushButton>("CancelButton")->click();
  // Cancel stops the walk before its click returns, and the partial run gives no verdict.
  EXPECT_FALSE(m_window->IsBusy());
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(f1()->isEnabled());
  EXPECT_TRUE(m_bench.action("RavnMenu")->isEnabled());

  // Run to the end: the full walk over 2^30 rows finds them equivalent.
  ok()->click();
  // The full walk gets up to a minute.
  ASSERT_TRUE(WaitUntil([&] { return !m_window->IsBusy(); }, 60000));
  EXPECT_EQ(verdict()->text(), "Ці дві формули є рівносильними");
}

TEST_F(RavnFormTest, CancelledDetailsKeepTheRowsFoundSoFar) {
  // 2^30 rows, differing on every row where A differs from AD: half of them.
  const std::string rest = Conjunction30(false);
  // Each side is true where all thirty names are 1, or where its own last term (A for the first,
  // AD for the second) is 1. So they differ exactly where A and AD differ.
  decide("(" + rest + ")" + kOr + "A", "(" + rest + ")" + kOr + "AD");
  details()->click();
  // Waits until the search has found some rows before cancelling it.
  ASSERT_TRUE(WaitUntil([&] { return rowsFound() > 0; }));
  find<QPushButton>("CancelButton")->click();
  const uint64_t kept = rowsFound();
  EXPECT_GT(kept, 0u);
  EXPECT_TRUE(details()->isEnabled());
  // The lowest differing row has only the last variable set. It is AD, since only the second
  // formula is true there, and the row is followed by 0 for F+ and 1 for F2.
  EXPECT_EQ(detailRows(1).front(), std::string(29, '0') + "1" + "01");
  // The grid shows at most eight rows, or fewer if fewer were kept.
  EXPECT_EQ(shownRows().size(), std::min<size_t>(kept, 8));
  QTest::qWait(50);
  EXPECT_EQ(rowsFound(), kept);  // nothing comes in after the cancel
  // The scroll bar reaches the last row found; the grid shows the rows there.
  QScrollBar* bar = table()->scrollBar();
  ASSERT_TRUE(bar->isVisible());
  // Moving the bar to its end brings the last kept row into the grid.
  bar->setValue(bar->maximum());
  EXPECT_EQ(shownRows().back(), detailRow(kept - 1));
}

class RavnAddToFileTest : public RavnFormTest {
 protected:
  void addToFile(const std::string& first, const std::string& second) {
    m_window->setFormulas(first, second);
    find<QToolButton>("AddToFileButton")->click();
  }

  // m_file records each outcome and each dialog mode asked, and answers any dialog with
  // m_file.answer.
  testing::RecordingTaskTable m_file{&m_bench.main()};
};

TEST_F(RavnAddToFileTest, ThePairInEitherOrderIsOneRowAndADifferingRowAsks) {
  const std::string first = "A" + kImplies + "B";
  const std::string second = kNot + "A" + kOr + "B";
  // Any dialog this test raises is answered with Replace.
  m_file.answer = WarnButton::Replace;
  addToFile(first, second);
  const TaskTable& table = m_file.table;
  ASSERT_EQ(table.DataRowCount(), 1);
  // The row's data is the two formulas joined by CR LF, with task mark 6 set.
  EXPECT_EQ(table.Row(0).dataText, first + "\r\n" + second);
  EXPECT_TRUE(table.Mark(0, 6).has_value());
  EXPECT_EQ(m_file.outcomes.back(), AddOutcome::NewRow);

  addToFile(second, first);  // the same pair the other way round, the same task
  EXPECT_EQ(table.DataRowCount(), 1);
  EXPECT_EQ(m_file.outcomes.back(), AddOutcome::Unchanged);
  // No dialog was asked for.
  EXPECT_TRUE(m_file.asked.empty());

  m_file.table.SetTaskMark(0, 7);  // a task the window does not want: the dialog, replaced
  addToFile(first, second);
  ASSERT_EQ(m_file.asked.size(), 1u);
  // The dialog comes in the mode for a row that holds only other task marks.
  EXPECT_EQ(m_file.asked[0], WarnMode::OnlyOthersPresent);
  EXPECT_EQ(m_file.outcomes.back(), AddOutcome::Replaced);
  // Replace drops mark 7 and keeps a single row.
  EXPECT_FALSE(table.Mark(0, 7).has_value());
  EXPECT_EQ(table.DataRowCount(), 1);

  addToFile("A", "");  // an empty formula adds nothing
  // There are still three outcomes, because the empty formula recorded none; the focus went to F2.
  EXPECT_EQ(m_file.outcomes.size(), 3u);
  EXPECT_EQ(m_window->focusWidget(), f2());

  // The item is written and reads back as it was.
  EXPECT_EQ(FindUnwritableRow(table), -1);
  TaskTable reread;
  // Formatting the table and parsing it back gives the same data text, kind 2 and mark 6.
  ASSERT_TRUE(ParseTaskFile(FormatTaskFile(table), {}, reread));
  ASSERT_EQ(reread.DataRowCount(), 1);
  EXPECT_EQ(reread.Row(0).dataText, table.Row(0).dataText);
  EXPECT_EQ(reread.Row(0).DataKind(), 2);
  EXPECT_TRUE(reread.Mark(0, 6).has_value());
}

}  // namespace
}  // namespace truvex
