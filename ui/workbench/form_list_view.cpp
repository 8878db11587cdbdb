#include "ui/workbench/form_list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

constexpr int kFontPixels = 15;

// The cell editor is a read-only line: its text can be selected and copied, not changed.
class ReadOnlyFormDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("FormCellEditor"));
    editor->setReadOnly(true);
    editor->setFont(LogicFont(kFontPixels));
    editor->setFrame(false);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::DisplayRole).toString());
  }
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
};

}  // namespace

// --- The model

void FormListModel::setForms(std::vector<std::string> forms) {
  beginResetModel();
  m_forms = std::move(forms);
  m_longest = 0;
  m_more = false;
  m_paused = false;
  for (const std::string& form : m_forms) m_longest = std::max(m_longest, form.size());
  endResetModel();
}

void FormListModel::appendForms(std::vector<std::string> forms, bool more) {
  if (m_forms.empty()) {
    // The first forms of a list reset it, as setForms does, for those who watch resets.
    setForms(std::move(forms));
    m_more = more;
    return;
  }
  m_more = more;
  if (forms.empty()) return;
  // A view counts rows in int: forms past that are never appended.
  const size_t room = INT32_MAX - m_forms.size();
  if (forms.size() >= room) {
    forms.resize(room);
    m_more = false;
  }
  const int first = static_cast<int>(m_forms.size());
  beginInsertRows({}, first, first + static_cast<int>(forms.size()) - 1);
  for (std::string& form : forms) {
    m_longest = std::max(m_longest, form.size());
    m_forms.push_back(std::move(form));
  }
  endInsertRows();
}

bool FormListModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && m_more && !m_paused && !m_forms.empty();
}

void FormListModel::fetchMore(const QModelIndex& parent) {
  if (canFetchMore(parent)) emit moreWanted();
}

int FormListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // A view counts rows in int; more forms than that are never produced (the engine refuses
  // lists beyond its memory bound long before).
  return static_cast<int>(std::min<size_t>(m_forms.size(), INT32_MAX));
}

int FormListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

QString FormListModel::shownText(int row) const {
  const std::string& form = m_forms[static_cast<size_t>(row)];
  if (form.size() <= kPreviewBytes) return ToDisplay(form);
  return ToDisplay(std::string_view(form).substr(0, kPreviewBytes)) + QStringLiteral(" …");
}

QVariant FormListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return shownText(index.row());
  const std::string& form = m_forms[static_cast<size_t>(index.row())];
  if (role == Qt::ToolTipRole && form.size() > kPreviewBytes) {
    return QCoreApplication::translate("TMinimForm",
                                       "Форма завдовжки %1 символів; показано перші %2.")
        .arg(QLocale().toString(static_cast<qulonglong>(form.size())))
        .arg(QLocale().toString(static_cast<qulonglong>(kPreviewBytes)));
  }
  return {};
}

bool FormListModel::setData(const QModelIndex&, const QVariant&, int) {
  return false;  // the forms are results: nothing may change them
}

Qt::ItemFlags FormListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// --- The view

FormListView::FormListView(QWidget* parent) : QTableView(parent), m_model(new FormListModel(this)) {
  setModel(m_model);
  setItemDelegate(new ReadOnlyFormDelegate(this));
  setFont(LogicFont(kFontPixels));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &FormListView::userScrolled);
}

void FormListView::setForms(std::vector<std::string> forms) {
  m_model->setForms(std::move(forms));
  m_textWidth = 0;
  widenFor(m_model->forms());
}

void FormListView::appendForms(std::vector<std::string> forms, bool more) {
  if (!m_model->rowCount()) m_textWidth = 0;
  const size_t first = m_model->forms().size();
  m_model->appendForms(std::move(forms), more);
  widenFor(std::span<const std::string>(m_model->forms()).subspan(first));
}

void FormListView::widenFor(std::span<const std::string> forms) {
  // Every form of a list has the same literal count, so the longest in bytes is (nearly) the
  // widest; measuring it alone keeps this independent of the number of forms.
  const auto longest = std::max_element(
      forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
  if (longest != forms.end()) {
    const std::string_view shown(*longest);
    m_textWidth = std::max(
        m_textWidth, LogicTextWidth(shown.substr(0, FormListModel::kPreviewBytes), kFontPixels));
  }
  fitColumn();
}

void FormListView::userScrolled() {
  m_model->setPaused(false);
  // At the end already the bar does not move, so the view would not ask by itself.
  QTimer::singleShot(0, this, [this] {
    if (verticalScrollBar()->value() == verticalScrollBar()->maximum()) m_model->fetchMore({});
  });
}

void FormListView::clearForms() {
  m_model->setForms({});
  m_textWidth = 0;
}

void FormListView::fitColumn() {
  setColumnWidth(0, std::max(viewport()->width(), m_textWidth + 12));
}

int FormListView::fittingHeight() const {
  const int rows = std::clamp(m_model->rowCount(), 1, kVisibleRows);
  int height = rows * kRowHeight + 5 + 2 * frameWidth();
  // A form wider than the view needs the horizontal bar; it must not hide a row.
  const int room =
      width() - 2 * frameWidth() -
      (m_model->rowCount() > kVisibleRows ? verticalScrollBar()->sizeHint().width() : 0);
  if (m_textWidth + 12 > room) height += horizontalScrollBar()->sizeHint().height();
  return height;
}

void FormListView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && currentIndex().isValid()) {
    // The whole form, even when the cell shows only its beginning.
    const auto& forms = m_model->forms();
    QApplication::clipboard()->setText(ToDisplay(forms[static_cast<size_t>(currentIndex().row())]));
    return;
  }
  const bool onward = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown ||
                      event->key() == Qt::Key_End;
  QTableView::keyPressEvent(event);
  // Going on past the last form fetched asks for the next ones.
  if (onward && currentIndex().row() == m_model->rowCount() - 1) {
    m_model->setPaused(false);
    m_model->fetchMore({});
  }
}

void FormListView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  fitColumn();
}

}  // namespace truvex
