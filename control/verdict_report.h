#pragma once
// The task result window as data: whether a verdict is shown, its text, and the time-outs.

#include <string>

#include "control/judges.h"
#include "tasks/translate.h"

namespace truvex {

enum class ReportSound { Error, Warning };

struct VerdictWindow {
  bool show = false;  // false: the test goes on at once
  std::string text;   // UTF-8, lines joined by CR LF
  ReportSound sound = ReportSound::Error;
};

// A verdict is shown when the task shows its correct answer (CorrectAnswerShowD) or when
// correctness is reported (CorrectnessShow). The text is the verdict, followed, only with
// CorrectAnswerShowD, by CR LF and the explanation (nothing after the CR LF without one). The
// error sound plays for right and wrong alike.
VerdictWindow ReportVerdict(const Verdict& verdict, bool correctAnswerShowD, bool correctnessShow,
                            const Translate& translate = Untranslated);

// A time-out is always shown, with its own text and the warning sound.
VerdictWindow ReportTimeOut(bool wholeTest, const Translate& translate = Untranslated);

}  // namespace truvex
