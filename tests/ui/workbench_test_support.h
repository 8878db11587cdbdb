#pragma once
// The main window with the workbench windows registered, and helpers that drive them.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "engine/notation.h"
#include "tasks/add_protocol.h"
#include "ui/common/busy_work.h"
#include "ui/common/program_folder.h"
#include "ui/common/task_file_link.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/InputFormUnit.h"
#include "ui/workbench/workbench_catalog.h"

namespace truvex::testing {

// Processes events until `done` holds or `timeoutMs` passes; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QTest::qWait(2);
  }
  return true;
}

// The first `count` variable names (A … Z, then A2, B2 …) joined by the operator byte `op`.
inline std::string NameChain(int count, char op) {
  std::string formula;
  for (int k = 0; k < count; ++k) {
    if (k) formula += op;
    formula += static_cast<char>('A' + k % 26);
    if (k >= 26) formula += static_cast<char>('2' + k - 26);
  }
  return formula;
}

// Identically true over 30 variables with a long tail: a class walk must visit all 2^30 rows,
// which keeps it busy for a good while.
inline std::string LongClassWalkFormula() {
  std::string tail;
  for (int round = 0; round < 64; ++round) {
    for (int k = 0; k < 30; ++k) {
      if (!tail.empty()) tail += OperatorChars[static_cast<size_t>(1 + (k + round) % 7)];
      tail += static_cast<char>('A' + k % 26);
      if (k >= 26) tail += static_cast<char>('2' + k - 26);
    }
  }
  return "A\xD3\xD1"
         "A\xD3(" +
         tail + ")";
}

// Types formula bytes into a field as the keyboard conventions type them: operators with
// Alt+1 … Alt+8, the constants with Ctrl+0 and Ctrl+1, the name digits as 0 and 1.
inline void TypeFormula(QWidget* field, std::string_view bytes) {
  for (const char byte : bytes) {
    const int rank = OperatorRank(byte);
    if (rank >= 0)
      QTest::keyClick(field, static_cast<Qt::Key>(Qt::Key_1 + rank), Qt::AltModifier);
    else if (byte == '0' || byte == '1')
      QTest::keyClick(field, byte == '0' ? Qt::Key_0 : Qt::Key_1, Qt::ControlModifier);
    else if (byte == '*' || byte == '+')
      QTest::keyClicks(field, byte == '*' ? "0" : "1");
    else
      QTest::keyClicks(field, QString(QLatin1Char(byte)).toLower());
  }
}

// Answers the next message box with its default button and keeps its text.
class MessageBoxCatcher {
 public:
  MessageBoxCatcher() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        m_text = box->text();
        ++m_count;
        box->accept();
      }
    });
    m_timer.start();
  }
  int count() const { return m_count; }
  QString text() const { return m_text; }

 private:
  QTimer m_timer;
  int m_count = 0;
  QString m_text;
};

// A task table reached through the main window's link, as the task table window installs it;
// keeps what each add did and answers the add-or-replace dialog with `answer`.
struct RecordingTaskTable {
  explicit RecordingTaskTable(QObject* mainWindow) {
    TaskFileLink::Install(mainWindow, [this](const AddRequest& request) {
      AddContext context;
      context.caption = "Logic.tvf";
      context.ask = [this](const WarnRequest& ask) {
        asked.push_back(ask.mode);
        return answer;
      };
      const AddResult result = AddToTaskTable(table, request, context);
      outcomes.push_back(result.outcome);
      return result;
    });
  }
  TaskTable table;
  WarnButton answer = WarnButton::Cancel;
  std::vector<WarnMode> asked;
  std::vector<AddOutcome> outcomes;
};

class WorkbenchFixture {
 public:
  WorkbenchFixture() {
    QFile::remove(ProgramFile(QString::fromLatin1(TInputForm::kHistoryFile)));
    m_main = std::make_unique<TFonForm>();
    RegisterWorkbenchWindows(*m_main);
    m_main->resize(1100, 760);
    m_main->show();
  }
  ~WorkbenchFixture() {
    BusyWork::WaitForAll();
    m_main.reset();
  }

  TFonForm& main() { return *m_main; }
  QAction* action(const char* name) { return m_main->action(QString::fromLatin1(name)); }

  // Switches the formula window's options as the menu does; the window opens with the first.
  TInputForm* openFormulaWindow(bool table, bool conjunctive, bool disjunctive) {
    if (table) action("BuiltTruTable")->trigger();
    if (conjunctive) action("DKNFF")->trigger();
    if (disjunctive) action("DDNFF")->trigger();
    QTest::qWait(5);
    return formulaWindow();
  }
  TInputForm* formulaWindow() const { return m_main->findChild<TInputForm*>("InputForm"); }

  template <class T>
  T* child(const char* name) const {
    return m_main->findChild<T*>(QString::fromLatin1(name));
  }

 private:
  std::unique_ptr<TFonForm> m_main;
};

}  // namespace truvex::testing
