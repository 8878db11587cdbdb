// The consequence window opened from its menu item and driven by object name.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "engine/check.h"
#include "tasks/task_file.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/program_folder.h"
#include "ui/shell/language.h"
#include "ui/workbench/CalcUnit.h"
#include "ui/workbench/SledUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::WaitUntil;
using testing::WorkbenchFixture;
using Lines = std::vector<std::string>;

const std::string kAnd = "\xD2", kOr = "\xD3", kImplies = "\xD4", kNot = "\xD1";

// The two verdict texts the label shows in the Ukrainian interface. The language test switches
// back to Ukrainian and expects these same texts again.
const QString kFollows = QStringLiteral("F є логічним наслідком даних формул");
const QString kDoesNotFollow = QStringLiteral("F не є логічним наслідком даних формул");

// Closes each error window as it shows and keeps its caption.
class ErrorCatcher {
 public:
  // A 5 ms timer polls for an active modal widget and closes it. Timers keep firing while a modal
  // window runs its own event loop, so an error window opened from inside a click is caught and
  // closed, the click returns, and the test goes on.
  ErrorCatcher() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        // The caption is kept before the window closes, because the tests check only its tail: a
        // space and the error number.
        m_captions.push_back(modal->windowTitle());
        modal->close();
      }
    });
    // Polling starts at construction and stops when the catcher, and with it m_timer, is
    // destroyed. Only errors raised while a catcher is alive are collected.
    m_timer.start(5);
  }
  // Captions pile up in the order they were shown. Tests record the size before an action and wait
  // for exactly one more.
  const QStringList& captions() const { return m_captions; }

 private:
  QTimer m_timer;
  QStringList m_captions;
};

// The error number and the caret a faulty formula's check gives.
QString ErrorOf(const std::string& faulty) {
  // The expected number comes from the checker itself rather than a fixed value, so a faulty
  // case's caption only has to end with whatever number CheckFormula gives for that text.
  CheckContext context = SilentContext();
  return QString::number(CheckFormula(faulty, context).error.number);
}
// Also asserts that the formula really fails. Otherwise errorCaretPos would be compared with a
// caret the window never sets.
int ErrorCaret(const std::string& faulty) {
  CheckContext context = SilentContext();
  EXPECT_FALSE(CheckFormula(faulty, context).passed);
  return context.errorCaretPos;
}

class SledFormTest : public ::testing::Test {
 protected:
  // Both history files are deleted before the window opens, so the drop-downs start empty and the
  // history test sees only its own entries. The short wait after triggering the menu action lets
  // the window be created before it is looked up by object name.
  SledFormTest() {
    for (const char* file : {TSledForm::kPremiseHistoryFile, TSledForm::kConclusionHistoryFile})
      QFile::remove(ProgramFile(QString::fromLatin1(file)));
    m_bench.action("SledMenu")->trigger();
    QTest::qWait(5);
    m_window = m_bench.child<TSledForm>("SledForm");
  }

  // Looks a child up by object name inside the sled window. If the child is absent, it records a
  // non-fatal failure naming it.
  template <class T>
  T* find(const char* name) {
    T* found = m_window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  LineList* list() { return find<LineList>("SledTable"); }
  FormulaEdit* edit() { return find<FormulaEdit>("SledEdit"); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QLabel* verdict() { return find<QLabel>("Label1"); }
  // The premise count is read from the first status panel's label.
  QString status() { return find<QLabel>("SledStatusBar0")->text(); }
  void setAutoRemove(bool on) { find<QCheckBox>("AutoCheckBox")->setChecked(on); }

  // Loads the data, clicks Ok and waits until IsBusy turns false, so the verdict or the error has
  // settled before any assertion reads the widgets.
  void decide(const Lines& premises, const std::string& conclusion) {
    m_window->loadConsequence(premises, conclusion);
    ok()->click();
    ASSERT_TRUE(WaitUntil([&] { return !m_window->IsBusy(); }));
  }

  WorkbenchFixture m_bench;
  TSledForm* m_window = nullptr;
};

// Opening the window also brings up CalcForm, the input panel, and enables EyeSpBtn7. The verdict
// stays hidden until something is decided, the count starts at zero and the list holds one empty
// row.
TEST_F(SledFormTest, OpensFromItsMenuWithThePanelAndItsEyeButton) {
  ASSERT_NE(m_window, nullptr);
  EXPECT_TRUE(m_bench.action("SledMenu")->isChecked());
  EXPECT_NE(m_bench.main().children().Find("CalcForm"), nullptr);
  EXPECT_TRUE(m_bench.main().eyeButton("EyeSpBtn7")->isEnabled());
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_TRUE(find<QCheckBox>("AutoCheckBox")->isChecked());
  EXPECT_EQ(status(), "Кількість посилок: 0");
  EXPECT_EQ(list()->rowCount(), 1);
  // The action is checkable, so triggering it a second time unchecks it.
  m_bench.action("SledMenu")->trigger();  // unchecking closes it
  EXPECT_TRUE(WaitUntil([&] { return !m_bench.main().children().Exists("SledForm"); }));
}

// Each case is decided with auto-removal both on and off. The expected count ignores empty rows in
// both modes. For example, the rows "", "A", "", "A→B", "" are five rows of which three are empty,
// so the count is 2.
TEST_F(SledFormTest, VerdictsAreBlueOrRedAndIgnoreEmptyPremiseRows) {
  const struct {
    Lines premises;
    std::string conclusion;
    bool follows;
    int count;  // the status line's premises
  } cases[] = {
      {{"A", "A" + kImplies + "B"}, "B", true, 2},
      {{"A"}, "B", false, 1},
      {{"", "A", "", "A" + kImplies + "B", ""}, "B", true, 2},  // empty rows are no premises
      {{"", "A", ""}, "B", false, 1},
      {{"A", "", kNot + "A"}, "B", true, 2},  // contradictory premises imply anything
      {{"A" + kAnd + "B"}, "A", true, 1},
      {{"A" + kOr + "B"}, "A", false, 1},
      {{"B"}, "A" + kOr + kNot + "A", true, 1},  // over the union of the variables
      {{"1"}, "0", false, 1},                    // no variables: one row
  };
  // The same window is reused for every case and mode, so each decide must fully replace the
  // previous premises and conclusion.
  for (const auto& test : cases) {
    for (const bool autoRemove : {true, false}) {
      // Most cases share the conclusion "B", so the trace adds the mode as well. Even so, several
      // traces will still read alike.
      SCOPED_TRACE(test.conclusion + (autoRemove ? " auto" : " kept"));
      setAutoRemove(autoRemove);
      decide(test.premises, test.conclusion);
      ASSERT_TRUE(verdict()->isVisible());
      EXPECT_EQ(verdict()->text(), test.follows ? kFollows : kDoesNotFollow);
      EXPECT_EQ(verdict()->palette().color(QPalette::WindowText),
                test.follows ? QColor(Qt::blue) : QColor(Qt::red));
      // After a decision Ok stays disabled until an edit. The typing test shows it coming back.
      EXPECT_FALSE(ok()->isEnabled());  // until something changes
      EXPECT_EQ(status(), QStringLiteral("Кількість посилок: %1").arg(test.count));
      // Even with auto-removal on, the rows equal what was loaded, empty rows included.
      EXPECT_EQ(list()->lines(), test.premises);  // Ok itself removes no row
    }
  }
}

// Error 19 means no premise and 16 means no conclusion. A row of -1 means the conclusion edit
// should hold the focus. The last case has neither premise nor conclusion and expects 19, so
// premises are checked first.
TEST_F(SledFormTest, MissingPremiseOrConclusionAndFaultsAreReportedWhereTheyAre) {
  ErrorCatcher errors;
  const std::string faulty = "A" + kAnd + kAnd + "B";
  const struct {
    Lines premises;
    std::string conclusion;
    QString error;  // the error window's caption ends with its number
    int row;        // the current row afterwards, -1 when the conclusion has the focus
    int caret;      // in the row or the conclusion
  } cases[] = {
      {{"", ""}, "B", "19", 0, 0},
      {{"A"}, "", "16", -1, 0},
      {{"A", "", faulty},
       "B",
       ErrorOf(faulty),
       2,
       ErrorCaret(faulty)},  // the failing row is made current
      {{faulty, "A" + kOr},
       "B",
       ErrorOf(faulty),
       0,
       ErrorCaret(faulty)},  // the first failure is shown
      {{"A"}, faulty, ErrorOf(faulty), -1, ErrorCaret(faulty)},
      {{"", ""}, "", "19", 0, 0},  // no premise is told before no conclusion
  };
  // Auto-removal is off so empty rows keep their places. In the third case the faulty formula must
  // stay at row 2, behind the empty row 1.
  setAutoRemove(false);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.error.toStdString() + " " + test.conclusion);
    const auto before = errors.captions().size();
    decide(test.premises, test.conclusion);
    // Each decide is expected to raise exactly one error window.
    ASSERT_TRUE(WaitUntil([&] { return errors.captions().size() == before + 1; }));
    EXPECT_TRUE(errors.captions().back().endsWith(QLatin1Char(' ') + test.error))
        << errors.captions().back().toStdString();
    EXPECT_FALSE(m_window->IsBusy());
    EXPECT_FALSE(verdict()->isVisible());
    // A premise failure puts the focus in the list's row editor, on the failing row, with the
    // caret at the checker's position. A conclusion failure puts it in the conclusion edit
    // instead.
    if (test.row >= 0) {
      EXPECT_EQ(m_window->focusWidget(), list()->editor());
      EXPECT_EQ(list()->currentRow(), test.row);
      EXPECT_EQ(list()->editor()->cursorPosition(), test.caret);
    } else {
      EXPECT_EQ(m_window->focusWidget(), edit());
      EXPECT_EQ(edit()->cursorPosition(), test.caret);
    }
  }
}

// Each formula has its own 15 or 16 names, within the limit; together they have 31, which the
// walk cannot take: the checker's error is shown and nothing is decided.
TEST_F(SledFormTest, TooManyNamesInAllAreRefused) {
  ErrorCatcher errors;
  // Builds a conjunction of distinct names. Indices 0 to 25 give the letters A to Z, and higher
  // indices add a digit: k = 26 gives "A2" and k = 30 gives "E6". So chain(0,16) has the 16 names
  // A to P, and chain(16,31) has Q to Z plus A2 to E6, which is 15 names.
  auto chain = [](int from, int to) {
    std::string text;
    for (int k = from; k < to; ++k) {
      if (k > from) text += kAnd;
      text += static_cast<char>('A' + k % 26);
      if (k >= 26) text += static_cast<char>('2' + k - 26);
    }
    return text;
  };
  // The premise and the conclusion share no name, so the union comes to 16 + 15 = 31.
  decide({chain(0, 16)}, chain(16, 31));
  ASSERT_TRUE(WaitUntil([&] { return errors.captions().size() == 1; }));
  // The refusal's caption ends in " 3".
  EXPECT_TRUE(errors.captions().back().endsWith(QStringLiteral(" 3")))
      << errors.captions().back().toStdString();
  EXPECT_FALSE(m_window->IsBusy());
  EXPECT_FALSE(verdict()->isVisible());
}

TEST_F(SledFormTest, TypingHidesTheVerdictAndRecounts) {
  decide({"A", "A" + kImplies + "B"}, "B");
  EXPECT_EQ(status(), "Кількість посилок: 2");
  // Row 1 is the last row here. Down from the last row appends an empty row, and the typed "c" is
  // stored as "C".
  list()->focusLine(1, 0);
  QTest::keyClick(list()->editor(), Qt::Key_Down);  // a new empty row at the end
  QTest::keyClicks(list()->editor(), "c");
  EXPECT_EQ(list()->lines(), (Lines{"A", "A" + kImplies + "B", "C"}));
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
  // The new row counts as soon as it has text.
  EXPECT_EQ(status(), "Кількість посилок: 3");
  // Delete removes the current row, the one just added, and the count drops back to 2.
  find<QPushButton>("DeleteButton")->click();
  EXPECT_EQ(status(), "Кількість посилок: 2");

  // Enter in the conclusion decides, and the conclusion keeps the focus; an edit of it hides
  // the verdict too.
  m_window->loadConsequence({"A"}, "B");
  // Return in the conclusion edit works like Ok.
  edit()->setFocus();
  QTest::keyClick(edit(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return !m_window->IsBusy(); }));
  ASSERT_TRUE(verdict()->isVisible());
  EXPECT_TRUE(edit()->hasFocus());
  QTest::keyClicks(edit(), "c");
  // The caret was at the end of "B", so the typed letter is appended.
  EXPECT_EQ(m_window->conclusion(), "BC");
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
}

// The input panel writes at the caret of whichever editor has the focus. ButtonClicked(2) inserts
// the conjunction and ButtonClicked(12) inserts X.
TEST_F(SledFormTest, TheInputPanelTypesIntoTheFocusedPremiseOrTheConclusion) {
  decide({"A", ""}, "B");
  auto* panel = m_bench.child<TCalcForm>("CalcForm");
  ASSERT_NE(panel, nullptr);
  // Caret 1 is just after "A", so the two clicks give A, then the conjunction, then X.
  list()->focusLine(0, 1);
  ASSERT_TRUE(panel->ButtonClicked(2));   // conjunction
  ASSERT_TRUE(panel->ButtonClicked(12));  // X
  EXPECT_EQ(list()->lines(), (Lines{"A" + kAnd + "X", ""}));
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_TRUE(ok()->isEnabled());

  decide({"A", ""}, "B");
  // Typing into the empty second row turns it into a counted premise, so the count becomes 2.
  list()->focusLine(1, 0);  // the empty row becomes a premise
  ASSERT_TRUE(panel->ButtonClicked(12));
  EXPECT_EQ(list()->lines(), (Lines{"A", "X"}));
  EXPECT_EQ(status(), "Кількість посилок: 2");
  EXPECT_FALSE(verdict()->isVisible());

  edit()->setFocus();
  // With the caret after "B" the panel types into the conclusion, giving "BX", and the premises
  // stay unchanged.
  edit()->setCursorPosition(1);
  ASSERT_TRUE(panel->ButtonClicked(12));
  EXPECT_EQ(m_window->conclusion(), "BX");
  EXPECT_EQ(list()->lines(), (Lines{"A", "X"}));
}

// Every decision pushes its non-empty premises and its conclusion into the histories, newest
// first, and saves them to the files. Deciding {"A","","B"}/"C" and then {"D"}/"E" gives the
// premises D, A, B and the conclusions E, C.
TEST_F(SledFormTest, HistoriesTakeEveryPremiseFirstOnTopAndTheConclusion) {
  decide({"A", "", "B"}, "C");
  decide({"D"}, "E");
  auto* premises = find<HistoryDropDown>("FiListBox");
  auto* conclusions = find<HistoryDropDown>("FListBox");
  EXPECT_EQ(premises->entries(), (Lines{"D", "A", "B"}));
  EXPECT_EQ(conclusions->entries(), (Lines{"E", "C"}));
  EXPECT_EQ(LoadHistory(QString::fromLatin1(TSledForm::kPremiseHistoryFile)),
            (Lines{"D", "A", "B"}));
  EXPECT_EQ(LoadHistory(QString::fromLatin1(TSledForm::kConclusionHistoryFile)), (Lines{"E", "C"}));

  // A premise entry replaces the current row; a conclusion entry the conclusion.
  find<QToolButton>("FiButton")->click();
  ASSERT_TRUE(premises->isVisible());
  // Entry 2 is "B". It replaces the only row left after deciding {"D"}, re-enables Ok and gives a
  // count of 1.
  premises->setCurrentRow(2);
  QTest::keyClick(premises, Qt::Key_Return);
  EXPECT_FALSE(premises->isVisible());
  EXPECT_EQ(list()->lines(), (Lines{"B"}));
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_EQ(status(), "Кількість посилок: 1");

  auto* fButton = find<QToolButton>("FButton");
  find<QToolButton>("FiButton")->click();
  ASSERT_TRUE(premises->isVisible());
  // Opening the conclusion drop-down closes the premise one. FButton stays checked only while its
  // list is open.
  fButton->click();  // one drop-down open at a time
  ASSERT_TRUE(conclusions->isVisible());
  EXPECT_FALSE(premises->isVisible());
  EXPECT_TRUE(fButton->isChecked());
  // The drop-down must lie fully inside the window.
  EXPECT_TRUE(m_window->rect().contains(conclusions->geometry())) << "nothing of it is cut";
  conclusions->setCurrentRow(1);
  QTest::keyClick(conclusions, Qt::Key_Return);
  EXPECT_FALSE(conclusions->isVisible());
  EXPECT_FALSE(fButton->isChecked());
  EXPECT_EQ(m_window->conclusion(), "C");
  // After a conclusion entry is picked, the focus returns to the conclusion edit.
  EXPECT_TRUE(edit()->hasFocus());
}

// Thirty premises, each a name, and their conjunction as the conclusion: it follows, but only
// a walk over all 2^30 rows shows it.
TEST_F(SledFormTest, CancelDuringAThirtyVariableWalkGivesNoVerdictAndClosingWaits) {
  // The names are A to Z, then AA to AD. Each is a premise and all of them are joined into the
  // conclusion.
  Lines premises;
  std::string conjunction;
  for (int k = 0; k < 30; ++k) {
    const std::string name =
        k < 26 ? std::string(1, static_cast<char>('A' + k)) : "A" + std::string(1, 'A' + k - 26);
    premises.push_back(name);
    conjunction += (conjunction.empty() ? "" : kAnd) + name;
  }
  m_window->loadConsequence(premises, conjunction);
  ok()->click();
  // Right after the click the window is busy while the event loop still runs, so the test can see
  // the locked state.
  ASSERT_TRUE(m_window->IsBusy());
  // Every input stays disabled while the walk runs.
  for (const char* input : {"SledTable", "SledEdit", "AutoCheckBox", "UpButton", "DownButton",
                            "FButton", "AddToFileButton"})
    EXPECT_FALSE(find<QWidget>(input)->isEnabled()) << input;
  EXPECT_FALSE(m_bench.action("SledMenu")->isEnabled());
  // Closing the parent is refused while the window is busy, so the window still exists afterwards.
  m_window->parentWidget()->close();  // refused while busy
  EXPECT_TRUE(m_bench.main().children().Exists("SledForm"));
  // Cancel returns the window to idle at once. Ok, the list and the menu action come back.
  find<QPushButton>("CancelButton")->click();
  EXPECT_FALSE(m_window->IsBusy());
  EXPECT_FALSE(verdict()->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_TRUE(m_bench.action("SledMenu")->isEnabled());
  // The 50 ms wait lets any late result from the cancelled walk arrive. It must not show a
  // verdict.
  QTest::qWait(50);
  EXPECT_FALSE(verdict()->isVisible());  // the cancelled walk shows nothing later

  // A second, uncancelled run gets up to 60 seconds to finish.
  ok()->click();  // to the end this time
  ASSERT_TRUE(WaitUntil([&] { return !m_window->IsBusy(); }, 60000));
  EXPECT_EQ(verdict()->text(), kFollows);
}

TEST_F(SledFormTest, TheLanguageChangeSetsTheVerdictAgain) {
  // The language file is copied from the build directory into the program folder. The old copy is
  // removed first because QFile::copy does not overwrite an existing file.
  const QString built = QCoreApplication::applicationDirPath() + "/../Qorvel.mld";
  ASSERT_TRUE(QFile::exists(built));
  QFile::remove(ProgramFile("Qorvel.mld"));
  ASSERT_TRUE(QFile::copy(built, ProgramFile("Qorvel.mld")));
  // Both verdicts are tested, to show that the label is rewritten from the current result, not
  // just retranslated.
  for (const bool follows : {false, true}) {
    decide({"A"}, follows ? "A" : "B");
    m_bench.main().switchLanguage(UiLanguage::Russian);
    EXPECT_EQ(verdict()->text(), follows ? "F является логическим следствием данных формул"
                                         : "F не является логическим следствием данных формул");
    EXPECT_EQ(m_window->windowTitle(), "Логическое следование");
    EXPECT_EQ(status(), "Количество посылок: 1");
    m_bench.main().switchLanguage(UiLanguage::Ukrainian);
    EXPECT_EQ(verdict()->text(), follows ? kFollows : kDoesNotFollow);
    EXPECT_EQ(status(), "Кількість посилок: 1");
  }
  // The copied language file is removed again.
  QFile::remove(ProgramFile("Qorvel.mld"));
}

class SledAddToFileTest : public SledFormTest {
 protected:
  // Loads the data and clicks the add button without waiting. The tests read the table right after
  // the click.
  void addToFile(const Lines& premises, const std::string& conclusion) {
    m_window->loadConsequence(premises, conclusion);
    find<QToolButton>("AddToFileButton")->click();
  }

  // Records the task table and each add's outcome and question. Its table is attached to the main
  // window.
  testing::RecordingTaskTable m_file{&m_bench.main()};
};

TEST_F(SledAddToFileTest, EmptyRowsAreNeverStoredAndTheSamePremisesInAnyOrderFindTheRow) {
  const std::string implication = "A" + kImplies + "B";
  // A reference, so resetting m_file.table at each pass empties what it shows.
  const TaskTable& table = m_file.table;
  for (const bool autoRemove : {false, true}) {
    SCOPED_TRACE(autoRemove);
    m_file.table = TaskTable();
    setAutoRemove(autoRemove);
    // Empty rows are dropped whatever the auto-removal setting.
    addToFile({"A", "", implication, ""}, "B");  // the empty rows are no premises
    ASSERT_EQ(table.DataRowCount(), 1);
    // The stored text is the premises, then the conclusion, joined by CR LF. Here that is three
    // lines, so the kind is 3 and the description holds "- 3 ". Task 7 is marked.
    EXPECT_EQ(table.Row(0).dataText, "A\r\n" + implication + "\r\nB");
    EXPECT_EQ(table.Row(0).DataKind(), 3);  // the description counts the stored lines
    EXPECT_NE(table.Row(0).description.find("- 3 "), std::string::npos);
    EXPECT_TRUE(table.Mark(0, 7).has_value());

    // Premises are compared without regard to order.
    addToFile({implication, "A"}, "B");  // another order: the same row, the same task
    EXPECT_EQ(table.DataRowCount(), 1);
    EXPECT_EQ(m_file.outcomes.back(), AddOutcome::Unchanged);
    addToFile({"A", implication}, "A");  // another conclusion: a new row
    EXPECT_EQ(table.DataRowCount(), 2);

    // One premise and one conclusion are stored as two lines of kind 2.
    addToFile({"", "A", ""}, "B");  // one premise: a pair of formulas
    ASSERT_EQ(table.DataRowCount(), 3);
    EXPECT_EQ(table.Row(2).dataText, "A\r\nB");
    EXPECT_EQ(table.Row(2).DataKind(), 2);
  }
  // The last add, {"", "A", ""}/"B", also reached the histories.
  EXPECT_EQ(find<HistoryDropDown>("FiListBox")->entries().front(), "A");
  EXPECT_EQ(find<HistoryDropDown>("FListBox")->entries().front(), "B");

  // Everything added writes and reads back as it was.
  EXPECT_EQ(FindUnwritableRow(table), -1);
  TaskTable reread;
  ASSERT_TRUE(ParseTaskFile(FormatTaskFile(table), {}, reread));
  ASSERT_EQ(reread.DataRowCount(), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(reread.Row(row).dataText, table.Row(row).dataText);
    EXPECT_EQ(reread.Row(row).DataKind(), table.Row(row).DataKind());
  }
}

TEST_F(SledAddToFileTest, TheSameDataTwiceAsksOnlyWhenTheTasksDiffer) {
  // Any question is answered Add in advance.
  m_file.answer = WarnButton::Add;
  addToFile({"A", "B"}, "A" + kAnd + "B");
  addToFile({"B", "A"}, "A" + kAnd + "B");  // the same data and task: no dialog
  ASSERT_EQ(m_file.outcomes.size(), 2u);
  EXPECT_EQ(m_file.outcomes.back(), AddOutcome::Unchanged);
  EXPECT_TRUE(m_file.asked.empty());

  // One premise is the two-formula case: a row with the equivalence task there asks.
  addToFile({"A"}, "B");
  addToFile({"A"}, "B");
  EXPECT_EQ(m_file.table.DataRowCount(), 2);
  // Row 1 is changed to hold task 6 and not task 7, so the next add finds the same data with some
  // of its tasks missing.
  m_file.table.SetTaskMark(1, 6);
  m_file.table.RemoveTask(1, 7);
  addToFile({"A"}, "B");  // the row holds task 6 only: "Додати" brings 7 beside it
  ASSERT_EQ(m_file.asked.size(), 1u);
  EXPECT_EQ(m_file.asked.back(), WarnMode::SomePresentSomeMissing);
  // Answering Add puts task 7 beside task 6.
  EXPECT_EQ(m_file.outcomes.back(), AddOutcome::Added);
  EXPECT_TRUE(m_file.table.Mark(1, 7).has_value());
  EXPECT_TRUE(m_file.table.Mark(1, 6).has_value());
}

// None of these may reach the table. Each raises one error window with the given number.
TEST_F(SledAddToFileTest, NothingFaultyOrIncompleteIsAdded) {
  ErrorCatcher errors;
  const std::string faulty = "A" + kAnd + kAnd + "B";
  const struct {
    Lines premises;
    std::string conclusion;
    QString error;
  } cases[] = {
      {{"", ""}, "B", "19"},  // a lone conclusion would read back as another kind of data
      {{"A"}, "", "16"},
      {{"A", faulty}, "B", ErrorOf(faulty)},
      {{"A"}, faulty, ErrorOf(faulty)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.error.toStdString());
    const auto before = errors.captions().size();
    addToFile(test.premises, test.conclusion);
    ASSERT_TRUE(WaitUntil([&] { return errors.captions().size() == before + 1; }));
    EXPECT_TRUE(errors.captions().back().endsWith(QLatin1Char(' ') + test.error));
  }
  // No outcome was recorded and no row was stored.
  EXPECT_TRUE(m_file.outcomes.empty());
  EXPECT_EQ(m_file.table.DataRowCount(), 0);
}

}  // namespace
}  // namespace truvex
