#pragma once
// Texts of the lower layers (UTF-8 Ukrainian source strings) pass through the same
// translator as the windows' own texts.

#include <QString>
#include <string_view>

#include "tasks/translate.h"

namespace truvex {

// The translation context of engine, task and control texts in the dictionary.
inline constexpr const char* kEngineContext = "Engine";

// The current language's text for an engine source string; the source itself when the
// dictionary has no entry or no dictionary is installed.
QString TranslateEngineText(std::string_view utf8Source);
// The same as a hook the lower layers call (UTF-8 in and out).
Translate EngineTranslate();

}  // namespace truvex
