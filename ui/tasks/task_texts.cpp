/*
 * Supplies the task-file model's Translate functions. TasksTranslate looks each text up in the
 * "Tasks" context of whatever translators are installed at the moment of the call.
 * TasksTranslateFor loads the dictionary file into a translator of its own, so texts can be turned
 * into a language that is not installed yet. The kModelTexts list exists only so that these source
 * strings are collected for the dictionary.
 */
#include "ui/tasks/task_texts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>

namespace truvex {
namespace {

// Listed for the dictionary: every text the task-file model passes through its hook.
[[maybe_unused]] const char* const kModelTexts[] = {
    QT_TRANSLATE_NOOP("Tasks", "таблиця істинності"),
    QT_TRANSLATE_NOOP("Tasks", "рівняння(нь)"),
    QT_TRANSLATE_NOOP("Tasks", "2 формули"),
    QT_TRANSLATE_NOOP("Tasks", "формул(и)"),
    QT_TRANSLATE_NOOP("Tasks", "Для того, щоб почати роботу з новим файлом,"),
    QT_TRANSLATE_NOOP("Tasks", "Для того, щоб відкрити новий файл,"),
    QT_TRANSLATE_NOOP("Tasks", "Для того, щоб записати файл,"),
    QT_TRANSLATE_NOOP("Tasks", "треба закрити вікна \"Загальні настройки контролю\""),
    QT_TRANSLATE_NOOP("Tasks", "і \"Настройки завдання\"!"),
    QT_TRANSLATE_NOOP("Tasks", "треба закрити вікно \"Загальні настройки контролю\"!"),
    QT_TRANSLATE_NOOP("Tasks", "треба закрити вікно \"Настройки завдання\"!"),
    QT_TRANSLATE_NOOP("Tasks", "Неправильний формат файла або пароль"),
    QT_TRANSLATE_NOOP("Tasks", "Немає рації створювати файл,\r\nбо немає даних!"),
    QT_TRANSLATE_NOOP("Tasks", "Не вдалося записати файл"),
    QT_TRANSLATE_NOOP("Tasks", "Ви впевнені, що бажаете створювати звичайний файл набору завдань?"),
    QT_TRANSLATE_NOOP("Tasks",
                      "У разі позитивної відповіді всі настройки контролю будуть загублені"),
    QT_TRANSLATE_NOOP("Tasks", "Кількість даних"),
    QT_TRANSLATE_NOOP("Tasks", "Кількість завдань"),
    QT_TRANSLATE_NOOP("Tasks", "Додати"),
    QT_TRANSLATE_NOOP("Tasks", "Замінити"),
    QT_TRANSLATE_NOOP("Tasks", "Деякі з завдань, що пов'язані з даною формулою, вже є у файлі"),
    QT_TRANSLATE_NOOP("Tasks", "Але деяких завдань, які ви бажаєте внести, немає!"),
    QT_TRANSLATE_NOOP(
        "Tasks", "Завдання, що пов'язані з даною формулою, які ви бажаєте внести, вже є у файлі"),
    QT_TRANSLATE_NOOP("Tasks", "Але в цьому файлі є і інші завдання!"),
    QT_TRANSLATE_NOOP("Tasks",
                      "Якщо вилучити дане завдання, то дані до нього також будуть знищені."),
    QT_TRANSLATE_NOOP("Tasks", "Ви дійсно бажаєте знищити дані?"),
    QT_TRANSLATE_NOOP("Tasks", "Знищити"),
    QT_TRANSLATE_NOOP("Tasks", "Файл"),
    QT_TRANSLATE_NOOP("Tasks", "не записаний на диск!"),
    QT_TRANSLATE_NOOP("Tasks", "Записати його?"),
    QT_TRANSLATE_NOOP("Tasks", "Так"),
    QT_TRANSLATE_NOOP("Tasks", "Ні"),
    QT_TRANSLATE_NOOP("Tasks", "Файл вже існує"),
    QT_TRANSLATE_NOOP("Tasks", "Замінити його?"),
};

// Copied into a std::string to get the terminated string that translate needs.
std::string Installed(std::string_view source) {
  const std::string text(source);
  return QCoreApplication::translate(kTasksContext, text.c_str()).toStdString();
}

}  // namespace

Translate TasksTranslate() {
  // The function looks texts up when it is called, so it follows later language switches.
  return Installed;
}

Translate TasksTranslateFor(UiLanguage language) {
  // The source texts are already Ukrainian, so they pass unchanged.
  if (language == UiLanguage::Ukrainian) return Untranslated;
  // The shared pointer keeps the translator alive for as long as any copy of the returned function
  // exists.
  auto dictionary = std::make_shared<QTranslator>();
  // A dictionary that fails to load leaves every text untranslated.
  if (!dictionary->load(LanguageSwitch::DictionaryPath())) return Untranslated;
  return [dictionary](std::string_view source) {
    const std::string text(source);
    const QString translated = dictionary->translate(kTasksContext, text.c_str());
    // A text the dictionary lacks comes back as its source.
    return translated.isEmpty() ? text : translated.toStdString();
  };
}

}  // namespace truvex
