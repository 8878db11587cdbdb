#include "control/minimal_answer_key.h"

#include <algorithm>

#include "engine/minimal_form_stream.h"

namespace truvex {

MinimalAnswerKey FindMinimalAnswerKey(std::string_view formula, MinimizeKind kind, uint64_t enough,
                                      const CancelToken* cancel) {
  using Status = MinimalAnswerKey::Status;
  const auto stream = MinimalFormStream::OfFormula(formula, kind, cancel);
  const MinimalFormsSummary& summary = stream->summary();
  MinimalAnswerKey key;
  if (!summary.success) {
    key.status = summary.tooLarge ? Status::TooLarge : Status::Cancelled;
    return key;
  }
  key.literalCount = summary.literalCount;
  key.formCount = summary.formCount;
  if (summary.countKnown) {
    key.status = Status::Ready;
    return key;
  }
  // The count would take too long: the forms are counted as they are listed, a piece at a
  // time, none of them kept, until there are enough.
  constexpr uint64_t kPiece = 4096;
  key.formCount = 0;
  while (key.formCount < enough) {
    const uint64_t asked = std::min(kPiece, enough - key.formCount);
    const MinimalFormsPiece piece = stream->Next(static_cast<size_t>(asked), cancel);
    if (piece.status != MinimalFormsPiece::Status::Forms) {
      key.status = piece.status == MinimalFormsPiece::Status::TooLarge ? Status::TooLarge
                                                                       : Status::Cancelled;
      return key;
    }
    key.formCount += piece.forms.size();
    if (piece.forms.size() < asked) break;
  }
  key.status = Status::Ready;
  return key;
}

}  // namespace truvex
