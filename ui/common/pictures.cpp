/*
 * Draws the program's pictures with QPainter from a name-keyed table of drawing functions, each of
 * which paints on a 32 × 32 unit canvas. Picture looks up the name, makes a transparent pixmap at
 * the screen's device pixel ratio, scales the painter so that those 32 units fill the requested
 * size, and runs the drawer. PictureIcon collects several such sizes into one icon. Small helpers
 * share a fixed palette and are combined inside the table's entries. SplashPicture is separate: it
 * paints a fixed 246 × 343 pixmap directly, with no scaling.
 */
#include "ui/common/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

// Every picture is drawn on a 32 × 32 canvas and scaled by the painter.
using Drawer = std::function<void(QPainter&)>;

// Shared palette: kInk is used for outlines and dark details and kPaper for the fill of sheets and
// grids, while the others tint single features.
const QColor kInk(40, 52, 72);
const QColor kBlue(38, 110, 200);
const QColor kGreen(40, 150, 70);
const QColor kRed(200, 50, 45);
const QColor kPaper(252, 252, 248);
const QColor kYellow(245, 196, 0);

// A page with its top-right corner folded. The outline cuts the corner fold units down and across,
// and the two extra lines draw the fold's inner edges. With r = (5, 2, 20, 27) the cut runs from
// (18, 2) to (25, 9).
void Sheet(QPainter& p, const QRectF& r, const QColor& fill = kPaper) {
  QPainterPath path;
  const qreal fold = 7;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - fold, r.top());
  path.lineTo(r.right(), r.top() + fold);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(fill);
  p.drawPath(path);
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Centred text in the logic font, so that ≡, ⊨ and the like use the same glyphs as formula text.
// The text is bold unless asked otherwise.
void Symbol(QPainter& p, const QString& text, const QRectF& r, const QColor& color, int pixels,
            bool bold = true) {
  p.setPen(color);
  p.setFont(LogicFont(pixels, bold));
  p.drawText(r, Qt::AlignCenter, text);
}

// A table outline with a tinted first row and evenly spaced inner lines. The rectangle is drawn
// again after the fill because fillRect paints over the top border. With rows = 4 and a height of
// 24, each row is 6 units tall.
void Grid(QPainter& p, const QRectF& r, int rows, int columns) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / rows), QColor(200, 220, 245));
  p.drawRect(r);
  for (int i = 1; i < rows; ++i) {
    const qreal y = r.top() + r.height() * i / rows;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
  for (int j = 1; j < columns; ++j) {
    const qreal x = r.left() + r.width() * j / columns;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  }
}

// A warning triangle. The bright flag picks the strong yellow fill and otherwise a paler one,
// which is the only difference between the two warning entries.
void Warning(QPainter& p, bool bright) {
  QPainterPath triangle;
  triangle.moveTo(16, 2);
  triangle.lineTo(31, 29);
  triangle.lineTo(1, 29);
  triangle.closeSubpath();
  p.setPen(QPen(QColor(140, 100, 0), 1.5));
  p.setBrush(bright ? kYellow : QColor(250, 225, 120));
  p.drawPath(triangle);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(14.2, 10, 3.6, 11), 1.5, 1.5);
  p.drawEllipse(QPointF(16, 25), 2, 2);
}

void Eye(QPainter& p) {
  QPainterPath lids;
  lids.moveTo(2, 16);
  lids.quadTo(16, 3, 30, 16);
  lids.quadTo(16, 29, 2, 16);
  p.setPen(QPen(kInk, 2));
  p.setBrush(Qt::white);
  p.drawPath(lids);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(16, 16), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(16, 16), 2.6, 2.6);
}

void Disk(QPainter& p, const QColor& body) {
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
  p.setBrush(kPaper);
  p.drawRect(QRectF(8, 3, 16, 10));
  p.setBrush(QColor(210, 215, 225));
  p.drawRect(QRectF(9, 19, 14, 10));
  p.fillRect(QRectF(19, 5, 3, 6), kInk);
}

void Folder(QPainter& p) {
  p.setPen(QPen(QColor(150, 110, 20), 1.5));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(QRectF(3, 8, 26, 19));
  p.drawRect(QRectF(3, 5, 10, 4));
  p.setBrush(QColor(252, 222, 130));
  QPainterPath front;
  front.moveTo(6, 13);
  front.lineTo(31, 13);
  front.lineTo(28, 27);
  front.lineTo(3, 27);
  front.closeSubpath();
  p.drawPath(front);
}

void Scissors(QPainter& p) {
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(10, 3), QPointF(21, 21));
  p.drawLine(QPointF(22, 3), QPointF(11, 21));
  p.setPen(QPen(kRed, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(9, 25), 4.5, 4.5);
  p.drawEllipse(QPointF(23, 25), 4.5, 4.5);
}

void Copy(QPainter& p) {
  Sheet(p, QRectF(3, 2, 17, 21));
  Sheet(p, QRectF(12, 9, 17, 21));
}

void Paste(QPainter& p) {
  p.setPen(QPen(QColor(120, 80, 30), 1.5));
  p.setBrush(QColor(205, 160, 100));
  p.drawRoundedRect(QRectF(3, 5, 20, 25), 2, 2);
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(8, 2, 10, 6), 1.5, 1.5);
  Sheet(p, QRectF(13, 12, 16, 18));
}

void Cross(QPainter& p, const QRectF& r, qreal width) {
  p.setPen(QPen(kRed, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

// A green plus centred on centre, where each arm is half units long, so the whole sign spans 2 ×
// half.
void Plus(QPainter& p, const QPointF& centre, qreal half, qreal width) {
  p.setPen(QPen(kGreen, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
  p.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
}

// A 3 × 3 keypad with keys 6.3 units square at an 8.3-unit pitch, leaving 2 units between them.
// Only the top row's keys carry symbols, centred in the same key rectangles.
void Keypad(QPainter& p) {
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(QColor(225, 230, 240));
  p.drawRoundedRect(QRectF(2, 2, 28, 28), 3, 3);
  p.setBrush(Qt::white);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      p.drawRect(QRectF(5 + column * 8.3, 5 + row * 8.3, 6.3, 6.3));
  p.setFont(LogicFont(6, true));
  p.drawText(QRectF(5, 5, 6.3, 6.3), Qt::AlignCenter, QStringLiteral("∧"));
  p.drawText(QRectF(13.3, 5, 6.3, 6.3), Qt::AlignCenter, QStringLiteral("∨"));
  p.drawText(QRectF(21.6, 5, 6.3, 6.3), Qt::AlignCenter, QStringLiteral("¬"));
}

// The name-to-drawer table, built once on first use. Lookup is case-sensitive, so "DELETE" and
// "Delete" are separate entries with different cross sizes. "SAVEMENUENABLE" and "SAVE" draw the
// same disk.
const QHash<QString, Drawer>& Drawers() {
  static const QHash<QString, Drawer> drawers = {
      {QStringLiteral("WARNING"), [](QPainter& p) { Warning(p, true); }},
      {QStringLiteral("WARNING2"), [](QPainter& p) { Warning(p, false); }},
      {QStringLiteral("EYE"), Eye},
      {QStringLiteral("SAVEMENUENABLE"), [](QPainter& p) { Disk(p, kBlue); }},
      {QStringLiteral("SAVE"), [](QPainter& p) { Disk(p, kBlue); }},
      {QStringLiteral("NEW"),
       [](QPainter& p) {
         Sheet(p, QRectF(5, 2, 20, 27));
         Plus(p, QPointF(24, 24), 5, 2.6);
       }},
      {QStringLiteral("OPEN"), Folder},
      {QStringLiteral("CUT"), Scissors},
      {QStringLiteral("COPY"), Copy},
      {QStringLiteral("PASTE"), Paste},
      {QStringLiteral("DELETE"), [](QPainter& p) { Cross(p, QRectF(7, 7, 18, 18), 3.2); }},
      {QStringLiteral("Delete"), [](QPainter& p) { Cross(p, QRectF(8, 8, 16, 16), 3.5); }},
      {QStringLiteral("ADD"), [](QPainter& p) { Plus(p, QPointF(16, 16), 9, 4); }},
      {QStringLiteral("TRUTHTABLE"),
       [](QPainter& p) {
         // The tint covers the last column below the first row. With three columns of 26/3 ≈ 8.7
         // units the last column starts at x ≈ 20.3, and with four rows of 6 units the first row
         // ends at y = 10, so a tint from y 10.5 to 27 stays in the lower rows.
         Grid(p, QRectF(3, 4, 26, 24), 4, 3);
         p.fillRect(QRectF(22.7, 10.5, 5.5, 16.5), QColor(40, 150, 70, 90));
       }},
      {QStringLiteral("TABLE"), [](QPainter& p) { Grid(p, QRectF(3, 5, 26, 22), 4, 3); }},
      {QStringLiteral("RAVN"),
       [](QPainter& p) { Symbol(p, QStringLiteral("≡"), QRectF(0, 0, 32, 32), kBlue, 28); }},
      {QStringLiteral("SLED"),
       [](QPainter& p) { Symbol(p, QStringLiteral("⊨"), QRectF(0, 0, 32, 32), kBlue, 26); }},
      {QStringLiteral("SYSTEMA"),
       [](QPainter& p) {
         Symbol(p, QStringLiteral("{"), QRectF(0, 0, 12, 32), kInk, 28, false);
         Symbol(p, QStringLiteral("="), QRectF(11, 0, 21, 16), kBlue, 14);
         Symbol(p, QStringLiteral("="), QRectF(11, 14, 21, 16), kBlue, 14);
       }},
      {QStringLiteral("SYSTEMA1"),
       [](QPainter& p) {
         Symbol(p, QStringLiteral("{"), QRectF(0, 0, 12, 32), kInk, 28, false);
         Symbol(p, QStringLiteral("="), QRectF(11, 0, 21, 32), kBlue, 20);
       }},
      {QStringLiteral("MINIM"),
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1.3));
         p.setBrush(QColor(200, 220, 245));
         p.drawRect(QRectF(3, 3, 26, 26));
         p.drawLine(QPointF(16, 3), QPointF(16, 29));
         p.drawLine(QPointF(3, 16), QPointF(29, 16));
         p.setPen(QPen(kRed, 2.5));
         p.setBrush(Qt::NoBrush);
         p.drawRoundedRect(QRectF(5, 5, 22, 9), 4, 4);
       }},
      {QStringLiteral("POST"),
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1.3));
         const QColor fills[5] = {QColor(120, 170, 230), QColor(130, 200, 130),
                                  QColor(240, 200, 90), QColor(230, 130, 120),
                                  QColor(180, 150, 220)};
         for (int k = 0; k < 5; ++k) {
           p.setBrush(fills[k]);
           // Five bars stand on y = 30. Bar k is 8 + 4.5k units tall (8 for k = 0, 26 for k = 4)
           // and starts at x = 2 + 5.8k, so its top is 30 minus its height.
           p.drawRect(QRectF(2 + k * 5.8, 30 - (8 + k * 4.5), 5, 8 + k * 4.5));
         }
       }},
      {QStringLiteral("CALC"), Keypad},
      {QStringLiteral("2FORMULE"),
       [](QPainter& p) {
         Sheet(p, QRectF(3, 2, 18, 22));
         Sheet(p, QRectF(11, 8, 18, 22));
         Symbol(p, QStringLiteral("2"), QRectF(11, 12, 14, 18), kBlue, 15);
       }},
      {QStringLiteral("2MOREFORMULE"),
       [](QPainter& p) {
         Sheet(p, QRectF(2, 1, 16, 20));
         Sheet(p, QRectF(8, 5, 16, 20));
         Sheet(p, QRectF(14, 10, 16, 20));
         Symbol(p, QStringLiteral("n"), QRectF(14, 13, 12, 17), kBlue, 14);
       }},
      {QStringLiteral("HELP"),
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(kBlue);
         p.drawEllipse(QRectF(2, 2, 28, 28));
         Symbol(p, QStringLiteral("?"), QRectF(2, 2, 28, 28), Qt::white, 22);
       }},
      {QStringLiteral("TRUVEX"),
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         QLinearGradient shade(0, 0, 32, 32);
         shade.setColorAt(0, QColor(60, 130, 220));
         shade.setColorAt(1, QColor(25, 70, 150));
         p.setBrush(shade);
         p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
         Symbol(p, QStringLiteral("⊨"), QRectF(1, 1, 30, 30), Qt::white, 24);
       }},
  };
  return drawers;
}

}  // namespace

// An unknown name returns a null pixmap at once. The pixmap holds size × ratio device pixels but
// is marked with the ratio, so painting works in logical units. For size 24 on a ratio-2 screen it
// is 48 × 48 device pixels, and scale(0.75) maps the 32-unit canvas onto 24 logical pixels.
// Without a QGuiApplication the ratio is 1.
QPixmap Picture(const QString& name, int size) {
  const auto found = Drawers().constFind(name);
  if (found == Drawers().constEnd()) return {};
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(size / 32.0, size / 32.0);
  found.value()(painter);
  return pixmap;
}

QIcon PictureIcon(const QString& name) {
  QIcon icon;
  // Each size is rendered separately rather than scaled from one bitmap, so lines stay sharp at
  // 16, 24, 32 and 48 pixels.
  for (const int size : {16, 24, 32, 48}) icon.addPixmap(Picture(name, size));
  return icon;
}

// Painted at a fixed pixel size with no device pixel ratio. The gradient covers the whole pixmap,
// so no transparent fill is needed first.
QPixmap SplashPicture() {
  const QSize size(246, 343);
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(30, 70, 140));
  sky.setColorAt(1, QColor(12, 30, 70));
  p.fillRect(pixmap.rect(), sky);
  // A faint truth table behind the name.
  p.setPen(QColor(255, 255, 255, 40));
  p.setFont(LogicFont(14, true));
  // Eight rows list the bits of row (a = bit 2, b = bit 1, c = bit 0) followed by !(a ∧ b) ∨ c.
  // Row 6 (a = 1, b = 1, c = 0) gives 0, and every other row gives 1. The rows are 20 pixels
  // apart, starting at y = 170.
  for (int row = 0; row < 8; ++row) {
    const QString line = QStringLiteral("%1  %2  %3   %4")
                             .arg(row >> 2 & 1)
                             .arg(row >> 1 & 1)
                             .arg(row & 1)
                             .arg(!((row >> 2 & 1) && (row >> 1 & 1)) || (row & 1));
    p.drawText(QRectF(0, 170 + row * 20, size.width(), 20), Qt::AlignCenter, line);
  }
  p.setPen(Qt::white);
  p.setFont(LogicFont(64, true));
  p.drawText(QRectF(0, 30, size.width(), 90), Qt::AlignCenter, QStringLiteral("⊨"));
  p.setFont(LogicFont(36, true));
  p.drawText(QRectF(0, 110, size.width(), 50), Qt::AlignCenter, QStringLiteral("Truvex"));
  p.setPen(QColor(190, 210, 240));
  p.setFont(LogicFont(15));
  p.drawText(QRectF(0, 148, size.width(), 24), Qt::AlignCenter,
             QStringLiteral("A ∧ B → C ≡ ¬A ∨ ¬B ∨ C"));
  p.setPen(QColor(255, 255, 255, 120));
  // The frame is inset by one pixel on the right and bottom so that its edges stay inside the
  // pixmap.
  p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return pixmap;
}

}  // namespace truvex
