#pragma once
// The interface language: Ukrainian (the source texts) or Russian (the dictionary
// "Qorvel.mld"), remembered in the settings.

#include <QObject>
#include <QString>

class QTranslator;

namespace truvex {

enum class UiLanguage { Ukrainian, Russian };

class LanguageSwitch : public QObject {
  Q_OBJECT

 public:
  explicit LanguageSwitch(QObject* parent = nullptr);
  ~LanguageSwitch() override;

  // The dictionary file: beside the executable, else in the program folder.
  static QString DictionaryPath();
  // "Ukrainian" or "Russian".
  static QString Name(UiLanguage language);

  UiLanguage current() const { return m_current; }
  // The language chosen last time (Ukrainian when none was chosen).
  static UiLanguage Remembered();

  // Makes the language current: installs or removes the dictionary, which makes every window
  // re-apply its texts, and remembers the choice. False when the dictionary cannot be read
  // (the texts then stay Ukrainian).
  bool switchTo(UiLanguage language);

 signals:
  // Before the texts change (the task table notes where its kind words stand).
  void aboutToSwitch(UiLanguage from, UiLanguage to);

 private:
  QTranslator* m_translator = nullptr;
  bool m_installed = false;
  UiLanguage m_current = UiLanguage::Ukrainian;
};

}  // namespace truvex
