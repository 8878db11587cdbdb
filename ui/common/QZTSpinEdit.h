#pragma once
// The number box of the settings windows: at most three digits; an emptied box, or a value
// typed below the minimum, shows the minimum at once; a value above the maximum is cut when
// the box loses the focus, or when its window commits it (commitText).

#include <QSpinBox>

namespace truvex {

class TQZTSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  // A box for minimum..maximum (both within 0..999).
  TQZTSpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

  // Shows no number (a sum that does not exist); the value stays as it was until the box
  // is given one. Typing into it, or leaving it, gives it the minimum at the least.
  void setEmpty();
  // Whether the box shows no number.
  bool isEmpty() const;
  // Takes the typed text as the value, cut to the range (a window's commit); returns it.
  int commitText();
  // The maximum changes; a larger value is lowered to it (the number of tasks changed).
  void setMaximumKeepingValue(int maximum);
  // Shows a value (and so no longer nothing).
  void setValue(int value);
  void stepBy(int steps) override;

 protected:
  QValidator::State validate(QString& input, int& position) const override;
  void fixup(QString& input) const override;
  QString textFromValue(int value) const override;

 private:
  mutable bool m_empty = false;
  bool m_clearing = false;
  mutable bool m_selectMinimum = false;
};

}  // namespace truvex
