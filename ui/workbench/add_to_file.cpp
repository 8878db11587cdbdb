/*
 * Hands a workbench window's data to the task file through the task table window's link, with the
 * main window's check marks added to each request.
 */
#include "ui/workbench/add_to_file.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/common/task_file_link.h"
#include "ui/shell/FonUnit.h"

namespace truvex {

TaskFileLink* TaskWindowLink(TFonForm& main, QWidget* sender) {
  TaskFileLink* link = TaskFileLink::Of(&main);
  if (!link)
    QMessageBox::warning(sender, QStringLiteral("Truvex"),
                         QCoreApplication::translate("AddToFile", "Вікно завдань не відкрите."));
  return link;
}

AddResult AddToTaskFile(TFonForm& main, QWidget* sender, AddRequest request) {
  TaskFileLink* link = TaskWindowLink(main, sender);
  if (!link) return {};
  // The check marks are read at the moment of adding, replacing whatever the caller put in the
  // request.
  request.checked = TaskFileLink::CheckedItems(&main);
  return link->Add(request);
}

}  // namespace truvex
