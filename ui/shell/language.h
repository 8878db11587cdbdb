#pragma once
// The interface language: Ukrainian (the source texts) or Russian (the dictionary
// "Qorvel.mld"), remembered in the settings.

#include <QObject>
#include <QString>
#include <QStringList>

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
  // The folders searched for the dictionary, in order: beside the executable, the installed
  // data folder (share/truvex beside the executable's bin folder), the program folder.
  static QStringList DictionaryFolders();
  // Qt's own catalogue of a language ("qt_uk", "qt_ru"), as Debian installs it.
  static QString QtCatalogueName(UiLanguage language);
  // "Ukrainian" or "Russian".
  static QString Name(UiLanguage language);

  UiLanguage current() const { return m_current; }
  // The language chosen last time (Ukrainian when none was chosen).
  static UiLanguage Remembered();

  // Makes the language current: installs or removes the dictionary, which makes every window
  // re-apply its texts, installs Qt's own catalogue of that language (standard buttons, file
  // dialogs, edit menus), and remembers the choice. False when the dictionary cannot be read
  // (the texts then stay Ukrainian).
  bool switchTo(UiLanguage language);

 signals:
  // Before the texts change (the task table notes where its kind words stand).
  void aboutToSwitch(UiLanguage from, UiLanguage to);

 private:
  QTranslator* m_translator = nullptr;
  bool m_installed = false;
  QTranslator* m_qtTranslator = nullptr;
  bool m_qtInstalled = false;
  UiLanguage m_current = UiLanguage::Ukrainian;
};

}  // namespace truvex
