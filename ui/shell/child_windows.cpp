/*
 * Keeps the bookkeeping for the MDI child windows. Each window is found by its object name and
 * carries a target mark, stored as a dynamic property, saying whether it is the workbench that
 * receives formulas, an ordinary window, or one being closed. Activating a window moves the mark
 * onto it. Closing a workbench hands the mark to the next open workbench, or closes the input
 * panel when no other workbench is left. Listeners learn of closes through windowClosing and of
 * unsaved-work changes through changedStateChanged.
 */
#include "ui/shell/child_windows.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <functional>

namespace truvex {
namespace {

const char* const kMarkProperty = "targetMark";

// A child window that tells the services when a close really goes ahead: the form inside
// may refuse to close (a busy window does), and then nothing must change.
class ChildSubWindow : public QMdiSubWindow {
 public:
  ChildSubWindow(std::function<void(QMdiSubWindow*)> onClosed) : m_onClosed(std::move(onClosed)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The base handler runs first so the form inside can refuse. Only an accepted close runs the
    // protocol, and m_closed keeps a repeated close from running it twice.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && !m_closed) {
      m_closed = true;
      m_onClosed(this);
    }
  }

 private:
  std::function<void(QMdiSubWindow*)> m_onClosed;
  bool m_closed = false;
};

}  // namespace

ChildWindows::ChildWindows(QMdiArea* area, QObject* parent) : QObject(parent), m_area(area) {
  connect(m_area, &QMdiArea::subWindowActivated, this, &ChildWindows::OnActivated);
}

const QStringList& ChildWindows::WorkbenchNames() {
  static const QStringList names = {"InputForm",   "RavnForm",  "SledForm",
                                    "SystemaForm", "MinimForm", "PostForm"};
  return names;
}

bool ChildWindows::IsWorkbench(const QString& name) {
  return WorkbenchNames().contains(name);
}

bool ChildWindows::TakesFormulas(const QString& name) {
  return IsWorkbench(name) || name == QLatin1String("TestForm");
}

QMdiSubWindow* ChildWindows::Adopt(QWidget* form, const QString& name) {
  form->setObjectName(name);
  auto* window = new ChildSubWindow([this](QMdiSubWindow* closed) { RunCloseProtocol(closed); });
  window->setWidget(form);
  window->setObjectName(name);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowIcon(form->windowIcon());
  // New windows start unmarked; they become the target only through MakeTarget or activation.
  SetTargetMark(window, kNotTarget);
  m_area->addSubWindow(window);
  return window;
}

QMdiSubWindow* ChildWindows::Find(const QString& name) const {
  for (QMdiSubWindow* window : m_area->subWindowList()) {
    // Windows marked closing are skipped, so openWindow creates a fresh window instead of
    // returning one that is on its way out.
    if (window->objectName() == name && TargetMark(window) != kClosing) return window;
  }
  return nullptr;
}

bool ChildWindows::AnyOtherWorkbenchOpen(const QString& name) const {
  for (const QString& other : WorkbenchNames()) {
    if (other != name && Exists(other)) return true;
  }
  return false;
}

void ChildWindows::ClearOtherTargets(const QString& name) {
  for (const QString& other : WorkbenchNames()) {
    if (other == name) continue;
    if (QMdiSubWindow* window = Find(other)) SetTargetMark(window, kNotTarget);
  }
}

void ChildWindows::FocusNextWorkbench(const QString& name) {
  for (const QString& other : WorkbenchNames()) {
    if (other == name) continue;
    if (QMdiSubWindow* window = Find(other)) {
      // The first open workbench in WorkbenchNames order takes the mark and the focus.
      SetTargetMark(window, kTarget);
      m_area->setActiveSubWindow(window);
      if (window->widget()) window->widget()->setFocus();
      return;
    }
  }
}

void ChildWindows::MakeTarget(const QString& name) {
  ClearOtherTargets(name);
  if (QMdiSubWindow* window = Find(name)) SetTargetMark(window, kTarget);
  // m_mainTag returns to 0 whenever a window becomes the target, and OnActivated sets it to 1 for
  // other windows.
  m_mainTag = 0;
}

int ChildWindows::TargetMark(const QWidget* window) {
  return window ? window->property(kMarkProperty).toInt() : kNotTarget;
}

void ChildWindows::SetTargetMark(QWidget* window, int mark) {
  window->setProperty(kMarkProperty, mark);
}

void ChildWindows::SetChanged(bool changed) {
  // The signal goes out only on a real change, so repeated calls with the same value stay silent.
  if (m_changed == changed) return;
  m_changed = changed;
  emit changedStateChanged(changed);
}

void ChildWindows::RunCloseProtocol(QMdiSubWindow* window) {
  const QString name = window->objectName();
  // The mark is read before it is overwritten with kClosing, to learn whether the closing window
  // was the target.
  const int mark = TargetMark(window);
  emit windowClosing(name);
  if (!IsWorkbench(name)) {
    SetTargetMark(window, kClosing);
    return;
  }
  QMdiSubWindow* panel = Find(InputPanelName());
  SetTargetMark(window, kClosing);
  // For example, closing the target RavnForm while SledForm is open moves the mark and focus to
  // SledForm, whereas closing the last open workbench closes the input panel instead.
  if (!AnyOtherWorkbenchOpen(name) && panel) {
    panel->close();
  } else if (mark == kTarget) {
    FocusNextWorkbench(name);
  }
}

void ChildWindows::OnActivated(QMdiSubWindow* window) {
  // Null arrives when no window is active, and a window being closed must not take the mark back.
  if (!window || TargetMark(window) == kClosing) return;
  const QString name = window->objectName();
  // Workbenches and TestForm become the target, and activating the input panel leaves everything
  // as it is.
  if (TakesFormulas(name))
    MakeTarget(name);
  else if (name != InputPanelName())
    m_mainTag = 1;
}

}  // namespace truvex
