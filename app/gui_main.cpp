// The desktop program with its main window, loaded by the program when there is no batch
// switch; it holds everything that needs Qt.
#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>

#include "ui/shell/FonUnit.h"
#include "ui/shell/SplashUnit.h"
#include "ui/shell/startup.h"
#include "ui/shell/window_catalog.h"

extern "C" __attribute__((visibility("default"))) int TruvexWindowsMain(int argc, char** argv) {
  QStringList parameters;
  for (int i = 1; i < argc; ++i) parameters << QString::fromLocal8Bit(argv[i]);
  truvex::SetApplicationIdentity();

  QApplication application(argc, argv);
  truvex::SetApplicationIdentity();
  truvex::ShowSplash(777);

  const std::unique_ptr<QLockFile> singleCopy = truvex::ClaimSingleCopy();
  if (!singleCopy) {
    QMessageBox::information(nullptr, QStringLiteral("Truvex"),
                             QCoreApplication::translate("TFonForm",
                                                         "Truvex вже працює на цьому "
                                                         "комп'ютері. Друга копія "
                                                         "програми закривається."));
    return 0;
  }

  truvex::TFonForm mainWindow;
  truvex::RegisterKnownWindows(mainWindow);
  mainWindow.switchLanguage(truvex::LanguageSwitch::Remembered());
  mainWindow.showMaximized();
  // Once the event loop runs the main window stands maximised, so that the messages and the
  // password prompt of the command-line file centre on it.
  QTimer::singleShot(0, &mainWindow, [&mainWindow, parameters] {
    truvex::OpenCommandLineFile(mainWindow, parameters);
  });
  return application.exec();
}
