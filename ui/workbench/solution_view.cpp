/*
 * Shows a solution set through a SolutionModel in a QTableView whose own vertical scroll bar is
 * off; a separate QScrollBar holds the index of the first solution shown and, on each change, sets
 * the model's page to start there. Resizes recompute the bar's range and the page length from the
 * viewport height, and an event filter turns wheel turns and paging keys over the grid into moves
 * of that bar, so scrolling always goes through its value.
 */
#include "ui/workbench/solution_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>

#include "ui/common/logic_codec.h"
#include "ui/workbench/solution_model.h"

namespace truvex {
namespace {

constexpr int kFontPixels = 12;
// pageRows, refreshRange and the key handling divide the viewport height by this, so it must equal
// the vertical header's section size set below.
constexpr int kRowHeight = 20;

}  // namespace

SolutionView::SolutionView(QWidget* parent)
    : QWidget(parent),
      m_grid(new QTableView(this)),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)),
      m_model(new SolutionModel(this)) {
  m_grid->setObjectName(QStringLiteral("SolutionGrid"));
  m_scrollBar->setObjectName(QStringLiteral("SolutionScrollBar"));
  m_grid->setModel(m_model);
  m_grid->setFont(LogicFont(kFontPixels));
  m_grid->horizontalHeader()->setFont(LogicFont(kFontPixels, true));
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  m_grid->horizontalHeader()->setMinimumSectionSize(20);
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  m_grid->verticalHeader()->setFont(LogicFont(10));
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Key presses reach the grid itself and wheel events its viewport, hence two filters.
  m_grid->installEventFilter(this);
  // A header and a few rows at the least, however the splitter is dragged.
  m_grid->setMinimumHeight(5 * kRowHeight);
  m_grid->viewport()->installEventFilter(this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_grid, 1);
  layout->addWidget(m_scrollBar);
  connect(m_scrollBar, &QScrollBar::valueChanged, this,
          [this](int value) { m_model->setPage(static_cast<uint64_t>(value), pageRows()); });
  refreshRange();
}

void SolutionView::setResult(std::shared_ptr<const SolveResult> result) {
  m_model->setResult(std::move(result));
  m_scrollBar->setValue(0);
  refreshRange();
  m_model->setPage(0, pageRows());
}

void SolutionView::clear() {
  setResult(nullptr);
}

uint64_t SolutionView::firstShown() const {
  return m_model->offset();
}

int SolutionView::pageRows() const {
  // The rows that fit, and one more that shows in part.
  return std::max(1, m_grid->viewport()->height() / kRowHeight + 1);
}

void SolutionView::refreshRange() {
  // Whole rows fit below the header; the last page ends with the last solution.
  const uint64_t count = m_model->solutionCount();
  const int fullRows = std::max(1, m_grid->viewport()->height() / kRowHeight);
  // With 1000 solutions and 8 whole rows the bar runs 0..992, so the last page shows solutions
  // 992..999; when all fit, the range is 0 and the bar is hidden.
  const uint64_t last = count > static_cast<uint64_t>(fullRows) ? count - fullRows : 0;
  m_scrollBar->setRange(0, static_cast<int>(last));
  m_scrollBar->setPageStep(fullRows);
  m_scrollBar->setSingleStep(1);
  m_scrollBar->setVisible(last > 0);
  m_model->setPage(static_cast<uint64_t>(m_scrollBar->value()), pageRows());
}

void SolutionView::scrollToSolution(uint64_t index) {
  // Indexes past the last page's start stop at that start.
  m_scrollBar->setValue(static_cast<int>(std::min<uint64_t>(index, m_scrollBar->maximum())));
}

void SolutionView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refreshRange();
}

bool SolutionView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_grid->viewport() && event->type() == QEvent::Wheel) {
    // A standard wheel notch of 120 eighths of a degree moves 3 rows; turning up gives a positive
    // delta and lowers the value. Returning true keeps the table from handling the wheel itself.
    const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 40;
    m_scrollBar->setValue(m_scrollBar->value() - steps);
    return true;
  }
  if (watched == m_grid && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int row = m_grid->currentIndex().row();
    // Whole rows in view; the current row is counted within the page, not the whole set.
    const int shown = std::max(1, m_grid->viewport()->height() / kRowHeight);
    switch (key->key()) {
      case Qt::Key_PageDown:
        m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
      case Qt::Key_PageUp:
        m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
      case Qt::Key_Home:
        // Home and End without Ctrl are left to the table's own handling.
        if (!(key->modifiers() & Qt::ControlModifier)) break;
        m_scrollBar->setValue(0);
        return true;
      case Qt::Key_End:
        if (!(key->modifiers() & Qt::ControlModifier)) break;
        m_scrollBar->setValue(m_scrollBar->maximum());
        return true;
      case Qt::Key_Down:
        // Down is left to the table until the current row is the last whole one; from there it
        // steps the page by one instead.
        if (row < shown - 1) break;
        m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
      case Qt::Key_Up:
        if (row > 0) break;
        m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace truvex
