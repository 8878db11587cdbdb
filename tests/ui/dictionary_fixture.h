/*
 * Before each test, copies the dictionary built one folder above the test binary into the program
 * folder and creates the main window; afterwards it switches the window back to Ukrainian,
 * destroys it and deletes the copy.
 */
#pragma once
// A main window whose program folder holds the Russian dictionary built beside the tests.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "ui/common/program_folder.h"
#include "ui/shell/FonUnit.h"

namespace truvex::testing {

class DictionaryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString built = QCoreApplication::applicationDirPath() + "/../Qorvel.mld";
    ASSERT_TRUE(QFile::exists(built)) << "build the dictionary first (target truvex_dictionary)";
    // QFile::copy does not overwrite, so a copy left from before is removed first.
    QFile::remove(ProgramFile("Qorvel.mld"));
    ASSERT_TRUE(QFile::copy(built, ProgramFile("Qorvel.mld")));
    m_main = std::make_unique<TFonForm>();
  }
  void TearDown() override {
    m_main->switchLanguage(UiLanguage::Ukrainian);
    m_main.reset();
    QFile::remove(ProgramFile("Qorvel.mld"));
  }
  std::unique_ptr<TFonForm> m_main;
};

}  // namespace truvex::testing
