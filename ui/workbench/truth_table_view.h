#pragma once
// The formula window's truth table: a grid of a header and at most 8 data rows with a scroll
// bar beside it. Only the rows on show are ever computed, so a table of 2^30 rows moves as
// fast as one of 8.

#include <QWidget>
#include <memory>

#include "engine/evaluate.h"
#include "engine/notation.h"
#include "ui/workbench/table_window.h"

class QScrollBar;
class QTableWidget;

namespace truvex {

class TruthTableView : public QWidget {
  Q_OBJECT

 public:
  explicit TruthTableView(QWidget* parent = nullptr);

  // Shows the table of a formula with at least one variable from row 0: a column per
  // variable and "F", each as wide as its title; narrower than its columns (scrolling
  // sideways) only when `availableWidth` is smaller.
  void showFormula(std::shared_ptr<const CompiledFormula> formula, const VariableList& variables,
                   int availableWidth);

  // P, W and G of the grid.
  const TableWindow& position() const { return m_window; }
  QTableWidget* grid() const { return m_grid; }
  QScrollBar* scrollBar() const { return m_scrollBar; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fills the 8 rows from W on.
  void fill();
  // Puts the scroll bar at P and the grid's current row at G.
  void sync();
  // Applies a move and shows its outcome.
  void move(void (TableWindow::*step)());
  void rowClicked(int row);
  void scrollBarMoved(int value);
  int gridHeight() const;

  QTableWidget* m_grid;
  QScrollBar* m_scrollBar;
  std::shared_ptr<const CompiledFormula> m_formula;
  int m_variableCount = 0;
  TableWindow m_window;
  bool m_syncing = false;
};

}  // namespace truvex
