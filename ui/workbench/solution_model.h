#pragma once
// The solutions of an equation system as a grid: one column a variable (its name in the
// header), one row a solution of "0" and "1". The model holds one page of rows starting at an
// offset (a view cannot scroll 2^30 rows of pixels itself); rows are read from the solver's bit
// set when they are drawn, so a system with 2^30 solutions costs its set and nothing more, and
// any row is reached at once.

#include <QAbstractTableModel>
#include <memory>

#include "engine/solver.h"

namespace truvex {

class SolutionModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SolutionModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows the solutions of a result (nothing unless it has solutions).
  void setResult(std::shared_ptr<const SolveResult> result);
  void clear();
  // The number of solutions (0 without a result).
  uint64_t solutionCount() const;
  // The page: `rows` solutions from the one with index `offset`.
  void setPage(uint64_t offset, int rows);
  uint64_t offset() const { return m_offset; }
  // The set's row (assignment number) of the solution with the given index.
  uint64_t AssignmentOfSolution(uint64_t index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::shared_ptr<const SolveResult> m_result;
  uint64_t m_offset = 0;
  int m_pageRows = 64;
  // The last solution looked up: cells are asked for row by row, so the next row is found by a
  // step from this one instead of a count from the start.
  mutable int64_t m_cachedIndex = -1;
  mutable uint64_t m_cachedAssignment = 0;
};

}  // namespace truvex
