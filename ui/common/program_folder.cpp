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
  if (!executableFolder.isEmpty() && QFileInfo(executableFolder).isWritable())
    return QDir::cleanPath(executableFolder);
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dataFolder);
  return QDir::cleanPath(dataFolder);
}

QString ProgramFile(const QString& name) {
  return ProgramFolder() + QLatin1Char('/') + name;
}

}  // namespace truvex
