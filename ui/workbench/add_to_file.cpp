#include "ui/workbench/add_to_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

#include "ui/common/task_file_link.h"
#include "ui/shell/FonUnit.h"

namespace truvex {

std::array<bool, kTaskKinds> CheckedTaskItems(const TFonForm& main) {
  static const char* const items[kTaskKinds] = {
      "BuiltTruTable", "DKNFF",    "DDNFF",     "DKNFT",  "DDNFT",
      "RavnMenu",      "SledMenu", "SystemaUr", "NewKNF", "NewDNF"};
  std::array<bool, kTaskKinds> checked{};
  for (int kind = 0; kind < kTaskKinds; ++kind) {
    QAction* action = main.action(QString::fromLatin1(items[kind]));
    checked[static_cast<size_t>(kind)] = action && action->isChecked();
  }
  return checked;
}

AddResult AddToTaskFile(TFonForm& main, QWidget* sender, AddRequest request) {
  TaskFileLink* link = TaskFileLink::Of(&main);
  if (!link) {
    QMessageBox::warning(sender, QStringLiteral("Truvex"),
                         QCoreApplication::translate("AddToFile", "Вікно завдань не відкрите."));
    return {};
  }
  request.checked = CheckedTaskItems(main);
  return link->Add(request);
}

}  // namespace truvex
