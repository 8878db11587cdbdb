#include "ui/tasks/task_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/common/task_file_link.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/task_file_commands.h"

namespace truvex {

TFileForm* CreateTaskTableWindow(TFonForm& main) {
  main.registerWindow(QStringLiteral("FileForm"), [](TFonForm& owner) -> QWidget* {
    auto* form = new TFileForm(owner);
    auto* commands = new TaskFileCommands(owner, *form, form);
    commands->setObjectName(QStringLiteral("TaskFileCommands"));
    commands->install();
    TaskFileLink::Install(&owner,
                          [form](const AddRequest& request) { return form->addData(request); });
    return form;
  });
  QMdiSubWindow* window = main.openWindow(QStringLiteral("FileForm"));
  if (!window) return nullptr;
  window->resize(main.mdiArea()->viewport()->width(), 250);
  return qobject_cast<TFileForm*>(window->widget());
}

}  // namespace truvex
