#pragma once
// The minimal forms of one kind handed out in order, a piece at a time, after a summary that
// tells at once how many there are and how many literals each has. A caller that shows or
// writes forms as they come never needs all of them at hand, so a function with millions of
// minimal forms has an answer (their count) and a first page, not a refusal.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancel.h"
#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/notation.h"

namespace truvex {

// What is known of the minimal forms as soon as the stream is open.
struct MinimalFormsSummary {
  bool success = false;       // false when cancelled or too large; nothing else is set then
  bool tooLarge = false;      // set (with success false) when even the count is beyond memory
  uint64_t literalCount = 0;  // the literals (variable occurrences) of every minimal form
  bool countKnown = false;    // false when counting would take too long: never guessed
  uint64_t formCount = 0;     // the number of minimal forms, when known
};

// One piece of the forms.
struct MinimalFormsPiece {
  enum class Status {
    Forms,      // the next forms in order; fewer than asked only at the end
    Cancelled,  // nothing handed out, the position unchanged
    TooLarge,   // the forms cannot be listed within the memory bounds; so will every later call
  };
  Status status = Status::Cancelled;
  std::vector<std::string> forms;
};

class MinimalFormStream {
 public:
  // Opens the stream of the function (variables in list order, values by row number;
  // `table.variableCount` must equal `variables.count`) and finds its summary. Stops soon
  // after the token is cancelled; the callback runs on the calling thread.
  MinimalFormStream(TruthTable table, const VariableList& variables, MinimizeKind kind,
                    const CancelToken* cancel = nullptr,
                    const MinimizeProgressCallback& progress = {});
  ~MinimalFormStream();
  MinimalFormStream(const MinimalFormStream&) = delete;
  MinimalFormStream& operator=(const MinimalFormStream&) = delete;

  // The same for a formula that has passed CheckFormula (upper-cased and its variables
  // extracted here); its truth table is walked first (progress phase Collect).
  static std::unique_ptr<MinimalFormStream> OfFormula(
      std::string_view formulaText, MinimizeKind kind, const CancelToken* cancel = nullptr,
      const MinimizeProgressCallback& progress = {});

  const MinimalFormsSummary& summary() const { return m_summary; }
  MinimizeKind kind() const { return m_kind; }

  // Up to `maxForms` next forms in the order MinimizeTable lists them. Meaningful only on a
  // stream whose summary succeeded. Safe to call from any thread; calls run one at a time.
  MinimalFormsPiece Next(size_t maxForms, const CancelToken* cancel = nullptr,
                         const MinimizeProgressCallback& progress = {});

 private:
  // A stream that failed before its table was known (cancelled, or beyond memory).
  MinimalFormStream(MinimizeKind kind, const MinimalFormsSummary& refused);
  void Summarize(const CancelToken* cancel, const MinimizeProgressCallback& progress);
  // Lists every form once; false when cancelled (nothing changes) or too large (m_tooLarge).
  bool List(const CancelToken* cancel, const MinimizeProgressCallback& progress);
  // The next forms from the walk, which finds them one at a time.
  MinimalFormsPiece NextWalked(size_t maxForms, const CancelToken* cancel,
                               const MinimizeProgressCallback& progress);

  TruthTable m_table;  // dropped once the forms are listed
  VariableList m_variables;
  MinimizeKind m_kind;
  MinimalFormsSummary m_summary;

  std::mutex m_mutex;  // Next() runs one call at a time
  bool m_listed = false;
  bool m_tooLarge = false;
  std::vector<std::string> m_forms;  // handed-out forms are moved out, not kept
  size_t m_position = 0;
  // From nine variables on the forms are walked one at a time instead of listed; forms found
  // by a call that was then cancelled wait in m_forms for the next call.
  std::unique_ptr<MinimalFormWalk> m_walk;
  bool m_walkEnded = false;
};

}  // namespace truvex
