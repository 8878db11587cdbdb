/*
 * A modal prompt for the password of a protected control-task file. The constructor builds a
 * label, a line edit and a centred Ok button. AskPassword runs the dialog with exec and returns
 * the typed text as ToCp1251 gives it, or nothing when the dialog ends any way other than through
 * Ok.
 */
#include "ui/tasks/PasswordUnit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/logic_codec.h"
#include "ui/common/password_mask.h"

namespace truvex {

TPasswordForm::TPasswordForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PasswordForm"));
  setWindowTitle(QCoreApplication::translate("TPasswordForm", "Пароль файлу контрольних завдань"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* prompt = new QLabel(
      QCoreApplication::translate("TPasswordForm", "Введіть пароль, з яким файл був записаний:"),
      this);
  prompt->setObjectName(QStringLiteral("PasswordLabel"));
  m_edit = new QLineEdit(this);
  m_edit->setObjectName(QStringLiteral("PasswordEdit"));
  prompt->setBuddy(m_edit);
  SetAmpersandMask(m_edit);
  m_edit->setMinimumWidth(330);
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setDefault(true);
  // Ok is the only button that accepts. Closing from the title bar rejects, so AskPassword then
  // returns std::nullopt.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(50, 18, 47, 14);
  layout->addWidget(prompt);
  layout->addWidget(m_edit);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  setMinimumSize(427, 119);
  // The edit takes focus so typing goes straight into it, and Enter reaches the default Ok button.
  m_edit->setFocus();
}

std::string TPasswordForm::password() const {
  return ToCp1251(m_edit->text());
}

std::optional<std::string> AskPassword(QWidget* parent) {
  TPasswordForm prompt(parent);
  // Any result other than Accepted, such as the close button, counts as no password.
  if (prompt.exec() != QDialog::Accepted) return std::nullopt;
  return prompt.password();
}

}  // namespace truvex
