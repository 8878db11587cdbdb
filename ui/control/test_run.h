#pragma once
// "Виконати": starts a test over a control-task file, locks the rest of the program while it
// runs and unlocks it when the test window closes.

#include <QObject>
#include <QPointer>
#include <functional>

#include "control/test_start.h"
#include "ui/control/TestUnit.h"

namespace truvex {

class BusyWork;
class TFonForm;
class TFileForm;
class TaskFileCommands;
class WaitPanel;

class TestRunner : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    // The clock, the shuffle and the results window of every test window.
    TTestForm::Options test;
    // The examinee's personal data; false (cancelled) ends the command. None: not asked.
    std::function<bool(QWidget* parent)> askPersonalData;
  };

  TestRunner(TFonForm& main, TFileForm& tasks, TaskFileCommands& commands, QObject* parent);

  void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
  Hooks& hooks() { return m_hooks; }

  // The command: closes the other windows (asking first), opens a control-task file for the
  // test, refuses one that cannot be run, asks the personal data and starts the test window.
  void start();
  // The running test's window, or null.
  TTestForm* testForm() const { return m_form; }

 signals:
  // A test window has been opened and the program locked.
  void testStarted();
  // The test is over and the program unlocked.
  void testFinished();

 private:
  bool closeOtherWindows();
  void checked(const StartCheck& check);
  void launch();
  void finish();
  void setBusy(bool busy);

  TFonForm& m_main;
  TFileForm& m_tasks;
  TaskFileCommands& m_commands;
  Hooks m_hooks;
  QPointer<TTestForm> m_form;
  BusyWork* m_busy;
  WaitPanel* m_wait;
};

// Installs the command on the main window.
TestRunner* InstallTestRunner(TFonForm& main, TFileForm& tasks);

}  // namespace truvex
