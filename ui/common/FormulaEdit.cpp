/*
 * Implements the shared formula field. A validator rewrites every edit into the logic display, and
 * formulaText and setFormulaText convert between that display and formula bytes. checkFormula runs
 * the engine check with the GUI reporter. Key presses are intercepted before QLineEdit sees them:
 * Alt+1..8 insert OperatorChars[0..7], Ctrl+0 and Ctrl+1 insert the constants, and plain 0 and 1
 * insert '*' and '+'. Enter clicks the window's OK button when one is found enabled and visible,
 * and any other key goes to QLineEdit.
 */
#include "ui/common/FormulaEdit.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QValidator>

#include "engine/notation.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

// Rewrites whatever reaches the field (typing, pasting, dropping) into the logic display:
// upper case, spaces dropped if asked, characters without a formula byte removed.
class FormulaValidator : public QValidator {
 public:
  explicit FormulaValidator(const FormulaEdit* edit) : QValidator(nullptr), m_edit(edit) {}

  // Each kept character is upper-cased and drawn again from its formula byte. newPos drops by one
  // for each removed character left of the caret, so the caret stays after the same kept
  // character. Example: "a b" with pos 3 and spaces dropped gives two characters and pos 2. The
  // result is always Acceptable because the text is already normalised.
  State validate(QString& input, int& pos) const override {
    QString normal;
    normal.reserve(input.size());
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
      char byte = 0;
      const QChar character = input[i].toUpper();
      // Line breaks and other control characters of pasted text never belong to a formula.
      const bool dropped = (character == QLatin1Char(' ') && m_edit->dropSpaces()) ||
                           character.category() == QChar::Other_Control ||
                           !FormulaByte(character, &byte);
      if (dropped) {
        if (i < pos) --newPos;
        continue;
      }
      normal.append(DisplayChar(byte));
    }
    input = normal;
    pos = newPos;
    return Acceptable;
  }

 private:
  const FormulaEdit* m_edit;
};

}  // namespace

FormulaEdit::FormulaEdit(QWidget* parent) : QLineEdit(parent) {
  setFont(LogicFont(16));
  // The validator is built without a parent and then given the field as parent, so the field
  // deletes it; it keeps a pointer to the field to read dropSpaces on every edit.
  auto* validator = new FormulaValidator(this);
  validator->setParent(this);
  setValidator(validator);
}

std::string FormulaEdit::formulaText() const {
  return FromDisplay(text());
}

CheckResult FormulaEdit::checkFormula() {
  CheckContext context;
  // errorCaretPos starts at the current caret and is read back after a failed check to put the
  // caret at the fault.
  context.errorCaretPos = cursorPosition();
  context.reporter = GuiErrorReporter();
  CheckResult result = CheckFormula(formulaText(), context);
  if (!result.passed) {
    setFocus();
    setCursorPosition(context.errorCaretPos);
  }
  return result;
}

void FormulaEdit::setFormulaText(std::string_view bytes) {
  setText(ToDisplay(bytes));
}

void FormulaEdit::setDropSpaces(bool drop) {
  m_dropSpaces = drop;
}

QAbstractButton* FormulaEdit::findOkButton() const {
  // A button set explicitly wins; QPointer turns it null once that button is destroyed, and the
  // search then runs instead. findChild searches each ancestor's whole subtree, and the climb ends
  // after the top-level window so another window's button is never reached.
  if (m_okButton) return m_okButton;
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* button = ancestor->findChild<QAbstractButton*>(QStringLiteral("EnterButton")))
      return button;
    if (ancestor->isWindow()) break;
  }
  return nullptr;
}

void FormulaEdit::keyPressEvent(QKeyEvent* event) {
  // Keypad and Shift are masked off, so Alt with a keypad digit, or with Shift held, still selects
  // an operator.
  const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const int key = event->key();
  if (modifiers == Qt::AltModifier && key >= Qt::Key_1 && key <= Qt::Key_8) {
    insert(QString(DisplayChar(OperatorChars[static_cast<size_t>(key - Qt::Key_1)])));
    return;
  }
  if (modifiers == Qt::ControlModifier && (key == Qt::Key_0 || key == Qt::Key_1)) {
    insert(QString(DisplayChar(key == Qt::Key_0 ? '0' : '1')));
    return;
  }
  // The typed text is compared rather than the key code; plain digits stand for the two operators,
  // and Ctrl is needed for the constants.
  if (modifiers == Qt::NoModifier && (event->text() == u"0" || event->text() == u"1")) {
    insert(QString(DisplayChar(event->text() == u"0" ? '*' : '+')));
    return;
  }
  // Enter is consumed only when a usable button exists; otherwise QLineEdit handles it as usual.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    QAbstractButton* ok = findOkButton();
    if (ok && ok->isEnabled() && ok->isVisible()) {
      ok->click();
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace truvex
