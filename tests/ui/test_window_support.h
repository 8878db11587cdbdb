#pragma once
// The program with its task table and test runner, a control-task file the Open dialog picks,
// a clock that stands still, and helpers that answer the test window's tasks.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "control/control_test_support.h"
#include "modal_helpers.h"
#include "tasks/task_file.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/program_folder.h"
#include "ui/common/truth_table_grid.h"
#include "ui/control/TestUnit.h"
#include "ui/control/test_run.h"
#include "ui/shell/FonUnit.h"
#include "ui/shell/window_catalog.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/task_file_commands.h"

namespace truvex::testing {

using testing_support::ControlTableBuilder;
using testing_support::Cp;
using testing_support::FakeClock;

// The program with its task table, a control-task file the Open dialog picks, and the
// results of every finished test.
class TestWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_main = std::make_unique<TFonForm>();
    m_main->resize(1200, 800);
    m_main->show();
    RegisterKnownWindows(*m_main);
    m_tasks = qobject_cast<TFileForm*>(m_main->children().Find("FileForm")->widget());
    ASSERT_NE(m_tasks, nullptr);
    m_runner = m_tasks->findChild<TestRunner*>("TestRunner");
    ASSERT_NE(m_runner, nullptr);
    m_tasks->findChild<TaskFileCommands*>("TaskFileCommands")
        ->setFileDialog([this](QWidget*, const FileDialogRequest&) { return m_file; });
    m_programHooks = m_runner->hooks();
    TestRunner::Hooks hooks;
    hooks.test.clock = m_clock.AsClock();
    hooks.test.tickMilliseconds = 3600 * 1000;  // the tests tick by hand
    hooks.test.random = [this](uint32_t bound) {
      // A fixed draw sequence: each position swaps with the last one left.
      ++m_draws;
      return bound - 1;
    };
    hooks.test.showResults = [this](const TestSession& session) {
      m_results.push_back(session.Positions());
    };
    m_runner->setHooks(hooks);
  }
  void TearDown() override {
    if (TTestForm* form = m_runner->testForm()) {
      form->findChild<QPushButton*>("ExitButton")->click();
      QTRY_VERIFY(!m_runner->testForm());
    }
    m_tasks->table().SetChanged(false);
    m_main->children().SetChanged(false);
    m_main.reset();
  }

  // Saves the table as the control-task file the next Open picks.
  void useFile(TaskTable& table) {
    m_file = ProgramFile(QStringLiteral("test.tvt"));
    ASSERT_TRUE(SaveTaskFile(QFile::encodeName(m_file).toStdString(), table));
  }
  TTestForm* startTest() {
    m_main->action("TestRunMenu")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_runner->testForm() != nullptr; }, 5000));
    return m_runner->testForm();
  }
  template <class T>
  T* control(const char* name) {
    return m_runner->testForm()->findChild<T*>(QString::fromLatin1(name));
  }
  bool shown(const char* name) { return control<QWidget>(name)->isVisible(); }
  void click(const char* name) { control<QPushButton>(name)->click(); }
  // Clicks a button and closes the verdict window that follows; returns its text.
  QString clickAndReadVerdict(const char* name) {
    auto text = std::make_shared<QString>();
    AnswerNextModal([text](QWidget* modal) {
      *text = modal->findChild<QLabel*>("AnswerLabel")->text();
      modal->findChild<QPushButton*>("OKBitBtn")->click();
    });
    click(name);
    EXPECT_TRUE(QTest::qWaitFor([text] { return !text->isEmpty(); }, 5000)) << name;
    return *text;
  }

  std::unique_ptr<TFonForm> m_main;
  TFileForm* m_tasks = nullptr;
  TestRunner* m_runner = nullptr;
  FakeClock m_clock;
  TestRunner::Hooks m_programHooks;  // the personal data and results the program shows
  QString m_file;
  std::vector<std::vector<Position>> m_results;
  int m_draws = 0;

  QString panel(const char* name) { return control<QLabel>(name)->text(); }
  // Ticks the clock `seconds` times; the last tick must bring the time-out window, whose text
  // is returned (empty when none came).
  QString tickUntilTimeOut(int seconds) {
    TTestForm* form = m_runner->testForm();
    for (int i = 1; i < seconds; ++i) form->tick();
    auto text = std::make_shared<QString>();
    AnswerNextModal([text](QWidget* modal) {
      *text = modal->findChild<QLabel*>("AnswerLabel")->text();
      modal->findChild<QPushButton*>("OKBitBtn")->click();
    });
    form->tick();
    return *text;
  }
};

inline ControlSettings Settings(TimeMode mode, int order = kFixedOrder, int anyTaskTime = 5) {
  ControlSettings settings;
  settings.tipTime = mode;
  settings.order = order;
  settings.anyTaskTime = anyTaskTime;
  return settings;
}

// `count` yes/no tasks, one per row, with the given limits.
inline TaskTable& YesNoTasks(ControlTableBuilder& builder, const std::vector<int>& minutes) {
  for (int limit : minutes)
    builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "СAУB"}), 6, limit);
  return builder.Table();
}

// One task of every kind, in the fixed order.
inline TaskTable& EveryKind(ControlTableBuilder& builder) {
  builder.Task(builder.Formula("AТB"), 1, 0);
  builder.Task(builder.Formula("AТB"), 2, 0);
  builder.Task(builder.Formula("AТB"), 3, 0);
  const int table = builder.Row(DataFamily::TruthTable, {"A|B|F|", "0110"});
  builder.Task(table, 4, 0).Task(table, 5, 0);
  builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "СAУB"}), 6, 0);
  builder.Task(builder.Row(DataFamily::Formulas, {"AФB", "A", "B"}), 7, 0);
  builder.Task(builder.Row(DataFamily::Equations, {"AУB=1", "AТB=0"}), 8, 0);
  builder.Task(builder.Formula("AУB"), 9, 0);
  builder.Task(builder.Formula("AУB"), 10, 0);
  return builder.Table();
}

struct KindCase {
  int kind;
  std::vector<const char*> buttons;  // the answer buttons shown
  std::function<void(TTestForm&)> answerRight;
  const char* submit;
};

inline void SetAnswer(TTestForm& form, const char* utf8) {
  form.findChild<FormulaEdit*>("EditT2")->setFormulaText(Cp(utf8));
}
inline LineList* Lines(TTestForm& form) {
  return form.findChild<LineList*>("TableT1");
}

}  // namespace truvex::testing
