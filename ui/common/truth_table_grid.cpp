/*
 * Shows a function sheet as a Qt table. TruthTableModel maps the sheet's digits, function values
 * and column titles to cells, and TruthTableGrid drives it in three modes. In Header mode the
 * model gains a top row holding the titles, which a line-edit delegate lets the user edit,
 * filtering the typed text through HeaderNameTyped. In Values mode the keys 0 and 1 fill the
 * function column row by row, and ReadOnly only shows the sheet. The grid and its delegate share
 * the open-editor pointer, which the grid clears whenever Qt closes or resets editors, and the
 * grid reports edits through signals.
 */
#include "ui/common/truth_table_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "engine/notation.h"
#include "ui/common/logic_codec.h"

namespace truvex {

namespace {
constexpr int kFontPixels = 15;
constexpr int kRowHeight = 20;
constexpr int kCellMargin = 20;
}  // namespace

// Turns typed header text into name bytes. The digits 0 and 1 become '*' and '+', other characters
// go through FormulaByte, lower-case letters become upper case, and bytes that IsNameChar rejects
// are dropped. The caret becomes the count of bytes kept before it, so each dropped character
// before it moves it one place left; a caret at or past the text's end goes to the end of the
// name.
std::string HeaderNameTyped(const QString& typed, int* caret) {
  std::string name;
  int newCaret = 0;
  for (int k = 0; k < typed.size(); ++k) {
    if (caret && k == *caret) newCaret = static_cast<int>(name.size());
    const QChar character = typed[k];
    char byte = 0;
    if (character == QLatin1Char('0'))
      byte = '*';
    else if (character == QLatin1Char('1'))
      byte = '+';
    else if (!FormulaByte(character, &byte))
      continue;
    if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
    if (IsNameChar(byte)) name += byte;
  }
  if (caret) *caret = *caret >= typed.size() ? static_cast<int>(name.size()) : newCaret;
  return name;
}

// --- The model

TruthTableModel::TruthTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TruthTableModel::reload() {
  beginResetModel();
  endResetModel();
}

// Only the function column is reported, because only its values change. Sheet rows are turned into
// model rows so that the header row, when shown, is skipped.
void TruthTableModel::valuesChanged(uint64_t firstRow, uint64_t lastRow) {
  const int column = m_sheet.FunctionColumn();
  emit dataChanged(index(modelRow(firstRow), column), index(modelRow(lastRow), column));
}

// A reset rather than a row insert, because every sheet row moves down by one when the header row
// appears.
void TruthTableModel::setHeaderRow(bool on) {
  if (on == m_headerRow) return;
  beginResetModel();
  m_headerRow = on;
  endResetModel();
}

int TruthTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(m_sheet.RowCount()) + (m_headerRow ? 1 : 0);
}

int TruthTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_sheet.ColumnCount();
}

// A negative sheet row is the header row and shows the column title. Other cells show only '0' or
// '1' and stay blank for any other byte. Titles and the function column are bold.
QVariant TruthTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int64_t row = sheetRow(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      if (row < 0) return ToDisplay(m_sheet.Title(column));
      const char cell = column == m_sheet.FunctionColumn()
                            ? m_sheet.Value(static_cast<uint64_t>(row))
                            : m_sheet.Digit(static_cast<uint64_t>(row), column);
      return cell == '0' || cell == '1' ? QString(QLatin1Char(cell)) : QString();
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::FontRole:
      return LogicFont(kFontPixels, row < 0 || column == m_sheet.FunctionColumn());
    default:
      return {};
  }
}

QVariant TruthTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= m_sheet.ColumnCount()) return {};
  if (role == Qt::DisplayRole) return ToDisplay(m_sheet.Title(section));
  if (role == Qt::FontRole) return LogicFont(kFontPixels, true);
  return {};
}

// Only the header row accepts edits, and the text is filtered through HeaderNameTyped before it
// becomes the title. The horizontal header is told as well, since it shows the same title.
bool TruthTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || sheetRow(index.row()) >= 0) return false;
  m_sheet.SetTitle(index.column(), HeaderNameTyped(value.toString(), nullptr));
  emit dataChanged(index, index);
  emit headerDataChanged(Qt::Horizontal, index.column(), index.column());
  return true;
}

Qt::ItemFlags TruthTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (sheetRow(index.row()) < 0) flags |= Qt::ItemIsEditable;
  return flags;
}

// --- The header's cell editor

class HeaderNameDelegate : public QStyledItemDelegate {
 public:
  explicit HeaderNameDelegate(TruthTableGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  // Each editor is registered as the grid's current editor and watched by the grid, so that the
  // grid can commit it and catch its keys.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("HeaderEditor"));
    editor->setFont(LogicFont(kFontPixels, true));
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    const int column = index.column();
    TruthTableGrid* grid = m_grid;
    QObject::connect(editor, &QLineEdit::textEdited, editor,
                     [grid, editor, column](const QString& text) {
                       // textEdited fires only for user edits, so the setText below does not
                       // re-enter this handler. The caret can be restored directly because the
                       // display text has one unit per byte, so the filtered byte position is also
                       // the display position.
                       int caret = editor->cursorPosition();
                       const QString shown = ToDisplay(HeaderNameTyped(text, &caret));
                       if (shown != text) {
                         editor->setText(shown);
                         editor->setCursorPosition(caret);
                       }
                       grid->headerTextTyped(column, shown);
                     });
    m_grid->m_editor = editor;
    editor->installEventFilter(m_grid);  // the grid's own keys pass the editor by
    return editor;
  }

 private:
  TruthTableGrid* m_grid;
};

// --- The grid

TruthTableGrid::TruthTableGrid(QWidget* parent)
    : QTableView(parent), m_model(new TruthTableModel(this)) {
  // Rows have a fixed 20-pixel height, column widths are fixed by fitSize, and the grid starts
  // read-only.
  setModel(m_model);
  setItemDelegate(new HeaderNameDelegate(this));
  setFont(LogicFont(kFontPixels));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setMinimumSectionSize(10);
  horizontalHeader()->setFont(LogicFont(kFontPixels, true));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setMode(Mode::ReadOnly);
}

void TruthTableGrid::setMode(Mode mode) {
  m_mode = mode;
  // The current cell's sheet row is saved before the model reset, which drops the current index.
  // It is restored at its new model row afterwards.
  const QModelIndex current = currentIndex();
  const int64_t row = current.isValid() ? m_model->sheetRow(current.row()) : -1;
  m_model->setHeaderRow(mode == Mode::Header);
  // In Header mode the titles live in the grid's first row, so the horizontal header is hidden.
  horizontalHeader()->setVisible(mode != Mode::Header);
  setEditTriggers(mode == Mode::Header ? QAbstractItemView::AllEditTriggers
                                       : QAbstractItemView::NoEditTriggers);
  if (row >= 0 && static_cast<uint64_t>(row) < sheet().RowCount())
    setCurrentIndex(m_model->index(m_model->modelRow(static_cast<uint64_t>(row)),
                                   std::max(0, current.column())));
}

bool TruthTableGrid::showText(std::string_view dataText, std::string* error) {
  FunctionSheet loaded;
  // A failed load leaves an empty sheet and returns false with whatever Load put in error. A
  // successful load switches the grid to ReadOnly.
  if (!loaded.Load(ParseTruthTableText(dataText), error)) {
    sheet() = FunctionSheet();
    m_model->reload();
    return false;
  }
  sheet() = std::move(loaded);
  setMode(Mode::ReadOnly);
  m_model->reload();
  return true;
}

int TruthTableGrid::columnsWidth() const {
  int width = 2 * frameWidth();
  for (int column = 0; column < m_model->columnCount(); ++column) width += columnWidth(column);
  return width;
}

void TruthTableGrid::fitSize(int maxWidth) {
  m_maxWidth = maxWidth;
  const QFontMetrics bold(LogicFont(kFontPixels, true));
  for (int column = 0; column < m_model->columnCount(); ++column) {
    QString text = ToDisplay(sheet().Title(column));
    if (m_editor && currentIndex().column() == column && m_model->headerRow())
      text = m_editor->text();
    // Each column fits its title in bold, at least one 'W' wide, plus a 20-pixel margin. While a
    // header cell is being edited, the editor's text is measured instead of the stored title.
    const int wanted = std::max(bold.horizontalAdvance(text), bold.horizontalAdvance('W'));
    setColumnWidth(column, wanted + kCellMargin);
  }
  const uint64_t rows = sheet().RowCount();
  // The vertical bar appears only when there are more than kShownRows sheet rows. The height shows
  // at most kShownRows rows, plus either the header row or the header view.
  const bool scrolls = rows > static_cast<uint64_t>(kShownRows) ||
                       (m_model->headerRow() && rows + 1 > static_cast<uint64_t>(kShownRows + 1));
  const int shownRows = static_cast<int>(std::min<uint64_t>(rows, kShownRows));
  int height = 2 * frameWidth() + shownRows * kRowHeight;
  height += m_model->headerRow() ? kRowHeight : horizontalHeader()->sizeHint().height();
  int width = columnsWidth() + (scrolls ? verticalScrollBar()->sizeHint().width() : 0);
  // When the columns exceed maxWidth, the grid is clamped to that width and grows by a horizontal
  // bar's height, so the last row stays visible.
  const bool narrowed = width > maxWidth;
  if (narrowed) {
    width = maxWidth;
    height += horizontalScrollBar()->sizeHint().height();
  }
  // Scroll bars only where the rows or columns do not fit: one never brings the other.
  setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(narrowed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setFixedSize(std::max(width, 40), height);
}

void TruthTableGrid::editHeader(int column) {
  if (m_mode != Mode::Header) return;
  // An open editor is committed first so that its text reaches the sheet before another cell
  // opens.
  commitHeaderEditor();
  const QModelIndex cell = m_model->index(0, column);
  setCurrentIndex(cell);
  if (isVisible()) edit(cell);  // a hidden view opens no editor; the first click or key does
}

void TruthTableGrid::selectValue(uint64_t row) {
  if (row >= sheet().RowCount()) return;
  const QModelIndex cell = m_model->index(m_model->modelRow(row), sheet().FunctionColumn());
  setCurrentIndex(cell);
  scrollTo(cell);
}

int64_t TruthTableGrid::currentSheetRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? m_model->sheetRow(current.row()) : -1;
}

void TruthTableGrid::commitHeaderEditor() {
  if (!m_editor) return;
  // Kept in a local variable because closeEditor clears m_editor.
  QLineEdit* editor = m_editor;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TruthTableGrid::reset() {
  // A model reset destroys any open editor, so the pointer is dropped before it can dangle.
  m_editor = nullptr;
  QTableView::reset();
}

void TruthTableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor == m_editor) m_editor = nullptr;
  QTableView::closeEditor(editor, hint);
}

void TruthTableGrid::headerTextTyped(int column, const QString& text) {
  // The edited column widens with what is typed; the count of names follows at once.
  const QFontMetrics bold(LogicFont(kFontPixels, true));
  const int wanted = std::max(bold.horizontalAdvance(text), bold.horizontalAdvance('W'));
  // While typing, the column only widens and never shrinks. The text has already been filtered by
  // the editor's handler, so FromDisplay gives the name bytes.
  setColumnWidth(column, std::max(columnWidth(column), wanted + kCellMargin));
  sheet().SetTitle(column, FromDisplay(text));
  emit headerEdited();
}

bool TruthTableGrid::headerKey(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  const bool control = event->modifiers() & Qt::ControlModifier;
  // Ctrl+Insert and Ctrl+Delete commit the title first, so that the column request sees the typed
  // name.
  if (control && (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete)) {
    commitHeaderEditor();
    emit(event->key() == Qt::Key_Insert ? insertColumnRequested() : deleteColumnRequested());
    return true;
  }
  // Down from the header row commits the titles and asks to move on to the values.
  if (event->key() == Qt::Key_Down && current.isValid() && current.row() == 0) {
    commitHeaderEditor();
    emit valuesRequested();
    return true;
  }
  return false;
}

bool TruthTableGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_editor && m_mode == Mode::Header &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ours = key->key() == Qt::Key_Down ||
                      ((key->modifiers() & Qt::ControlModifier) &&
                       (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete));
    // A ShortcutOverride is accepted so that no application shortcut takes these keys. The
    // following KeyPress is then handled here before the editor sees it.
    if (ours && event->type() == QEvent::ShortcutOverride) {
      event->accept();  // no shortcut takes the key from the editor
      return true;
    }
    if (ours) return headerKey(key);
  }
  return QTableView::eventFilter(watched, event);
}

void TruthTableGrid::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  if (m_mode == Mode::Header) {
    if (!headerKey(event)) QTableView::keyPressEvent(event);
    return;
  }
  if (m_mode != Mode::Values) {
    QTableView::keyPressEvent(event);
    return;
  }
  // In Values mode, Enter, Up from the first sheet row and the digit keys have their own meaning;
  // everything else falls through below.
  const int64_t row = currentSheetRow();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit enterPressed();
      return;
    case Qt::Key_Up:
      if (row == 0) {
        emit headerRequested();
        return;
      }
      break;
    case Qt::Key_0:
    case Qt::Key_1:
      // 0 or 1 sets the function value of the current row, refreshes just that row and steps down
      // unless it is the last row. On any other column the digit is swallowed.
      if (row >= 0 && current.column() == sheet().FunctionColumn()) {
        const char value = event->key() == Qt::Key_1 ? '1' : '0';
        sheet().SetValue(static_cast<uint64_t>(row), value);
        m_model->valuesChanged(static_cast<uint64_t>(row), static_cast<uint64_t>(row));
        if (static_cast<uint64_t>(row) + 1 < sheet().RowCount())
          selectValue(static_cast<uint64_t>(row) + 1);
        emit valueTyped();
      }
      return;
    default:
      break;
  }
  // Moving keys move; every other character is ignored.
  if (!event->text().isEmpty() && event->text()[0].isPrint()) return;
  QTableView::keyPressEvent(event);
}

void TruthTableGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  // In Header mode, a click on a value row commits the titles and asks for the values instead of
  // selecting the cell.
  if (m_mode == Mode::Header && cell.isValid() && cell.row() > 0) {
    commitHeaderEditor();
    emit valuesRequested();
    return;
  }
  QTableView::mousePressEvent(event);
}

}  // namespace truvex
