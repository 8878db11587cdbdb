#pragma once
// The password prompt of a protected control-task file.

#include <QDialog>
#include <optional>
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

// Asks for a password; nothing when the prompt was closed without Ok.
std::optional<std::string> AskPassword(QWidget* parent);

}  // namespace truvex
