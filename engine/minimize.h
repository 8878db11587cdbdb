#pragma once
// All minimal disjunctive or conjunctive normal forms of a function: prime implicants by
// merging, essential primes, then every minimum-literal cover of the rest, in a fixed order.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancel.h"
#include "engine/evaluate.h"
#include "engine/notation.h"

namespace truvex {

using TMyArrayOfString = std::vector<std::string>;

// Where a running minimization stands; `total` is 0 when the phase cannot tell in advance.
struct MinimizeProgress {
  enum class Phase { Collect, Merge, Essentials, Cover, Choose } phase;
  uint64_t done = 0;
  uint64_t total = 0;
};
using MinimizeProgressCallback = std::function<void(const MinimizeProgress&)>;

struct MinimizeResult {
  bool success = false;    // false when cancelled or too large; forms are then empty
  TMyArrayOfString forms;  // at least one form on success, all with the same literal count
  // Set (with success false) when the forms would not fit in memory: more than 1 GiB of
  // text, or working lists beyond 512 MiB. Random functions of nine variables can have
  // millions of minimal forms.
  bool tooLarge = false;
};

enum class MinimizeKind { Dnf = 0, Cnf = 1 };

// The formula must have passed CheckFormula; upper-cases and extracts its variables itself.
// Any phase stops soon after the token is cancelled. The callback runs on the calling thread.
MinimizeResult Minimize(std::string_view formulaText, MinimizeKind kind,
                        const CancelToken* cancel = nullptr,
                        const MinimizeProgressCallback& progress = {});

// The same from a table already computed (variables in list order, values by row number;
// `table.variableCount` must equal `variables.count`).
MinimizeResult MinimizeTable(const TruthTable& table, const VariableList& variables,
                             MinimizeKind kind, const CancelToken* cancel = nullptr,
                             const MinimizeProgressCallback& progress = {});

// How many minimal forms a function has, found without listing them.
struct MinimalFormsCount {
  bool success = false;       // false when cancelled or too large; nothing else is set then
  uint64_t literalCount = 0;  // the literals (variable occurrences) of every minimal form
  // False when the count would take more work than allowed, or passes 2^64 - 1: the count
  // is then unknown, never guessed.
  bool countKnown = false;
  uint64_t formCount = 0;
  bool tooLarge = false;  // set (with success false) as for MinimizeResult
};

// The counting work allowed by default: a few seconds on one core at the most.
inline constexpr uint64_t kDefaultCountWork = uint64_t{1} << 28;

// The least literal count and the number of minimal forms of the function, which equals
// MinimizeTable's number of forms; `countWork` bounds the steps of the count (the literal
// count is always found unless cancelled).
MinimalFormsCount CountMinimalForms(const TruthTable& table, const VariableList& variables,
                                    MinimizeKind kind, const CancelToken* cancel = nullptr,
                                    const MinimizeProgressCallback& progress = {},
                                    uint64_t countWork = kDefaultCountWork);

// The minimal forms one at a time, in MinimizeTable's order, without listing them all: for
// functions whose forms are too many to list, or too slow to search all at once (ten or more
// variables). The first call finds the primes and the least literal count; each call goes on
// where the last one stopped, also after a cancel.
class MinimalFormWalk {
 public:
  enum class Status { Form, End, Cancelled, TooLarge };

  // Keeps copies of the table and the variables; nothing is computed yet. A literal count
  // already known (from CountMinimalForms) spares the first call the search for it, and the
  // first call then reports only the choice of forms (the count reported the steps before).
  MinimalFormWalk(const TruthTable& table, const VariableList& variables, MinimizeKind kind,
                  std::optional<uint64_t> knownLiteralCount = std::nullopt);
  ~MinimalFormWalk();
  MinimalFormWalk(const MinimalFormWalk&) = delete;
  MinimalFormWalk& operator=(const MinimalFormWalk&) = delete;

  // The next form into `form` (Form), or End after the last. Cancelled leaves the walk as it
  // was; TooLarge means the function's tables do not fit (the walk then stays at its end).
  Status Next(std::string* form, const CancelToken* cancel = nullptr,
              const MinimizeProgressCallback& progress = {});

  // The literals of every minimal form; known once a call has returned Form or End.
  uint64_t LiteralCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace truvex
