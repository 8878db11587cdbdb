#pragma once
// How the minimal forms of a function were found, step by step, as plain data for an
// explanation: the target rows, every merging pass with the pair each pattern came from, the
// prime chart, the essential primes, Petrick's product of sums and its expansion, the least
// products and the forms they give. Asked for on its own; the minimization never builds it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancel.h"
#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/notation.h"

namespace truvex {

// Functions of up to this many variables are traced completely (64 target rows at most, about
// a hundred primes): every table still fits on a page a student can read. Beyond it the trace
// holds only the counts.
inline constexpr int kTraceVariableLimit = 6;
// The expansion is kept product by product while every step holds at most this many products;
// past that only the sizes of its steps are kept and the least products come from the cover
// search of the minimizer itself.
inline constexpr size_t kTraceProductLimit = 1024;

// A pattern over the function's variables in row-number bits: bit n-1-i belongs to the i-th
// variable; a star bit means the variable is free.
struct TracePattern {
  uint32_t value = 0;
  uint32_t stars = 0;
  bool Covers(uint32_t row) const { return (row & ~stars) == value; }
  bool operator==(const TracePattern&) const = default;
};

// One pattern of a merging pass.
struct TraceMergeEntry {
  TracePattern pattern;
  // The first pair of the previous pass that merged into this pattern (indices into that
  // pass's entries, left < right); -1 in the first pass, whose entries are the target rows.
  int32_t left = -1;
  int32_t right = -1;
  bool prime = false;  // merged with nothing in this pass: a prime implicant
};

struct TracePass {
  std::vector<TraceMergeEntry> entries;  // in the order the pass lists them; empty when summarised
  uint64_t patternCount = 0;
  uint64_t primeCount = 0;
};

struct TraceEssential {
  uint32_t prime = 0;              // index into `primes`
  std::vector<uint32_t> soleRows;  // target rows no other prime covers, increasing
};

// One sum of Petrick's product: the primes (indices into `primes`) covering one row left.
struct TraceSum {
  uint32_t row = 0;
  std::vector<uint32_t> primes;
};

// A product of the expansion: increasing indices into `primes`.
using TraceProduct = std::vector<uint32_t>;

struct TraceExpansionStep {
  uint64_t productCount = 0;
  std::vector<TraceProduct> products;  // empty when the step was too long to keep
};

struct MinimizeTrace {
  enum class Status { Done, Cancelled, TooLarge };
  Status status = Status::Done;
  MinimizeKind kind = MinimizeKind::Dnf;
  VariableList variables;
  bool summarised = false;  // beyond kTraceVariableLimit: only the counts are filled in
  // The function is constant (or has no variables): the passes and what follows stay empty
  // and the one form is "0" or "1".
  bool constant = false;

  std::vector<uint32_t> targetRows;  // increasing (complete trace only)
  uint64_t targetCount = 0;
  std::vector<TracePass> passes;  // pass k holds the patterns with k free variables

  std::vector<TracePattern> primes;  // the chart's columns, in the minimizer's order
  uint64_t primeCount = 0;
  std::vector<TraceEssential> essentials;  // in the order found
  uint64_t essentialCount = 0;
  std::vector<uint32_t> rowsLeft;    // target rows the essentials leave, increasing
  std::vector<uint32_t> primesLeft;  // non-essential primes, increasing indices
  uint64_t rowsLeftCount = 0;
  uint64_t primesLeftCount = 0;

  std::vector<TraceSum> sums;                 // Petrick's product, one sum per row left
  std::vector<TraceExpansionStep> expansion;  // the products after each sum is multiplied in
  bool expansionKept = false;                 // every step is held product by product
  std::vector<TraceProduct> leastProducts;    // in the order of the forms
  uint32_t leastCost = 0;                     // literals of a least product (not counting
                                              // the essentials)

  std::vector<std::string> forms;  // the minimal forms, in the minimizer's order
  uint64_t formCount = 0;
  bool formsTooLarge = false;  // summarised: the forms would not fit in memory
};

// Traces the minimization of a table (variables in list order). Cancelling gives status
// Cancelled; a merging pass beyond the minimizer's memory bound gives TooLarge.
MinimizeTrace TraceMinimizeTable(const TruthTable& table, const VariableList& variables,
                                 MinimizeKind kind, const CancelToken* cancel = nullptr);

// The same for a formula that has passed CheckFormula.
MinimizeTrace TraceMinimize(std::string_view formulaText, MinimizeKind kind,
                            const CancelToken* cancel = nullptr);

// A pattern as textbooks write it: one character per variable, '0', '1' or '-' when free.
std::string TracePatternText(const TracePattern& pattern, int variableCount);

// The term a pattern stands for, as the minimizer writes it: "(СAТB)" for a DNF, "(AУСB)"
// for a CNF.
std::string TraceTermText(const TracePattern& pattern, const VariableList& variables,
                          MinimizeKind kind);

// Number of literals of a pattern.
int TraceLiteralCount(const TracePattern& pattern, int variableCount);

}  // namespace truvex
