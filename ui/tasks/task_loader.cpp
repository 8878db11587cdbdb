#include "ui/tasks/task_loader.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <functional>

#include "tasks/load_plan.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/D_NFTableUnit.h"
#include "ui/workbench/InputFormUnit.h"

namespace truvex {
namespace {

// A family's window, the items it has, and how a window takes its data.
struct FamilyWindow {
  QString window;
  QStringList items;  // in task-column order of the family
  std::function<bool(QWidget* form)> busy;
  std::function<void(QWidget* form, const LoadStep& step)> load;
};

// The windows the loader fills so far.
const FamilyWindow* WindowOf(LoadFamily family) {
  static const FamilyWindow formula = {
      QStringLiteral("InputForm"),
      {QStringLiteral("BuiltTruTable"), QStringLiteral("DKNFF"), QStringLiteral("DDNFF")},
      [](QWidget* form) { return static_cast<TInputForm*>(form)->IsBusy(); },
      [](QWidget* form, const LoadStep& step) {
        static_cast<TInputForm*>(form)->loadFormula(step.data.front());
      }};
  static const FamilyWindow table = {
      QStringLiteral("D_NFTableForm"),
      {QStringLiteral("DKNFT"), QStringLiteral("DDNFT")},
      [](QWidget* form) { return static_cast<TD_NFTableForm*>(form)->IsBusy(); },
      [](QWidget* form, const LoadStep& step) {
        static_cast<TD_NFTableForm*>(form)->loadTable(step.data.front());
      }};
  switch (family) {
    case LoadFamily::Formula:
      return &formula;
    case LoadFamily::TruthTable:
      return &table;
    default:
      return nullptr;
  }
}

// The item of a task kind within its family.
QString ItemOf(const FamilyWindow& window, LoadFamily family, int kind) {
  const int first = family == LoadFamily::TruthTable ? 4 : 1;
  return window.items.value(kind - first);
}

QWidget* OpenForm(TFonForm& main, const QString& name) {
  QMdiSubWindow* frame = main.children().Find(name);
  return frame ? frame->widget() : nullptr;
}

void LoadFamilyStep(TFonForm& main, const LoadStep& step) {
  const FamilyWindow* window = WindowOf(step.family);
  if (!window || !main.hasWindow(window->window) || step.data.empty()) return;
  QWidget* form = OpenForm(main, window->window);
  if (form && window->busy(form)) return;  // a busy window is left alone
  // The family's items are cleared without telling the shell, so that the window neither
  // closes nor rebuilds for an item that is about to change.
  for (const QString& item : window->items) {
    if (QAction* action = main.action(item)) {
      const QSignalBlocker quiet(action);
      action->setChecked(false);
    }
  }
  // An open window takes the data first: switching an item on then builds nothing stale.
  if (form) window->load(form, step);
  for (int kind : step.switchOn) {
    QAction* action = main.action(ItemOf(*window, step.family, kind));
    if (action && !action->isChecked()) action->trigger();
  }
  if (!form && (form = OpenForm(main, window->window))) window->load(form, step);
}

}  // namespace

void LoadTaskData(TFonForm& main, const TaskTable& table, int row, int column) {
  for (const LoadStep& step : PlanLoad(table, row, column)) LoadFamilyStep(main, step);
}

}  // namespace truvex
