/*
 * Shows a possibly huge set of differing rows through a window of at most eight model rows. The
 * model keeps a total and an offset, and each drawn cell asks the row set for its bits, one cached
 * row at a time. The view drives the offset from its own scroll bar, wheel and keys. It also sizes
 * the grid to its column titles and shown rows.
 */
#include "ui/workbench/difference_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <limits>

#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

constexpr int kFontPixels = 15;
// Used both as the grid's fixed row height and in fitSize's height sum; the two must agree.
constexpr int kRowHeight = 20;

}  // namespace

// --- The model

void DifferenceModel::setRows(std::shared_ptr<const DifferingRows> rows,
                              const VariableList& variables) {
  beginResetModel();
  m_rows = std::move(rows);
  m_variables = variables;
  m_total = 0;
  m_offset = 0;
  // An index no real row can have, so the next drawn cell looks its row up afresh.
  m_cachedIndex = ~uint64_t{0};
  endResetModel();
  // After the reset the model shows no rows; refresh then takes the row count and inserts the rows
  // on show.
  refresh();
}

void DifferenceModel::clear() {
  beginResetModel();
  m_rows.reset();
  m_variables = VariableList{};
  m_total = 0;
  m_offset = 0;
  m_cachedIndex = ~uint64_t{0};
  endResetModel();
}

void DifferenceModel::refresh() {
  if (!m_rows) return;
  const int before = rowCount();
  m_total = m_rows->Count();
  // Only the shown count (at most kShownRows) can change here, so only that difference is inserted
  // or removed.
  shownRowsChanged(before);
}

void DifferenceModel::setOffset(uint64_t offset) {
  // Keeps a full page at the bottom: with 20 rows and 8 shown, the offset stops at 12, showing
  // rows 12 to 19.
  offset = std::min(offset, m_total > kShownRows ? m_total - kShownRows : 0);
  if (offset == m_offset) return;
  const int before = rowCount();
  m_offset = offset;
  shownRowsChanged(before);
  // The same model rows now stand for other rows of the set, so every shown cell is redrawn.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void DifferenceModel::shownRowsChanged(int before) {
  const int after = rowCount();
  if (after > before) {
    beginInsertRows(QModelIndex(), before, after - 1);
    endInsertRows();
  } else if (after < before) {
    beginRemoveRows(QModelIndex(), after, before - 1);
    endRemoveRows();
  }
}

int DifferenceModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || m_total <= m_offset) return 0;
  return static_cast<int>(std::min<uint64_t>(kShownRows, m_total - m_offset));
}

int DifferenceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_variables.count + 2;
}

char DifferenceModel::cell(uint64_t index, int column) const {
  if (!m_rows || index >= m_total) return ' ';
  // Cells of one row are drawn one after another, so the row and its first value are looked up
  // once per row.
  if (index != m_cachedIndex) {
    m_cachedRow = m_rows->RowAt(index);
    m_cachedFirstValue = m_rows->FirstValue(m_cachedRow);
    m_cachedIndex = index;
  }
  const int n = m_variables.count;
  bool value;
  if (column < n)
    value = (m_cachedRow >> (n - 1 - column)) & 1;  // the first variable is the highest bit
  else
    value = (column == n) == m_cachedFirstValue;  // the second formula's is the complement
  return value ? '1' : '0';
}

QVariant DifferenceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  // The model row is relative to the offset; cell takes the index into the whole set.
  return QString(QLatin1Char(cell(m_offset + static_cast<uint64_t>(index.row()), index.column())));
}

std::string DifferenceModel::headerBytes(int column) const {
  const int n = m_variables.count;
  if (column < n) return m_variables[column];
  return column == n ? "F+" : "F2";
}

QVariant DifferenceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return ToDisplay(headerBytes(section));
}

// --- The view

DifferenceView::DifferenceView(QWidget* parent)
    : QWidget(parent), m_model(new DifferenceModel(this)) {
  setObjectName(QStringLiteral("TableForNotRavn"));
  m_grid = new QTableView(this);
  m_grid->setModel(m_model);
  m_grid->setFont(LogicFont(kFontPixels));
  m_grid->horizontalHeader()->setFont(LogicFont(kFontPixels, true));
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->horizontalHeader()->setMinimumSectionSize(1);
  m_grid->horizontalHeader()->setHighlightSections(false);
  m_grid->verticalHeader()->hide();
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // The grid never holds more than eight rows, so its own bar is replaced by m_scrollBar.
  m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSelectionMode(QAbstractItemView::NoSelection);
  m_grid->setFocusPolicy(Qt::StrongFocus);
  m_grid->setWordWrap(false);
  // Wheel events reach the viewport and key presses the grid, so both are filtered.
  m_grid->installEventFilter(this);
  m_grid->viewport()->installEventFilter(this);
  m_scrollBar = new QScrollBar(Qt::Vertical, this);
  m_scrollBar->setObjectName(QStringLiteral("TableForNotRavnScrollBar"));
  m_scrollBar->setSingleStep(1);
  // A page of the bar is one screen of rows, eight.
  m_scrollBar->setPageStep(DifferenceModel::kShownRows);
  m_scrollBar->hide();
  connect(m_scrollBar, &QScrollBar::valueChanged, this,
          [this](int value) { m_model->setOffset(static_cast<uint64_t>(value)); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_grid);
  layout->addWidget(m_scrollBar);
}

void DifferenceView::setRows(std::shared_ptr<const DifferingRows> rows,
                             const VariableList& variables) {
  m_scrollBar->setValue(0);
  m_model->setRows(std::move(rows), variables);
  refresh();
}

void DifferenceView::clear() {
  m_scrollBar->setValue(0);
  m_model->clear();
}

void DifferenceView::refresh() {
  m_model->refresh();
  // The bar counts in int: 2^30 rows fit.
  const uint64_t total = m_model->total();
  const uint64_t last =
      total > DifferenceModel::kShownRows ? total - DifferenceModel::kShownRows : 0;
  m_scrollBar->setMaximum(
      static_cast<int>(std::min<uint64_t>(last, std::numeric_limits<int>::max())));
  // Re-fits with the width last given, since the row count and the bar's visibility may have
  // changed.
  fitSize(m_maxWidth);
}

void DifferenceView::fitSize(int maxWidth) {
  m_maxWidth = maxWidth;
  QHeaderView* header = m_grid->horizontalHeader();
  const QFontMetrics metrics(header->font());
  // Each variable column as wide as its name, each value column as "F2", plus a margin.
  int width = 0;
  for (int column = 0; column < m_model->columnCount(); ++column) {
    const std::string title =
        column < m_model->variableCount() ? m_model->headerBytes(column) : "F2";
    const int columnWidth = metrics.horizontalAdvance(ToDisplay(title)) + 12;
    header->resizeSection(column, columnWidth);
    width += header->sectionSize(column);
  }
  const bool scrolls = m_model->total() > DifferenceModel::kShownRows;
  m_scrollBar->setVisible(scrolls);
  const int barWidth = scrolls ? m_scrollBar->sizeHint().width() : 0;
  const int frame = 2 * m_grid->frameWidth();
  const bool clipped = width + frame + barWidth > maxWidth;
  m_grid->setHorizontalScrollBarPolicy(clipped ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // An empty grid keeps the height of one row.
  const int shownRows = std::max(1, m_model->rowCount());
  const int height = header->sizeHint().height() + shownRows * kRowHeight + frame +
                     (clipped ? m_grid->horizontalScrollBar()->sizeHint().height() : 0);
  // The grid is capped so that it and the bar fit in maxWidth together; the horizontal bar then
  // scrolls the rest.
  m_grid->setFixedSize(std::min(width + frame, maxWidth - barWidth), height);
  m_scrollBar->setFixedHeight(height);
  setFixedSize(m_grid->width() + barWidth, height);
}

void DifferenceView::scrollBy(int rows) {
  // QScrollBar clamps the value to its range, so scrolling past either end stops there.
  m_scrollBar->setValue(m_scrollBar->value() + rows);
}

bool DifferenceView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    // A standard wheel notch of 120 moves three rows; turning forward gives a positive delta and
    // moves toward the top. A delta under 40 moves nothing.
    const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 40;
    scrollBy(-steps);
    // The wheel event is consumed, so the table never scrolls by itself and m_scrollBar stays the
    // one offset.
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == m_grid) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool control = static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier;
    switch (key) {
      case Qt::Key_Down:
        scrollBy(1);
        return true;
      case Qt::Key_Up:
        scrollBy(-1);
        return true;
      case Qt::Key_PageDown:
        scrollBy(DifferenceModel::kShownRows);
        return true;
      case Qt::Key_PageUp:
        scrollBy(-DifferenceModel::kShownRows);
        return true;
      case Qt::Key_End:
      case Qt::Key_Home:
        // Home and End without Control go on to the table's own key handling.
        if (!control) break;
        m_scrollBar->setValue(key == Qt::Key_End ? m_scrollBar->maximum() : 0);
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace truvex
