/*
 * Builds the data for the verdict window. ReportVerdict shows a window when either flag is set,
 * adding the explanation only with correctAnswerShowD. ReportTimeOut's window is always shown,
 * with the warning sound and the text chosen by whether the whole test or only a task ran out.
 */
#include "control/verdict_report.h"

namespace truvex {

VerdictWindow ReportVerdict(const Verdict& verdict, bool correctAnswerShowD, bool correctnessShow,
                            const Translate& translate) {
  VerdictWindow window;
  window.show = correctAnswerShowD || correctnessShow;
  if (!window.show) return window;
  window.text = VerdictText(verdict, translate);
  if (correctAnswerShowD) window.text += "\r\n" + ExplanationText(verdict, translate);
  return window;
}

VerdictWindow ReportTimeOut(bool wholeTest, const Translate& translate) {
  return {true,
          TranslateText(translate, wholeTest ? "Час на проходження контролю закінчився !"
                                             : "Час на виконання цього завдання закінчився\r\n"
                                               "Завдання не виконано !"),
          ReportSound::Warning};
}

}  // namespace truvex
