#pragma once
// The one-line formula field every window shares: it holds formula bytes, shows them in the
// logic display and applies the typing conventions of formula fields.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <string_view>

#include "engine/check.h"

namespace truvex {

class FormulaEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit FormulaEdit(QWidget* parent = nullptr);

  // The field's formula bytes (code page 1251).
  std::string formulaText() const;
  // Replaces the field's content with the given bytes, shown in the logic display.
  void setFormulaText(std::string_view bytes);
  // Checks the field's formula, a fault reported in the error window; on a fault the field
  // takes the focus with the caret where the fault is.
  CheckResult checkFormula();

  // Whether typed and pasted spaces are discarded (on by default; the test answer keeps them).
  void setDropSpaces(bool drop);
  bool dropSpaces() const { return m_dropSpaces; }

  // The button Enter presses; when not set, the nearest "EnterButton" among the ancestors.
  void setOkButton(QAbstractButton* button) { m_okButton = button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAbstractButton* findOkButton() const;

  bool m_dropSpaces = true;
  QPointer<QAbstractButton> m_okButton;
};

}  // namespace truvex
