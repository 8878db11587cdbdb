/*
 * Passes engine source strings through Qt's translator under the engine context, and wraps this as
 * a UTF-8 hook.
 */
#include "ui/common/translation.h"

#include <QCoreApplication>
#include <string>

namespace truvex {

QString TranslateEngineText(std::string_view utf8Source) {
  const std::string source(utf8Source);  // translate() needs a terminated string
  return QCoreApplication::translate(kEngineContext, source.c_str());
}

Translate EngineTranslate() {
  return [](std::string_view source) { return TranslateEngineText(source).toStdString(); };
}

}  // namespace truvex
