#include "ui/common/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace truvex {

QString ProgramFolder() {
  const QString home = qEnvironmentVariable("TRUVEX_HOME");
  if (!home.isEmpty()) {
    QDir().mkpath(home);
    return QDir::cleanPath(QDir(home).absolutePath());
  }
  const QString executableFolder = QCoreApplication::applicationDirPath();
  // An installed program (its data in share/truvex beside its bin folder) never writes into
  // the shared bin folder, even when it could (run by root).
  const bool installed = QFileInfo(executableFolder + QStringLiteral("/../share/truvex")).isDir() &&
                         QFileInfo(executableFolder).fileName() == QLatin1String("bin");
  if (!installed && !executableFolder.isEmpty() && QFileInfo(executableFolder).isWritable())
    return QDir::cleanPath(executableFolder);
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dataFolder);
  return QDir::cleanPath(dataFolder);
}

QString ProgramFile(const QString& name) {
  return ProgramFolder() + QLatin1Char('/') + name;
}

}  // namespace truvex
