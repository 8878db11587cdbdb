#pragma once
// Prime implicants in the order of the merging passes, essential primes and the cover table
// of what they leave.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/evaluate.h"
#include "engine/minimize_cover.h"
#include "engine/minimize_poller.h"

namespace truvex::minimize_detail {

// The table's words with the target rows as one bits (rows past the end are zero).
template <typename Visit>
void ForEachTargetWord(const TruthTable& table, bool target, Visit&& visit) {
  const uint64_t rowCount = table.RowCount();
  const size_t wordCount = static_cast<size_t>((rowCount + 63) / 64);
  const uint64_t lastMask = rowCount % 64 ? (uint64_t{1} << (rowCount % 64)) - 1 : ~uint64_t{0};
  for (size_t w = 0; w < wordCount; ++w) {
    uint64_t word = target ? table.words[w] : ~table.words[w];
    if (w + 1 == wordCount) word &= lastMask;
    visit(w, word);
  }
}

// The rows whose value is the target, in increasing order; counted first (`count` of them) so
// that a list too long to merge is refused before it is built.
std::vector<uint32_t> CollectTargetRows(const TruthTable& table, bool target, uint64_t count,
                                        Poller& poller);

// A pattern over n variables in row-number bits: bit n-1-i belongs to the i-th variable.
// A star bit means the variable is absent; value bits are zero under the stars.
struct Implicant {
  uint32_t value = 0;
  uint32_t stars = 0;
  bool Covers(uint32_t row) const { return (row & ~stars) == value; }
};

// The prime implicants of the given rows (increasing), in the order the merging passes leave
// them: the primes of the last pass first, then those found unmerged in each earlier pass.
std::vector<Implicant> PrimesInMergeOrder(const std::vector<uint32_t>& rows, int n, Poller& poller);

// What is left for the cover search once the essential primes are taken.
struct CoverSetup {
  std::vector<uint32_t> essentials;       // indices into the primes, in the order found
  std::vector<uint32_t> remainingPrimes;  // indices into the primes of the non-essential ones
  // One row per target row left uncovered by the essentials, in row order: the increasing
  // indices into `remainingPrimes` of the primes covering it.
  std::vector<std::vector<uint32_t>> coverRows;
};

CoverSetup TakeEssentials(const std::vector<Implicant>& primes, const std::vector<uint32_t>& rows,
                          int n, Poller& poller);

// "(" literals joined by `inside` ")": a variable stands plain where the pattern holds the
// target value and negated where it holds the other value.
std::string TermText(const Implicant& implicant, const VariableList& variables, bool target,
                     char inside);

// A function's minimization up to the cover search, shared by the listing, the count and the
// walk: the essential terms, and the cover table of what they leave.
struct CoverProblem {
  // The essential terms joined by the operator between terms; for a constant function (no
  // variables, or the target value on every row or on none) its one form, "0" or "1".
  std::string essentialText;
  uint64_t essentialLiterals = 0;
  // The rows the essentials leave, each column's literal count as its cost; no rows when the
  // essential text is the only form.
  CoverTable table;
  std::vector<std::string> termOf;  // per table column, the term text
};

CoverProblem PrepareCover(const TruthTable& table, const VariableList& variables, bool target,
                          Poller& poller);

}  // namespace truvex::minimize_detail
