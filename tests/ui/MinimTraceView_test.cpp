// The explanation of the minimal forms, opened from the minimization window and driven by
// object name: stepping through, the Karnaugh map with its groups and terms, the other kind,
// the worksheet as PDF, and a Russian run.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <bit>

#include "dictionary_fixture.h"
#include "engine/minimize.h"
#include "ui/common/logic_codec.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/karnaugh_map.h"
#include "ui/workbench/minim_trace_view.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::TypeFormula;
using testing::WaitUntil;
using testing::WorkbenchFixture;

const std::string kNot = "\xD1";
const std::string kAnd = "\xD2";
const std::string kOr = "\xD3";

// True on rows 0, 1, 2, 5, 6, 7 of A, B, C: no essential prime, two minimal DNFs.
const std::string kRows012567 = kNot + "(" + kNot + "A" + kAnd + "B" + kAnd + "C)" + kAnd + kNot +
                                "(A" + kAnd + kNot + "B" + kAnd + kNot + "C)";

// A sum of products over the first n letters, one per listed row.
std::string SumOfRows(int n, const std::vector<uint32_t>& rows) {
  std::string text;
  for (uint32_t row : rows) {
    std::string term = "(";
    for (int i = 0; i < n; ++i) {
      if (term.size() > 1) term += kAnd;
      if (!((row >> (n - 1 - i)) & 1)) term += kNot;
      term += static_cast<char>('A' + i);
    }
    text += (text.empty() ? "" : kOr) + term + ")";
  }
  return text;
}

template <class T>
T* Find(QWidget* parent, const char* name) {
  T* found = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(found, nullptr) << name;
  return found;
}

bool WaitShown(TMinimTraceView* view) {
  return WaitUntil([view] { return !view->isBusy() && view->trace() != nullptr; });
}

// Cells next to each other on a map, across its edges too, differ in one variable.
void ExpectGrayNeighbours(const KarnaughMap& map, int n) {
  const int inner = std::min(n, 4);
  const int rowBits = inner / 2;
  const int columnBits = inner - rowBits;
  for (uint32_t row = 0; row < (1u << n); ++row) {
    const QRect cell = map.cellRect(row);
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_EQ(map.rowAt(cell.center()), static_cast<int>(row));
    const QPoint right = cell.center() + QPoint(cell.width(), 0);
    const QPoint below = cell.center() + QPoint(0, cell.height());
    for (QPoint next : {right, below}) {
      const int neighbour = map.rowAt(next);
      if (neighbour < 0) continue;
      EXPECT_EQ(std::popcount(row ^ static_cast<uint32_t>(neighbour)), 1);
    }
  }
  // The first and last columns (and rows) of an axis of four are neighbours too.
  int wrapped = 0;
  for (uint32_t row = 0; row < (1u << n); ++row) {
    const QRect cell = map.cellRect(row);
    const QPoint across(cell.width(), 0);
    const QPoint down(0, cell.height());
    // From a cell of the first column (row) of its map to the last one of the same map.
    for (QPoint step : {across, down}) {
      if (map.rowAt(cell.center() - step) >= 0) continue;
      const int other = map.rowAt(cell.center() + 3 * step);
      if (other < 0) continue;
      EXPECT_EQ(std::popcount(row ^ static_cast<uint32_t>(other)), 1) << row << " " << other;
      ++wrapped;
    }
  }
  EXPECT_EQ(wrapped, (columnBits == 2 ? (1 << n) / 4 : 0) + (rowBits == 2 ? (1 << n) / 4 : 0));
}

class MinimTraceViewTest : public ::testing::Test {
 protected:
  TMinimForm* minim() { return m_bench.child<TMinimForm>("MinimForm"); }

  // Builds the forms of a formula in the minimization window and opens the explanation.
  TMinimTraceView* open(const char* item, const std::string& formula) {
    m_bench.action(item)->trigger();
    QTest::qWait(5);
    auto* edit = Find<QWidget>(minim(), "MinimEdit");
    auto* trace = Find<QToolButton>(minim(), "TraceButton");
    EXPECT_FALSE(trace->isEnabled());  // nothing shown yet
    TypeFormula(edit, formula);
    QTest::mouseClick(Find<QPushButton>(minim(), "EnterButton"), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return !minim()->IsBusy(); }));
    EXPECT_TRUE(trace->isEnabled());
    QTest::mouseClick(trace, Qt::LeftButton);
    auto* view = m_bench.child<TMinimTraceView>("MinimTraceView");
    EXPECT_NE(view, nullptr);
    EXPECT_TRUE(view && WaitShown(view));
    return view;
  }

  WorkbenchFixture m_bench;
};

TEST_F(MinimTraceViewTest, StepsThroughThreeVariablesAndChoosesTermsAndGroups) {
  TMinimTraceView* view = open("NewDNF", kRows012567);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->kind(), MinimizeKind::Dnf);
  auto* steps = Find<QListWidget>(view, "StepList");
  auto* text = Find<QTextBrowser>(view, "StepText");
  auto* back = Find<QPushButton>(view, "BackButton");
  auto* next = Find<QPushButton>(view, "NextButton");
  // The rows, the merged pairs, the chart, the essentials, Petrick, the forms, the map.
  ASSERT_EQ(steps->count(), 7);
  EXPECT_EQ(steps->currentRow(), 0);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("F = 1")));
  QStringList seen;
  for (int k = 1; k < steps->count(); ++k) {
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(steps->currentRow(), k);
    seen << text->toPlainText();
  }
  EXPECT_FALSE(next->isEnabled());
  // The second pass pairs the rows with "-" in their patterns; no prime is essential here.
  EXPECT_TRUE(seen[0].contains(QStringLiteral("00-"))) << seen[0].toStdString();
  EXPECT_TRUE(seen[2].contains(QStringLiteral("суттєвих імплікант немає")));
  // Petrick's product of six sums, and both forms in the minimizer's order.
  EXPECT_TRUE(seen[3].contains(QStringLiteral("сум: 6")));
  const MinimizeResult forms = Minimize(kRows012567, MinimizeKind::Dnf);
  EXPECT_TRUE(seen[4].contains(ToDisplay(forms.forms[1])));

  // The map: the terms of the first form; a term chooses its group and its rows.
  auto* map = Find<KarnaughMap>(view, "KarnaughMap");
  auto* terms = Find<QListWidget>(view, "TermList");
  auto* number = Find<QLabel>(view, "FormNumberLabel");
  EXPECT_TRUE(map->isVisible());
  EXPECT_EQ(number->text(), QStringLiteral("Форма 1 з 2"));
  ASSERT_EQ(terms->count(), 3);
  EXPECT_EQ(map->groupCount(), 3);
  terms->setCurrentRow(2);
  EXPECT_EQ(map->chosenGroup(), 2);
  // The third term of (¬A∧¬B)∨(B∧¬C)∨(A∧C) is A∧C: rows 5 and 7.
  EXPECT_TRUE(Find<QLabel>(view, "TermRowsLabel")->text().contains(QStringLiteral("5, 7")));
  // A click on row 0's cell chooses the group of ¬A∧¬B, and its term follows.
  QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(0).center());
  EXPECT_EQ(map->chosenGroup(), 0);
  EXPECT_EQ(terms->currentRow(), 0);
  // Arrows walk the groups.
  QTest::keyClick(map, Qt::Key_Right);
  EXPECT_EQ(terms->currentRow(), 1);
  // The second form.
  QTest::mouseClick(Find<QToolButton>(view, "NextFormButton"), Qt::LeftButton);
  EXPECT_EQ(number->text(), QStringLiteral("Форма 2 з 2"));
  EXPECT_EQ(Find<QLabel>(view, "FormTextLabel")->text().remove(QChar(0x200B)),
            ToDisplay(forms.forms[1]));
  EXPECT_FALSE(Find<QToolButton>(view, "NextFormButton")->isEnabled());
  EXPECT_EQ(map->chosenGroup(), -1);

  // Keys alone: Up in the step list goes back a step.
  steps->setFocus();
  QTest::keyClick(steps, Qt::Key_Up);
  EXPECT_EQ(steps->currentRow(), steps->count() - 2);
  EXPECT_TRUE(text->isVisible());

  // The other kind, traced when asked for.
  QTest::mouseClick(Find<QRadioButton>(view, "CnfRadio"), Qt::LeftButton);
  ASSERT_TRUE(WaitShown(view));
  EXPECT_EQ(view->kind(), MinimizeKind::Cnf);
  EXPECT_EQ(view->trace()->forms, Minimize(kRows012567, MinimizeKind::Cnf).forms);
}

TEST_F(MinimTraceViewTest, FiveVariablesOnTwoMaps) {
  // Rows that group across the two maps (E free in one group, A free in another).
  const std::string formula = SumOfRows(5, {0, 2, 5, 7, 8, 10, 13, 15, 16, 18, 21, 23, 31, 30});
  TMinimTraceView* view = open("NewKNFDNF", formula);
  ASSERT_NE(view, nullptr);
  auto* steps = Find<QListWidget>(view, "StepList");
  steps->setCurrentRow(steps->count() - 1);
  auto* map = Find<KarnaughMap>(view, "KarnaughMap");
  ASSERT_TRUE(map->isVisible());
  ExpectGrayNeighbours(*map, 5);
  // A = 0 on the left map, A = 1 on the right one, row for row in the same places.
  EXPECT_LT(map->cellRect(15).right(), map->cellRect(16).left());
  EXPECT_EQ(map->cellRect(5).top(), map->cellRect(21).top());
  // Every group of the form lies on the function's 1s, and choosing one highlights its term.
  auto* terms = Find<QListWidget>(view, "TermList");
  ASSERT_GT(terms->count(), 0);
  for (int k = 0; k < terms->count(); ++k) {
    terms->setCurrentRow(k);
    EXPECT_EQ(map->chosenGroup(), k);
  }
  // Row 0 is a 1 of the function, so some group of the form holds it.
  QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(0).center());
  EXPECT_EQ(terms->currentRow(), map->chosenGroup());
  EXPECT_GE(map->chosenGroup(), 0);
}

TEST(KarnaughMapLayout, TextbookOrderForFourAndSixVariables) {
  KarnaughMap map;
  map.setFunction(MakeVariableList({"A", "B", "C", "D"}), MinimizeKind::Dnf, {0, 5});
  // Rows AB and columns CD in the order 00, 01, 11, 10.
  const int cell = map.cellRect(0).width();
  EXPECT_EQ(map.cellRect(1).left(), map.cellRect(0).left() + cell);
  EXPECT_EQ(map.cellRect(3).left(), map.cellRect(0).left() + 2 * cell);
  EXPECT_EQ(map.cellRect(2).left(), map.cellRect(0).left() + 3 * cell);
  EXPECT_EQ(map.cellRect(4).top(), map.cellRect(0).top() + cell);
  EXPECT_EQ(map.cellRect(12).top(), map.cellRect(0).top() + 2 * cell);
  EXPECT_EQ(map.cellRect(8).top(), map.cellRect(0).top() + 3 * cell);
  ExpectGrayNeighbours(map, 4);
  map.setFunction(MakeVariableList({"A", "B", "C", "D", "E", "F"}), MinimizeKind::Cnf, {});
  ExpectGrayNeighbours(map, 6);
  // Four maps, two by two: AB = 00 and 01 side by side, 10 and 11 below them.
  EXPECT_LT(map.cellRect(15).right(), map.cellRect(16).left());
  EXPECT_EQ(map.cellRect(16).top(), map.cellRect(0).top());
  EXPECT_GT(map.cellRect(32).top(), map.cellRect(15).bottom());
  EXPECT_EQ(map.cellRect(32).left(), map.cellRect(0).left());
  EXPECT_EQ(map.cellRect(48).left(), map.cellRect(16).left());
  map.setFunction(MakeVariableList({"A"}), MinimizeKind::Dnf, {1});
  EXPECT_TRUE(map.cellRect(0).isEmpty());
}

TEST_F(MinimTraceViewTest, SavesTheWorksheetAsPdfAndKeepsTheOldFileOnFailure) {
  TMinimTraceView* view = open("NewDNF", kRows012567);
  ASSERT_NE(view, nullptr);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
  ASSERT_TRUE(view->saveWorksheet(path));
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
  EXPECT_GT(pdf.size(), 10000);  // the map's picture and the steps' text
  EXPECT_FALSE(view->saveWorksheet(folder.filePath(QStringLiteral("missing/sheet.pdf"))));
}

TEST_F(MinimTraceViewTest, NotAvailableWhileATestRuns) {
  TMinimTraceView* view = open("NewDNF", kRows012567);
  ASSERT_NE(view, nullptr);
  m_bench.main().setTestLock(true);
  // The open view closes as soon as it is reached, and the button opens no other.
  QEvent activation(QEvent::ActivationChange);
  QCoreApplication::sendEvent(view, &activation);
  EXPECT_TRUE(
      WaitUntil([&] { return m_bench.child<TMinimTraceView>("MinimTraceView") == nullptr; }));
  QTest::mouseClick(Find<QToolButton>(minim(), "TraceButton"), Qt::LeftButton);
  QTest::qWait(10);
  EXPECT_EQ(m_bench.child<TMinimTraceView>("MinimTraceView"), nullptr);
  m_bench.main().setTestLock(false);
}

// Beyond six variables the view sums up, and offers no map.
TEST_F(MinimTraceViewTest, SummarisesSevenVariables) {
  std::vector<uint32_t> rows;
  for (uint32_t row = 0; row < 128; ++row)
    if ((row * 37 + 11) % 5 < 2) rows.push_back(row);
  TMinimTraceView* view = open("NewDNF", SumOfRows(7, rows));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->trace()->summarised);
  auto* steps = Find<QListWidget>(view, "StepList");
  EXPECT_EQ(steps->count(), 2);
  EXPECT_TRUE(Find<QTextBrowser>(view, "StepText")->toPlainText().contains(QStringLiteral("7")));
}

class MinimTraceViewRussianTest : public testing::DictionaryFixture {};

TEST_F(MinimTraceViewRussianTest, ShowsTheStepsInRussian) {
  m_main->switchLanguage(UiLanguage::Russian);
  auto* view = new TMinimTraceView(kRows012567, MinimizeKind::Dnf, m_main.get());
  view->show();
  ASSERT_TRUE(WaitShown(view));
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Как найдены минимальные формы"));
  auto* steps = Find<QListWidget>(view, "StepList");
  EXPECT_TRUE(steps->item(steps->count() - 1)->text().endsWith(QStringLiteral("Карта Карно")));
  EXPECT_TRUE(steps->item(0)->text().endsWith(QStringLiteral("Наборы")));
  EXPECT_EQ(Find<QPushButton>(view, "NextButton")->text(), QStringLiteral("Далее >"));
  // Switching back retranslates the open view.
  m_main->switchLanguage(UiLanguage::Ukrainian);
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Як знайдено мінімальні форми"));
  EXPECT_TRUE(steps->item(0)->text().endsWith(QStringLiteral("Набори")));
  view->close();
}

}  // namespace
}  // namespace truvex
