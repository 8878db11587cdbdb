/*
 * Keeps the tool bar's Cut, Copy, Paste and Delete actions tied to the text edit that last took
 * the focus. Each application focus change resolves the newly focused widget to a line, rich or
 * plain text edit with TextEditOf, rewires that edit's selection signals to refresh, and refresh
 * enables each action from the edit's selection, its read-only flag and the clipboard text. A
 * triggered action runs its command through ForEdit on the remembered edit, hands the focus back
 * to it and refreshes. m_edit is a QPointer, so an edit that has been destroyed reads as null and
 * leaves every action disabled.
 */
#include "ui/shell/edit_commands.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace truvex {
namespace {

// The text edit behind a focused widget (a spin box edits through its inner line edit).
QWidget* TextEditOf(QWidget* widget) {
  if (!widget) return nullptr;
  if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
      qobject_cast<QPlainTextEdit*>(widget))
    return widget;
  // findChild returns the first QLineEdit below the spin box, or null when there is none, in which
  // case the commands have no target.
  if (qobject_cast<QAbstractSpinBox*>(widget)) return widget->findChild<QLineEdit*>();
  return nullptr;
}

struct EditState {
  bool selection = false;
  bool writable = false;
};

// A null widget, or one that is none of the three edit kinds, yields both flags false, which
// disables all four actions.
EditState StateOf(QWidget* edit) {
  if (auto* line = qobject_cast<QLineEdit*>(edit))
    return {line->hasSelectedText(), !line->isReadOnly()};
  if (auto* rich = qobject_cast<QTextEdit*>(edit))
    return {rich->textCursor().hasSelection(), !rich->isReadOnly()};
  if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
    return {plain->textCursor().hasSelection(), !plain->isReadOnly()};
  return {};
}

// Runs a command on the edit behind `widget`, whichever kind of text edit it is.
template <typename Command>
void ForEdit(QWidget* widget, Command command) {
  // A widget of any other kind is skipped without running the command.
  if (auto* line = qobject_cast<QLineEdit*>(widget))
    command(line);
  else if (auto* rich = qobject_cast<QTextEdit*>(widget))
    command(rich);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
    command(plain);
}

// The non-template overload is preferred for a QLineEdit. del removes the selection, and Delete is
// only enabled while a selection exists.
void RemoveSelection(QLineEdit* edit) {
  edit->del();
}
template <typename TextEdit>
void RemoveSelection(TextEdit* edit) {
  // The copied cursor still acts on the edit's document, so the selected text is removed from the
  // edit itself.
  edit->textCursor().removeSelectedText();
}

}  // namespace

EditCommands::EditCommands(QAction* cut, QAction* copy, QAction* paste, QAction* remove,
                           QObject* parent)
    : QObject(parent), m_cut(cut), m_copy(copy), m_paste(paste), m_delete(remove) {
  // Only the widget that now has the focus matters; the widget that lost it is ignored.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { onFocusChanged(now); });
  // The clipboard's text decides whether Paste is enabled, so any clipboard change re-reads the
  // state.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::refresh);
  connect(m_cut, &QAction::triggered, this,
          [this] { run([](QWidget* e) { ForEdit(e, [](auto* edit) { edit->cut(); }); }); });
  connect(m_copy, &QAction::triggered, this,
          [this] { run([](QWidget* e) { ForEdit(e, [](auto* edit) { edit->copy(); }); }); });
  connect(m_paste, &QAction::triggered, this,
          [this] { run([](QWidget* e) { ForEdit(e, [](auto* edit) { edit->paste(); }); }); });
  connect(m_delete, &QAction::triggered, this, [this] {
    run([](QWidget* e) { ForEdit(e, [](auto* edit) { RemoveSelection(edit); }); });
  });
  // At construction m_edit is null, so all four actions start disabled.
  refresh();
}

void EditCommands::onFocusChanged(QWidget* now) {
  QWidget* edit = TextEditOf(now);
  // The program losing the focus keeps the edit the commands act on.
  if (!edit && !now) return;
  // The previous edit's signals must stop calling refresh; otherwise a background edit's selection
  // would drive the actions.
  for (const auto& connection : m_editConnections) disconnect(connection);
  m_editConnections.clear();
  m_edit = edit;
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    // A line edit has no copyAvailable signal, so selection and text changes are watched instead.
    m_editConnections << connect(line, &QLineEdit::selectionChanged, this, &EditCommands::refresh)
                      << connect(line, &QLineEdit::textChanged, this, &EditCommands::refresh);
  } else if (auto* rich = qobject_cast<QTextEdit*>(edit)) {
    // copyAvailable fires when a selection appears or disappears, which covers the only state Cut,
    // Copy and Delete depend on.
    m_editConnections << connect(rich, &QTextEdit::copyAvailable, this, &EditCommands::refresh);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) {
    m_editConnections << connect(plain, &QPlainTextEdit::copyAvailable, this,
                                 &EditCommands::refresh);
  }
  refresh();
}

void EditCommands::refresh() {
  const EditState state = StateOf(m_edit);
  const bool hasEdit = !m_edit.isNull();
  // Cut and Delete need a selection in a writable edit. Copy needs only a selection. Paste needs a
  // writable edit and non-empty clipboard text.
  m_cut->setEnabled(state.selection && state.writable);
  m_copy->setEnabled(state.selection);
  m_delete->setEnabled(state.selection && state.writable);
  m_paste->setEnabled(hasEdit && state.writable && !QApplication::clipboard()->text().isEmpty());
}

void EditCommands::run(void (*command)(QWidget* edit)) {
  // With no remembered edit, or one already destroyed, the action does nothing.
  if (!m_edit) return;
  command(m_edit);
  // The focus goes back to the edit before refreshing, because the command has changed the
  // selection or the clipboard.
  m_edit->setFocus();
  refresh();
}

}  // namespace truvex
