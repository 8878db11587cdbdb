/*
 * Lists the numbered input-error sentences once, in a function-local static, so the translation
 * tools collect each one under the "Engine" context while the strings themselves stay untranslated
 * UTF-8 sources.
 */
#include "ui/common/engine_texts.h"

#include <QtGlobal>

namespace truvex {

const std::vector<const char*>& EngineErrorSentences() {
  // QT_TRANSLATE_NOOP yields each string unchanged; translation happens where a sentence is shown.
  // Leading spaces and " - " are part of the source strings, and so part of the dictionary keys
  // they must match exactly.
  static const std::vector<const char*> sentences = {
      QT_TRANSLATE_NOOP("Engine", "Ці дані не передбачені для вибраного завдання !"),
      QT_TRANSLATE_NOOP("Engine", "Кількість змінних не може перебільшувати 31 штуки !"),
      QT_TRANSLATE_NOOP("Engine", "Навчиться розташовувати дужки !"),
      QT_TRANSLATE_NOOP("Engine", "  не може стояти після імені змінної або константи !"),
      QT_TRANSLATE_NOOP("Engine", "Ім'я змінної не може стояти після константи !"),
      QT_TRANSLATE_NOOP("Engine", "  не може стояти після заперечення !"),
      QT_TRANSLATE_NOOP("Engine", "  не може бути в цієї позиції !"),
      QT_TRANSLATE_NOOP("Engine", "  не може бути після ')'"),
      QT_TRANSLATE_NOOP("Engine", " - Недопустимий символ у цій позиції !"),
      QT_TRANSLATE_NOOP("Engine", "  не може бути в кінці формули"),
      QT_TRANSLATE_NOOP("Engine", "Немає змінних"),
      QT_TRANSLATE_NOOP("Engine", "Немає висновку !"),
      QT_TRANSLATE_NOOP("Engine", "Рівняння не містить знак '='"),
      QT_TRANSLATE_NOOP("Engine", "Знак '=' не може бути останнім або першим у рівнянні"),
      QT_TRANSLATE_NOOP("Engine", "Немає жодної посилки !"),
      QT_TRANSLATE_NOOP("Engine", "Немає жодної функції !"),
      QT_TRANSLATE_NOOP("Engine", "Файл-параметр завдання відсутній"),
  };
  return sentences;
}

}  // namespace truvex
