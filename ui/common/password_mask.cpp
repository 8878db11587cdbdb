#include "ui/common/password_mask.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace truvex {
namespace {

// The platform draws a password with its own character; this style asks for "&".
class AmpersandStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '&';
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

void SetAmpersandMask(QLineEdit* edit, bool masked) {
  if (!edit) return;
  if (masked && !edit->findChild<AmpersandStyle*>(QString(), Qt::FindDirectChildrenOnly)) {
    auto* style = new AmpersandStyle;
    style->setParent(edit);
    edit->setStyle(style);
  }
  edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

}  // namespace truvex
