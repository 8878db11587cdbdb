#pragma once
// The add-or-replace dialog: settles a clash between wanted and present tasks, confirms the
// deletion of a data item and asks whether to save unsaved changes.

#include <QDialog>

#include "tasks/warn_dialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace truvex {

class TWarnForm : public QDialog {
  Q_OBJECT

 public:
  // Shows the request's message and button captions (already translated).
  explicit TWarnForm(const WarnRequest& request, QWidget* parent = nullptr);

  // The button that closed the dialog (Cancel when closed another way).
  WarnButton answer() const { return m_answer; }

 private:
  void finishWith(WarnButton button);

  QLabel* m_label;
  QPushButton* m_addButton;
  QPushButton* m_replaceButton;
  QPushButton* m_cancelButton;
  QTimer* m_iconTimer;
  bool m_firstIcon = true;
  WarnButton m_answer = WarnButton::Cancel;
};

// Shows the dialog modally after a warning beep and returns the button that closed it.
WarnButton ShowWarnDialog(const WarnRequest& request, QWidget* parent = nullptr);

// The hook the task-file model asks through.
WarnHook GuiWarnHook(QWidget* parent);

}  // namespace truvex
