#include "ui/common/QZTSpinEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "ui/common/password_mask.h"

namespace truvex {
namespace {

TEST(QZTSpinEditTest, TypedTextIsKeptWithinThreeDigitsAndTheRange) {
  struct Case {
    int minimum, maximum;
    const char* typed;
    const char* shown;  // right after typing
    int committed;      // after the box is committed
  };
  const Case cases[] = {
      {3, 100, "50", "50", 50},      // within the range
      {3, 100, "2", "3", 3},         // below the minimum: the minimum at once
      {0, 999, "", "0", 0},          // emptied: the minimum
      {1, 999, "", "1", 1},          // a points box emptied
      {1, 5, "9", "9", 5},           // above the maximum: cut on commit
      {1, 999, "1234", "123", 123},  // a fourth digit is refused
      {1, 999, "4x", "4", 4},        // no letters
  };
  for (const Case& c : cases) {
    TQZTSpinEdit box(c.minimum, c.maximum);
    box.setValue(c.minimum);
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Delete);
    QTest::keyClicks(box.findChild<QLineEdit*>(), QString::fromLatin1(c.typed));
    EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(box.commitText(), c.committed) << c.typed;
    EXPECT_EQ(box.text().toInt(), c.committed) << c.typed;
  }
}

TEST(QZTSpinEditTest, AValueAboveTheMaximumIsCutWhenTheBoxIsLeft) {
  QWidget window;
  auto* box = new TQZTSpinEdit(1, 4, &window);
  window.show();
  box->setFocus();
  box->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("7"));
  EXPECT_EQ(box->text(), "7");
  QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &leaving);
  EXPECT_EQ(box->value(), 4);
  EXPECT_EQ(box->text(), "4");

  // The maximum follows the number of tasks; a larger value comes down with it.
  box->setMaximumKeepingValue(2);
  EXPECT_EQ(box->value(), 2);
  box->setEmpty();
  EXPECT_TRUE(box->isEmpty());
  box->setMaximumKeepingValue(3);
  EXPECT_TRUE(box->isEmpty());
}

TEST(PasswordMaskTest, MasksWithAmpersandAndShowsTheTextWhenOff) {
  QLineEdit edit;
  SetAmpersandMask(&edit);
  edit.setText(QStringLiteral("abc"));
  EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
  EXPECT_EQ(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit), '&');
  EXPECT_EQ(edit.displayText(), QStringLiteral("&&&"));
  SetAmpersandMask(&edit, false);
  EXPECT_EQ(edit.displayText(), QStringLiteral("abc"));
  SetAmpersandMask(&edit, true);  // a second time installs nothing new
  EXPECT_EQ(edit.displayText(), QStringLiteral("&&&"));
}

}  // namespace
}  // namespace truvex
