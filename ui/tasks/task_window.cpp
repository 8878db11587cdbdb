/*
 * Registers a factory for the task table window under the name FileForm, then opens that name and
 * returns the form. The factory builds the form and installs its file commands as a child object.
 * It also installs a task file link whose add requests go to the form's addData.
 */
#include "ui/tasks/task_window.h"

#include <QCoreApplication>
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
    TaskFileLink::Install(&owner, [form, &owner](const AddRequest& request) {
      const AddResult result = form->addData(request);
      // Nothing changes and no dialog shows: the hint line says why.
      if (result.outcome == AddOutcome::Unchanged)
        owner.showHint(QCoreApplication::translate(
            "TFileForm", "Ці дані з такими самими завданнями вже є у файлі."));
      return result;
    });
    return form;
  });
  QMdiSubWindow* window = main.openWindow(QStringLiteral("FileForm"));
  if (!window) return nullptr;
  // Full client width of the area's viewport and 250 pixels high.
  window->resize(main.mdiArea()->viewport()->width(), 250);
  return qobject_cast<TFileForm*>(window->widget());
}

}  // namespace truvex
