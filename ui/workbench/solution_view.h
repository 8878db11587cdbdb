#pragma once
// The equation window's solution grid: a table of one page of solutions and a scroll bar that
// runs over all of them, so that 2^30 solutions scroll as smoothly as twenty.

#include <QWidget>
#include <memory>

#include "engine/solver.h"

class QScrollBar;
class QTableView;

namespace truvex {

class SolutionModel;

class SolutionView : public QWidget {
  Q_OBJECT

 public:
  explicit SolutionView(QWidget* parent = nullptr);

  // Shows the solutions of a result from the first (nothing unless it has solutions).
  void setResult(std::shared_ptr<const SolveResult> result);
  void clear();
  // Makes the solution with this index the first shown (or the page end at the last one).
  void scrollToSolution(uint64_t index);
  // The index of the first solution shown.
  uint64_t firstShown() const;

  QTableView* grid() const { return m_grid; }
  QScrollBar* scrollBar() const { return m_scrollBar; }
  SolutionModel* model() const { return m_model; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int pageRows() const;
  void refreshRange();

  QTableView* m_grid;
  QScrollBar* m_scrollBar;
  SolutionModel* m_model;
};

}  // namespace truvex
