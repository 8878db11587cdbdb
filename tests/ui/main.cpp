// Runs the GUI tests inside one QApplication, with the program folder and the settings
// redirected to a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform warns about window hints it cannot apply; that is noise here.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  if (g_standardHandler) g_standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  g_standardHandler = qInstallMessageHandler(QuietMessages);
  QTemporaryDir home;
  qputenv("TRUVEX_HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("TruvexTests"));
  QApplication::setApplicationName(QStringLiteral("TruvexTests"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + "/settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/settings");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
