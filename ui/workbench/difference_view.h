#pragma once
// The grid of the rows on which two formulas differ: one column per variable, then the values
// of the first and the second formula. The grid holds only the rows on show, beside a scroll
// bar over the whole set; a row's text is made when it is drawn, so 2^29 rows cost no more
// to show than ten. Rows a running walk finds come in on each refresh.

#include <QAbstractTableModel>
#include <QWidget>
#include <memory>

#include "engine/differing_rows.h"
#include "engine/notation.h"

class QScrollBar;
class QTableView;

namespace truvex {

// The rows on show: `kShownRows` rows from an offset into the whole set.
class DifferenceModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kShownRows = 8;

  explicit DifferenceModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setRows(std::shared_ptr<const DifferingRows> rows, const VariableList& variables);
  void clear();
  // Takes in the rows found since the last refresh.
  void refresh();
  // The rows known to the grid (found by the last refresh).
  uint64_t total() const { return m_total; }
  // The first row on show.
  void setOffset(uint64_t offset);
  uint64_t offset() const { return m_offset; }

  // The text of a cell of the whole set: '0'/'1' of a variable or of a formula's value.
  char cell(uint64_t index, int column) const;
  // The header of a column: a variable's name, "F+" or "F2" (formula bytes).
  std::string headerBytes(int column) const;
  int variableCount() const { return m_variables.count; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  void shownRowsChanged(int before);

  std::shared_ptr<const DifferingRows> m_rows;
  VariableList m_variables;
  uint64_t m_total = 0;
  uint64_t m_offset = 0;
  // The last row looked up: a row is drawn cell by cell.
  mutable uint64_t m_cachedIndex = ~uint64_t{0};
  mutable uint64_t m_cachedRow = 0;
  mutable bool m_cachedFirstValue = false;
};

// The grid and its scroll bar ("TableForNotRavn").
class DifferenceView : public QWidget {
  Q_OBJECT

 public:
  explicit DifferenceView(QWidget* parent = nullptr);

  void setRows(std::shared_ptr<const DifferingRows> rows, const VariableList& variables);
  void clear();
  // Takes in the rows found so far and fits the size.
  void refresh();
  // Fits the columns to their titles and the grid to its rows (at most the header and eight
  // rows; a scroll bar beside them beyond that), no wider than `maxWidth`.
  void fitSize(int maxWidth);

  DifferenceModel* model() const { return m_model; }
  QTableView* grid() const { return m_grid; }
  QScrollBar* scrollBar() const { return m_scrollBar; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scrollBy(int rows);

  DifferenceModel* m_model;
  QTableView* m_grid;
  QScrollBar* m_scrollBar;
  int m_maxWidth = 400;
};

}  // namespace truvex
