// Runs the GUI tests inside one QApplication, with the program folder and the settings
// redirected to a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace {

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform warns about window hints it cannot apply; that is noise here.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  if (g_standardHandler) g_standardHandler(type, context, message);
}

// A modal window that nobody answers would hang the whole run: one that is still up after
// two ticks fails the running test and is closed.
void WatchForForgottenModals(QObject* owner) {
  auto* timer = new QTimer(owner);
  auto last = std::make_shared<QPointer<QWidget>>();
  QObject::connect(timer, &QTimer::timeout, [last] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == last->data()) {
      ADD_FAILURE() << "a modal window was left open: " << modal->windowTitle().toStdString();
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
      *last = nullptr;
      return;
    }
    *last = modal;
  });
  timer->start(3000);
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
  WatchForForgottenModals(&application);
  return RUN_ALL_TESTS();
}
