/*
 * Fixture for control-task tests. SetUp builds the main window, its task table window and the
 * control settings windows, and replaces the file dialog of the task file commands with one that
 * returns m_nextChoice. Helpers build a control-task table, set task times and points, move the
 * grid's current cell, open the whole-file and per-task settings windows through their menu
 * actions, and answer the next message box. TearDown unchecks both settings actions and flushes
 * deferred deletions before the main window goes.
 */
#pragma once
// The main window with its task table window and the two control settings windows, a
// control-task table to work on, and helpers that answer the windows' questions.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <memory>

#include "modal_helpers.h"
#include "tasks/add_protocol.h"
#include "ui/common/QZTSpinEdit.h"
#include "ui/control/DetalToolsUnit.h"
#include "ui/control/GlobalToolsUnit.h"
#include "ui/control/control_link.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/task_file_commands.h"
#include "ui/tasks/task_window.h"

namespace truvex::testing {

class ControlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing the Files settings group keeps entries stored by earlier runs out of each test.
    QSettings().remove("Files");
    m_main = std::make_unique<TFonForm>();
    m_main->resize(1200, 800);
    m_main->show();
    m_form = CreateTaskTableWindow(*m_main);
    ASSERT_NE(m_form, nullptr);
    RegisterControlWindows(*m_main, *m_form);
    m_commands = m_form->findChild<TaskFileCommands*>("TaskFileCommands");
    m_commands->setFileDialog([this](QWidget*, const FileDialogRequest&) { return m_nextChoice; });
  }
  void TearDown() override {
    for (const char* item : {"DetalToolsMenu", "GlobalToolsMenu"}) action(item)->setChecked(false);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_form->table().SetChanged(false);
    m_main->children().SetChanged(false);
    m_main.reset();
  }

  QAction* action(const char* name) { return m_main->action(QString::fromLatin1(name)); }

  // One formula row per entry, each with the task kinds given, in a control-task file.
  void makeControlTable(std::initializer_list<std::initializer_list<int>> rows) {
    // There are six letters, so a table holds at most six rows; kinds are numbered from 1, so kind
    // 1 sets checked[0].
    const char* formulas[] = {"A", "B", "C", "D", "E", "F"};
    int index = 0;
    for (const auto& kinds : rows) {
      AddRequest request;
      request.sender = AddSender::FormulaWindow;
      request.data = {formulas[index++]};
      for (int kind : kinds) request.checked[static_cast<size_t>(kind - 1)] = true;
      m_form->addData(request);
    }
    // Once TipItem1 is chosen, the file must be of the control kind.
    m_form->findChild<QRadioButton*>("TipItem1")->click();
    ASSERT_EQ(m_form->table().Kind(), FileKind::Control);
  }
  // Gives the task at (row, kind) its time and points as if read from a file.
  void setTask(int row, int kind, int minutes, int points = 3) {
    TaskSettings settings = m_form->table().Settings(row, kind);
    settings.timeOfTask = minutes;
    settings.numberOfBalls = points;
    m_form->table().SetSettings(row, kind, settings);
  }
  void selectCell(int row, int column) {
    m_form->grid()->setCurrentIndex(m_form->grid()->model()->index(row, column));
  }
  void pressSpaceOn(int row, int column) {
    selectCell(row, column);
    QTest::keyClick(m_form->grid(), Qt::Key_Space);
  }

  TGlobalToolsForm* openGlobal() {
    action("GlobalToolsMenu")->setChecked(true);
    return global();
  }
  TGlobalToolsForm* global() { return m_main->findChild<TGlobalToolsForm*>("GlobalToolsForm"); }
  TDetalToolsForm* openTask(int row, int kind) {
    // The kind doubles as the grid column, so the current cell is the one that setTask addresses
    // by (row, kind).
    selectCell(row, kind);
    action("DetalToolsMenu")->setChecked(true);
    return task();
  }
  TDetalToolsForm* task() {
    auto* form = m_main->findChild<TDetalToolsForm*>("DetalToolsForm");
    // A form that reports closing() counts as gone, so tests see a closed window before settle()
    // deletes it.
    return form && !form->closing() ? form : nullptr;
  }
  // Lets closed windows go.
  void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class T>
  T* in(QWidget* window, const char* name) {
    // A null window gives null, and the nonfatal check names the missing child without stopping
    // the test.
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Answers the next question with `button` and keeps its text.
  void answerNext(QMessageBox::StandardButton button, QString* text = nullptr) {
    AnswerNextModal([button, text](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      // The text is copied before the click answers the box.
      if (text) *text = box->text();
      box->button(button)->click();
    });
  }

  std::unique_ptr<TFonForm> m_main;
  TFileForm* m_form = nullptr;
  TaskFileCommands* m_commands = nullptr;
  // Returned by the stubbed file dialog; it stays empty until a test sets it.
  QString m_nextChoice;
};

}  // namespace truvex::testing
