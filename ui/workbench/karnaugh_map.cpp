/*
 * Draws a Karnaugh map widget for 2 to 6 variables and lets the user pick one of its groups.
 * setFunction fixes the variables and target rows and clears the groups. setGroups then supplies
 * the patterns to outline. Every geometric question goes through layout(), which splits the
 * variables into map, row and column bits, and mapOrigin, which places each map. A row number is
 * laid out as map bits, then row bits, then column bits, so rowOf and cellRect convert between
 * grid positions and rows through the Gray code. Clicks and arrow keys change the chosen group
 * through choose, which repaints and emits groupChosen.
 */
#include "ui/workbench/karnaugh_map.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

constexpr int kCell = 46;          // side of a cell
constexpr int kRowLabels = 58;     // room left of a map for the row codes and names
constexpr int kColumnLabels = 42;  // room above a map for the column codes and names
constexpr int kTitle = 24;         // room above a map for "A = 0" when there are several maps
constexpr int kGap = 28;           // between maps
constexpr int kMargin = 8;

// Gray code of one or two bits, in map order.
uint32_t Gray(int position) {
  // Positions 0, 1, 2, 3 give codes 0, 1, 3, 2, so neighbouring cells differ in one bit, and so do
  // the two ends of an axis of four.
  return static_cast<uint32_t>(position ^ (position >> 1));
}

// Writes the lowest `bits` bits of value, most significant first: Bits(2, 2) gives "10" and
// Bits(1, 1) gives "1".
QString Bits(uint32_t value, int bits) {
  QString text;
  for (int b = bits - 1; b >= 0; --b)
    text += (value >> b & 1) ? QLatin1Char('1') : QLatin1Char('0');
  return text;
}

}  // namespace

KarnaughMap::KarnaughMap(QWidget* parent) : QWidget(parent) {
  // Strong focus lets both a click and Tab give the widget the keyboard, which keyPressEvent needs
  // for the arrow keys.
  setFocusPolicy(Qt::StrongFocus);
  // The fixed policy keeps the widget at sizeHint, so a layout never stretches the cells.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KarnaughMap::setFunction(const VariableList& variables, MinimizeKind kind,
                              const std::vector<uint32_t>& targetRows) {
  m_variables = variables;
  m_kind = kind;
  // One flag per truth-table row, 2^n of them. An unsupported count leaves the vector empty, so
  // cellRect, rowAt and paintEvent then find no cells. Target rows at or above the size are
  // dropped, and a duplicate only sets the same flag again.
  m_target.assign(Supports(variables.count) ? size_t{1} << variables.count : 0, 0);
  for (uint32_t row : targetRows)
    if (row < m_target.size()) m_target[row] = 1;
  // Old groups describe the old function, so they go, and the choice goes with them.
  m_groups.clear();
  m_chosen = -1;
  // updateGeometry tells any layout that the hint changed before resize applies it.
  updateGeometry();
  resize(sizeHint());  // inside a scroll area nothing else sizes it
  update();
}

void KarnaughMap::setGroups(const std::vector<TracePattern>& groups) {
  m_groups = groups;
  m_chosen = -1;
  update();
}

void KarnaughMap::setChosenGroup(int group) {
  // Any index outside the groups, including a stale one, becomes -1. This lets paintEvent and
  // drawGroup index m_groups by m_chosen without further checks.
  m_chosen = group >= 0 && group < groupCount() ? group : -1;
  update();
}

void KarnaughMap::choose(int group) {
  setChosenGroup(group);
  // Emits the clamped value, so listeners see -1 rather than an out-of-range index.
  emit groupChosen(m_chosen);
}

QColor KarnaughMap::GroupColour(int group) {
  // Colours told apart by most colour-blind readers, dark enough on white, light enough on
  // a dark background.
  static const std::array<QColor, 7> colours{QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x72, 0xB2),
                                             QColor(0x00, 0x9E, 0x73), QColor(0xD5, 0x5E, 0x00),
                                             QColor(0xCC, 0x79, 0xA7), QColor(0x56, 0xB4, 0xE9),
                                             QColor(0x88, 0x88, 0x88)};
  // Groups past the seventh reuse colours. With five line patterns as well, a pair of colour and
  // pattern repeats only every 35 groups.
  return colours[static_cast<size_t>(group) % colours.size()];
}

Qt::PenStyle KarnaughMap::GroupPattern(int group) {
  static const std::array<Qt::PenStyle, 5> patterns{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                    Qt::DashDotLine, Qt::DashDotDotLine};
  return patterns[static_cast<size_t>(group) % patterns.size()];
}

KarnaughMap::Layout KarnaughMap::layout() const {
  const int n = m_variables.count;
  Layout shape;
  if (!Supports(n)) return shape;
  // Up to four variables fit in one map; the first variables beyond those choose among two or four
  // maps. The inner variables are split with any extra bit going to the columns. So 2 variables
  // give 2 × 2, 3 give 2 × 4, 4 give 4 × 4, and 5 or 6 give two or four maps of 4 × 4.
  shape.outerBits = n > 4 ? n - 4 : 0;
  const int inner = n - shape.outerBits;
  shape.rowBits = inner / 2;
  shape.columnBits = inner - shape.rowBits;
  return shape;
}

QPoint KarnaughMap::mapOrigin(int map) const {
  const Layout shape = layout();
  // With two outer bits the four maps form a 2 × 2 block: map 1 is right of map 0, and maps 2 and
  // 3 sit under them. With one outer bit the maps stand in a row.
  const int mapColumn = shape.outerBits == 2 ? (map & 1) : map;
  const int mapRow = shape.outerBits == 2 ? (map >> 1) : 0;
  // Each map takes its row labels, its cells and a gap. For four columns that is 58 + 4 × 46 + 28
  // = 270 pixels, so map 1 of five variables starts 270 pixels right of map 0.
  const int width = kRowLabels + (1 << shape.columnBits) * kCell + kGap;
  const int title = shape.outerBits > 0 ? kTitle : 0;
  const int height = title + kColumnLabels + (1 << shape.rowBits) * kCell + kGap;
  // The point skips the margin, the title and the labels: map 0 of four variables has its first
  // cell at (8 + 58, 8 + 42) = (66, 50).
  return {kMargin + mapColumn * width + kRowLabels,
          kMargin + mapRow * height + title + kColumnLabels};
}

uint32_t KarnaughMap::rowOf(int map, int gridRow, int gridColumn) const {
  const Layout shape = layout();
  // For four variables, grid row 1 and grid column 3 give (Gray 1 << 2) | Gray 3 = 4 | 2 = 6.
  return (static_cast<uint32_t>(map) << (shape.rowBits + shape.columnBits)) |
         (Gray(gridRow) << shape.columnBits) | Gray(gridColumn);
}

QRect KarnaughMap::cellRect(uint32_t row) const {
  // Rows beyond the table give an empty rectangle, which contains no point.
  if (!Supports(m_variables.count) || row >= m_target.size()) return {};
  const Layout shape = layout();
  const int inner = shape.rowBits + shape.columnBits;
  const int map = static_cast<int>(row >> inner);
  // Splits the row into map, row code and column code, the inverse of rowOf.
  const uint32_t rowCode = (row >> shape.columnBits) & ((1u << shape.rowBits) - 1);
  const uint32_t columnCode = row & ((1u << shape.columnBits) - 1);
  // The grid position is found by searching Gray codes. Every code of one or two bits occurs among
  // positions 0 to 3, so each loop ends within four steps. Row 6 of four variables has row code 1,
  // found at grid row 1, and column code 2, found at grid column 3.
  int gridRow = 0;
  int gridColumn = 0;
  while (Gray(gridRow) != rowCode) ++gridRow;
  while (Gray(gridColumn) != columnCode) ++gridColumn;
  const QPoint origin = mapOrigin(map);
  return {origin.x() + gridColumn * kCell, origin.y() + gridRow * kCell, kCell, kCell};
}

int KarnaughMap::rowAt(QPoint point) const {
  // Tests every cell in turn. The maps never overlap, so the first hit is the only one. Points on
  // labels, gaps or margins give -1.
  for (uint32_t row = 0; row < m_target.size(); ++row)
    if (cellRect(row).contains(point)) return static_cast<int>(row);
  return -1;
}

QSize KarnaughMap::sizeHint() const {
  // Without a function the widget keeps a small placeholder size.
  if (!Supports(m_variables.count)) return {200, 100};
  const Layout shape = layout();
  const int maps = 1 << shape.outerBits;
  QRect bounds;
  for (int map = 0; map < maps; ++map) {
    const QPoint origin = mapOrigin(map);
    // Each map's box runs from its row labels to its last column and from the title room to its
    // last row. The union of the boxes therefore covers every map with its labels.
    bounds |= QRect(origin.x() - kRowLabels, origin.y() - kColumnLabels - kTitle,
                    kRowLabels + (1 << shape.columnBits) * kCell,
                    kColumnLabels + kTitle + (1 << shape.rowBits) * kCell);
  }
  // The size reaches from the widget's corner to the far edge of the union, plus the margin and
  // two more pixels.
  return {bounds.right() + kMargin + 2, bounds.bottom() + kMargin + 2};
}

QString KarnaughMap::axisName(int firstVariable, int bits) const {
  QString names;
  // Concatenates the display forms of a run of variables. The first variables name the maps, the
  // next ones the rows and the last ones the columns, matching the bit order of rowOf.
  for (int i = firstVariable; i < firstVariable + bits; ++i) names += ToDisplay(m_variables[i]);
  return names;
}

void KarnaughMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The background is painted before the check below, so a widget without a function shows a blank
  // base-coloured area.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  if (!Supports(m_variables.count)) return;
  const Layout shape = layout();
  const int rows = 1 << shape.rowBits;
  const int columns = 1 << shape.columnBits;
  const QColor text = palette().color(QPalette::Text);
  QColor faint = text;
  faint.setAlphaF(0.45f);
  const QFont base = font();
  QFont big = LogicFont(20, true);
  QFont small = base;
  small.setPointSizeF(base.pointSizeF() * 0.75);
  QFont names = LogicFont(15, true);
  // A DNF marks its target rows with 1 and the others with 0. The targets of a CNF are its zeros,
  // so the two characters swap.
  const char targetChar = m_kind == MinimizeKind::Dnf ? '1' : '0';
  const char otherChar = m_kind == MinimizeKind::Dnf ? '0' : '1';

  for (int map = 0; map < (1 << shape.outerBits); ++map) {
    const QPoint origin = mapOrigin(map);
    const QRect grid(origin, QSize(columns * kCell, rows * kCell));
    // Titles appear only when there are several maps. Each gives the outer variables' names and
    // the map number in binary, so map 2 of six variables shows "10".
    if (shape.outerBits > 0) {
      painter.setFont(names);
      painter.setPen(text);
      painter.drawText(
          QRect(grid.left(), grid.top() - kColumnLabels - kTitle, grid.width(), kTitle),
          Qt::AlignCenter,
          axisName(0, shape.outerBits) + QStringLiteral(" = ") +
              Bits(static_cast<uint32_t>(map), shape.outerBits));
    }
    // The corner: the column variables above the diagonal, the row variables below it.
    const QRect corner(grid.left() - kRowLabels, grid.top() - kColumnLabels, kRowLabels,
                       kColumnLabels);
    painter.setPen(QPen(faint, 1));
    painter.drawLine(corner.topLeft() + QPoint(4, 4), corner.bottomRight());
    painter.setPen(text);
    painter.setFont(names);
    painter.drawText(corner.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop,
                     axisName(shape.outerBits + shape.rowBits, shape.columnBits));
    painter.drawText(corner.adjusted(4, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom,
                     axisName(shape.outerBits, shape.rowBits));
    painter.setFont(base);
    // Column and row codes are written in Gray order, the same order rowOf uses to number the
    // cells.
    for (int c = 0; c < columns; ++c)
      painter.drawText(QRect(grid.left() + c * kCell, grid.top() - 18, kCell, 18), Qt::AlignCenter,
                       Bits(Gray(c), shape.columnBits));
    for (int r = 0; r < rows; ++r)
      painter.drawText(QRect(grid.left() - 30, grid.top() + r * kCell, 26, kCell),
                       Qt::AlignRight | Qt::AlignVCenter, Bits(Gray(r), shape.rowBits));

    // The chosen group's cells are tinted before the borders and digits, so those stay readable on
    // top.
    if (m_chosen >= 0) {
      QColor fill = GroupColour(m_chosen);
      fill.setAlpha(70);
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
          if (m_groups[static_cast<size_t>(m_chosen)].Covers(rowOf(map, r, c)))
            painter.fillRect(QRect(grid.left() + c * kCell, grid.top() + r * kCell, kCell, kCell),
                             fill);
    }
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const uint32_t row = rowOf(map, r, c);
        const QRect cell(grid.left() + c * kCell, grid.top() + r * kCell, kCell, kCell);
        painter.setPen(QPen(faint, 1));
        painter.drawRect(cell);
        // m_target has 2^n entries and rowOf yields only rows below that, so the lookup stays in
        // range.
        const bool target = m_target[row] != 0;
        painter.setFont(big);
        painter.setPen(target ? text : faint);
        if (target)
          painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(targetChar)));
        else {
          painter.setFont(base);
          painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(otherChar)));
        }
        // Each cell also shows its row number, small, in its bottom-right corner.
        painter.setFont(small);
        painter.setPen(faint);
        painter.drawText(cell.adjusted(0, 0, -3, -1), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(row));
      }
    }
    painter.setPen(QPen(text, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid);
    // The chosen group's outline is drawn last, so its thicker line lies over the others.
    for (int g = 0; g < groupCount(); ++g)
      if (g != m_chosen) drawGroup(painter, g, map);
    if (m_chosen >= 0) drawGroup(painter, m_chosen, map);
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

// The outline of a group: along every side of its cells that does not face another of its
// cells (across the map's edge too, so a group that wraps round stays open there), inset so
// that the outlines of different groups lie side by side.
void KarnaughMap::drawGroup(QPainter& painter, int group, int map) const {
  const Layout shape = layout();
  const int rows = 1 << shape.rowBits;
  const int columns = 1 << shape.columnBits;
  const TracePattern& pattern = m_groups[static_cast<size_t>(group)];
  // A position off the grid counts as outside the group. That is what gives an edge without
  // wrapping its line.
  const auto inGroup = [&](int r, int c) {
    if (r < 0 || c < 0 || r >= rows || c >= columns) return false;
    return pattern.Covers(rowOf(map, r, c));
  };
  // The neighbour across an edge: Gray order wraps round on an axis of four, unless the group
  // spans that whole axis (it is then closed like any rectangle).
  const uint32_t rowMask = (1u << shape.rowBits) - 1;
  const uint32_t columnMask = (1u << shape.columnBits) - 1;
  // Example with four columns: a group covering only columns 0 and 3 does not span the axis.
  // Column 0's left neighbour is then column 3, so no line closes the group at the map's edge. On
  // an axis of two, the neighbour across the edge would be the adjacent cell itself, so no wrap is
  // used.
  const bool rowsWrap = rows == 4 && ((pattern.stars >> shape.columnBits) & rowMask) != rowMask;
  const bool columnsWrap = columns == 4 && (pattern.stars & columnMask) != columnMask;
  const auto wrapRow = [&](int position) { return rowsWrap ? (position + rows) % rows : position; };
  const auto wrapColumn = [&](int position) {
    return columnsWrap ? (position + columns) % columns : position;
  };
  // Insets run 4, 7, 10, 13, 16, 19 for groups 0 to 5 and start again at group 6, so nearby groups
  // sit at different depths inside a cell. The largest, 19 on each side, still leaves 8 pixels of
  // a 46-pixel cell.
  const int inset = 4 + (group % 6) * 3;
  QPen pen(GroupColour(group), group == m_chosen ? 4.0 : 2.5, GroupPattern(group));
  // Flat caps stop each segment exactly at its end point, so pieces from adjacent cells meet
  // without overshooting.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  const QPoint origin = mapOrigin(map);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!inGroup(r, c)) continue;
      const int x0 = origin.x() + c * kCell;
      const int y0 = origin.y() + r * kCell;
      const int x1 = x0 + kCell;
      const int y1 = y0 + kCell;
      const bool up = inGroup(wrapRow(r - 1), c);
      const bool down = inGroup(wrapRow(r + 1), c);
      const bool left = inGroup(r, wrapColumn(c - 1));
      const bool right = inGroup(r, wrapColumn(c + 1));
      // A side facing a cell of the group stays at the cell edge, so the segments of adjacent
      // cells join into one line. A free side moves inward by the inset, and only free sides are
      // drawn.
      const int left_x = left ? x0 : x0 + inset;
      const int right_x = right ? x1 : x1 - inset;
      const int top_y = up ? y0 : y0 + inset;
      const int bottom_y = down ? y1 : y1 - inset;
      if (!up) painter.drawLine(left_x, top_y, right_x, top_y);
      if (!down) painter.drawLine(left_x, bottom_y, right_x, bottom_y);
      if (!left) painter.drawLine(left_x, top_y, left_x, bottom_y);
      if (!right) painter.drawLine(right_x, top_y, right_x, bottom_y);
    }
  }
}

void KarnaughMap::mousePressEvent(QMouseEvent* event) {
  // A click gives the widget focus so that the arrow keys work afterwards.
  setFocus(Qt::MouseFocusReason);
  const int row = rowAt(event->position().toPoint());
  // A click off every cell changes nothing.
  if (row < 0) return;
  std::vector<int> containing;
  for (int g = 0; g < groupCount(); ++g)
    if (m_groups[static_cast<size_t>(g)].Covers(static_cast<uint32_t>(row)))
      containing.push_back(g);
  if (containing.empty()) {
    choose(-1);
    return;
  }
  // A second click on a cell of several groups goes on to the next of them.
  auto at = std::find(containing.begin(), containing.end(), m_chosen);
  // containing lists the groups in index order. Example: groups 1, 3 and 4 cover the cell. With 3
  // chosen the next is 4; with 4, or with any group not in the list chosen, the choice starts
  // again at 1.
  choose(at == containing.end() || at + 1 == containing.end() ? containing.front() : *(at + 1));
}

void KarnaughMap::keyPressEvent(QKeyEvent* event) {
  const int count = groupCount();
  // With no groups every key goes on to QWidget.
  if (count == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      // From no choice (-1), Right or Down picks group 0; from the last group they wrap to 0.
      choose((m_chosen + 1) % count);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      // Left or Up from no choice or from group 0 wraps to the last group.
      choose(m_chosen <= 0 ? count - 1 : m_chosen - 1);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace truvex
