/*
 * A tool button that opens a single explanation window for the minimal forms shown by two list
 * views. Its enabled state follows the lists and is recomputed on every reset of either model. A
 * click reuses the open window if there is one, passing it the current formula; otherwise it
 * creates the window on the button's top-level window.
 */
#include "ui/workbench/minim_trace_button.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/shell/FonUnit.h"
#include "ui/workbench/form_list_view.h"
#include "ui/workbench/minim_trace_view.h"

namespace truvex {

MinimTraceButton::MinimTraceButton(FormListView* conjunctive, FormListView* disjunctive,
                                   std::function<std::string()> formula, QWidget* parent)
    : QToolButton(parent),
      m_conjunctive(conjunctive),
      m_disjunctive(disjunctive),
      m_formula(std::move(formula)) {
  setObjectName(QStringLiteral("TraceButton"));
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (FormListView* list : {m_conjunctive, m_disjunctive})
    connect(list->formModel(), &QAbstractItemModel::modelReset, this,
            &MinimTraceButton::updateEnabled);
  connect(this, &QToolButton::clicked, this, &MinimTraceButton::open);
  retranslateUi();
  updateEnabled();
}

TMinimTraceView* MinimTraceButton::view() const {
  return m_view;
}

void MinimTraceButton::changeEvent(QEvent* event) {
  QToolButton::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void MinimTraceButton::retranslateUi() {
  setText(QCoreApplication::translate("TMinimForm", "Як знайдено..."));
  setToolTip(QCoreApplication::translate("TMinimForm",
                                         "Як знайдено мінімальні форми: кроки та карта Карно"));
}

void MinimTraceButton::updateEnabled() {
  setEnabled(m_conjunctive->hasForms() || m_disjunctive->hasForms());
}

void MinimTraceButton::open() {
  // When disabled, the button opens nothing.
  if (!isEnabled()) return;
  // A running test must not show how minimal forms are found.
  if (auto* main = qobject_cast<TFonForm*>(window()); main && main->testLocked()) return;
  // When both lists show forms the disjunctive kind wins.
  const MinimizeKind kind = m_disjunctive->hasForms() ? MinimizeKind::Dnf : MinimizeKind::Cnf;
  // m_view is a QPointer, so a window that has been destroyed reads as null here and a new one is
  // made.
  if (m_view) {
    m_view->showFormula(m_formula(), kind);
  } else {
    m_view = new TMinimTraceView(m_formula(), kind, window());
    m_view->show();
  }
  m_view->raise();
  m_view->activateWindow();
}

}  // namespace truvex
