#pragma once
// The task-file model's texts (Ukrainian UTF-8 source strings) in the interface language.

#include "tasks/translate.h"
#include "ui/shell/language.h"

namespace truvex {

// The translation context of the task-file model's texts in the dictionary.
inline constexpr const char* kTasksContext = "Tasks";

// Translates through the dictionary installed now.
Translate TasksTranslate();

// Translates into a given language whatever is installed now (the language switch
// re-labels the descriptions from the old language into the new one).
Translate TasksTranslateFor(UiLanguage language);

}  // namespace truvex
