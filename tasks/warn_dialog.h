#pragma once
// The add-or-replace dialog as data: what it asks in each mode and which button answered.

#include <functional>
#include <string>
#include <string_view>

#include "tasks/translate.h"

namespace truvex {

// Modes of the dialog.
enum class WarnMode {
  SomePresentSomeMissing = 0,  // wanted tasks missing and other tasks present
  OnlyOthersPresent = 1,       // every wanted task present, others too
  SomeMissing = 2,             // some wanted tasks missing
  DeleteRow = 3,               // removing the only task deletes the data item
  SavePrompt = 4,              // the file has unsaved changes
};

// The three buttons; their captions depend on the mode.
enum class WarnButton {
  Add,      // "Додати" (modes 0-2), "Знищити" (3), "Так" (4)
  Replace,  // "Замінити" (modes 0-2), "Ні" (4); hidden in mode 3
  Cancel,   // "Cancel", closing the dialog, Esc
};

// Everything the dialog window shows; texts are UTF-8, already translated.
struct WarnRequest {
  WarnMode mode = WarnMode::SomeMissing;
  std::string message;
  std::string addCaption;
  bool addEnabled = true;
  std::string replaceCaption;
  bool replaceVisible = true;
  bool replaceHasNoPicture = false;  // "Ні" of the save prompt carries the "NoBitMap" picture
  std::string cancelCaption = "Cancel";
};

// Shows the dialog and returns the button that closed it.
using WarnHook = std::function<WarnButton(const WarnRequest&)>;

// The dialog of a mode; `caption` is the task table window's caption (the file name, UTF-8).
WarnRequest MakeWarnRequest(WarnMode mode, std::string_view caption,
                            const Translate& translate = Untranslated);

}  // namespace truvex
