#pragma once
// The password prompt of a protected control-task file.

#include <QDialog>
#include <string>

class QLineEdit;

namespace truvex {

class TPasswordForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPasswordForm(QWidget* parent = nullptr);
  // The typed password as code-page-1251 bytes.
  std::string password() const;

 private:
  QLineEdit* m_edit;
};

// Asks for a password. The prompt has no Cancel: closed another way, it gives the password
// entered last in this run (empty at first).
std::string AskPassword(QWidget* parent);

}  // namespace truvex
