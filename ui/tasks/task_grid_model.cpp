/*
 * Presents a TaskTable, held by reference, as a flat Qt table model: one grid row per data row
 * plus an empty last row, column 0 for the description and columns 1..kTaskKinds for the task
 * marks. Every value is read from the table each time a view asks, so the table has to outlive the
 * model. After the table changes, reload resets the model so attached views query it again. Very
 * long texts are cut before conversion so that painting stays quick.
 */
#include "ui/tasks/task_grid_model.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>

#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"

namespace truvex {
namespace {

// Indexed by column: [0] is the header title, [1] the header hint. ColumnTitle and ColumnHint
// index it directly; headerData keeps the section within 0..kTaskKinds first.
const char* const kTitles[][2] = {
    {QT_TRANSLATE_NOOP("TFileForm", "Дані"), QT_TRANSLATE_NOOP("TFileForm", "Дані")},
    {QT_TRANSLATE_NOOP("TFileForm", "Таблиця істинності"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова таблиці істинності за формулою")},
    {QT_TRANSLATE_NOOP("TFileForm", "ДКНФ за F"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова ДКНФ за формулою")},
    {QT_TRANSLATE_NOOP("TFileForm", "ДДНФ за F"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова ДДНФ за формулою")},
    {QT_TRANSLATE_NOOP("TFileForm", "ДКНФ за таблицею істинності"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова ДКНФ за таблицею істинності")},
    {QT_TRANSLATE_NOOP("TFileForm", "ДДНФ за таблицею істинності"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова ДДНФ за таблицею істинності")},
    {QT_TRANSLATE_NOOP("TFileForm", "Рівносильність"),
     QT_TRANSLATE_NOOP("TFileForm", "Рівносильність")},
    {QT_TRANSLATE_NOOP("TFileForm", "Логічне слідування"),
     QT_TRANSLATE_NOOP("TFileForm", "Логічне слідування")},
    {QT_TRANSLATE_NOOP("TFileForm", "Система рівнянь"),
     QT_TRANSLATE_NOOP("TFileForm", "Система булевих рівнянь")},
    {QT_TRANSLATE_NOOP("TFileForm", "Мінім. КНФ"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова мінімальних КНФ")},
    {QT_TRANSLATE_NOOP("TFileForm", "Мінім. ДНФ"),
     QT_TRANSLATE_NOOP("TFileForm", "Побудова мінімальних ДНФ")},
};

// The text colour of marks whose task is done.
const QColor kDoneColor(0, 140, 0);

// A cell shows one line, a hint a few; a text of megabytes (a task file may hold one) would be
// laid out whole on every paint only to be elided, which holds the window up for seconds.
constexpr size_t kShownCellBytes = 1000;
constexpr size_t kShownHintBytes = 4000;

// The first `limit` bytes of a text, with "…" when it was longer.
QString Shown(std::string_view text, size_t limit, QString (*convert)(std::string_view)) {
  // Example: a 1500-byte text with a limit of 1000 converts its first 1000 bytes and appends "…".
  if (text.size() <= limit) return convert(text);
  return convert(text.substr(0, limit)) + QChar(0x2026);
}

}  // namespace

TaskGridModel::TaskGridModel(const TaskTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {}

int TaskGridModel::rowCount(const QModelIndex& parent) const {
  // The +1 is the empty last row; a valid parent gets no rows, since the grid is flat.
  return parent.isValid() ? 0 : m_table.DataRowCount() + 1;
}

int TaskGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kTaskKinds + 1;
}

QString TaskGridModel::ColumnTitle(int column) {
  return QCoreApplication::translate("TFileForm", kTitles[column][0]);
}

QString TaskGridModel::ColumnHint(int column) {
  return QCoreApplication::translate("TFileForm", kTitles[column][1]);
}

QString TaskGridModel::MarkText(const TaskMark& mark) {
  const QString check = QStringLiteral("✔");
  const QString number = QString::number(mark.number);
  switch (mark.sign) {
    case MarkSign::Ordinary:
      return check;
    case MarkSign::Added:
      return check + QStringLiteral("-(") + number + QLatin1Char(')');
    case MarkSign::Confirmed:
      return check + QStringLiteral("+(") + number + QLatin1Char(')');
    case MarkSign::ForTest:
      return check + QLatin1Char('(') + number + QLatin1Char(')');
  }
  return check;
}

QVariant TaskGridModel::data(const QModelIndex& index, int role) const {
  // The empty last row and invalid indexes show nothing in every role.
  if (!index.isValid() || !isDataRow(index.row())) return {};
  const TaskRow& row = m_table.Row(index.row());
  if (index.column() == 0) {
    // A row without a picture holds a formula: it is shown through ToDisplay in the logic font.
    // Other data are converted from CP1251 and trimmed, with the picture as decoration and the
    // data text, CRLF turned into LF, as the tooltip.
    const bool formula = row.picture.empty();
    switch (role) {
      case Qt::DisplayRole:
        // The picture stands in for the blanks a description leaves for it.
        return formula ? Shown(row.description, kShownCellBytes, ToDisplay)
                       : Shown(row.description, kShownCellBytes, FromCp1251).trimmed();
      case Qt::FontRole:
        return formula ? QVariant(LogicFont(15)) : QVariant();
      case Qt::DecorationRole:
        return formula ? QVariant() : QVariant(Picture(QString::fromStdString(row.picture), 16));
      case Qt::ToolTipRole:
        return formula ? QVariant()
                       : QVariant(Shown(row.dataText, kShownHintBytes, ToDisplay)
                                      .replace(QLatin1String("\r\n"), QLatin1String("\n")));
      default:
        return {};
    }
  }
  // Columns 1..kTaskKinds show the row's mark for that task; a task without a mark leaves the cell
  // empty.
  const std::optional<TaskMark>& mark = row.Mark(index.column());
  if (!mark) return {};
  switch (role) {
    case Qt::DisplayRole:
      return MarkText(*mark);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
      return mark->done ? QVariant(QBrush(kDoneColor)) : QVariant();
    default:
      return {};
  }
}

QVariant TaskGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    // Data rows are numbered from 1; the empty last row has no number.
    return role == Qt::DisplayRole && isDataRow(section) ? QVariant(section + 1) : QVariant();
  }
  if (section < 0 || section > kTaskKinds) return {};
  if (role == Qt::DisplayRole) return ColumnTitle(section);
  if (role == Qt::ToolTipRole) return ColumnHint(section);
  return {};
}

void TaskGridModel::reload() {
  // Nothing happens between begin and end because the table has already changed in place; the
  // reset makes views drop everything they cached.
  beginResetModel();
  endResetModel();
}

}  // namespace truvex
