#include "ui/common/task_file_link.h"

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

AddResult TaskFileLink::Add(const AddRequest& request) const {
  return m_adder ? m_adder(request) : AddResult{};
}

}  // namespace truvex
