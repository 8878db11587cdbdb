/*
 * Runs the test command over a control-task file. start closes every sub-window except the task
 * window and opens a file through TaskFileCommands. It then checks a copy of the task table
 * through BusyWork with a cancel token, while the main window is disabled and a wait panel with a
 * cancel button shows. checked reports a refusal or asks for personal data, and launch opens the
 * test window, locks the main and task windows and routes task picks to the test form. finish,
 * queued on testEnded, undoes the locks. InstallTestRunner wires hooks so the examinee typed at
 * the start reaches the results window.
 */
#include "ui/control/test_run.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <memory>
#include <optional>

#include "control/test_start.h"
#include "ui/common/busy_work.h"
#include "ui/common/translation.h"
#include "ui/control/TestResultsUnit.h"
#include "ui/control/TestableInfoUnit.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/task_file_commands.h"

namespace truvex {
namespace {

// The dictionary files these texts under the class name, without the namespace.
QString Tr(const char* source) {
  // The same context is given to every QT_TRANSLATE_NOOP below, so extracted texts and lookups
  // agree.
  return QCoreApplication::translate("TestRunner", source);
}

// kTaskWindow names the task table's sub-window. closeOtherWindows leaves it open and launch fits
// the test window above it.
const QString kTestWindow = QStringLiteral("TestForm");
const QString kTaskWindow = QStringLiteral("FileForm");

}  // namespace

TestRunner::TestRunner(TFonForm& main, TFileForm& tasks, TaskFileCommands& commands,
                       QObject* parent)
    : QObject(parent), m_main(main), m_tasks(tasks), m_commands(commands) {
  setObjectName(QStringLiteral("TestRunner"));
  m_busy = new BusyWork(this);
  m_wait = new WaitPanel(&m_main);
  // Cancelling stops the job and re-enables the window at once, without waiting for the job to
  // finish.
  connect(m_wait->cancelButton(), &QPushButton::clicked, this, [this] {
    m_busy->Cancel();
    setBusy(false);
  });
  // The factory reads m_hooks.test each time a test window opens, so hooks set later through
  // setHooks still reach later tests.
  m_main.registerWindow(
      kTestWindow, [this](TFonForm&) -> QWidget* { return new TTestForm(m_tasks, m_hooks.test); });
}

// Returns true at once when no other window is open. Only Yes goes on; No and Cancel both end the
// command.
bool TestRunner::closeOtherWindows() {
  QList<QMdiSubWindow*> others;
  for (QMdiSubWindow* window : m_main.mdiArea()->subWindowList())
    if (window->objectName() != kTaskWindow) others << window;
  if (others.isEmpty()) return true;
  const QString question = Tr(
      QT_TRANSLATE_NOOP("TestRunner",
                        "Для того, щоб розпочати контроль,\nтреба закрити всі вікна, крім вікна з "
                        "завданнями!\nЗакрити ці вікна ?"));
  if (QMessageBox::question(&m_main, QStringLiteral("Truvex"), question,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) !=
      QMessageBox::Yes)
    return false;
  for (auto it = others.rbegin(); it != others.rend(); ++it) (*it)->close();
  // A window busy with its work refuses to close; the test does not start beside it.
  for (QMdiSubWindow* window : m_main.mdiArea()->subWindowList())
    if (window->objectName() != kTaskWindow && window->isVisible()) return false;
  return true;
}

void TestRunner::start() {
  // A second trigger is ignored while a test window exists or a check is still running.
  if (m_form || m_busy->IsRunning()) return;
  if (!closeOtherWindows()) return;
  if (!m_commands.open(QString(), true)) return;
  // Every task must be judgeable before the test begins; minimal forms may take a while.
  auto table = std::make_shared<const TaskTable>(m_tasks.table());
  setBusy(true);
  m_busy->Run<StartCheck>(
      [table](const CancelToken& cancel) -> std::optional<StartCheck> {
        StartCheck check = CheckTestStart(*table, &cancel);
        // A cancelled check yields no result; the cancel button has already unlocked the window.
        if (check.refusal == StartRefusal::Cancelled) return std::nullopt;
        return check;
      },
      [this](StartCheck check) {
        setBusy(false);
        checked(check);
      });
}

// Disables the central widget, the menu bar and every tool bar under the main window, or enables
// them again. The wait panel is raised so it stays on top.
void TestRunner::setBusy(bool busy) {
  m_main.centralWidget()->setEnabled(!busy);
  m_main.menuBar()->setEnabled(!busy);
  for (QToolBar* bar : m_main.findChildren<QToolBar*>()) bar->setEnabled(!busy);
  if (busy) {
    m_wait->start(Tr(QT_TRANSLATE_NOOP("TestRunner", "(Перевіряються завдання ...)")));
    m_wait->raise();
  } else {
    m_wait->stop();
  }
}

void TestRunner::checked(const StartCheck& check) {
  if (!check.Allowed()) {
    QMessageBox::warning(&m_main, QStringLiteral("Truvex"),
                         QString::fromStdString(StartRefusalText(check, EngineTranslate())));
    return;
  }
  // The personal-data hook is optional; when set, a false answer ends the command before any
  // window opens.
  if (m_hooks.askPersonalData && !m_hooks.askPersonalData(&m_main)) return;
  launch();
}

void TestRunner::launch() {
  // The input panel is opened and enabled before the test window.
  if (QMdiSubWindow* panel = m_main.openWindow(ChildWindows::InputPanelName()))
    panel->widget()->setEnabled(true);
  QMdiSubWindow* window = m_main.openWindow(kTestWindow);
  if (!window) return;
  m_form = qobject_cast<TTestForm*>(window->widget());
  // No close box: the test ends through "Вихід" or the results.
  window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinMaxButtonsHint);
  // For example, a 1000 by 700 viewport with the task window's top at 500 gives x 280, width
  // max(400, 716) = 716 and height max(300, 498) = 498. With no task window, the full viewport
  // height is the bottom.
  const QRect area = m_main.mdiArea()->viewport()->rect();
  const int left = 280;
  QMdiSubWindow* taskWindow = m_main.children().Find(kTaskWindow);
  const int bottom = taskWindow ? taskWindow->geometry().top() : area.height();
  window->setGeometry(left, 0, std::max(400, area.width() - left - 4), std::max(300, bottom - 2));
  window->show();
  m_main.setTestLock(true);
  m_tasks.setTestLock(true);
  // m_form is a QPointer, so a pick arriving after the test form is gone does nothing.
  m_tasks.setTestPicker([this](int row, int column) {
    if (m_form) m_form->chooseTask(row, column);
  });
  m_main.mdiArea()->setActiveSubWindow(window);
  m_main.children().MakeTarget(kTestWindow);
  // Queued, so finish, which closes the test window, runs only after the form's signal emission
  // has returned.
  connect(m_form, &TTestForm::testEnded, this, &TestRunner::finish, Qt::QueuedConnection);
  emit testStarted();
  // Started last, after the locks and the connection are in place, so even a test that ends at
  // once reaches finish.
  m_form->begin();
}

void TestRunner::finish() {
  if (m_form) {
    // The window is closed only while the form still exists; the locks, the picker and the input
    // panel are reset either way.
    if (QMdiSubWindow* window = m_main.children().Find(kTestWindow)) window->close();
  }
  m_form = nullptr;
  m_tasks.setTestPicker({});
  m_main.setTestLock(false);
  m_tasks.setTestLock(false);
  if (QMdiSubWindow* panel = m_main.children().Find(ChildWindows::InputPanelName())) panel->close();
  emit testFinished();
}

TestRunner* InstallTestRunner(TFonForm& main, TFileForm& tasks) {
  auto* commands = tasks.findChild<TaskFileCommands*>(QStringLiteral("TaskFileCommands"));
  // Without a TaskFileCommands child of the task window, no runner is installed and null is
  // returned.
  if (!commands) return nullptr;
  auto* runner = new TestRunner(main, tasks, *commands, &tasks);
  // The examinee typed at the start is the one the results window names at the end.
  auto examinee = std::make_shared<Examinee>();
  TestRunner::Hooks hooks;
  hooks.askPersonalData = [examinee](QWidget* parent) {
    std::optional<Examinee> typed = AskPersonalData(parent);
    if (!typed) return false;
    *examinee = *typed;
    return true;
  };
  // Captures main by reference; the main window must outlive the runner's hooks.
  hooks.test.showResults = [examinee, &main](const TestSession& session) {
    ShowTestResults(&main, session, *examinee);
  };
  runner->setHooks(std::move(hooks));
  main.setTestStarter([runner] { runner->start(); });
  return runner;
}

}  // namespace truvex
