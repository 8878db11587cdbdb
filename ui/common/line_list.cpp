/*
 * Keeps a one-column table of formula rows in step with one floating FormulaEdit and one drop-down
 * button, both laid over the current row's cell. Typing flows from the editor's textChanged into
 * the current cell. Up, Down, Insert, Delete, clicks and the auto-removal switch go through run():
 * state() takes the rows as bytes, a rule from line_rules changes that copy and lists row events,
 * and apply() replays the events on the table and the companion hook. m_loadingEditor marks editor
 * text set by the list itself so it is not copied back into a cell. placeOverlays has to follow
 * every change of current row, size or scroll.
 */
#include "ui/common/line_list.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolButton>

#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

constexpr int kButtonWidth = 20;
constexpr int kRowHeight = 24;
constexpr int kFontPixels = 15;

}  // namespace

// One row and one column from the start, so there is a row for the editor to sit on before any
// lines are set.
LineList::LineList(QWidget* parent) : QTableWidget(1, 1, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  setFont(LogicFont(kFontPixels));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setTabKeyNavigation(false);
  // Creates the first row's cell now, before anything reads or writes it.
  itemAt(0);

  // A child of the viewport, so the cell rectangles from visualRect can be used as its geometry
  // directly.
  m_editor = new FormulaEdit(viewport());
  m_editor->setObjectName(QStringLiteral("LineEditor"));
  m_editor->setFont(LogicFont(kFontPixels));
  m_editor->setFrame(false);
  // Lets eventFilter take Up and Down from the editor before QLineEdit handles them.
  m_editor->installEventFilter(this);
  connect(m_editor, &QLineEdit::textChanged, this, &LineList::editorTextChanged);
  connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The editor tells of an edit before its textChanged has reached the cell: the cell
    // takes the text first, so that a recount sees the row as it now is.
    editorTextChanged(text);
    emit edited();
    emit linesChanged();
  });

  m_historyButton = new QToolButton(viewport());
  m_historyButton->setArrowType(Qt::DownArrow);
  m_historyButton->setFocusPolicy(Qt::NoFocus);
  connect(m_historyButton, &QToolButton::clicked, this, &LineList::toggleHistory);
  setCurrentCell(0, 0);
}

// Rows made by insertRow or setRowCount have no item, so cells are created here on first use. The
// flags leave out ItemIsEditable, so the table never opens its own editor and text reaches a cell
// only through the overlay editor.
QTableWidgetItem* LineList::itemAt(int row) {
  QTableWidgetItem* cell = item(row, 0);
  if (!cell) {
    cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, 0, cell);
  }
  return cell;
}

void LineList::setReadOnlyList(bool readOnly) {
  m_readOnly = readOnly;
  m_editor->setVisible(!readOnly);
  m_historyButton->setVisible(!readOnly);
  setSelectionMode(readOnly ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(readOnly ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  placeOverlays();
}

// --- Rows as bytes

std::vector<std::string> LineList::lines() const {
  // Rows that never got a cell count as empty lines.
  std::vector<std::string> rows;
  rows.reserve(static_cast<size_t>(rowCount()));
  for (int row = 0; row < rowCount(); ++row) {
    const QTableWidgetItem* cell = item(row, 0);
    // FromDisplay maps symbols back to formula bytes; a character with no byte becomes '?'.
    rows.push_back(cell ? FromDisplay(cell->text()) : std::string());
  }
  return rows;
}

std::vector<std::string> LineList::nonEmptyLines() const {
  return NonEmptyLines(lines());
}

void LineList::setLines(const std::vector<std::string>& rows) {
  closeHistory();
  // An empty vector still leaves one empty row, as LineListState expects.
  setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
  for (int row = 0; row < rowCount(); ++row)
    itemAt(row)->setText(row < static_cast<int>(rows.size())
                             ? ToDisplay(rows[static_cast<size_t>(row)])
                             : QString());
  setCurrentCell(0, 0);
  // The editor shows the new first row even when the first row was current already.
  if (m_editor) {
    // Keeps editorTextChanged from writing the loaded text back into the cell.
    m_loadingEditor = true;
    m_editor->setText(itemAt(0)->text());
    m_loadingEditor = false;
  }
  placeOverlays();
  emit linesChanged();
}

std::string LineList::currentLineText() const {
  const QTableWidgetItem* cell = item(currentRow(), 0);
  return cell ? FromDisplay(cell->text()) : std::string();
}

void LineList::setCurrentLineText(const std::string& bytes) {
  if (m_readOnly) return;
  // Compared before the cell changes, so edited fires only on a real change while linesChanged
  // always fires.
  const bool differs = bytes != currentLineText();
  // With no current row (currentRow() is -1) the text goes to row 0.
  itemAt(std::max(0, currentRow()))->setText(ToDisplay(bytes));
  if (differs) emit edited();
  emit linesChanged();
}

void LineList::focusLine(int row, int caret) {
  if (row < 0 || row >= rowCount()) return;
  setCurrentCell(row, 0);
  scrollToItem(item(row, 0));
  placeOverlays();
  // A read-only list only scrolls to the row; there is no editor to focus.
  if (m_readOnly) return;
  m_editor->setFocus();
  m_editor->deselect();
  m_editor->setCursorPosition(caret);
}

// --- Operations

LineListState LineList::state() const {
  LineListState state;
  state.rows = lines();
  // Turns a missing current row (-1) into row 0, so the rules can always index rows.
  state.current = std::clamp(currentRow(), 0, rowCount() - 1);
  state.autoRemove = m_autoRemove;
  return state;
}

void LineList::run(const std::function<LineOutcome(LineListState&)>& rule) {
  // m_operating makes a second operation started from a signal handler during apply do nothing.
  if (m_readOnly || m_operating) return;
  m_operating = true;
  LineListState current = state();
  // The rule changes its own copy; only its events and its chosen current row reach the table.
  const LineOutcome outcome = rule(current);
  apply(outcome, current.current);
  if (outcome.textRemoved) emit edited();
  m_operating = false;
}

// Events are replayed in the order the rule made them, and each row index refers to the table as
// the earlier events left it, exactly as in the rule's vector. The companion hook sees each event
// just after the table has made it.
void LineList::apply(const LineOutcome& outcome, int current) {
  for (const RowEvent& event : outcome.events) {
    switch (event.change) {
      case RowChange::Inserted:
        insertRow(event.row);
        itemAt(event.row);
        break;
      case RowChange::Removed:
        removeRow(event.row);
        break;
      case RowChange::Cleared:
        itemAt(event.row)->setText(QString());
        break;
    }
    if (m_companion) m_companion(event);
  }
  // setCurrentCell sends no currentChanged when the index stays the same, hence the explicit
  // editor reload below.
  setCurrentCell(current, 0);
  // The editor shows the current row's text even when the row index stayed the same.
  m_loadingEditor = true;
  m_editor->setText(item(current, 0) ? item(current, 0)->text() : QString());
  m_loadingEditor = false;
  closeHistory();
  placeOverlays();
  // Focus goes back to the editor only when the list already had it.
  if (hasFocus() || m_editor->hasFocus()) m_editor->setFocus();
  emit linesChanged();
}

void LineList::moveUp() {
  run(truvex::MoveUp);
}

void LineList::moveDown() {
  run(truvex::MoveDown);
}

void LineList::insertLine() {
  run(InsertRow);
  m_editor->setFocus();
}

void LineList::deleteLine() {
  run(DeleteRow);
  m_editor->deselect();
  m_editor->setFocus();
}

// In read-only mode or during an operation only the flag changes and no rows are removed.
void LineList::setAutoRemove(bool on) {
  if (m_readOnly || m_operating) {
    m_autoRemove = on;
    return;
  }
  run([on](LineListState& state) { return SetAutoRemove(state, on); });
  // Stored after run, because apply does not copy the rule's autoRemove back, and state() inside
  // run still read the old value.
  m_autoRemove = on;
  m_editor->setFocus();
}

// --- The editor and the button follow the current row

void LineList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  // The guard covers calls that arrive before the editor exists.
  if (!m_editor) return;
  m_loadingEditor = true;
  const QTableWidgetItem* cell = current.isValid() ? item(current.row(), 0) : nullptr;
  m_editor->setText(cell ? cell->text() : QString());
  m_loadingEditor = false;
  closeHistory();
  placeOverlays();
}

void LineList::editorTextChanged(const QString& text) {
  // Text loaded by the list and edits with no current row are not stored.
  if (m_loadingEditor || currentRow() < 0) return;
  itemAt(currentRow())->setText(text);
}

void LineList::placeOverlays() {
  if (!m_editor) return;
  // Leaves room for the button plus 3 and 2 pixels of gap: a 300-pixel viewport gives a 275-pixel
  // column. The column is never narrower than 20 pixels.
  const int columnWidth =
      m_readOnly ? viewport()->width() : viewport()->width() - kButtonWidth - 3 - 2;
  setColumnWidth(0, std::max(columnWidth, 20));
  if (m_readOnly) return;
  const int row = currentRow();
  const QRect cell = row >= 0 ? visualRect(model()->index(row, 0)) : QRect();
  // Editor and button hide while the current row is scrolled out of view.
  const bool shown = cell.isValid() && viewport()->rect().intersects(cell);
  m_editor->setVisible(shown);
  m_historyButton->setVisible(shown);
  if (!shown) return;
  // Inset by one pixel on each side so the cell's grid lines stay visible.
  m_editor->setGeometry(cell.adjusted(1, 1, -1, -1));
  const int gridLine = showGrid() ? 1 : 0;
  // The button sits right of the cell, past the grid line and 2 pixels further, 2 pixels down and
  // 2 pixels shorter than the cell.
  m_historyButton->setGeometry(cell.right() + gridLine + 2, cell.top() + 2, kButtonWidth,
                               cell.height() - 2);
}

void LineList::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  placeOverlays();
  // An open drop-down is moved and resized with the list.
  if (m_history && m_history->isVisible()) placeHistory();
}

void LineList::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  placeOverlays();
}

void LineList::mousePressEvent(QMouseEvent* event) {
  // The base handler makes the clicked row current first; ClickList then removes empty rows and
  // keeps the current row on the same text.
  QTableWidget::mousePressEvent(event);
  if (m_readOnly) return;
  run(ClickList);
  m_editor->setFocus();
}

void LineList::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (!m_readOnly && m_editor->isVisible()) m_editor->setFocus();
}

bool LineList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_editor) {
    if (event->type() == QEvent::KeyPress) {
      closeHistory();
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        key == Qt::Key_Up ? moveUp() : moveDown();
        return true;
      }
    } else if (event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Clears any selection the editor holds once Up or Down is released.
      if (key == Qt::Key_Up || key == Qt::Key_Down) m_editor->deselect();
    }
  }
  return QTableWidget::eventFilter(watched, event);
}

// --- History

void LineList::setHistory(HistoryDropDown* history) {
  // m_history is a QPointer, so it reads null once the drop-down is destroyed.
  m_history = history;
  if (!history) return;
  history->hide();
  connect(history, &HistoryDropDown::chosen, this, [this](const std::string& text) {
    m_historyButton->setDown(false);
    // Stores the pick in the cell and emits edited when the text differs, before the editor is
    // loaded without echoing back.
    setCurrentLineText(text);
    m_loadingEditor = true;
    m_editor->setText(ToDisplay(text));
    m_loadingEditor = false;
    m_editor->setFocus();
  });
}

void LineList::toggleHistory() {
  if (!m_history || m_readOnly) return;
  if (m_history->isVisible()) {
    closeHistory();
    return;
  }
  // Placed before it is shown, so it appears at its final size.
  placeHistory();
  m_history->show();
  m_history->raise();
  // Focus goes to the drop-down, whose key handler treats Enter as a choice.
  m_history->setFocus();
}

void LineList::closeHistory() {
  if (m_history) m_history->hide();
}

void LineList::placeHistory() {
  // All coordinates are taken in the drop-down's parent window.
  QWidget* window = m_history->parentWidget();
  if (!window) return;
  const QPoint buttonBottom =
      m_historyButton->mapTo(window, QPoint(0, m_historyButton->height() - 1));
  const QPoint listLeft = mapTo(window, QPoint(0, 0));
  // The button's last pixel row plus 1 plus 2 leaves a 2-pixel gap: a 22-pixel button at y 30 ends
  // at y 51, so the list starts at y 54.
  const int top = buttonBottom.y() + 1 + 2;
  const int entry = m_history->entryHeight();
  const int count = static_cast<int>(m_history->entries().size());
  const int room = RowsReaching(top, window->height(), entry);
  const int rows = DropDownRows(count, room, 3);
  // Height is rows times the entry height plus 4: 18 rows of 20 pixels give 364.
  const int height = m_history->heightForRows(rows);
  m_history->setGeometry(listLeft.x(), top, width(), height);
  // A short list that would pass the bottom makes the window taller.
  const int excess = top + height - window->height();
  // Only a list of at most 3 rows grows the window; a frame around the window, when it is an MDI
  // subwindow, is resized instead.
  if (excess > 0 && rows <= 3) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
      frame->resize(frame->width(), frame->height() + excess);
    else
      window->resize(window->width(), window->height() + excess);
  }
}

void ConnectLineListButtons(LineList* list, QAbstractButton* up, QAbstractButton* down,
                            QAbstractButton* insert, QAbstractButton* remove,
                            QAbstractButton* autoRemove) {
  if (up) QObject::connect(up, &QAbstractButton::clicked, list, &LineList::moveUp);
  if (down) QObject::connect(down, &QAbstractButton::clicked, list, &LineList::moveDown);
  if (insert) QObject::connect(insert, &QAbstractButton::clicked, list, &LineList::insertLine);
  if (remove) QObject::connect(remove, &QAbstractButton::clicked, list, &LineList::deleteLine);
  if (autoRemove) {
    // Set before connecting, so the initial check state does not run setAutoRemove.
    autoRemove->setChecked(list->autoRemove());
    QObject::connect(autoRemove, &QAbstractButton::toggled, list, &LineList::setAutoRemove);
  }
}

}  // namespace truvex
