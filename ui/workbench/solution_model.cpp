/*
 * Turns a shared solve result into a paged table model: setResult keeps only results that have
 * solutions, setPage picks the rows, and data reads each cell's bit from the assignment that
 * AssignmentOfSolution finds for the solution index offset + row, reusing the last lookup while a
 * view walks the rows in order.
 */
#include "ui/workbench/solution_model.h"

#include <algorithm>

#include "ui/common/logic_codec.h"

namespace truvex {

void SolutionModel::setResult(std::shared_ptr<const SolveResult> result) {
  beginResetModel();
  m_result = result && result->outcome == SolveOutcome::Solutions ? std::move(result) : nullptr;
  m_offset = 0;
  // The cached assignment belongs to the old set, so it is dropped with it.
  m_cachedIndex = -1;
  endResetModel();
}

uint64_t SolutionModel::solutionCount() const {
  return m_result ? m_result->solutions.Count() : 0;
}

void SolutionModel::setPage(uint64_t offset, int rows) {
  if (offset == m_offset && rows == m_pageRows) return;
  beginResetModel();
  m_offset = offset;
  m_pageRows = std::max(rows, 1);
  endResetModel();
}

void SolutionModel::clear() {
  setResult(nullptr);
}

uint64_t SolutionModel::AssignmentOfSolution(uint64_t index) const {
  // m_result must be set; data checks it before calling here.
  const SolutionSet& set = m_result->solutions;
  const auto wanted = static_cast<int64_t>(index);
  // Every cell of one row asks for the same index, so only the first cell searches the set; the
  // next index is a step from the cached assignment, any other a count from the start.
  if (wanted == m_cachedIndex) return m_cachedAssignment;
  if (m_cachedIndex >= 0 && wanted == m_cachedIndex + 1)
    m_cachedAssignment = set.NextAtOrAfter(m_cachedAssignment + 1);
  else
    m_cachedAssignment = set.NthSolution(index);
  m_cachedIndex = wanted;
  return m_cachedAssignment;
}

int SolutionModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !m_result) return 0;
  const uint64_t count = m_result->solutions.Count();
  // With 100 solutions, offset 90 and 64 page rows this gives 10; an offset at or past the count
  // gives 0.
  return count > m_offset ? static_cast<int>(std::min<uint64_t>(count - m_offset, m_pageRows)) : 0;
}

int SolutionModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || !m_result) return 0;
  return m_result->variables.count;
}

QVariant SolutionModel::data(const QModelIndex& index, int role) const {
  if (!m_result || !index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  const int n = m_result->variables.count;
  const uint64_t assignment = AssignmentOfSolution(m_offset + static_cast<uint64_t>(index.row()));
  // Column 0 is the highest of n bits: with n = 3 and assignment 5 (101), the columns read 1, 0,
  // 1.
  const bool one = (assignment >> (n - 1 - index.column())) & 1;
  return one ? QStringLiteral("1") : QStringLiteral("0");
}

QVariant SolutionModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!m_result || role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= m_result->variables.count) return {};
    return ToDisplay(m_result->variables[section]);
  }
  return QString::number(m_offset + static_cast<uint64_t>(section) + 1);
}

}  // namespace truvex
