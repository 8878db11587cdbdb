#pragma once
// The services the main window offers its child windows: lookup by component name, the
// target mark of the workbench windows, their close protocol, and the changed state of the
// task file.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace truvex {

class ChildWindows : public QObject {
  Q_OBJECT

 public:
  // Target marks: the window the input panel types into, the others, a window closing.
  static constexpr int kTarget = 1;
  static constexpr int kNotTarget = 0;
  static constexpr int kClosing = -1;

  explicit ChildWindows(QMdiArea* area, QObject* parent = nullptr);

  // The workbench windows in their fixed order: InputForm, RavnForm, SledForm,
  // SystemaForm, MinimForm, PostForm.
  static const QStringList& WorkbenchNames();
  static bool IsWorkbench(const QString& name);
  // Whether the input panel types into the window: the workbench windows and the test window.
  static bool TakesFormulas(const QString& name);
  // The input panel's component name.
  static QString InputPanelName() { return QStringLiteral("CalcForm"); }

  // Puts a form into the area as a child window named `name` that frees itself when closed;
  // workbench windows take part in the target protocol from then on.
  QMdiSubWindow* Adopt(QWidget* form, const QString& name);

  // The open child window of that component name (exact, case-sensitive), or null.
  QMdiSubWindow* Find(const QString& name) const;
  bool Exists(const QString& name) const { return Find(name) != nullptr; }
  // Whether a workbench window other than `name` is open.
  bool AnyOtherWorkbenchOpen(const QString& name) const;
  // Every open workbench window but `name` gets target mark 0.
  void ClearOtherTargets(const QString& name);
  // The first open workbench window in list order that is not `name` gets mark 1 and focus.
  void FocusNextWorkbench(const QString& name);
  // A workbench window became active: the others lose the mark, it gets 1, the main tag 0.
  void MakeTarget(const QString& name);

  static int TargetMark(const QWidget* window);
  static void SetTargetMark(QWidget* window, int mark);
  // 0 while a workbench window is active, 1 while a window that takes no formulas is.
  int MainTag() const { return m_mainTag; }
  void SetMainTag(int tag) { m_mainTag = tag; }

  // The changed state: the task table holds changes that are not in a file.
  bool IsChanged() const { return m_changed; }
  void SetChanged(bool changed);

 signals:
  // A child window is closing; the main window clears its items and eye buttons.
  void windowClosing(const QString& name);
  void changedStateChanged(bool changed);

 private:
  void RunCloseProtocol(QMdiSubWindow* window);
  void OnActivated(QMdiSubWindow* window);

  QMdiArea* m_area;
  int m_mainTag = 0;
  bool m_changed = false;
};

}  // namespace truvex
