#include "ui/shell/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>

#include "ui/common/program_folder.h"
#include "ui/shell/FonUnit.h"

namespace truvex {
namespace {

TEST(StartUp, TheBatchSwitchIsFoundInAnyLetterCase) {
  EXPECT_TRUE(HasBatchSwitch({"/WEB", "a.txt"}));
  EXPECT_TRUE(HasBatchSwitch({"a.txt", "/web"}));
  EXPECT_TRUE(HasBatchSwitch({"/Web"}));
  EXPECT_FALSE(HasBatchSwitch({"WEB", "/WEBS", "a.tvf"}));
  EXPECT_FALSE(HasBatchSwitch({}));
}

// Records the Open calls the main window passes on to the task table.
struct OpenCalls {
  QStringList paths;
  QList<int> modes;
};

TEST(StartUp, AFileParameterOpensThroughOpenWithoutADialog) {
  TFonForm main;
  OpenCalls calls;
  TFonForm::FileCommands commands;
  commands.open = [&](const QString& path, int mode) {
    calls.paths << path;
    calls.modes << mode;
  };
  main.setFileCommands(commands);
  const QString file = ProgramFile("Start.tvf");
  QFile(file).open(QIODevice::WriteOnly);

  OpenCommandLineFile(main, {file});
  EXPECT_EQ(calls.paths, QStringList{file});
  EXPECT_EQ(calls.modes, QList<int>{TFonForm::OpenFromCommandLine});
  EXPECT_EQ(main.openMode(), TFonForm::OpenWithDialog);

  // Two parameters without the switch: nothing is opened.
  OpenCommandLineFile(main, {file, file});
  EXPECT_EQ(calls.paths.size(), 1);
  QFile::remove(file);
}

TEST(StartUp, AMissingFileParameterIsReportedAndNothingOpens) {
  TFonForm main;
  int opens = 0;
  TFonForm::FileCommands commands;
  commands.open = [&](const QString&, int) { ++opens; };
  main.setFileCommands(commands);
  QString message;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    }
  });
  OpenCommandLineFile(main, {"/no/such/Logic.tvf"});
  EXPECT_EQ(message, "Файл \"/no/such/Logic.tvf\" не існує");
  EXPECT_EQ(opens, 0);
}

TEST(StartUp, OnlyOneCopyHoldsTheLock) {
  std::unique_ptr<QLockFile> first = ClaimSingleCopy();
  ASSERT_NE(first, nullptr);
  // A second claim fails while the first copy runs (QLockFile is per process and path, so
  // the second claim comes from another lock object on the same file).
  QLockFile second(ProgramFile("Truvex.lock"));
  EXPECT_FALSE(second.tryLock(0));
  first.reset();
  EXPECT_NE(ClaimSingleCopy(), nullptr);
}

}  // namespace
}  // namespace truvex
