/*
 * Builds the request the dialog window shows for one WarnMode. It starts from WarnRequest's
 * defaults and sets the Add and Replace captions shared by several modes. Each case then sets the
 * message and overrides only the buttons that differ, so all texts arrive translated together with
 * the button states for the WarnHook to display.
 */
#include "tasks/warn_dialog.h"

namespace truvex {

WarnRequest MakeWarnRequest(WarnMode mode, std::string_view caption, const Translate& translate) {
  // Captures the hook by reference and routes every text through TranslateText, so an empty hook
  // leaves the Ukrainian source unchanged.
  const auto tr = [&](std::string_view text) { return TranslateText(translate, text); };
  WarnRequest request;
  request.mode = mode;
  request.addCaption = tr("Додати");
  request.replaceCaption = tr("Замінити");
  switch (mode) {
    case WarnMode::SomePresentSomeMissing:
    case WarnMode::SomeMissing:
      // The caption is spliced in untranslated between two separately translated sentences, with
      // "\r\n" as the line break.
      request.message = tr("Деякі з завдань, що пов'язані з даною формулою, вже є у файлі") + "  " +
                        std::string(caption) + ".\r\n" +
                        tr("Але деяких завдань, які ви бажаєте внести, немає!");
      break;
    case WarnMode::OnlyOthersPresent:
      request.message =
          tr("Завдання, що пов'язані з даною формулою, які ви бажаєте внести, вже є у файлі") +
          "  " + std::string(caption) + ".\r\n" + tr("Але в цьому файлі є і інші завдання!");
      // Every wanted task is already in the file, so only Replace and Cancel stay usable.
      request.addEnabled = false;
      break;
    case WarnMode::DeleteRow:
      request.message = tr("Якщо вилучити дане завдання, то дані до нього також будуть знищені.") +
                        "\r\n" + tr("Ви дійсно бажаєте знищити дані?");
      request.addCaption = tr("Знищити");
      // Deletion reuses the Add button as the confirming "Знищити" and hides Replace entirely.
      request.replaceVisible = false;
      break;
    case WarnMode::SavePrompt:
      request.message = tr("Файл") + " " + std::string(caption) + " " +
                        tr("не записаний на диск!") + "\r\n" + tr("Записати його?");
      request.addCaption = tr("Так");
      request.replaceCaption = tr("Ні");
      request.replaceHasNoPicture = true;
      break;
  }
  return request;
}

}  // namespace truvex
