/*
 * Checks FormulaEdit's translation between what is typed or pasted, the bytes it stores
 * (formulaText) and the symbols it shows (text). Each test builds a small window holding the edit
 * and an Ok button named "EnterButton" and gives the edit focus. Keys are sent with QTest, or
 * through TypeText for characters that QTest cannot type. The tests then compare the stored bytes,
 * the shown string and the caret position.
 */
#include "ui/common/FormulaEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace truvex {
namespace {

// Types characters the way a keyboard layout delivers them (QTest only types Latin-1 keys).
void TypeText(QWidget* widget, const QString& text) {
  // Each character goes out as Key_unknown carrying only its text, so the edit has to act on the
  // character alone rather than on a key code.
  for (const QChar character : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// A window with a formula field and its Ok button, as every formula window has.
class FormulaEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&m_window);
    m_edit = new FormulaEdit(&m_window);
    m_edit->setObjectName("Edit1");
    m_ok = new QPushButton("Ok", &m_window);
    m_ok->setObjectName("EnterButton");
    layout->addWidget(m_edit);
    layout->addWidget(m_ok);
    // Counts Ok clicks so the Enter test can tell whether the edit pressed the button.
    QObject::connect(m_ok, &QPushButton::clicked, [this] { ++m_okClicks; });
    m_window.show();
    m_edit->setFocus();
  }

  // Finds the edit by name, "Edit1", which is the same object as m_edit.
  FormulaEdit* edit() { return m_window.findChild<FormulaEdit*>("Edit1"); }

  QWidget m_window;
  FormulaEdit* m_edit = nullptr;
  QPushButton* m_ok = nullptr;
  int m_okClicks = 0;
};

TEST_F(FormulaEditTest, TypingUpperCasesDropsSpacesAndTurnsDigitsIntoNameDigits) {
  // Trace: spaces are dropped and letters upper-cased. "x1 0" is stored as X followed by the bytes
  // "+*" and shown as X₁₀, while "a2" and "b9" keep their digits in storage and show them as
  // subscripts.
  QTest::keyClicks(edit(), "x1 0 a2 b9");
  EXPECT_EQ(edit()->formulaText(), "X+*A2B9");
  EXPECT_EQ(edit()->text(), QStringLiteral("X₁₀A₂B₉"));
}

TEST_F(FormulaEditTest, CyrillicLettersTypeOperators) {
  // On a Cyrillic layout the operator letters come in lower case and still give operators.
  TypeText(edit(), QStringLiteral("aтbуc"));
  EXPECT_EQ(edit()->formulaText(),
            "A\xD2"
            "B\xD3"
            "C");
  EXPECT_EQ(edit()->text(), QStringLiteral("A∧B∨C"));
}

TEST_F(FormulaEditTest, ControlDigitsTypeConstantsAndAltDigitsTypeOperators) {
  // Alt with a digit and Ctrl with 0 or 1 must each store exactly one byte and leave the caret at
  // the end of the shown text.
  QTest::keyClick(edit(), Qt::Key_1, Qt::AltModifier);
  QTest::keyClick(edit(), Qt::Key_0, Qt::ControlModifier);
  for (int k = 2; k <= 8; ++k) {
    QTest::keyClick(edit(), Qt::Key_A);
    QTest::keyClick(edit(), Qt::Key(Qt::Key_0 + k), Qt::AltModifier);
  }
  QTest::keyClick(edit(), Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(edit()->formulaText(),
            "\xD1"
            "0A\xD2"
            "A\xD3"
            "A\xD4"
            "A\xD5"
            "A\xD6"
            "A\xD7"
            "A\xD8"
            "1");
  EXPECT_EQ(edit()->cursorPosition(), edit()->text().size());
}

TEST_F(FormulaEditTest, InsertsAtTheCaretAndMovesItOnePlace) {
  edit()->setFormulaText("AB");
  edit()->setCursorPosition(1);
  // Insertion happens at caret position 1, between A and B, and the caret then moves one place to
  // 2.
  QTest::keyClick(edit(), Qt::Key_2, Qt::AltModifier);
  EXPECT_EQ(edit()->formulaText(),
            "A\xD2"
            "B");
  EXPECT_EQ(edit()->cursorPosition(), 2);
}

TEST_F(FormulaEditTest, PastingEitherFormGivesTheSameBytes) {
  // The clipboard mixes typed letters, shown symbols and subscript digits. Each kind must turn
  // into the same bytes it would give when typed.
  QApplication::clipboard()->setText(QStringLiteral("(a ф b)∧¬C₁₀ш1"));
  edit()->paste();
  EXPECT_EQ(edit()->formulaText(),
            "(A\xD4"
            "B)\xD2\xD1"
            "C+*\xD8"
            "1");
  // Characters with no formula byte are not taken at all.
  edit()->clear();
  QApplication::clipboard()->setText(QStringLiteral("A✓B\tC"));
  edit()->paste();
  EXPECT_EQ(edit()->formulaText(), "ABC");
}

// Both Return and Enter click the Ok button, but only while it is enabled.
TEST_F(FormulaEditTest, EnterPressesTheEnabledOkButtonOnly) {
  QTest::keyClicks(edit(), "a");
  QTest::keyClick(edit(), Qt::Key_Return);
  EXPECT_EQ(m_okClicks, 1);
  m_ok->setEnabled(false);
  QTest::keyClick(edit(), Qt::Key_Enter);
  EXPECT_EQ(m_okClicks, 1);
}

TEST_F(FormulaEditTest, TheAnswerFieldKeepsSpaces) {
  // With space dropping off, a typed space is stored as it is.
  edit()->setDropSpaces(false);
  QTest::keyClicks(edit(), "a b");
  EXPECT_EQ(edit()->formulaText(), "A B");
}

TEST_F(FormulaEditTest, SetFormulaTextShowsBytesAsStored) {
  // The stored bytes come back unchanged from formulaText, and text() shows their symbols.
  edit()->setFormulaText("X+*\xD5Y");
  EXPECT_EQ(edit()->text(), QStringLiteral("X₁₀↔Y"));
  EXPECT_EQ(edit()->formulaText(), "X+*\xD5Y");
}

}  // namespace
}  // namespace truvex
