/*
 * Keeps one hidden QObject child of the main window, found by object name, that holds the task
 * table window's adder. Senders look it up through Of and call Add, which runs the adder when one
 * is set. Because it is a child, the link is deleted with the main window.
 */
#include "ui/common/task_file_link.h"

#include <QAction>

namespace truvex {
namespace {
const char* const kLinkName = "TaskFileLink";
}

void TaskFileLink::Install(QObject* mainWindow, Adder adder) {
  TaskFileLink* link = Of(mainWindow);
  if (!link) {
    link = new TaskFileLink(mainWindow);
    link->setObjectName(QString::fromLatin1(kLinkName));
  }
  link->m_adder = std::move(adder);
}

void TaskFileLink::Uninstall(QObject* mainWindow) {
  delete Of(mainWindow);
}

TaskFileLink* TaskFileLink::Of(const QObject* mainWindow) {
  if (!mainWindow) return nullptr;
  return mainWindow->findChild<TaskFileLink*>(QString::fromLatin1(kLinkName),
                                              Qt::FindDirectChildrenOnly);
}

// Action names are searched at any depth under the main window. A missing action or a null window
// counts as unchecked.
std::array<bool, kTaskKinds> TaskFileLink::CheckedItems(const QObject* mainWindow) {
  static const char* const kItems[kTaskKinds] = {
      "BuiltTruTable", "DKNFF",    "DDNFF",     "DKNFT",  "DDNFT",
      "RavnMenu",      "SledMenu", "SystemaUr", "NewKNF", "NewDNF"};
  std::array<bool, kTaskKinds> checked{};
  for (int kind = 0; kind < kTaskKinds; ++kind) {
    const auto* item =
        mainWindow ? mainWindow->findChild<QAction*>(QString::fromLatin1(kItems[kind])) : nullptr;
    checked[static_cast<size_t>(kind)] = item && item->isChecked();
  }
  return checked;
}

AddResult TaskFileLink::Add(const AddRequest& request) const {
  return m_adder ? m_adder(request) : AddResult{};
}

}  // namespace truvex
