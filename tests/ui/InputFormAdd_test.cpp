/*
 * Drives the formula window's add-to-file button against a recording task table and checks the
 * rows and marks it gets, the warning modes it asks about and the outcomes it reports. The fixture
 * wires a RecordingTaskTable to the main window and keeps references to its table, its preset
 * answer, its list of asked modes and its outcome log. A test sets the answer before a click and
 * reads the records after it. The tests call open() and enterFormula() from InputFormTest before
 * any click.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <vector>

#include "input_form_fixture.h"
#include "tasks/add_protocol.h"
#include "ui/common/history_list.h"
#include "ui/common/task_file_link.h"

namespace truvex {
namespace {

// Adding twice to a task table reached through the task table window's link.
class AddToFileTest : public InputFormTest {
 protected:
  void addToFile() { QTest::mouseClick(find<QToolButton>("AddToFileButton"), Qt::LeftButton); }

  // Declared before the references below, because members are initialised in declaration order and
  // the references must bind to a constructed object.
  testing::RecordingTaskTable m_file{&m_bench.main()};
  TaskTable& m_table = m_file.table;
  WarnButton& m_answer = m_file.answer;
  std::vector<WarnMode>& m_asked = m_file.asked;
  std::vector<AddOutcome>& m_outcomes = m_file.outcomes;
};

TEST_F(AddToFileTest, TheSameFormulaTwiceAsksOnlyWhenTheTasksDiffer) {
  open(true, false, false);
  enterFormula(
      "A\xD4"
      "B");
  addToFile();
  ASSERT_EQ(m_table.DataRowCount(), 1);
  EXPECT_EQ(m_table.Row(0).description,
            "A\xD4"
            "B");
  EXPECT_TRUE(m_table.Row(0).dataText.empty());
  EXPECT_TRUE(m_table.Mark(0, 1).has_value());
  EXPECT_FALSE(m_table.Mark(0, 2).has_value());
  EXPECT_EQ(find<HistoryDropDown>("ListBox1")->entries().front(),
            "A\xD4"
            "B");

  addToFile();  // same tasks: nothing asked, nothing changed
  EXPECT_TRUE(m_asked.empty());
  EXPECT_EQ(m_outcomes.back(), AddOutcome::Unchanged);

  m_bench.action("DKNFF")->trigger();  // the ДКНФ is now wanted too: the dialog, mode 2
  // The answer is set before the click, so the add that shows the dialog finds it.
  m_answer = WarnButton::Add;
  addToFile();
  ASSERT_EQ(m_asked.size(), 1u);
  EXPECT_EQ(m_asked[0], WarnMode::SomeMissing);
  EXPECT_EQ(m_outcomes.back(), AddOutcome::Added);
  EXPECT_EQ(m_table.DataRowCount(), 1);
  EXPECT_TRUE(m_table.Mark(0, 2).has_value());
}

TEST_F(AddToFileTest, AFormulaThatFailsItsCheckIsNotAdded) {
  open(true, false, false);
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  // The timer polls every 5 ms and closes any modal widget that is up, so the check's error dialog
  // cannot block the click below.
  closer.start(5);
  enterFormula("A\xD4");
  addToFile();
  EXPECT_EQ(m_table.DataRowCount(), 0);
  // The outcome log stays empty, not even Unchanged, so the add never reached the table.
  EXPECT_TRUE(m_outcomes.empty());
}

}  // namespace
}  // namespace truvex
