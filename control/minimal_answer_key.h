#pragma once
// What judging an answer of minimal forms needs of the task's function: the literal count of
// every minimal form and how many minimal forms there are. Both come from the count of the
// forms, not from their list, wherever the count is known, so a task of ten variables or one
// with millions of minimal forms is judged within about a second.

#include <cstdint>
#include <string_view>

#include "engine/cancel.h"
#include "engine/minimize.h"

namespace truvex {

struct MinimalAnswerKey {
  enum class Status {
    Ready,
    Cancelled,
    TooLarge,  // the forms can be neither counted nor listed within the memory bounds
  };
  Status status = Status::Cancelled;
  uint64_t literalCount = 0;  // of every minimal form
  uint64_t formCount = 0;     // the number of minimal forms, or `enough` when there are more
};

// The formula must have passed CheckFormula. The number of forms is wanted only up to `enough`:
// when it cannot be counted, the forms are listed until there are that many. Stops soon after
// the token is cancelled.
MinimalAnswerKey FindMinimalAnswerKey(std::string_view formula, MinimizeKind kind, uint64_t enough,
                                      const CancelToken* cancel = nullptr);

}  // namespace truvex
