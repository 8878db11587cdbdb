#include "ui/tasks/task_loader.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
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
    m_tasks = m_main->findChild<TFileForm*>("FileForm");
    ASSERT_NE(m_tasks, nullptr);
  }
  void TearDown() override {
    BusyWork::WaitForAll();
    m_tasks->table().SetChanged(false);
    m_main->children().SetChanged(false);
    m_main.reset();
  }
  int addRow(DataFamily family, const std::vector<std::string>& lines,
             std::initializer_list<int> kinds) {
    const int row = m_tasks->table().AppendRow(DescribeData(family, lines));
    for (int kind : kinds) m_tasks->table().SetTaskMark(row, kind);
    m_tasks->refresh();
    return row;
  }
  void clickOn(int row, int column, const char* button) {
    m_tasks->grid()->setCurrentIndex(m_tasks->grid()->model()->index(row, column));
    QTest::mouseClick(m_tasks->findChild<QToolButton*>(button), Qt::LeftButton);
    QTest::qWait(20);
  }
  bool checked(const char* item) { return m_main->action(item)->isChecked(); }
  TInputForm* formulaWindow() { return m_main->findChild<TInputForm*>("InputForm"); }
  TD_NFTableForm* tableWindow() { return m_main->findChild<TD_NFTableForm*>("D_NFTableForm"); }

  std::unique_ptr<TFonForm> m_main;
  TFileForm* m_tasks = nullptr;
};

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
  addRow(DataFamily::TruthTable, {"A|B|C|D|F|", "0110100110010110"}, {4});
  addRow(DataFamily::TruthTable, {"P|Q|G|", "0001"}, {4, 5});
  clickOn(0, 0, "AllBtn");
  ASSERT_NE(tableWindow(), nullptr);
  TruthTableGrid* grid = tableWindow()->grid();
  EXPECT_TRUE(checked("DKNFT"));
  EXPECT_FALSE(checked("DDNFT"));
  EXPECT_EQ(grid->model()->rowCount(), 16);
  EXPECT_EQ(grid->viewport()->height(), 8 * grid->rowHeight(0)) << "the header and 8 rows";
  EXPECT_EQ(grid->mode(), TruthTableGrid::Mode::Values);

  clickOn(1, 5, "OneBtn");
  EXPECT_FALSE(checked("DKNFT"));
  EXPECT_TRUE(checked("DDNFT"));
  EXPECT_EQ(grid->sheet().Titles(), (std::vector<std::string>{"P", "Q", "G"}));
  EXPECT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(grid->viewport()->height(), 4 * grid->rowHeight(0)) << "every row";
  // Ok builds the loaded table's form.
  QTest::mouseClick(tableWindow()->findChild<QPushButton*>("EnterButton"), Qt::LeftButton);
  ASSERT_TRUE(testing::WaitUntil([this] { return !tableWindow()->IsBusy(); }));
  EXPECT_TRUE(tableWindow()->findChild<QWidget*>("DDNFEditTable")->isVisible());
}

TEST_F(LoaderTest, ABusyWindowIsSkippedAndTheOtherFamiliesStillLoad) {
  // A formula whose class walk visits all 2^30 rows keeps the formula window busy.
  std::string tail;
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 30; ++k) {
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
  window->findChild<QCheckBox*>("ClassCheckBox")->setChecked(true);
  window->findChild<QPushButton*>("EnterButton")->click();
  ASSERT_TRUE(window->IsBusy());
  clickOn(1, 0, "AllBtn");
  EXPECT_EQ(window->formula(), slow) << "the busy window keeps its formula";
  EXPECT_TRUE(checked("BuiltTruTable"));
  EXPECT_FALSE(checked("DKNFF"));
  clickOn(2, 0, "AllBtn");
  ASSERT_NE(tableWindow(), nullptr);
  EXPECT_EQ(tableWindow()->grid()->sheet().Values(), "10");
  window->findChild<QPushButton*>("CancelButton")->click();
}

}  // namespace
}  // namespace truvex
