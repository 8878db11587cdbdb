/*
 * Drives the main window and its task table window with the mouse to check how task rows load into
 * the workbench windows. Each test builds a TFonForm, registers the known windows and finds the
 * TFileForm. Rows come either from addRow, which appends a described row, sets its task marks and
 * refreshes the grid, or from a fixture file opened as if from the command line. clickOn makes a
 * grid cell current and presses a named tool button: "AllBtn" loads every task of the row, and
 * "OneBtn" loads the mark in the current column. The assertions then read checked menu items, eye
 * buttons and the windows' contents.
 */
#include "ui/tasks/task_loader.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "engine/notation.h"
#include "tasks/data_kind.h"
#include "ui/common/busy_work.h"
#include "ui/common/truth_table_grid.h"
#include "ui/shell/FonUnit.h"
#include "ui/shell/window_catalog.h"
#include "ui/tasks/FileUnit.h"
#include "ui/workbench/D_NFTableUnit.h"
#include "ui/workbench/InputFormUnit.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/RavnUnit.h"
#include "ui/workbench/SledUnit.h"
#include "ui/workbench/SystemaUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_main = std::make_unique<TFonForm>();
    m_main->resize(1100, 760);
    m_main->show();
    RegisterKnownWindows(*m_main);
    // The object name "FileForm" is how the task table window is found; if it is absent, the
    // ASSERT ends SetUp and the test body does not run.
    m_tasks = m_main->findChild<TFileForm*>("FileForm");
    ASSERT_NE(m_tasks, nullptr);
  }
  void TearDown() override {
    // Waits for background work before anything is destroyed, so no walk is still running when
    // m_main is reset.
    BusyWork::WaitForAll();
    // Clears the changed flags of the task table and the window list, so closing the main window
    // starts from an unchanged state whatever the test did.
    m_tasks->table().SetChanged(false);
    m_main->children().SetChanged(false);
    m_main.reset();
  }
  // Returns the index AppendRow gave, so tests on top of a fixture (e.g. after every_family.tvf)
  // can click the row they added; `kinds` are task numbers marked on that row.
  int addRow(DataFamily family, const std::vector<std::string>& lines,
             std::initializer_list<int> kinds) {
    const int row = m_tasks->table().AppendRow(DescribeData(family, lines));
    for (int kind : kinds) m_tasks->table().SetTaskMark(row, kind);
    // The grid must show the new row before clickOn or doubleClickOn asks its model for an index
    // there.
    m_tasks->refresh();
    return row;
  }
  // The buttons act on the current cell, so the index is set first; for "OneBtn" the column
  // chooses which mark loads.
  void clickOn(int row, int column, const char* button) {
    m_tasks->grid()->setCurrentIndex(m_tasks->grid()->model()->index(row, column));
    QTest::mouseClick(m_tasks->findChild<QToolButton*>(button), Qt::LeftButton);
    // Lets the queued events of the click run before the caller checks the result.
    QTest::qWait(20);
  }
  void doubleClickOn(int row, int column) {
    QTableView* grid = m_tasks->grid();
    // Mouse events for a table view go to its viewport, so the centre of the cell's visual
    // rectangle is used as the click point.
    const QPoint centre = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::qWait(20);
  }
  void openFixture(const char* name) {
    // The file is looked up under the test data folder's "tasks" subfolder; the ASSERT names the
    // file when it yields no data rows.
    m_main->openFromCommandLine(QStringLiteral(TRUVEX_TEST_DATA_DIR "/tasks/") +
                                QString::fromLatin1(name));
    ASSERT_GT(m_tasks->table().DataRowCount(), 0) << name;
  }
  bool checked(const char* item) { return m_main->action(item)->isChecked(); }
  // Eye buttons are named "EyeSpBtn" plus the number, e.g. eye 9 is "EyeSpBtn9".
  bool eyeEnabled(int eye) {
    return m_main->eyeButton(QStringLiteral("EyeSpBtn%1").arg(eye))->isEnabled();
  }
  QWidget* activeForm() {
    QMdiSubWindow* active = m_main->mdiArea()->activeSubWindow();
    // Null when no MDI subwindow is active.
    return active ? active->widget() : nullptr;
  }
  // Each finder returns null while its window is closed, which the tests use to tell open windows
  // from closed ones.
  TInputForm* formulaWindow() { return m_main->findChild<TInputForm*>("InputForm"); }
  TD_NFTableForm* tableWindow() { return m_main->findChild<TD_NFTableForm*>("D_NFTableForm"); }
  TMinimForm* minimWindow() { return m_main->findChild<TMinimForm*>("MinimForm"); }
  TRavnForm* ravnWindow() { return m_main->findChild<TRavnForm*>("RavnForm"); }
  TSystemaForm* systemaWindow() { return m_main->findChild<TSystemaForm*>("SystemaForm"); }
  TSledForm* sledWindow() { return m_main->findChild<TSledForm*>("SledForm"); }

  std::unique_ptr<TFonForm> m_main;
  TFileForm* m_tasks = nullptr;
};

// Marks 1 and 10 are set and the cursor sits on column 10; after loading, the current column must
// still be 10.
TEST_F(LoaderTest, AllLoadsEveryTaskOfARowAndRestoresTheColumn) {
  const std::string formula =
      "A\xD4"
      "B";
  addRow(DataFamily::Formula, {formula}, {1, 10});
  clickOn(0, 10, "AllBtn");
  ASSERT_NE(formulaWindow(), nullptr);
  EXPECT_EQ(formulaWindow()->formula(), formula);
  EXPECT_TRUE(checked("BuiltTruTable"));
  EXPECT_FALSE(checked("DKNFF"));
  EXPECT_FALSE(checked("DDNFF"));
  EXPECT_EQ(m_tasks->grid()->currentIndex().column(), 10);
  EXPECT_TRUE(formulaWindow()->findChild<QPushButton*>("EnterButton")->isEnabled());
}

// Marks 1, 2 and 3 switch on all three sections; "OneBtn" on column 2 then leaves DKNFF as the
// only checked item.
TEST_F(LoaderTest, AMarkSwitchesOnOnlyItsSection) {
  addRow(DataFamily::Formula, {"A"}, {1, 2, 3});
  clickOn(0, 0, "AllBtn");  // every section
  ASSERT_TRUE(checked("BuiltTruTable") && checked("DKNFF") && checked("DDNFF"));
  clickOn(0, 2, "OneBtn");
  EXPECT_FALSE(checked("BuiltTruTable"));
  EXPECT_TRUE(checked("DKNFF"));
  EXPECT_FALSE(checked("DDNFF"));
  EXPECT_NE(formulaWindow(), nullptr) << "the window stays open while its items change";
}

TEST_F(LoaderTest, TruthTablesLoadIntoTheTableWindow) {
  // The titles are split at '|' and the last one names the function: four variables give 16
  // values, and P, Q with G give 4.
  addRow(DataFamily::TruthTable, {"A|B|C|D|F|", "0110100110010110"}, {4});
  addRow(DataFamily::TruthTable, {"P|Q|G|", "0001"}, {4, 5});
  clickOn(0, 0, "AllBtn");
  ASSERT_NE(tableWindow(), nullptr);
  TruthTableGrid* grid = tableWindow()->grid();
  EXPECT_TRUE(checked("DKNFT"));
  EXPECT_FALSE(checked("DDNFT"));
  EXPECT_EQ(grid->model()->rowCount(), 16);
  // Sixteen rows are more than fit, so the view shows eight; at 211 the four rows all fit.
  EXPECT_EQ(grid->viewport()->height(), 8 * grid->rowHeight(0)) << "the header and 8 rows";
  EXPECT_EQ(grid->mode(), TruthTableGrid::Mode::Values);

  // Column 5 holds mark 5, which moves the check from DKNFT to DDNFT and puts the second row's
  // table in the grid.
  clickOn(1, 5, "OneBtn");
  EXPECT_FALSE(checked("DKNFT"));
  EXPECT_TRUE(checked("DDNFT"));
  EXPECT_EQ(grid->sheet().Titles(), (std::vector<std::string>{"P", "Q", "G"}));
  EXPECT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(grid->viewport()->height(), 4 * grid->rowHeight(0)) << "every row";
  // Ok builds the loaded table's form.
  QTest::mouseClick(tableWindow()->findChild<QPushButton*>("EnterButton"), Qt::LeftButton);
  // Building runs in the background, so the check polls until the window is idle, for at most the
  // default 20000 ms.
  ASSERT_TRUE(testing::WaitUntil([this] { return !tableWindow()->IsBusy(); }));
  EXPECT_TRUE(tableWindow()->findChild<QWidget*>("DDNFEditTable")->isVisible());
}

TEST_F(LoaderTest, ABusyWindowIsSkippedAndTheOtherFamiliesStillLoad) {
  // A formula whose class walk visits all 2^30 rows keeps the formula window busy.
  std::string tail;
  // Four rounds over 30 names: A to Z, then a letter followed by a digit, e.g. k = 27 gives "B3".
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 30; ++k) {
      // An operator goes only between names; its index 1 + (k + round) % 7 runs from 1 to 7, e.g.
      // round 0 and k = 1 gives 2.
      if (!tail.empty()) tail += OperatorChars[static_cast<size_t>(1 + (k + round) % 7)];
      tail += static_cast<char>('A' + k % 26);
      if (k >= 26) tail += static_cast<char>('2' + k - 26);
    }
  }
  const std::string slow =
      "A\xD3\xD1"
      "A\xD3(" +
      tail + ")";
  addRow(DataFamily::Formula, {slow}, {1});
  addRow(DataFamily::Formula, {"B"}, {2});
  addRow(DataFamily::TruthTable, {"X|F|", "10"}, {5});
  clickOn(0, 0, "AllBtn");
  TInputForm* window = formulaWindow();
  ASSERT_NE(window, nullptr);
  // With the class check on, Ok starts the long walk, and IsBusy holds right after the click.
  window->findChild<QCheckBox*>("ClassCheckBox")->setChecked(true);
  window->findChild<QPushButton*>("EnterButton")->click();
  ASSERT_TRUE(window->IsBusy());
  // Loading the second row while the window is busy leaves the formula and its items as they were.
  clickOn(1, 0, "AllBtn");
  EXPECT_EQ(window->formula(), slow) << "the busy window keeps its formula";
  EXPECT_TRUE(checked("BuiltTruTable"));
  EXPECT_FALSE(checked("DKNFF"));
  // The truth table row still reaches the table window although the formula window is busy.
  clickOn(2, 0, "AllBtn");
  ASSERT_NE(tableWindow(), nullptr);
  EXPECT_EQ(tableWindow()->grid()->sheet().Values(), "10");
  // Stops the walk so TearDown's wait does not run for the whole 2^30 rows.
  window->findChild<QPushButton*>("CancelButton")->click();
}

// --- Every family, from a task file

const std::string kImplication =
    "A\xD4"
    "B";

// What a window shows once a row of "every_family.tvf" is loaded, and the items then checked.
struct FamilyCase {
  // The row index within the fixture, and the menu items and eye numbers that must be on or off
  // after loading that row.
  int row;
  std::vector<const char*> checkedItems;
  std::vector<const char*> clearedItems;
  std::vector<int> litEyes, darkEyes;
};

// Each entry checks only the items of its own row right after that row loads; the window contents
// are checked once all rows are in.
const FamilyCase kFamilies[] = {
    // A→B with tasks 1 and 10: the truth table section and the minimal DNF only.
    {0, {"BuiltTruTable", "NewDNF"}, {"DKNFF", "DDNFF", "NewKNF", "NewKNFDNF"}, {1, 9}, {2, 3}},
    // (A∧B)∨C with tasks 9 and 10: both kinds, through the item of both.
    {1, {"NewKNF", "NewDNF", "NewKNFDNF"}, {}, {9}, {}},
    {2, {"DKNFT", "DDNFT"}, {}, {4, 5}, {}},
    {3, {"RavnMenu"}, {}, {6}, {}},
    {4, {"SystemaUr"}, {}, {8}, {}},
    {5, {"SledMenu"}, {}, {7}, {}},
};

// The second pass loads into the windows the first pass left open, so loading must refill open
// windows as well as open closed ones.
TEST_F(LoaderTest, EveryFamilyOfATaskFileLoadsIntoItsWindowByAllAndByDoubleClick) {
  openFixture("every_family.tvf");
  for (const bool byDoubleClick : {false, true}) {
    SCOPED_TRACE(byDoubleClick ? "double click on the description" : "\"Всі\"");
    for (const FamilyCase& family : kFamilies) {
      SCOPED_TRACE(family.row);
      if (byDoubleClick)
        doubleClickOn(family.row, 0);
      else
        clickOn(family.row, 3, "AllBtn");
      for (const char* item : family.checkedItems) EXPECT_TRUE(checked(item)) << item;
      for (const char* item : family.clearedItems) EXPECT_FALSE(checked(item)) << item;
      for (int eye : family.litEyes) EXPECT_TRUE(eyeEnabled(eye)) << "eye " << eye;
      for (int eye : family.darkEyes) EXPECT_FALSE(eyeEnabled(eye)) << "eye " << eye;
    }
    ASSERT_NE(formulaWindow(), nullptr);
    EXPECT_EQ(formulaWindow()->formula(), kImplication);
    ASSERT_NE(minimWindow(), nullptr);
    EXPECT_EQ(minimWindow()->formula(),
              "(A\xD2"
              "B)\xD3"
              "C");
    EXPECT_TRUE(minimWindow()->findChild<QPushButton*>("EnterButton")->isEnabled());
    ASSERT_NE(tableWindow(), nullptr);
    EXPECT_EQ(tableWindow()->grid()->sheet().Values(), "0110");
    ASSERT_NE(ravnWindow(), nullptr);
    EXPECT_EQ(ravnWindow()->firstFormula(), kImplication);
    EXPECT_EQ(ravnWindow()->secondFormula(),
              "\xD1"
              "B\xD4\xD1"
              "A");
    EXPECT_TRUE(ravnWindow()->findChild<QPushButton*>("EnterButton")->isEnabled());
    ASSERT_NE(systemaWindow(), nullptr);
    EXPECT_EQ(systemaWindow()->equations(), (std::vector<std::string>{"A=B", "B=1"}));
    EXPECT_EQ(systemaWindow()->findChild<QLabel*>("SystemaStatusBar0")->text(),
              "Кількість рівнянь: 2");
    EXPECT_TRUE(systemaWindow()->findChild<QPushButton*>("EnterButton")->isEnabled());
    ASSERT_NE(sledWindow(), nullptr);
    EXPECT_EQ(sledWindow()->premises(), (std::vector<std::string>{"A", kImplication}));
    EXPECT_EQ(sledWindow()->conclusion(), "B");
    EXPECT_EQ(sledWindow()->findChild<QLabel*>("SledStatusBar0")->text(), "Кількість посилок: 2");
    EXPECT_TRUE(sledWindow()->findChild<QPushButton*>("EnterButton")->isEnabled());
    // Row 5 is loaded last in each pass, so its window must be the active subwindow.
    EXPECT_EQ(activeForm(), sledWindow()) << "the window loaded last comes to the front";
  }
}

TEST_F(LoaderTest, AMinimizationMarkSwitchesOnItsKindAndHidesTheFormsShown) {
  openFixture("every_family.tvf");
  // Row 1 carries marks 9 and 10; Ok then builds and shows MinimTableD before the marks are tried.
  clickOn(1, 0, "AllBtn");
  TMinimForm* window = minimWindow();
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window->findChild<QPushButton*>("EnterButton"), Qt::LeftButton);
  ASSERT_TRUE(testing::WaitUntil([window] { return !window->IsBusy(); }));
  ASSERT_TRUE(window->findChild<QWidget*>("MinimTableD")->isVisible());

  struct Mark {
    int column;
    const char* on;
    std::vector<const char*> off;
  };
  // Column 10 comes last, so the final Ok builds the kind NewDNF names and only MinimTableD shows.
  for (const Mark& mark :
       {Mark{9, "NewKNF", {"NewDNF", "NewKNFDNF"}}, Mark{10, "NewDNF", {"NewKNF", "NewKNFDNF"}}}) {
    SCOPED_TRACE(mark.column);
    clickOn(1, mark.column, "OneBtn");
    EXPECT_EQ(minimWindow(), window) << "the window stays open while its items change";
    EXPECT_TRUE(checked(mark.on));
    for (const char* item : mark.off) EXPECT_FALSE(checked(item)) << item;
    EXPECT_TRUE(eyeEnabled(9));
    // A single mark unchecks MinimButton and hides both tables, while eye 9 and Ok stay enabled.
    EXPECT_FALSE(m_main->findChild<QToolButton*>("MinimButton")->isChecked());
    EXPECT_FALSE(window->findChild<QWidget*>("MinimTableD")->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>("MinimTableK")->isVisible());
    EXPECT_TRUE(window->findChild<QPushButton*>("EnterButton")->isEnabled());
  }
  // The kind the items now name is what Ok builds.
  QTest::mouseClick(window->findChild<QPushButton*>("EnterButton"), Qt::LeftButton);
  ASSERT_TRUE(testing::WaitUntil([window] { return !window->IsBusy(); }));
  EXPECT_TRUE(window->findChild<QWidget*>("MinimTableD")->isVisible());
  EXPECT_FALSE(window->findChild<QWidget*>("MinimTableK")->isVisible());
}

TEST_F(LoaderTest, AFormulaMarkLeavesOnlyItsSectionItemEyeAndCaption) {
  addRow(DataFamily::Formula, {"A"}, {1, 2, 3});
  clickOn(0, 0, "AllBtn");
  ASSERT_TRUE(eyeEnabled(1) && eyeEnabled(2) && eyeEnabled(3));
  // Column 3 keeps only mark 3: eyes 1 and 2 go dark, FTableButton unchecks and FDDNFButton stays
  // checked.
  clickOn(0, 3, "OneBtn");
  EXPECT_FALSE(eyeEnabled(1));
  EXPECT_FALSE(eyeEnabled(2));
  EXPECT_TRUE(eyeEnabled(3));
  EXPECT_FALSE(m_main->findChild<QToolButton*>("FTableButton")->isChecked());
  EXPECT_TRUE(m_main->findChild<QToolButton*>("FDDNFButton")->isChecked());
  ASSERT_NE(formulaWindow(), nullptr);
  EXPECT_EQ(formulaWindow()->windowTitle(), "ДДНФ") << "the caption names the one section";
}

TEST_F(LoaderTest, AnOpenOneItemWindowTakesAMarkWithoutItsItemAndTheRowThroughIt) {
  openFixture("every_family.tvf");
  // Counts how often the RavnMenu item is triggered, to tell opening through the item from
  // refilling an open window.
  QSignalSpy switchedOn(m_main->action("RavnMenu"), &QAction::triggered);
  clickOn(3, 6, "OneBtn");  // closed: the mark opens it through its item
  ASSERT_NE(ravnWindow(), nullptr);
  EXPECT_EQ(switchedOn.count(), 1);
  EXPECT_TRUE(checked("RavnMenu"));

  ravnWindow()->setFormulas("A", "B");
  // The formulas edited at 379 are replaced by the row's pair while the trigger count stays at 1.
  clickOn(3, 6, "OneBtn");  // open: filled as it stands
  EXPECT_EQ(ravnWindow()->firstFormula(), kImplication);
  EXPECT_EQ(switchedOn.count(), 1) << "the item is left alone";
  EXPECT_TRUE(checked("RavnMenu"));
  EXPECT_TRUE(eyeEnabled(6));

  // Loading from the description cell triggers the item again, raising the count to 2 and bringing
  // the window to the front.
  clickOn(3, 0, "AllBtn");  // the description switches the item on again
  EXPECT_EQ(switchedOn.count(), 2);
  EXPECT_TRUE(checked("RavnMenu"));
  EXPECT_EQ(activeForm(), ravnWindow());
}

TEST_F(LoaderTest, ABusyEquivalenceWindowKeepsItsPairWhileTheRestOfTheRowsLoad) {
  // Two equal formulas whose equivalence walk visits all 2^30 rows keep the window busy.
  const std::string slow = testing::LongClassWalkFormula();
  openFixture("every_family.tvf");
  // The slow row is appended after the fixture's rows; its index comes back from addRow.
  const int slowRow = addRow(DataFamily::Formulas, {slow, slow}, {6});
  clickOn(slowRow, 0, "AllBtn");
  TRavnForm* window = ravnWindow();
  ASSERT_NE(window, nullptr);
  window->findChild<QPushButton*>("EnterButton")->click();
  ASSERT_TRUE(window->IsBusy());
  // Rows 3 and 4 load while the window is busy: the equivalence window keeps its pair and the
  // equations window still fills.
  clickOn(3, 0, "AllBtn");
  clickOn(4, 0, "AllBtn");
  EXPECT_EQ(window->firstFormula(), slow) << "the busy window keeps its pair";
  EXPECT_TRUE(window->IsBusy());
  EXPECT_TRUE(checked("RavnMenu"));
  ASSERT_NE(systemaWindow(), nullptr);
  EXPECT_EQ(systemaWindow()->equations(), (std::vector<std::string>{"A=B", "B=1"}));
  window->findChild<QPushButton*>("CancelButton")->click();
  // Cancel ends the walk at once, without waiting for events.
  EXPECT_FALSE(window->IsBusy());
  clickOn(3, 0, "AllBtn");
  EXPECT_EQ(window->firstFormula(), kImplication) << "idle again, it takes the pair";
}

// One premise is stored as a pair of formulas; loaded, the first is the premise and the second
// the conclusion, and Ok decides on what was loaded.
TEST_F(LoaderTest, AConsequenceRowLoadsItsPremisesAndConclusionForOk) {
  // The last line is the conclusion and every line before it a premise, e.g. {"A", "C", X} gives
  // premises {"A", "C"} and conclusion X.
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> premises;
    const char* verdict;
  } cases[] = {
      {{"A",
        "A\xD3"
        "B"},
       {"A"},
       "F є логічним наслідком даних формул"},
      {{"A", "C",
        "A\xD2"
        "B"},
       {"A", "C"},
       "F не є логічним наслідком даних формул"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.lines.back());
    // Each case appends its own row with mark 7 and loads it through column 7.
    const int row = addRow(DataFamily::Formulas, test.lines, {7});
    clickOn(row, 7, "OneBtn");
    TSledForm* window = sledWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(checked("SledMenu"));
    EXPECT_EQ(window->premises(), test.premises);
    EXPECT_EQ(window->conclusion(), test.lines.back());
    window->findChild<QPushButton*>("EnterButton")->click();
    ASSERT_TRUE(testing::WaitUntil([window] { return !window->IsBusy(); }));
    // Ok decides in the background; the verdict is read from Label1 once the window is idle.
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), test.verdict);
  }
}

}  // namespace
}  // namespace truvex
