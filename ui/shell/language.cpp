#include "ui/shell/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "ui/common/program_folder.h"

namespace truvex {
namespace {
const char* const kLanguageKey = "Language";
const char* const kDictionaryName = "Qorvel.mld";
}  // namespace

LanguageSwitch::LanguageSwitch(QObject* parent)
    : QObject(parent), m_translator(new QTranslator(this)), m_qtTranslator(new QTranslator(this)) {}

LanguageSwitch::~LanguageSwitch() {
  if (m_installed) QCoreApplication::removeTranslator(m_translator);
  if (m_qtInstalled) QCoreApplication::removeTranslator(m_qtTranslator);
}

QStringList LanguageSwitch::DictionaryFolders() {
  const QString executableFolder = QCoreApplication::applicationDirPath();
  return {executableFolder, QDir::cleanPath(executableFolder + QStringLiteral("/../share/truvex")),
          ProgramFolder()};
}

QString LanguageSwitch::DictionaryPath() {
  const QStringList folders = DictionaryFolders();
  for (const QString& folder : folders) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(kDictionaryName);
    if (QFileInfo::exists(path)) return path;
  }
  return ProgramFile(QLatin1String(kDictionaryName));
}

QString LanguageSwitch::QtCatalogueName(UiLanguage language) {
  return language == UiLanguage::Russian ? QStringLiteral("qt_ru") : QStringLiteral("qt_uk");
}

QString LanguageSwitch::Name(UiLanguage language) {
  return language == UiLanguage::Russian ? QStringLiteral("Russian") : QStringLiteral("Ukrainian");
}

UiLanguage LanguageSwitch::Remembered() {
  return QSettings().value(QLatin1String(kLanguageKey)).toString() == QLatin1String("Russian")
             ? UiLanguage::Russian
             : UiLanguage::Ukrainian;
}

bool LanguageSwitch::switchTo(UiLanguage language) {
  emit aboutToSwitch(m_current, language);
  // The windows re-read their texts while the translator changes, so the current language
  // is set first.
  const bool ok = language == UiLanguage::Ukrainian || m_translator->load(DictionaryPath());
  m_current = ok ? language : UiLanguage::Ukrainian;
  if (m_installed) {
    QCoreApplication::removeTranslator(m_translator);
    m_installed = false;
  }
  if (m_current == UiLanguage::Russian)
    m_installed = QCoreApplication::installTranslator(m_translator);
  // Qt's own texts follow the language; without the catalogue they stay in English.
  if (m_qtInstalled) {
    QCoreApplication::removeTranslator(m_qtTranslator);
    m_qtInstalled = false;
  }
  if (m_qtTranslator->load(QtCatalogueName(m_current),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    m_qtInstalled = QCoreApplication::installTranslator(m_qtTranslator);
  // The application posts the change to every window; deliver it now, so that the texts are
  // in the new language when the switch returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QSettings().setValue(QLatin1String(kLanguageKey), Name(language));
  return ok;
}

}  // namespace truvex
