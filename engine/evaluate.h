#pragma once
// Evaluation of checked formulas: compiled once, run 64 rows per machine word.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancel.h"
#include "engine/evaluate_kernel.h"
#include "engine/notation.h"
#include "engine/walk_pipeline.h"

namespace truvex {

// Row r gives the assignment whose first variable is bit n-1 of r (the last n of its
// 32 binary digits). Empty when n is 0.
std::string RowAssignment(uint32_t row, int n);

// A checked formula compiled into a postfix program over variable indices.
class CompiledFormula {
 public:
  // The text must be upper case and have passed `CheckFormula`; `variables` must hold
  // every name of the text (it may hold more, as for an equation system).
  CompiledFormula(std::string_view upperText, const VariableList& variables);

  int VariableCount() const { return m_variableCount; }
  // 2^n rows (1 when the formula has no variables).
  uint64_t RowCount() const { return uint64_t{1} << m_variableCount; }

  // Value on one assignment of n characters "0"/"1" (the list order).
  bool Evaluate(std::string_view assignment) const;
  // Value on row r.
  bool ValueAt(uint64_t row) const;
  // Values of rows 64*firstWord .. into out[0..words); bit i of out[w] is row 64*(firstWord+w)+i.
  // Bits of rows at or beyond RowCount() are zero. A caller that evaluates many blocks passes
  // `scratch`, working memory kept between its calls (one per thread), so that no call
  // allocates.
  void EvaluateWords(uint64_t firstWord, uint64_t* out, size_t words,
                     std::vector<uint64_t>* scratch = nullptr) const;

  // Steps of the compiled program, a measure of the work per row.
  size_t ProgramSize() const { return m_wordSteps.size() + m_groupSteps.size(); }
  // Words per block used by walks; the block buffer never grows with the row count.
  size_t BlockWords() const { return kTableWords; }

 private:
  std::vector<EvalStep> m_wordSteps;   // the uniform values, for a batch of groups at once
  std::vector<EvalStep> m_groupSteps;  // the values that differ between the words of a group
  size_t m_emitCount = 0;              // words the word program hands on, per group
  int m_variableCount = 0;
  size_t m_maxDepth = 1;  // groups on the group stack, the top included
  size_t m_maxWordDepth = 0;
  std::vector<uint64_t> m_columns;  // the table operands, kTableWords words each

  CompiledFormula() = default;
  // Splits the program into the word and the group program and sizes their stacks.
  void Finish(const std::vector<EvalStep>& steps);
  // The block of kTableWords words from word 0 of a program whose value depends on no row bit
  // above the block's, with the columns in m_columns; the steps are taken out of `steps`.
  static std::vector<uint64_t> EvaluateBlock(std::vector<EvalStep>& steps, size_t first, size_t end,
                                             std::vector<uint64_t>& columns);

  friend class RowWalker;
};

// Receives consecutive rows: bit i of words[w] is the value of row firstRow + 64*w + i;
// rowCount rows in all (the last word may be partial). Return false to stop the walk.
using BlockVisitor =
    std::function<bool(uint64_t firstRow, std::span<const uint64_t> words, uint64_t rowCount)>;

// Walks all rows in increasing order in blocks, checking the token once per block. Large walks
// evaluate on several threads (see WalkThreadCount); the visitor always runs on the calling
// thread, block after block in row order, so results never depend on the number of threads.
WalkStatus WalkRows(const CompiledFormula& formula, const BlockVisitor& visitor,
                    const CancelToken* cancel = nullptr);

// A whole truth table held as bits (2^30 rows take 128 MiB).
struct TruthTable {
  int variableCount = 0;
  std::vector<uint64_t> words;  // bit r%64 of words[r/64] is row r
  uint64_t RowCount() const { return uint64_t{1} << variableCount; }
  bool Value(uint64_t row) const { return (words[row >> 6] >> (row & 63)) & 1; }
  void Set(uint64_t row, bool value) {
    if (value)
      words[row >> 6] |= uint64_t{1} << (row & 63);
    else
      words[row >> 6] &= ~(uint64_t{1} << (row & 63));
  }
  // An all-zero table of n variables.
  static TruthTable Zero(int n);
};

// The whole table of a formula; nothing when cancelled.
std::optional<TruthTable> ComputeTruthTable(const CompiledFormula& formula,
                                            const CancelToken* cancel = nullptr);

// Literal rewriting semantics on one assignment, for a checked upper-case text whose
// names are all in the list: returns '0' or '1'.
char Evaluate(std::string_view upperText, const VariableList& variables, int n,
              std::string_view assignment);

// Whether the formula is 1 on every row (stops at the first 0); nothing when cancelled.
std::optional<bool> IsTautology(const CompiledFormula& formula,
                                const CancelToken* cancel = nullptr);

}  // namespace truvex
