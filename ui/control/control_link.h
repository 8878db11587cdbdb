#pragma once
// What the two control settings windows share: the task table they edit, the one re-entry
// guard of all their handlers, and the way from one window to the other.

#include <QObject>
#include <optional>

#include "tasks/control_rules.h"
#include "tasks/task_table.h"

namespace truvex {

class TFileForm;
class TFonForm;
class TGlobalToolsForm;
class TDetalToolsForm;

class ControlSettingsLink : public QObject {
  Q_OBJECT

 public:
  ControlSettingsLink(TFonForm& main, TFileForm& form, QObject* parent = nullptr);

  TFonForm& main() const { return m_main; }
  TFileForm& form() const { return m_form; }
  TaskTable& table() const;

  // The open windows, or null (a window that is closing counts as closed).
  TGlobalToolsForm* globalWindow() const;
  TDetalToolsForm* taskWindow() const;

  // Whether a settings handler runs now; a handler reached meanwhile does nothing.
  bool busy() const { return m_busy; }
  // Held by every handler for its whole run; false when another handler holds it already.
  class Guard {
   public:
    explicit Guard(ControlSettingsLink& link) : m_link(link), m_entered(!link.m_busy) {
      if (m_entered) m_link.m_busy = true;
    }
    ~Guard() {
      if (m_entered) m_link.m_busy = false;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    explicit operator bool() const { return m_entered; }

   private:
    ControlSettingsLink& m_link;
    bool m_entered;
  };

  // The summaries of the tasks; the task window's values stand for its task when the global
  // window is closed, its apply box is ticked, or the task window is being confirmed.
  TaskSummary summary(bool confirming = false) const;
  // What the choices are made on: the global window's controls when it is open, else the
  // stored settings.
  ControlSettings choices() const;
  // The choices that follow the tasks were made: on the global window's controls when it is
  // open, else into the stored settings at once (which then need saving when they changed).
  void applyChoices(const ControlSettings& choices);

  // The tasks' settings or the stored settings changed: the grid and the changed state follow.
  void tableChanged();

  // The current cell of the task table when it holds a task; (-1, 0) otherwise.
  std::pair<int, int> currentTaskCell() const;

 private:
  void onTasksEdited();

  TFonForm& m_main;
  TFileForm& m_form;
  bool m_busy = false;
};

// Registers the global settings and task settings windows with the main window and ties
// them to the task table window: new marks take the open global window's values, the windows
// follow added and removed tasks, and an ordinary file closes them.
ControlSettingsLink* RegisterControlWindows(TFonForm& main, TFileForm& form);

// The double-click choice "настройки завдання" on the task at (row, kind): the open task
// settings window shows that task instead, or the window opens on it through its menu item.
void OpenTaskSettingsFor(TFonForm& main, int row, int kind);

}  // namespace truvex
