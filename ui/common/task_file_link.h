#pragma once
// How a window that adds data to the task file reaches the task table window: the task table
// window installs its adder on the main window, and every sender asks the main window for it.
// The adder runs the whole add protocol on the open task table (the add-or-replace dialog on
// a match), refreshes the grid and its status line, and sets the changed state.

#include <QObject>
#include <array>
#include <functional>

#include "tasks/add_protocol.h"

namespace truvex {

class TaskFileLink : public QObject {
  Q_OBJECT

 public:
  using Adder = std::function<AddResult(const AddRequest&)>;

  // Installs (or replaces) the adder of the task table window on `mainWindow`.
  static void Install(QObject* mainWindow, Adder adder);
  // Removes it (the task table window is going away).
  static void Uninstall(QObject* mainWindow);
  // The link installed on `mainWindow`, or null while no task table window exists.
  static TaskFileLink* Of(const QObject* mainWindow);

  // The tasks an add asks for: the check marks of the main window's build items, index k-1
  // for the item of task kind k (see AddRequest::checked).
  static std::array<bool, kTaskKinds> CheckedItems(const QObject* mainWindow);

  // Runs the add protocol; Refused when no adder is installed.
  AddResult Add(const AddRequest& request) const;

 private:
  explicit TaskFileLink(QObject* parent) : QObject(parent) {}
  Adder m_adder;
};

}  // namespace truvex
