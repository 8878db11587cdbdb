#include "ui/shell/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

#include "ui/common/ErrorUnit.h"
#include "ui/common/program_folder.h"
#include "ui/shell/FonUnit.h"

namespace truvex {
namespace {

// The dictionary is built beside the program; the tests read it from the program folder.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString built = QCoreApplication::applicationDirPath() + "/../Qorvel.mld";
    ASSERT_TRUE(QFile::exists(built)) << "build the dictionary first (target truvex_dictionary)";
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

TEST_F(LanguageTest, RussianAndBackRetranslatesTheMainWindow) {
  m_main->switchLanguage(UiLanguage::Russian);
  EXPECT_EQ(m_main->language().current(), UiLanguage::Russian);
  EXPECT_TRUE(m_main->action("LangRusMenu")->isChecked());
  EXPECT_FALSE(m_main->action("LangUkrMenu")->isChecked());
  EXPECT_EQ(m_main->findChild<QMenu*>("FileMenu")->title(), "&Файл");
  EXPECT_EQ(m_main->findChild<QMenu*>("BuiltMenu")->title(), "&Построение");
  EXPECT_EQ(m_main->action("FileOpen")->text(), "Открыть");
  EXPECT_EQ(m_main->action("FileSave_as")->statusTip(), "Записать файл под новым именем");
  EXPECT_EQ(m_main->action("NewKNF")->statusTip(), "Построение минимальных КНФ");
  EXPECT_EQ(m_main->action("NewDNF")->statusTip(), "Построение минимальных ДНФ");
  EXPECT_EQ(m_main->findChild<QToolButton*>("FDKNFButton")->text(), "СКНФ");
  EXPECT_EQ(m_main->eyeButton("EyeSpBtn1")->toolTip(), "Показать окно");
  EXPECT_EQ(m_main->action("LangRusMenu")->text(), "Русский");
  EXPECT_EQ(ErrorSentenceText({4, {}}), "Научитесь расставлять скобки !");
  EXPECT_EQ(ErrorSentenceText({14, {}}, "X"), "Переменная с именем  X  уже существует");
  EXPECT_EQ(LanguageSwitch::Remembered(), UiLanguage::Russian);

  m_main->switchLanguage(UiLanguage::Ukrainian);
  EXPECT_EQ(m_main->action("FileOpen")->text(), "Відкрити");
  EXPECT_EQ(m_main->findChild<QToolButton*>("FDKNFButton")->text(), "ДКНФ");
  EXPECT_TRUE(m_main->action("LangUkrMenu")->isChecked());
  EXPECT_EQ(LanguageSwitch::Remembered(), UiLanguage::Ukrainian);
}

TEST_F(LanguageTest, WithoutTheDictionaryTheTextsStayUkrainian) {
  QFile::remove(ProgramFile("Qorvel.mld"));
  m_main->switchLanguage(UiLanguage::Russian);
  EXPECT_EQ(m_main->language().current(), UiLanguage::Ukrainian);
  EXPECT_TRUE(m_main->action("LangUkrMenu")->isChecked());
  EXPECT_EQ(m_main->action("FileOpen")->text(), "Відкрити");
}

}  // namespace
}  // namespace truvex
