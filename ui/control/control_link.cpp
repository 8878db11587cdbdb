/*
 * Connects the global and per-task control settings windows to the task table window.
 * ControlSettingsLink finds each open window by its registered name among the main window's
 * children. It reads or writes the table's control settings either through the open global window
 * or directly in the table, and its Guard marks the link busy while a handler runs.
 * RegisterControlWindows creates one link, owned by the table window. It installs the factories of
 * both windows and gives the table window callbacks to open a task's settings and to read the
 * global window's values. OpenTaskSettingsFor finds that link again by its object name.
 */
#include "ui/control/control_link.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include "ui/control/DetalToolsUnit.h"
#include "ui/control/GlobalToolsUnit.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"

namespace truvex {
namespace {

// The names under which both windows are registered and looked up; registerWindow and OpenForm
// must use the same strings.
const QString kGlobalName = QStringLiteral("GlobalToolsForm");
const QString kTaskName = QStringLiteral("DetalToolsForm");

// Finds the sub-window registered under name and casts its widget to Form. The result is null when
// there is no such window or its widget is of another type. The const_cast lets a const main
// reference reach children().
template <class Form>
Form* OpenForm(const TFonForm& main, const QString& name) {
  QMdiSubWindow* window = const_cast<TFonForm&>(main).children().Find(name);
  return window ? qobject_cast<Form*>(window->widget()) : nullptr;
}

}  // namespace

// Every tasksEdited from the table window brings the open settings windows up to date through
// onTasksEdited.
ControlSettingsLink::ControlSettingsLink(TFonForm& main, TFileForm& form, QObject* parent)
    : QObject(parent), m_main(main), m_form(form) {
  connect(&form, &TFileForm::tasksEdited, this, &ControlSettingsLink::onTasksEdited);
}

TaskTable& ControlSettingsLink::table() const {
  return m_form.table();
}

TGlobalToolsForm* ControlSettingsLink::globalWindow() const {
  return OpenForm<TGlobalToolsForm>(m_main, kGlobalName);
}

// A task window whose closing() is true is reported as null, so callers do not push values into a
// window that is going away.
TDetalToolsForm* ControlSettingsLink::taskWindow() const {
  TDetalToolsForm* task = OpenForm<TDetalToolsForm>(m_main, kTaskName);
  return task && !task->closing() ? task : nullptr;
}

// The task window's shown values are used only when that window is open and UsesTaskWindowValues
// agrees. Its inputs are whether the global window is open, whether its apply box is ticked, and
// confirming. For example, with the global window closed it gets false, false, confirming.
// Otherwise only the stored table is summarized.
TaskSummary ControlSettingsLink::summary(bool confirming) const {
  TDetalToolsForm* task = taskWindow();
  const TGlobalToolsForm* global = globalWindow();
  if (task && UsesTaskWindowValues(global != nullptr, global && global->applyTicked(), confirming))
    return SummarizeTasks(table(), task->shownValues());
  return SummarizeTasks(table());
}

// The open global window wins over the stored settings, so edits not yet stored there are the ones
// seen.
ControlSettings ControlSettingsLink::choices() const {
  if (const TGlobalToolsForm* global = globalWindow()) return global->controlValues();
  return table().Control();
}

// With the global window open, the choices are only shown in it and the table is left untouched.
// Otherwise equal choices return early, so applying the same settings twice never marks the file
// changed. Different ones are written through the reference Control() returns, marked changed and
// refreshed.
void ControlSettingsLink::applyChoices(const ControlSettings& choices) {
  if (TGlobalToolsForm* global = globalWindow()) {
    global->showChoices(choices);
    return;
  }
  if (choices == table().Control()) return;
  table().Control() = choices;
  table().SetChanged(true);
  tableChanged();
}

void ControlSettingsLink::tableChanged() {
  m_form.refresh();
}

// A cell counts only when its row is a data row, its column is from 1 to kTaskKinds inclusive, and
// Mark is true there. Column 0, or any cell without a mark, gives (-1, 0).
std::pair<int, int> ControlSettingsLink::currentTaskCell() const {
  const QModelIndex cell = m_form.grid()->currentIndex();
  if (!cell.isValid() || cell.row() < 0 || cell.row() >= table().DataRowCount() ||
      cell.column() < 1 || cell.column() > kTaskKinds || !table().Mark(cell.row(), cell.column()))
    return {-1, 0};
  return {cell.row(), cell.column()};
}

void ControlSettingsLink::onTasksEdited() {
  // A workbench window's add or a toggle: the windows follow the tasks as they are now.
  const Guard guard(*this);
  if (TDetalToolsForm* task = taskWindow()) task->followTasks();
  if (TGlobalToolsForm* global = globalWindow()) global->followTasks();
}

ControlSettingsLink* RegisterControlWindows(TFonForm& main, TFileForm& form) {
  // Parented to the table window, so the link lives and dies with it. OpenTaskSettingsFor searches
  // for the object name set on the next line.
  auto* link = new ControlSettingsLink(main, form, &form);
  link->setObjectName(QStringLiteral("ControlSettingsLink"));
  form.setTaskSettingsOpener(
      [&main](int row, int column) { OpenTaskSettingsFor(main, row, column); });
  // Yields the open global window's values, or nullopt while that window is closed.
  form.setGlobalValuesSource([link]() -> std::optional<ControlSettings> {
    if (const TGlobalToolsForm* global = link->globalWindow()) return global->controlValues();
    return std::nullopt;
  });
  main.registerWindow(kGlobalName, [link](TFonForm&) -> QWidget* {
    // Returning null keeps the window shut for any file that is not a control-task file. When the
    // task window is already open, the new global window gets its apply box enabled. The task
    // window's time box is then enabled only when the global tip time is not WholeTest.
    if (link->table().Kind() != FileKind::Control) return nullptr;
    const ControlSettingsLink::Guard guard(*link);
    auto* form = new TGlobalToolsForm(*link);
    if (TDetalToolsForm* task = link->taskWindow()) {
      form->setApplyEnabled(true);
      task->setTimeBoxEnabled(form->controlValues().tipTime != TimeMode::WholeTest);
    }
    // At the top left of the client area.
    QMetaObject::invokeMethod(
        form,
        [form] {
          if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget())) window->move(0, 0);
        },
        Qt::QueuedConnection);
    return form;
  });
  main.registerWindow(kTaskName, [link](TFonForm& owner) -> QWidget* {
    // The task window always opens on the table's current cell; without a task there, nothing
    // opens.
    const auto [row, kind] = link->currentTaskCell();
    if (row < 0 || link->table().Kind() != FileKind::Control) return nullptr;
    const ControlSettingsLink::Guard guard(*link);
    auto* form = new TDetalToolsForm(*link, row, kind);
    if (TGlobalToolsForm* global = link->globalWindow()) global->setApplyEnabled(true);
    // 200 pixels from the top and 6 from the right edge of the client area.
    QMdiArea* area = owner.mdiArea();
    QMetaObject::invokeMethod(
        form,
        [form, area] {
          if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            window->move(std::max(0, area->viewport()->width() - window->width() - 6), 200);
        },
        Qt::QueuedConnection);
    return form;
  });
  // The settings items are enabled for a control-task file from now on.
  form.refresh();
  return link;
}

// The same checks as currentTaskCell guard the given cell. An open task window simply switches to
// the task. Otherwise the cell is made current first, because the task window's factory reads
// currentTaskCell, and only then is the menu item checked, and only if it is enabled.
void OpenTaskSettingsFor(TFonForm& main, int row, int kind) {
  auto* link = main.findChild<ControlSettingsLink*>(QStringLiteral("ControlSettingsLink"));
  if (!link || row < 0 || row >= link->table().DataRowCount() || kind < 1 || kind > kTaskKinds ||
      !link->table().Mark(row, kind))
    return;
  if (TDetalToolsForm* task = link->taskWindow()) {
    task->showTask(row, kind);
    return;
  }
  link->form().grid()->setCurrentIndex(link->form().grid()->model()->index(row, kind));
  if (QAction* item = main.action(QStringLiteral("DetalToolsMenu")); item && item->isEnabled())
    item->setChecked(true);
}

}  // namespace truvex
