// The line list widget: typing into the current row, the keys and buttons that move and change
// rows, the companion rows kept in step, the history drop-down and the read-only variant.
#include "ui/common/line_list.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/program_folder.h"

namespace truvex {
namespace {

using Rows = std::vector<std::string>;

class LineListTest : public ::testing::Test {
 protected:
  LineListTest() {
    m_window.resize(400, 300);
    m_list = new LineList(&m_window);
    m_list->setGeometry(10, 10, 300, 200);
    m_window.show();
    QTest::qWait(5);
  }

  void type(const char* keys) {
    m_list->editor()->setFocus();
    QTest::keyClicks(m_list->editor(), QString::fromLatin1(keys));
  }
  void key(Qt::Key key) { QTest::keyClick(m_list->editor(), key); }

  QWidget m_window;
  LineList* m_list;
};

TEST_F(LineListTest, TypingFillsRowsAndArrowsMoveBetweenThem) {
  int edits = 0;
  QObject::connect(m_list, &LineList::edited, [&edits] { ++edits; });
  type("a");
  key(Qt::Key_Down);
  type("b1");
  key(Qt::Key_Down);
  EXPECT_EQ(m_list->lines(), (Rows{"A", "B+", ""}));
  EXPECT_EQ(m_list->currentRow(), 2);
  EXPECT_EQ(edits, 3);

  // Up from the empty last row removes it; the editor shows the row it lands on.
  key(Qt::Key_Up);
  EXPECT_EQ(m_list->lines(), (Rows{"A", "B+"}));
  EXPECT_EQ(m_list->currentRow(), 1);
  EXPECT_EQ(m_list->editor()->formulaText(), "B+");
  key(Qt::Key_Up);
  EXPECT_EQ(m_list->editor()->formulaText(), "A");
  EXPECT_EQ(m_list->nonEmptyLines(), (Rows{"A", "B+"}));
}

// New rows while the first row is current: the editor shows the new first row, and typing
// there edits it rather than the text the row held before.
TEST_F(LineListTest, NewRowsReachTheOpenEditor) {
  m_list->setLines({"A"});
  m_list->setLines({"B", "C"});
  EXPECT_EQ(m_list->editor()->formulaText(), "B");
  m_list->focusLine(0, 1);
  QTest::keyClicks(m_list->editor(), "d");
  EXPECT_EQ(m_list->lines(), (Rows{"BD", "C"}));
}

TEST_F(LineListTest, ButtonsAndTheAutoRemovalBoxFollowTheRules) {
  QPushButton up, down, insert, remove;
  QCheckBox autoRemove;
  ConnectLineListButtons(m_list, &up, &down, &insert, &remove, &autoRemove);
  EXPECT_TRUE(autoRemove.isChecked());
  m_list->setLines({"A", "B"});
  autoRemove.setChecked(false);
  m_list->focusLine(1, 0);
  insert.click();
  insert.click();
  EXPECT_EQ(m_list->lines(), (Rows{"A", "", "", "B"}));
  // Ticking the box removes the empty rows again.
  autoRemove.setChecked(true);
  EXPECT_EQ(m_list->lines(), (Rows{"A", "B"}));
  int edits = 0;
  QObject::connect(m_list, &LineList::edited, [&edits] { ++edits; });
  m_list->focusLine(0, 0);
  remove.click();
  EXPECT_EQ(m_list->lines(), (Rows{"B"}));
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(m_list->editor()->formulaText(), "B");
  remove.click();
  EXPECT_EQ(m_list->lines(), (Rows{""}));
  EXPECT_EQ(m_list->editor()->formulaText(), "");
}

TEST_F(LineListTest, CompanionRowsStayInStep) {
  Rows companion = {"1", "2", "3"};
  m_list->setLines({"A", "B", "C"});
  m_list->setCompanionHook([&companion](const RowEvent& event) {
    switch (event.change) {
      case RowChange::Inserted:
        companion.insert(companion.begin() + event.row, "");
        break;
      case RowChange::Removed:
        companion.erase(companion.begin() + event.row);
        break;
      case RowChange::Cleared:
        companion[static_cast<size_t>(event.row)].clear();
        break;
    }
  });
  m_list->focusLine(1, 0);
  m_list->insertLine();
  EXPECT_EQ(companion, (Rows{"1", "", "2", "3"}));
  m_list->moveDown();  // an empty middle row goes
  EXPECT_EQ(companion, (Rows{"1", "2", "3"}));
  m_list->focusLine(2, 0);
  m_list->deleteLine();  // the last row is cleared
  EXPECT_EQ(companion, (Rows{"1", "2", ""}));
  EXPECT_EQ(m_list->rowCount(), static_cast<int>(companion.size()));
}

TEST_F(LineListTest, HistoryPickReplacesTheCurrentRow) {
  QFile::remove(ProgramFile(QStringLiteral("line_list_test.box")));
  auto* history = new HistoryDropDown(QStringLiteral("line_list_test.box"), &m_window);
  history->AddAllToHistoryList(
      {"A\xD2"
       "B",
       "C"});
  m_list->setHistory(history);
  m_list->setLines({"X", "Y"});
  m_list->focusLine(1, 0);
  int edits = 0;
  QObject::connect(m_list, &LineList::edited, [&edits] { ++edits; });

  m_list->historyButton()->click();
  ASSERT_TRUE(history->isVisible());
  // The list opens under the button, inside the window.
  EXPECT_GE(history->geometry().top(),
            m_list->historyButton()->mapTo(&m_window, QPoint(0, 0)).y() + 2);
  history->setCurrentRow(1);
  QTest::keyClick(history, Qt::Key_Return);
  EXPECT_FALSE(history->isVisible());
  EXPECT_EQ(m_list->lines(), (Rows{"X", "C"}));
  EXPECT_EQ(m_list->editor()->formulaText(), "C");
  EXPECT_EQ(edits, 1);

  // Picking the text the row already holds is no edit.
  m_list->historyButton()->click();
  history->setCurrentRow(1);
  QTest::keyClick(history, Qt::Key_Return);
  EXPECT_EQ(edits, 1);
}

TEST_F(LineListTest, ReadOnlyVariantOnlyShowsLines) {
  m_list->setReadOnlyList(true);
  m_list->setLines(
      {"A\xD2"
       "B",
       "", "C"});
  EXPECT_FALSE(m_list->editor()->isVisible());
  EXPECT_FALSE(m_list->historyButton()->isVisible());
  m_list->deleteLine();
  m_list->insertLine();
  m_list->moveDown();
  EXPECT_EQ(m_list->lines(), (Rows{"A\xD2"
                                   "B",
                                   "", "C"}));
}

}  // namespace
}  // namespace truvex
