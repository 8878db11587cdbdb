#include "ui/control/AnswerUnit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace truvex {
namespace {

// The dictionary files these texts under the class name, without the namespace.
QString Tr(const char* source) {
  return QCoreApplication::translate("TAnswerForm", source);
}

}  // namespace

TAnswerForm::TAnswerForm(const std::string& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AnswerForm"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::CustomizeWindowHint);
  m_label = new QLabel(this);
  m_label->setObjectName(QStringLiteral("AnswerLabel"));
  m_label->setWordWrap(true);
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setMinimumSize(319, 43);
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A verdict without explanation keeps its line end; the label need not show an empty line.
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  m_label->setText(shown);
  QFont font = m_label->font();
  font.setPointSize(font.pointSize() + 1);
  font.setBold(true);
  m_label->setFont(font);
  // The texts break their lines where they mean to: the label is as wide as its widest line
  // (within reason), so word wrap does not break them again a word short of the end.
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : shown.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line) + 8);
  m_label->setMinimumWidth(std::clamp(widest, 319, 640));

  m_okButton = new QPushButton(this);
  m_okButton->setObjectName(QStringLiteral("OKBitBtn"));
  m_okButton->setDefault(true);
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_okButton);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->addWidget(m_label, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  retranslateUi();
}

void TAnswerForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TAnswerForm", "Результати виконання завдання")));
  m_okButton->setText(Tr(QT_TRANSLATE_NOOP("TAnswerForm", "Так")));
}

void TAnswerForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QDialog::changeEvent(event);
}

void ShowVerdictWindow(const VerdictWindow& window, QWidget* parent) {
  if (!window.show) return;
  // The platform has one beep; the verdict and the warning both sound it.
  QApplication::beep();
  TAnswerForm form(window.text, parent);
  form.adjustSize();
  if (const QScreen* screen = QApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  form.exec();
}

}  // namespace truvex
