#include "ui/shell/window_catalog.h"

#include "ui/shell/FonUnit.h"
#include "ui/tasks/task_window.h"
#include "ui/workbench/workbench_catalog.h"

namespace truvex {

void RegisterKnownWindows(TFonForm& main) {
  RegisterWorkbenchWindows(main);
  // The task table window comes last: a file named on the command line opens into it.
  CreateTaskTableWindow(main);
}

}  // namespace truvex
