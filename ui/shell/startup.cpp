#include "ui/shell/startup.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <iostream>
#include <string>
#include <vector>

#include "engine/batch.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/program_folder.h"
#include "ui/common/translation.h"
#include "ui/shell/FonUnit.h"

namespace truvex {
namespace {

QString MissingFileText(const QString& path) {
  return QCoreApplication::translate("Engine", "Файл \"%1\" не існує").arg(path);
}

}  // namespace

void SetApplicationIdentity() {
  QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
  QCoreApplication::setOrganizationName(QStringLiteral("Truvex"));
  QCoreApplication::setApplicationName(QStringLiteral("Truvex"));
  // Ties the windows to the installed desktop entry (its icon and name on the desktop).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.truvex.Truvex"));
}

namespace {
// Parameters as the engine takes them: bytes in the system's file-name encoding.
std::vector<std::string> EngineParameters(const QStringList& parameters) {
  std::vector<std::string> arguments;
  for (const QString& parameter : parameters)
    arguments.push_back(QFile::encodeName(parameter).toStdString());
  return arguments;
}
}  // namespace

bool HasBatchSwitch(const QStringList& parameters) {
  return HasBatchSwitch(EngineParameters(parameters));
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QStringLiteral("Truvex"), text, QMessageBox::Ok);
}

int RunBatchFromCommandLine(const QStringList& parameters) {
  const std::vector<std::string> arguments = EngineParameters(parameters);
  BatchOptions options;
  // The batch job runs unattended: what a window would show goes to standard error, and
  // nothing ever waits for a user.
  options.reportMessage = [](const std::string& message) { std::cerr << message << '\n'; };
  options.translate = [](std::string_view text) { return TranslateEngineText(text).toStdString(); };
  return RunBatchMode(arguments, options);
}

std::unique_ptr<QLockFile> ClaimSingleCopy() {
  auto lock = std::make_unique<QLockFile>(ProgramFile(QStringLiteral("Truvex.lock")));
  // A lock left by a copy that crashed is taken over (its process no longer exists).
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

void OpenCommandLineFile(TFonForm& main, const QStringList& parameters) {
  if (parameters.size() != 1 || HasBatchSwitch(parameters)) return;
  const QString path = parameters.front();
  if (!QFileInfo::exists(path)) {
    ShowErrorBox(&main, MissingFileText(path));
    return;
  }
  main.openFromCommandLine(QFileInfo(path).absoluteFilePath());
}

}  // namespace truvex
