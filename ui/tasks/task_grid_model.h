#pragma once
// The task table as a grid: a row per data item and an empty last row; column 0 the
// description (a formula in the logic display, other data by picture and kind word), columns
// 1..10 the task marks drawn as check marks (done ones in green).

#include <QAbstractTableModel>

#include "tasks/task_table.h"

namespace truvex {

class TaskGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TaskGridModel(const TaskTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The whole table may have changed: rows, marks, descriptions.
  void reload();
  // Whether a grid row is a data row (not the empty last row).
  bool isDataRow(int row) const { return row >= 0 && row < m_table.DataRowCount(); }

  // Column titles and column hints (translated now).
  static QString ColumnTitle(int column);
  static QString ColumnHint(int column);
  // How a mark is shown: "✔", "✔-(3)", "✔+(3)", "✔(3)".
  static QString MarkText(const TaskMark& mark);

 private:
  const TaskTable& m_table;
};

}  // namespace truvex
