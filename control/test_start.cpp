/*
 * Checks a table before a test may start over it, in a fixed order. The checks are the file kind,
 * at least one marked task, and every number from 1 to the mark count being found. Then a minimal
 * answer key is computed for each minimal CNF or DNF task, and the first failure is returned.
 * StartRefusalText turns a refusal into its translated message.
 */
#include "control/test_start.h"

#include <vector>

#include "control/minimal_answer_key.h"
#include "control/presentation.h"

namespace truvex {

StartCheck CheckTestStart(const TaskTable& table, const CancelToken* cancel) {
  if (table.Kind() != FileKind::Control) return {StartRefusal::NotControlFile, 0};
  const int count = table.CountMarks();
  if (count == 0) return {StartRefusal::NoTasks, 0};
  for (int number = 1; number <= count; ++number) {
    if (!table.FindTask(number)) return {StartRefusal::BadTaskNumbers, number};
  }
  // The first loop found every number, so the cell here is never empty.
  for (int number = 1; number <= count; ++number) {
    const auto cell = table.FindTask(number);
    if (cell->second != task_kind::MinimalCnf && cell->second != task_kind::MinimalDnf) continue;
    const TaskPresentation task = PresentTask(table, number);
    // The key the answers will be judged by: the literal count and a first form (the forms
    // themselves need not fit in memory).
    const MinimalAnswerKey key = FindMinimalAnswerKey(
        task.editT1, task.kind == task_kind::MinimalCnf ? MinimizeKind::Cnf : MinimizeKind::Dnf, 1,
        cancel);
    // Cancellation is checked after each key, either through the token or the key's own status,
    // and it refuses without naming a task.
    if (IsCancelled(cancel) || key.status == MinimalAnswerKey::Status::Cancelled)
      return {StartRefusal::Cancelled, 0};
    if (key.status == MinimalAnswerKey::Status::TooLarge)
      return {StartRefusal::MinimalFormsTooLarge, number};
  }
  return {};
}

std::string StartRefusalText(const StartCheck& check, const Translate& translate) {
  // An empty translate callable falls back to Untranslated.
  const Translate& tr = translate ? translate : Untranslated;
  switch (check.refusal) {
    case StartRefusal::NotControlFile:
      return tr("Контроль можна виконати лише за файлом контрольних завдань !");
    case StartRefusal::NoTasks:
      return tr("У файлі немає жодного завдання !");
    case StartRefusal::BadTaskNumbers:
      return tr("Номери завдань у файлі мають бути 1, 2, ... без пропусків і повторів !");
    case StartRefusal::MinimalFormsTooLarge:
      return tr("Мінімальні форми завдання №") + std::to_string(check.taskNumber) +
             tr(" надто великі, щоб перевірити відповідь !");
    // None and Cancelled give empty text, so nothing is shown for them.
    case StartRefusal::None:
    case StartRefusal::Cancelled:
      break;
  }
  return {};
}

}  // namespace truvex
