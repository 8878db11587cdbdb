#include "control/minimal_answer_key.h"

#include "engine/minimal_form_stream.h"

namespace truvex {

MinimalAnswerKey FindMinimalAnswerKey(std::string_view formula, MinimizeKind kind,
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
  // time, none of them kept.
  constexpr size_t kPiece = 4096;
  key.formCount = 0;
  for (;;) {
    const MinimalFormsPiece piece = stream->Next(kPiece, cancel);
    if (piece.status != MinimalFormsPiece::Status::Forms) {
      key.status = piece.status == MinimalFormsPiece::Status::TooLarge ? Status::TooLarge
                                                                       : Status::Cancelled;
      return key;
    }
    key.formCount += piece.forms.size();
    if (piece.forms.size() < kPiece) break;
  }
  key.status = Status::Ready;
  return key;
}

}  // namespace truvex
