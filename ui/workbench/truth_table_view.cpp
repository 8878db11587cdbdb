/*
 * Draws the truth table as a fixed-size QTableWidget of at most 8 data rows beside a separate
 * QScrollBar ranging over P = 1..M, with a TableWindow as the one record of position. Keys, wheel,
 * bar moves and clicks all change the TableWindow first; fill then rewrites the shown rows from W
 * only when W changed, and sync copies P to the bar and G to the current cell. m_syncing is set
 * while the code itself changes the bar or the grid, so the signals those changes send are not
 * taken as user moves.
 */
#include "ui/workbench/truth_table_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>

#include "ui/common/logic_codec.h"

namespace truvex {
namespace {
constexpr int kRowHeight = 22;
}

TruthTableView::TruthTableView(QWidget* parent)
    : QWidget(parent),
      m_grid(new QTableWidget(this)),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)) {
  m_grid->setObjectName(QStringLiteral("TruTable"));
  m_grid->setFont(LogicFont(15));
  QHeaderView* header = m_grid->horizontalHeader();
  header->setFont(LogicFont(15, true));
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setHighlightSections(false);
  header->setMinimumSectionSize(20);
  // Each row shows its number, so that a large table says which assignment is on show.
  m_grid->verticalHeader()->setObjectName(QStringLiteral("TruTableRowNumbers"));
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_grid->verticalHeader()->setHighlightSections(false);
  m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The grid must never scroll on its own: its rows are rewritten in place, and which rows they
  // hold is decided by TableWindow alone.
  m_grid->setAutoScroll(false);
  m_grid->installEventFilter(this);
  m_grid->viewport()->installEventFilter(this);
  m_scrollBar->setObjectName(QStringLiteral("TruTableScrollBar"));
  // The bar's value is P, so it starts at 1 and pages by the grid's 8 rows.
  m_scrollBar->setMinimum(1);
  m_scrollBar->setPageStep(8);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Top alignment and the stretch keep the grid and bar at their fixed sizes instead of letting
  // the layout spread them.
  layout->addWidget(m_grid, 0, Qt::AlignTop);
  layout->addWidget(m_scrollBar, 0, Qt::AlignTop);
  layout->addStretch(1);

  connect(m_scrollBar, &QScrollBar::valueChanged, this, &TruthTableView::scrollBarMoved);
  connect(m_grid, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { rowClicked(row); });
}

void TruthTableView::showFormula(std::shared_ptr<const CompiledFormula> formula,
                                 const VariableList& variables, int availableWidth) {
  m_formula = std::move(formula);
  m_variableCount = variables.count;
  // A fresh window starts at row 0 with P = 1; formula must be non-null, as RowCount is called on
  // it.
  m_window = TableWindow(static_cast<int64_t>(m_formula->RowCount()));
  const int n = m_variableCount;
  // clear, setRowCount and setRange can send currentCellChanged and valueChanged, which must not
  // be taken as clicks or bar moves.
  m_syncing = true;
  m_grid->clear();
  m_grid->setColumnCount(n + 1);
  m_grid->setRowCount(static_cast<int>(m_window.VisibleRows()));
  const QFontMetrics metrics(m_grid->horizontalHeader()->font());
  // The numbers' column is as wide as the largest number, so it never changes while moving.
  const QFontMetrics numberMetrics(m_grid->verticalHeader()->font());
  // E.g. M = 1024 gives the width of 1023 plus 12 pixels.
  const int numbersWidth = numberMetrics.horizontalAdvance(QString::number(m_window.M() - 1)) + 12;
  m_grid->verticalHeader()->setFixedWidth(numbersWidth);
  int columnsWidth = 2 * m_grid->frameWidth() + numbersWidth;
  for (int column = 0; column <= n; ++column) {
    const QString title = column < n ? ToDisplay(variables[column]) : QStringLiteral("F");
    m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    m_grid->setColumnWidth(
        column, std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance('0')) + 18);
    columnsWidth += m_grid->columnWidth(column);
  }
  m_scrollBar->setRange(1, static_cast<int>(m_window.M()));
  m_syncing = false;
  const bool scrolls = m_window.Scrolls();
  // The bar's width counts only when it shows, and 4 pixels are kept spare.
  const int room = availableWidth - (scrolls ? m_scrollBar->sizeHint().width() : 0) - 4;
  const bool narrowed = columnsWidth > room;
  // A table wider than the room is cut to it, never below 60 pixels, and grows by the height of
  // its sideways scroll bar so no data row is hidden.
  m_grid->setFixedWidth(narrowed ? std::max(room, 60) : columnsWidth);
  m_grid->setFixedHeight(gridHeight() +
                         (narrowed ? m_grid->horizontalScrollBar()->sizeHint().height() : 0));
  m_scrollBar->setFixedHeight(m_grid->height() - 2);
  m_scrollBar->setVisible(scrolls);
  fill();
  sync();
}

int TruthTableView::gridHeight() const {
  return m_grid->horizontalHeader()->sizeHint().height() +
         static_cast<int>(m_window.VisibleRows()) * kRowHeight + 2 * m_grid->frameWidth();
}

void TruthTableView::fill() {
  const int n = m_variableCount;
  for (int64_t gridRow = 0; gridRow < m_window.VisibleRows(); ++gridRow) {
    // The header shows the 0-based assignment number W + gridRow, while P counts from 1.
    const uint64_t row = static_cast<uint64_t>(m_window.W() + gridRow);
    QTableWidgetItem* number = m_grid->verticalHeaderItem(static_cast<int>(gridRow));
    if (!number) {
      number = new QTableWidgetItem;
      m_grid->setVerticalHeaderItem(static_cast<int>(gridRow), number);
    }
    number->setText(QString::number(row));
    const std::string assignment = RowAssignment(static_cast<uint32_t>(row), n);
    for (int column = 0; column <= n; ++column) {
      const char value = column < n ? assignment[static_cast<size_t>(column)]
                                    : (m_formula->ValueAt(row) ? '1' : '0');
      QTableWidgetItem* item = m_grid->item(static_cast<int>(gridRow), column);
      // Items are made once per cell and afterwards only given new text, so the function column's
      // bold font and background set here stay.
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        if (column == n) {  // the function's column stands out
          item->setFont(LogicFont(15, true));
          item->setBackground(palette().alternateBase());
        }
        m_grid->setItem(static_cast<int>(gridRow), column, item);
      }
      item->setText(QString(QLatin1Char(value)));
    }
  }
}

void TruthTableView::sync() {
  m_syncing = true;
  m_scrollBar->setValue(static_cast<int>(m_window.P()));
  // Keeps the current column, falling back to column 0 when none is current.
  m_grid->setCurrentCell(static_cast<int>(m_window.G() - 1), std::max(0, m_grid->currentColumn()));
  m_syncing = false;
}

void TruthTableView::move(void (TableWindow::*step)()) {
  const int64_t firstRow = m_window.W();
  (m_window.*step)();
  // Only a move that shifts W changes the rows' contents; a move inside the grid changes just P
  // and G.
  if (m_window.W() != firstRow) fill();
  sync();
}

void TruthTableView::rowClicked(int row) {
  // A row change made by a key or the scroll bar is not a click.
  if (m_syncing || row < 0 || !m_formula) return;
  // Grid rows are 0-based, TableWindow's rows 1-based.
  m_window.Click(row + 1);
  sync();
}

void TruthTableView::scrollBarMoved(int value) {
  if (m_syncing || !m_formula) return;
  const int64_t firstRow = m_window.W();
  m_window.ScrollTo(value);
  if (m_window.W() != firstRow) fill();
  sync();
}

bool TruthTableView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_grid && event->type() == QEvent::KeyPress && m_formula) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
      case Qt::Key_Down:
        move(&TableWindow::Down);
        return true;
      case Qt::Key_Up:
        move(&TableWindow::Up);
        return true;
      case Qt::Key_PageDown:
        move(&TableWindow::PageDown);
        return true;
      case Qt::Key_PageUp:
        move(&TableWindow::PageUp);
        return true;
      case Qt::Key_End:
        // Home and End without Ctrl go to the table's own handling.
        if (!control) break;
        move(&TableWindow::End);
        return true;
      case Qt::Key_Home:
        if (!control) break;
        move(&TableWindow::Home);
        return true;
      default:
        break;
    }
  }
  // The wheel over the grid turns the scroll bar.
  if (watched == m_grid->viewport() && event->type() == QEvent::Wheel && m_scrollBar->isVisible()) {
    QApplication::sendEvent(m_scrollBar, event);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace truvex
