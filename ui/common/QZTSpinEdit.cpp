#include "ui/common/QZTSpinEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace truvex {

namespace {
constexpr int kDigits = 3;
}

TQZTSpinEdit::TQZTSpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(minimum);
  lineEdit()->setMaxLength(kDigits);
  // A value above the maximum is kept while typing and cut when the box is left.
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // A typed number counts once it is complete (Enter, leaving the box, the arrows), so that
  // the threshold boxes do not react to its first digit.
  setKeyboardTracking(false);
  setAccelerated(true);
  // The minimum put in place of nothing is selected, so that the next digit replaces it.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (!m_selectMinimum) return;
    m_selectMinimum = false;
    lineEdit()->selectAll();
  });
}

QValidator::State TQZTSpinEdit::validate(QString& input, int& position) const {
  if (m_clearing) return QValidator::Acceptable;
  if (input.size() > kDigits) return QValidator::Invalid;
  for (const QChar symbol : input)
    if (!symbol.isDigit()) return QValidator::Invalid;
  m_empty = false;
  // Nothing, or too little: the minimum stands there at once.
  if (input.isEmpty() || input.toInt() < minimum()) {
    input = QString::number(minimum());
    position = static_cast<int>(input.size());
    m_selectMinimum = true;
    return QValidator::Acceptable;
  }
  return input.toInt() > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void TQZTSpinEdit::fixup(QString& input) const {
  bool number = false;
  const int typed = input.toInt(&number);
  input = QString::number(number ? std::clamp(typed, minimum(), maximum()) : minimum());
}

QString TQZTSpinEdit::textFromValue(int value) const {
  return m_empty ? QString() : QSpinBox::textFromValue(value);
}

void TQZTSpinEdit::setEmpty() {
  m_empty = true;
  m_clearing = true;
  lineEdit()->setText(QString());
  m_clearing = false;
}

bool TQZTSpinEdit::isEmpty() const {
  return m_empty;
}

void TQZTSpinEdit::setValue(int value) {
  if (m_empty) {
    m_empty = false;
    lineEdit()->setText(textFromValue(QSpinBox::value()));
  }
  QSpinBox::setValue(value);
}

void TQZTSpinEdit::stepBy(int steps) {
  m_empty = false;
  QSpinBox::stepBy(steps);
}

int TQZTSpinEdit::commitText() {
  if (!isEmpty()) {
    bool number = false;
    const int typed = lineEdit()->text().toInt(&number);
    if (number) setValue(std::clamp(typed, minimum(), maximum()));
  }
  return value();
}

void TQZTSpinEdit::setMaximumKeepingValue(int maximum) {
  const bool empty = isEmpty();
  setMaximum(std::max(maximum, minimum()));
  if (empty) setEmpty();
}

}  // namespace truvex
