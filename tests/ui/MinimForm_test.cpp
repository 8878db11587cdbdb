// The minimization window driven by object name: the kinds chosen by the main window's items,
// the lists of forms, what an edit hides, the entry from the formula window, adding to the
// task file, Cancel, and functions with very many forms.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "benchmark_function.h"
#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/perfect_form.h"
#include "tasks/add_protocol.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/task_file_link.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/form_list_view.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::MessageBoxCatcher;
using testing::TypeFormula;
using testing::WaitUntil;
using testing::WorkbenchFixture;
using Forms = std::vector<std::string>;
using testing_functions::BenchmarkFunction;

// Formula bytes: С negation, Т conjunction, У disjunction, Х equivalence, Ш exclusive or.
const std::string kNot = "\xD1";
const std::string kAnd = "\xD2";
const std::string kOr = "\xD3";
const std::string kXor = "\xD8";

// True on rows 0, 1, 2, 5, 6, 7 of A, B, C: no essential prime, two minimal DNFs.
const std::string kRows012567 = kNot + "(" + kNot + "A" + kAnd + "B" + kAnd + "C)" + kAnd + kNot +
                                "(A" + kAnd + kNot + "B" + kAnd + kNot + "C)";

// Whether a form is the same function as the formula (over the union of their names).
bool SameFunction(const std::string& formula, const std::string& form) {
  CheckContext context;
  context.silentCheck = true;
  const CheckResult checked = CheckFormula("(" + formula + ")\xD5(" + form + ")", context);
  if (!checked.passed) return false;
  const CompiledFormula both(checked.upperText, checked.variables);
  return IsTautology(both).value_or(false);
}

// A number as the window writes it.
QString Number(uint64_t number) {
  return QLocale().toString(static_cast<qulonglong>(number));
}

class MinimFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(ProgramFile(QString::fromLatin1(TMinimForm::kHistoryFile)));
  }

  TMinimForm* window() { return m_bench.child<TMinimForm>("MinimForm"); }
  template <class T>
  T* find(const char* name) {
    TMinimForm* form = window();
    T* found = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  FormulaEdit* edit() { return find<FormulaEdit>("MinimEdit"); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QPushButton* cancel() { return find<QPushButton>("CancelButton"); }
  FormListView* table(const char* name) { return find<FormListView>(name); }
  Forms forms(const char* name) { return table(name)->formModel()->forms(); }
  bool checked(const char* item) { return m_bench.action(item)->isChecked(); }

  void trigger(const char* item) {
    m_bench.action(item)->trigger();
    QTest::qWait(5);
  }
  void enter(const std::string& bytes) {
    edit()->clear();
    TypeFormula(edit(), bytes);
    ASSERT_EQ(edit()->formulaText(), bytes);
  }
  void waitIdle() {
    ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }));
  }
  void pressOk() {
    QTest::mouseClick(ok(), Qt::LeftButton);
    waitIdle();
  }
  // Every shown form is the formula's function.
  void expectSameFunctions(const std::string& formula, const char* name) {
    for (const std::string& form : forms(name))
      EXPECT_TRUE(SameFunction(formula, form)) << name << ": " << form;
  }

  WorkbenchFixture m_bench;
};

TEST_F(MinimFormTest, EachKindItemBuildsItsListInItsPlace) {
  const std::string fourVariables =
      "(A" + kXor + "B)" + kOr + "(C" + kAnd + kNot + "D" + kAnd + "A)";
  struct Case {
    const char* item;
    std::string formula;
    bool conjunctive, disjunctive;
  };
  const Case cases[] = {
      {"NewKNFDNF", kRows012567, true, true},
      {"NewKNFDNF", fourVariables, true, true},
      {"NewDNF", "A" + kOr + "B", false, true},
      {"NewKNF", "A" + kOr + "B", true, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.item);
    trigger(test.item);
    ASSERT_NE(window(), nullptr);
    enter(test.formula);
    pressOk();
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(table("MinimTableK")->isVisible(), test.conjunctive);
    EXPECT_EQ(find<QLabel>("MinimKLabel")->isVisible(), test.conjunctive);
    EXPECT_EQ(table("MinimTableD")->isVisible(), test.disjunctive);
    // The window shows the engine's forms in the engine's order, and they are right.
    if (test.conjunctive) {
      EXPECT_EQ(forms("MinimTableK"), Minimize(test.formula, MinimizeKind::Cnf).forms);
    }
    if (test.disjunctive) {
      EXPECT_EQ(forms("MinimTableD"), Minimize(test.formula, MinimizeKind::Dnf).forms);
    }
    expectSameFunctions(test.formula, "MinimTableK");
    expectSameFunctions(test.formula, "MinimTableD");
    // Without the conjunctive list the disjunctive one stands where that list would be.
    if (!test.conjunctive) {
      EXPECT_LT(find<QLabel>("MinimDLabel")->y(), edit()->geometry().bottom() + 30);
    }
    trigger(test.item);  // unchecked: the window closes
    EXPECT_EQ(window(), nullptr);
  }
}

TEST_F(MinimFormTest, TheRowsOfTheWorkedExampleAndAFittedHeight) {
  trigger("NewDNF");
  enter(kRows012567);
  pressOk();
  const Forms expected = {"(" + kNot + "A" + kAnd + kNot + "B)" + kOr + "(B" + kAnd + kNot + "C)" +
                              kOr + "(A" + kAnd + "C)",
                          "(" + kNot + "A" + kAnd + kNot + "C)" + kOr + "(" + kNot + "B" + kAnd +
                              "C)" + kOr + "(A" + kAnd + "B)"};
  EXPECT_EQ(forms("MinimTableD"), expected);
  // Two rows shown whole: the list is as high as its rows, and the window shows the list.
  FormListView* list = table("MinimTableD");
  EXPECT_GE(list->viewport()->height(), 2 * FormListView::kRowHeight);
  EXPECT_LE(list->geometry().bottom(), window()->height());
}

TEST_F(MinimFormTest, EditingHidesTheFormsAndEnablesOk) {
  trigger("NewKNFDNF");
  enter("A" + kAnd + "B");
  pressOk();
  ASSERT_TRUE(table("MinimTableD")->isVisible());
  QTest::keyClicks(edit(), "c");
  EXPECT_TRUE(ok()->isEnabled());
  for (const char* name : {"MinimTableK", "MinimTableD", "MinimKLabel", "MinimDLabel"})
    EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
  EXPECT_FALSE(table("MinimTableK")->hasForms());
}

TEST_F(MinimFormTest, TheKindItemsKeepInStep) {
  // Each step: the command, then the checks of "КНФ", "ДНФ", "КНФ і ДНФ", the eye button and
  // whether the window is open. 'K', 'D', 'B' trigger the items; 'T' clicks the tool button.
  struct Step {
    char command;
    bool knf, dnf, both, eye, open;
  };
  const Step steps[] = {
      {'K', true, false, false, true, true},    {'D', true, true, true, true, true},
      {'D', true, false, false, true, true},    {'K', false, false, false, false, false},
      {'T', true, true, true, true, true},      {'K', false, true, false, true, true},
      {'T', true, true, true, true, true},      {'B', false, false, false, false, false},
      {'D', false, true, false, true, true},    {'T', true, true, true, true, true},
      {'T', false, false, false, false, false},
  };
  QToolButton* toolButton = m_bench.child<QToolButton>("MinimButton");
  ASSERT_NE(toolButton, nullptr);
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    switch (step.command) {
      case 'K':
        trigger("NewKNF");
        break;
      case 'D':
        trigger("NewDNF");
        break;
      case 'B':
        trigger("NewKNFDNF");
        break;
      case 'T':
        QTest::mouseClick(toolButton, Qt::LeftButton);
        QTest::qWait(5);
        break;
    }
    EXPECT_EQ(checked("NewKNF"), step.knf);
    EXPECT_EQ(checked("NewDNF"), step.dnf);
    EXPECT_EQ(checked("NewKNFDNF"), step.both);
    EXPECT_EQ(toolButton->isChecked(), step.both);
    EXPECT_EQ(m_bench.child<QToolButton>("EyeSpBtn9")->isEnabled(), step.eye);
    EXPECT_EQ(window() != nullptr, step.open);
  }
}

TEST_F(MinimFormTest, QuietItemChangesOpenAndCloseNothing) {
  trigger("NewDNF");
  ASSERT_NE(window(), nullptr);
  m_bench.main().setItemCheckedQuietly("NewDNF", false);  // as the loader clears the items
  EXPECT_FALSE(checked("NewDNF"));
  EXPECT_FALSE(m_bench.child<QToolButton>("EyeSpBtn9")->isEnabled());
  EXPECT_NE(window(), nullptr);  // no handler ran: the window stays
  m_bench.main().setItemCheckedQuietly("NewKNF", true);
  EXPECT_TRUE(m_bench.child<QToolButton>("EyeSpBtn9")->isEnabled());
}

TEST_F(MinimFormTest, UncheckingAKindHidesItsListAndCheckingItBuildsItAtOnce) {
  trigger("NewKNFDNF");
  enter(kRows012567);
  pressOk();
  const int conjunctiveTop = find<QLabel>("MinimKLabel")->y();
  trigger("NewKNF");  // off: the conjunctive list goes, the disjunctive one moves up
  EXPECT_FALSE(checked("NewKNFDNF"));
  EXPECT_FALSE(table("MinimTableK")->isVisible());
  EXPECT_TRUE(table("MinimTableD")->isVisible());
  EXPECT_EQ(find<QLabel>("MinimDLabel")->y(), conjunctiveTop);
  trigger("NewKNF");  // on again while the formula is computed: built at once
  waitIdle();
  EXPECT_TRUE(table("MinimTableK")->isVisible());
  EXPECT_EQ(forms("MinimTableK"), Minimize(kRows012567, MinimizeKind::Cnf).forms);
  EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(MinimFormTest, TypingIntoAFormChangesNothing) {
  trigger("NewDNF");
  enter("A" + kOr + "B");
  pressOk();
  FormListView* list = table("MinimTableD");
  const Forms before = forms("MinimTableD");
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_F2);
  auto* editor = list->findChild<QLineEdit*>("FormCellEditor");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isReadOnly());
  QTest::keyClicks(editor, "xyz");
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(forms("MinimTableD"), before);
  EXPECT_FALSE(list->model()->setData(list->model()->index(0, 0), "A"));
}

TEST_F(MinimFormTest, OkPutsTheFormulaIntoTheHistoryAndAPickReplacesIt) {
  trigger("NewDNF");
  enter("A" + kAnd + "B");
  pressOk();
  enter("C" + kOr + "D");
  pressOk();
  auto* history = find<HistoryDropDown>("MinListBox");
  ASSERT_EQ(history->entries().size(), 2u);
  EXPECT_EQ(history->entries().front(), "C" + kOr + "D");
  QTest::mouseClick(find<QToolButton>("MinButton"), Qt::LeftButton);
  EXPECT_TRUE(history->isVisible());
  QTest::mouseClick(history->viewport(), Qt::LeftButton, {},
                    history->visualItemRect(history->item(1)).center());
  EXPECT_FALSE(history->isVisible());
  EXPECT_EQ(edit()->formulaText(), "A" + kAnd + "B");
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_FALSE(table("MinimTableD")->isVisible());
}

TEST_F(MinimFormTest, AFaultyFormulaLeavesTheCaretAtTheFault) {
  trigger("NewDNF");
  QTimer closer;
  int errors = 0;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++errors;
      modal->close();
    }
  });
  closer.start(5);
  enter("A" + kAnd + kAnd + "B");
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return errors == 1; }));
  EXPECT_EQ(edit()->cursorPosition(), 2);
  EXPECT_FALSE(ok()->isEnabled());
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_TRUE(find<HistoryDropDown>("MinListBox")->entries().empty());
}

TEST_F(MinimFormTest, TheFormulaWindowHandsItsFormulaOverForBothKinds) {
  trigger("NewKNF");  // a kind chosen before: the entry clears it, quietly
  TInputForm* formulaWindow = m_bench.openFormulaWindow(true, false, false);
  ASSERT_NE(formulaWindow, nullptr);
  TypeFormula(formulaWindow->findChild<FormulaEdit*>("Edit1"), kRows012567);
  QTest::mouseClick(formulaWindow->findChild<QToolButton*>("MinimButton"), Qt::LeftButton);
  ASSERT_NE(window(), nullptr);
  waitIdle();
  EXPECT_EQ(edit()->formulaText(), kRows012567);
  EXPECT_EQ(forms("MinimTableD"), Minimize(kRows012567, MinimizeKind::Dnf).forms);
  EXPECT_EQ(forms("MinimTableK"), Minimize(kRows012567, MinimizeKind::Cnf).forms);
  EXPECT_FALSE(ok()->isEnabled());
  for (const char* item : {"NewKNF", "NewDNF", "NewKNFDNF"}) EXPECT_FALSE(checked(item)) << item;
  EXPECT_FALSE(m_bench.child<QToolButton>("EyeSpBtn9")->isEnabled());
  EXPECT_NE(m_bench.main().children().Find("CalcForm"), nullptr);
}

// Adding through a task table reached by the task table window's link.
class MinimAddToFileTest : public MinimFormTest {
 protected:
  void SetUp() override {
    MinimFormTest::SetUp();
    m_file.answer = WarnButton::Add;
  }
  void addToFile() { QTest::mouseClick(find<QToolButton>("AddToFileButton"), Qt::LeftButton); }

  testing::RecordingTaskTable m_file{&m_bench.main()};
  TaskTable& m_table = m_file.table;
  std::vector<WarnMode>& m_asked = m_file.asked;
  std::vector<AddOutcome>& m_outcomes = m_file.outcomes;
};

TEST_F(MinimAddToFileTest, TheCheckedKindsAreTheTasks) {
  trigger("NewDNF");
  enter("A" + kAnd + "B");
  addToFile();
  ASSERT_EQ(m_table.DataRowCount(), 1);
  EXPECT_EQ(m_table.Row(0).description, "A" + kAnd + "B");
  EXPECT_TRUE(m_table.Mark(0, 10).has_value());
  EXPECT_FALSE(m_table.Mark(0, 9).has_value());
  EXPECT_EQ(find<HistoryDropDown>("MinListBox")->entries().front(), "A" + kAnd + "B");

  addToFile();  // the same formula and tasks: nothing asked, nothing changed
  EXPECT_TRUE(m_asked.empty());
  EXPECT_EQ(m_outcomes.back(), AddOutcome::Unchanged);

  trigger("NewKNF");  // the conjunctive task is wanted too: the dialog, mode 2
  addToFile();
  ASSERT_EQ(m_asked.size(), 1u);
  EXPECT_EQ(m_asked[0], WarnMode::SomeMissing);
  EXPECT_EQ(m_table.DataRowCount(), 1);
  EXPECT_TRUE(m_table.Mark(0, 9).has_value());
}

TEST_F(MinimAddToFileTest, WithoutAKindNothingIsAddedAndTheUserIsTold) {
  trigger("NewDNF");
  m_bench.main().setItemCheckedQuietly("NewDNF", false);
  enter("A" + kAnd + "B");
  MessageBoxCatcher catcher;
  addToFile();
  ASSERT_TRUE(WaitUntil([&] { return catcher.count() == 1; }));
  EXPECT_TRUE(catcher.text().contains(QStringLiteral("Мінімізація")));
  EXPECT_TRUE(m_outcomes.empty());
  EXPECT_EQ(m_table.DataRowCount(), 0);
}

TEST_F(MinimFormTest, CancelAnswersAtOnceAndKeepsWhatIsShown) {
  trigger("NewKNFDNF");
  // Ten variables whose count takes all the work allowed: each kind's step lasts a while.
  window()->loadFormula(BenchmarkFunction(10, 16));
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(window()->IsBusy());
  EXPECT_FALSE(edit()->isEnabled());
  EXPECT_FALSE(m_bench.action("NewKNFDNF")->isEnabled());
  // The disjunctive forms come first; cancel while the conjunctive ones are being built.
  auto* what = find<QLabel>("WhatLabel");
  ASSERT_TRUE(WaitUntil([&] { return what->text().contains(QStringLiteral("КНФ")); }, 60000));
  ASSERT_TRUE(window()->IsBusy());
  // The wait panel tells how far the step has come.
  auto* progress = find<QLabel>("ProgressLabel");
  ASSERT_TRUE(WaitUntil([&] { return progress->isVisible() && !progress->text().isEmpty(); }));
  QTest::mouseClick(cancel(), Qt::LeftButton);
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(edit()->isEnabled());
  EXPECT_TRUE(m_bench.action("NewKNFDNF")->isEnabled());
  EXPECT_FALSE(find<QWidget>("MessagePanel")->isVisible());
  EXPECT_FALSE(table("MinimTableK")->isVisible());
  ASSERT_TRUE(table("MinimTableD")->isVisible());
  // A long list: its literal count at once, its first forms shown, the rest fetched on
  // scrolling.
  EXPECT_TRUE(find<QLabel>("MinimDLabel")->text().contains(Number(1304)));
  EXPECT_EQ(forms("MinimTableD").size(), TMinimForm::kFirstForms);
  EXPECT_TRUE(SameFunction(edit()->formulaText(), forms("MinimTableD").back()));
  // Closing works again once idle.
  window()->parentWidget()->close();
  EXPECT_TRUE(WaitUntil([&] { return window() == nullptr; }));
}

TEST_F(MinimFormTest, ClosingIsRefusedWhileBusy) {
  trigger("NewDNF");
  window()->loadFormula(BenchmarkFunction(9, 3));
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(window()->IsBusy());
  window()->parentWidget()->close();
  QTest::qWait(20);
  EXPECT_NE(window(), nullptr);
  QTest::mouseClick(cancel(), Qt::LeftButton);
  EXPECT_FALSE(window()->IsBusy());
}

TEST_F(MinimFormTest, FormsTooManyForMemoryAreCountedAndShownAPageAtATime) {
  struct Case {
    int index;
    uint64_t count;
  };
  // Far more forms than memory could hold at once: counted, and walked a page at a time.
  for (const Case test : {Case{0, 13934592}, Case{3, 874800}}) {
    SCOPED_TRACE(test.index);
    trigger("NewDNF");
    const std::string formula = BenchmarkFunction(9, test.index);
    window()->loadFormula(formula);
    QTest::mouseClick(ok(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }, 120000));
    EXPECT_FALSE(find<QLabel>("MinimDNote")->isVisible());
    // The count is an answer, with the literal count of every form.
    const QString label = find<QLabel>("MinimDLabel")->text();
    EXPECT_TRUE(find<QLabel>("MinimDLabel")->isVisible());
    EXPECT_TRUE(label.contains(Number(test.count))) << label.toStdString();
    if (test.index == 0) {
      EXPECT_TRUE(label.contains(QStringLiteral("604"))) << label.toStdString();
    }
    EXPECT_TRUE(table("MinimTableD")->isVisible());
    const Forms shown = forms("MinimTableD");
    ASSERT_EQ(shown.size(), TMinimForm::kFirstForms);
    const int literals = CountNameOccurrences(shown.front());
    for (const std::string& form : {shown.front(), shown.back()}) {
      EXPECT_TRUE(SameFunction(formula, form));
      EXPECT_EQ(CountNameOccurrences(form), literals);
    }
    EXPECT_FALSE(ok()->isEnabled());
    trigger("NewDNF");  // closed
  }
}

TEST_F(MinimFormTest, TheListTellsItsCountFirstAndFetchesMoreAsItIsScrolled) {
  trigger("NewDNF");
  const std::string formula = BenchmarkFunction(9, 5);
  window()->loadFormula(formula);
  pressOk();
  const Forms all = Minimize(formula, MinimizeKind::Dnf).forms;
  ASSERT_EQ(all.size(), 5760u);
  const QString label = find<QLabel>("MinimDLabel")->text();
  EXPECT_TRUE(label.contains(Number(5760))) << label.toStdString();
  EXPECT_TRUE(label.contains(Number(static_cast<uint64_t>(CountNameOccurrences(all[0])))));
  FormListView* list = table("MinimTableD");
  const size_t first = TMinimForm::kFirstForms, page = TMinimForm::kFormsPerFetch;
  EXPECT_EQ(forms("MinimTableD"), Forms(all.begin(), all.begin() + first));

  // Scrolled to its end, the list fetches the next forms and keeps the keys.
  list->setFocus();
  list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  waitIdle();
  EXPECT_EQ(forms("MinimTableD"), Forms(all.begin(), all.begin() + first + page));
  EXPECT_TRUE(list->hasFocus());
  EXPECT_FALSE(ok()->isEnabled());
  // Going down past the last form with the keys does the same.
  list->setCurrentIndex(list->model()->index(static_cast<int>(first + page) - 1, 0));
  QTest::keyClick(list, Qt::Key_Down);
  waitIdle();
  EXPECT_EQ(forms("MinimTableD").size(), first + 2 * page);

  // To the end, and no further (a scroll while a fetch is still on its way asks for nothing).
  for (int scroll = 0; scroll < 600 && list->model()->canFetchMore({}); ++scroll) {
    list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QTest::qWait(5);
    waitIdle();
  }
  EXPECT_FALSE(list->model()->canFetchMore({}));
  EXPECT_EQ(forms("MinimTableD"), all);
}

TEST_F(MinimFormTest, ACancelledFetchKeepsWhatIsShownUntilTheUserScrollsOn) {
  trigger("NewDNF");
  window()->loadFormula(BenchmarkFunction(9, 5));
  pressOk();
  FormListView* list = table("MinimTableD");
  const Forms shown = forms("MinimTableD");
  list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  ASSERT_TRUE(window()->IsBusy());
  cancel()->click();  // before the fetched forms are delivered
  EXPECT_FALSE(window()->IsBusy());
  QTest::qWait(50);
  // Nothing fetched, and the list does not ask again by itself.
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_EQ(forms("MinimTableD"), shown);
  EXPECT_TRUE(list->isVisible());
  // The user scrolls on: the same next forms come.
  list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  ASSERT_TRUE(WaitUntil(
      [&] { return forms("MinimTableD").size() == shown.size() + TMinimForm::kFormsPerFetch; }));
  waitIdle();
  const Forms now = forms("MinimTableD");
  EXPECT_EQ(Forms(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(shown.size())), shown);
}

// Ten variables: the literal count shows within about a second, while the forms are still
// being listed; Cancel leaves it shown.
TEST_F(MinimFormTest, TheLiteralCountShowsWhileTheFormsAreStillSought) {
  trigger("NewDNF");
  window()->loadFormula(BenchmarkFunction(10, 16));  // its count takes more than the work allowed
  QTest::mouseClick(ok(), Qt::LeftButton);
  auto* label = find<QLabel>("MinimDLabel");
  ASSERT_TRUE(WaitUntil([&] { return label->isVisible(); }, 60000));
  EXPECT_TRUE(window()->IsBusy());
  EXPECT_TRUE(label->text().contains(Number(1304))) << label->text().toStdString();
  EXPECT_TRUE(label->text().contains(QStringLiteral("кількість невідома")))
      << label->text().toStdString();
  QTest::mouseClick(cancel(), Qt::LeftButton);
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(table("MinimTableD")->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
}

}  // namespace
}  // namespace truvex
