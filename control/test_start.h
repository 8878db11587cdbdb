#pragma once
// What a control-task file must satisfy before a test over it may begin: it is a control-task
// file, it has tasks numbered 1 … N, and every minimal-form task can be judged (its minimal
// forms can be computed), so that no task of a running test is left without a verdict.

#include <string>

#include "engine/cancel.h"
#include "tasks/task_table.h"
#include "tasks/translate.h"

namespace truvex {

enum class StartRefusal {
  None,
  NotControlFile,        // an ordinary task file
  NoTasks,               // no marked task
  BadTaskNumbers,        // the numbers are not exactly 1 … N
  MinimalFormsTooLarge,  // a minimal-form task whose forms can be neither counted nor listed
  Cancelled,             // the check was cancelled
};

struct StartCheck {
  StartRefusal refusal = StartRefusal::None;
  int taskNumber = 0;  // the task a MinimalFormsTooLarge refusal names

  bool Allowed() const { return refusal == StartRefusal::None; }
};

// Checks a table read for a test. The minimal forms of every minimal-form task are computed
// (that may take long: the token is seen throughout).
StartCheck CheckTestStart(const TaskTable& table, const CancelToken* cancel = nullptr);

// The message of a refusal (UTF-8, translated); empty for None and Cancelled.
std::string StartRefusalText(const StartCheck& check, const Translate& translate = Untranslated);

}  // namespace truvex
