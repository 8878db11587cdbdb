/*
 * Builds the verdict font and colours verdict labels through the palette's WindowText role: blue
 * for a positive verdict, red otherwise.
 */
#include "ui/common/verdict_label.h"

#include <QLabel>
#include <QPalette>

namespace truvex {

QFont VerdictFont(const QString& family, int pixelSize) {
  QFont font = family.isEmpty() ? QFont() : QFont(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  return font;
}

// The label's own palette is copied and changed, so only its text colour differs.
void SetVerdictColour(QLabel* label, bool positive) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, positive ? QColor(Qt::blue) : QColor(Qt::red));
  label->setPalette(palette);
}

}  // namespace truvex
