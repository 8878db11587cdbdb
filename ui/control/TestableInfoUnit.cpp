/*
 * Asks for the examinee's three names in a small fixed-size dialog. AskPersonalData runs it
 * modally and returns the trimmed names only when OK is accepted. OK goes through the overridden
 * accept, which lets PersonalDataAccepted decide; when it refuses, the dialog beeps and keeps the
 * focus at the surname.
 */
#include "ui/control/TestableInfoUnit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace truvex {
namespace {

// One context serves the lookups. The QT_TRANSLATE_NOOP markers below repeat it as a literal,
// because they must be plain strings for extraction.
const char* const kContext = "TTestableInfoForm";
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

constexpr int kEditWidth = 305;

}  // namespace

TTestableInfoForm::TTestableInfoForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TestableInfoForm"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Names in the order of the edits: surname, first name, patronymic. examinee() reads them by the
  // same indexes.
  const char* names[3] = {"SurnameEdit", "NameEdit", "PatronymicEdit"};
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  for (int i = 0; i < 3; ++i) {
    m_labels[i] = new QLabel(this);
    m_edits[i] = new QLineEdit(this);
    m_edits[i]->setObjectName(QString::fromLatin1(names[i]));
    m_edits[i]->setFixedWidth(kEditWidth);
    // A name may have at most 100 characters.
    m_edits[i]->setMaxLength(100);
    m_labels[i]->setBuddy(m_edits[i]);
    layout->addWidget(m_labels[i]);
    layout->addWidget(m_edits[i]);
  }
  m_ok = new QPushButton(QStringLiteral("OK"), this);
  m_ok->setObjectName(QStringLiteral("OkButton"));
  m_ok->setDefault(true);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("CancelButton"));
  // OK goes to the overridden accept; Cancel goes straight to reject.
  connect(m_ok, &QPushButton::clicked, this, &TTestableInfoForm::accept);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  retranslateUi();
  m_edits[0]->setFocus();
}

void TTestableInfoForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TTestableInfoForm", "Особисті дані")));
  m_labels[0]->setText(Tr(QT_TRANSLATE_NOOP("TTestableInfoForm", "Прізвище:")));
  m_labels[1]->setText(Tr(QT_TRANSLATE_NOOP("TTestableInfoForm", "Ім'я:")));
  m_labels[2]->setText(Tr(QT_TRANSLATE_NOOP("TTestableInfoForm", "По батькові:")));
  m_cancel->setText(Tr(QT_TRANSLATE_NOOP("TTestableInfoForm", "Відміна")));
}

void TTestableInfoForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QDialog::changeEvent(event);
}

Examinee TTestableInfoForm::examinee() const {
  // Each name is trimmed of surrounding blanks, so a name typed as blanks only becomes empty.
  const auto text = [this](int i) { return m_edits[i]->text().trimmed().toStdString(); };
  return Examinee{text(0), text(1), text(2)};
}

void TTestableInfoForm::accept() {
  // Refused data keeps the dialog open, with a beep and the focus back at the surname.
  if (!PersonalDataAccepted(examinee())) {
    QApplication::beep();
    m_edits[0]->setFocus();
    return;
  }
  QDialog::accept();
}

std::optional<Examinee> AskPersonalData(QWidget* parent) {
  TTestableInfoForm form(parent);
  // Cancel or the close button returns no data.
  if (form.exec() != QDialog::Accepted) return std::nullopt;
  return form.examinee();
}

}  // namespace truvex
