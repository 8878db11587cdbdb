#pragma once
// The rows on which two formulas take different values (the details of a non-equivalence):
// held as a bit set that a walk fills in row order, while a view on another thread reads the
// rows found so far. 2^30 rows take at most 128 MiB.

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/cancel.h"
#include "engine/evaluate.h"
#include "engine/solver.h"

namespace truvex {

class DifferingRows {
 public:
  // Both formulas compiled over the same variable list (the union of their variables), and
  // their equivalence "(first)Х(second)" over that list: the rows where it is 0 differ, and
  // walking it alone lets the walk share the rows out over the machine's cores.
  DifferingRows(std::shared_ptr<const CompiledFormula> first,
                std::shared_ptr<const CompiledFormula> second,
                std::shared_ptr<const CompiledFormula> equivalence);

  int VariableCount() const { return m_first->VariableCount(); }

  // Walks every row in increasing order, adding the differing ones; false when the token
  // stopped it (the rows found until then stay). Call once, from one thread.
  bool Walk(const CancelToken* cancel = nullptr);

  // Any thread:
  // The number of differing rows found so far.
  uint64_t Count() const;
  // Whether the walk has seen every row.
  bool Finished() const;
  // The row number of the differing row with this zero-based index (index < Count()).
  uint64_t RowAt(uint64_t index) const;
  // The first formula's value on a row (the second's is its complement on a differing row).
  bool FirstValue(uint64_t row) const { return m_first->ValueAt(row); }
  // Memory held by the bit set.
  uint64_t StoredBytes() const;

 private:
  std::shared_ptr<const CompiledFormula> m_first;
  std::shared_ptr<const CompiledFormula> m_second;
  std::shared_ptr<const CompiledFormula> m_equivalence;
  mutable std::mutex m_mutex;
  SolutionSet m_rows;  // guarded by m_mutex
  bool m_finished = false;
};

}  // namespace truvex
