#include "ui/shell/window_catalog.h"

#include "ui/control/control_link.h"
#include "ui/control/test_run.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/ViewUnit.h"
#include "ui/tasks/task_loader.h"
#include "ui/tasks/task_window.h"
#include "ui/workbench/workbench_catalog.h"

namespace truvex {

void RegisterKnownWindows(TFonForm& main) {
  RegisterWorkbenchWindows(main);
  main.registerWindow(QStringLiteral("ViewForm"), [](TFonForm&) { return new TViewForm; });
  // The task table window comes last: a file named on the command line opens into it.
  TFileForm* tasks = CreateTaskTableWindow(main);
  if (!tasks) return;
  tasks->setLoader(
      [&main, tasks](int row, int column) { LoadTaskData(main, tasks->table(), row, column); });
  tasks->setViewer(
      [&main, tasks](int row, int column) { ShowDataView(main, tasks->table(), row, column); });
  RegisterControlWindows(main, *tasks);
  InstallTestRunner(main, *tasks);
}

}  // namespace truvex
