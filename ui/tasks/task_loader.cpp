#include "ui/tasks/task_loader.h"

#include <QMdiSubWindow>
#include <functional>
#include <map>

#include "tasks/load_plan.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/D_NFTableUnit.h"
#include "ui/workbench/InputFormUnit.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/RavnUnit.h"
#include "ui/workbench/SledUnit.h"
#include "ui/workbench/SystemaUnit.h"

namespace truvex {
namespace {

// A family's window: its component name, the items of its tasks and how it takes the data of a
// step. Each window loads through one function of its own.
struct FamilyWindow {
  QString window;
  std::map<int, QString> items;  // task kind → menu item
  QString bothItem;              // the item that stands for every task of the family, if any
  std::function<void(QWidget* form, const LoadStep& step)> load;

  // Every item of the family: all are cleared before the step's own are switched on.
  QStringList allItems() const {
    QStringList all;
    for (const auto& [kind, item] : items) all << item;
    if (!bothItem.isEmpty()) all << bothItem;
    return all;
  }
  // The items that switch on the step's tasks: the family's "both" item when the step has
  // every task of a family that has one, else one item per task.
  QStringList itemsFor(const LoadStep& step) const {
    if (!bothItem.isEmpty() && step.switchOn.size() == items.size()) return {bothItem};
    QStringList wanted;
    for (int kind : step.switchOn) {
      const auto item = items.find(kind);
      if (item != items.end()) wanted << item->second;
    }
    return wanted;
  }
};

template <class Form>
FamilyWindow Family(const char* window, std::map<int, QString> items, QString bothItem,
                    std::function<void(Form& form, const LoadStep& step)> load) {
  return {QString::fromLatin1(window), std::move(items), std::move(bothItem),
          [load](QWidget* form, const LoadStep& step) {
            if (auto* typed = qobject_cast<Form*>(form)) load(*typed, step);
          }};
}

// The window of each family of task columns.
const FamilyWindow* WindowOf(LoadFamily family) {
  static const FamilyWindow formula = Family<TInputForm>(
      "InputForm",
      {{1, QStringLiteral("BuiltTruTable")},
       {2, QStringLiteral("DKNFF")},
       {3, QStringLiteral("DDNFF")}},
      {}, [](TInputForm& form, const LoadStep& step) { form.loadFormula(step.data.front()); });
  static const FamilyWindow minimization = Family<TMinimForm>(
      "MinimForm", {{9, QStringLiteral("NewKNF")}, {10, QStringLiteral("NewDNF")}},
      QStringLiteral("NewKNFDNF"),
      [](TMinimForm& form, const LoadStep& step) { form.loadFormula(step.data.front()); });
  static const FamilyWindow table = Family<TD_NFTableForm>(
      "D_NFTableForm", {{4, QStringLiteral("DKNFT")}, {5, QStringLiteral("DDNFT")}}, {},
      [](TD_NFTableForm& form, const LoadStep& step) { form.loadTable(step.data.front()); });
  static const FamilyWindow equivalence = Family<TRavnForm>(
      "RavnForm", {{6, QStringLiteral("RavnMenu")}}, {}, [](TRavnForm& form, const LoadStep& step) {
        form.loadFormulas(step.data.front(), step.data.size() > 1 ? step.data[1] : std::string());
      });
  static const FamilyWindow consequence = Family<TSledForm>(
      "SledForm", {{7, QStringLiteral("SledMenu")}}, {}, [](TSledForm& form, const LoadStep& step) {
        // The premises, then the conclusion on the last line.
        form.loadConsequence({step.data.begin(), step.data.end() - 1}, step.data.back());
      });
  static const FamilyWindow equations = Family<TSystemaForm>(
      "SystemaForm", {{8, QStringLiteral("SystemaUr")}}, {},
      [](TSystemaForm& form, const LoadStep& step) { form.loadEquations(step.data); });
  switch (family) {
    case LoadFamily::Formula:
      return &formula;
    case LoadFamily::Minimization:
      return &minimization;
    case LoadFamily::TruthTable:
      return &table;
    case LoadFamily::Equivalence:
      return &equivalence;
    case LoadFamily::Consequence:
      return &consequence;
    case LoadFamily::Equations:
      return &equations;
  }
  return nullptr;
}

QWidget* OpenForm(TFonForm& main, const QString& name) {
  QMdiSubWindow* frame = main.children().Find(name);
  return frame ? frame->widget() : nullptr;
}

void LoadFamilyStep(TFonForm& main, const LoadStep& step) {
  const FamilyWindow* window = WindowOf(step.family);
  if (!window || !main.hasWindow(window->window) || step.data.empty()) return;
  QWidget* form = OpenForm(main, window->window);
  const auto* bench = qobject_cast<const WorkbenchForm*>(form);
  if (bench && bench->IsBusy()) return;  // a busy window is left alone
  if (form && step.onlyWhenClosed) {
    // A single task of a one-item window: an open window keeps its place and items.
    window->load(form, step);
    return;
  }
  // The family's items are cleared quietly, so that the window neither closes nor rebuilds
  // for an item that is about to change; the tool and eye buttons follow.
  for (const QString& item : window->allItems()) main.setItemCheckedQuietly(item, false);
  // An open window takes the data first: switching an item on then builds nothing stale.
  if (form) window->load(form, step);
  for (const QString& item : window->itemsFor(step)) {
    QAction* action = main.action(item);
    if (action && !action->isChecked()) action->trigger();
  }
  if (!form && (form = OpenForm(main, window->window))) window->load(form, step);
}

}  // namespace

void LoadTaskData(TFonForm& main, const TaskTable& table, int row, int column) {
  for (const LoadStep& step : PlanLoad(table, row, column)) LoadFamilyStep(main, step);
}

}  // namespace truvex
