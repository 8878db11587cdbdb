/*
 * Checks that switching the interface language retranslates the main window's menus, actions, tool
 * buttons and error sentences, and remembers the choice. Each test starts from the dictionary
 * fixture's main window, in Ukrainian. Without the dictionary file a request for Russian is
 * refused. Task table rows retranslate only their kind words: switching back gives rows equal to
 * the first ones, and the table is not marked as changed.
 */
#include "ui/shell/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

#include "dictionary_fixture.h"
#include "tasks/add_protocol.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/program_folder.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/task_window.h"

namespace truvex {
namespace {

// The dictionary is built beside the program; the tests read it from the program folder.
using LanguageTest = testing::DictionaryFixture;

// One switch must update the language object, the exclusive checkmarks on both language items,
// every kind of widget text and the remembered setting together; the second switch checks that
// going straight from Russian to Ukrainian works as well.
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
  // The second call puts the name "X" into the sentence; the two spaces on each side of the name
  // are part of the expected text.
  EXPECT_EQ(ErrorSentenceText({4, {}}), "Научитесь расставлять скобки !");
  EXPECT_EQ(ErrorSentenceText({14, {}}, "X"), "Переменная с именем  X  уже существует");
  EXPECT_EQ(LanguageSwitch::Remembered(), UiLanguage::Russian);

  m_main->switchLanguage(UiLanguage::Ukrainian);
  EXPECT_EQ(m_main->action("FileOpen")->text(), "Відкрити");
  EXPECT_EQ(m_main->findChild<QToolButton*>("FDKNFButton")->text(), "ДКНФ");
  EXPECT_TRUE(m_main->action("LangUkrMenu")->isChecked());
  EXPECT_EQ(LanguageSwitch::Remembered(), UiLanguage::Ukrainian);
}

// The dictionary file is removed before the switch, so the request for Russian is refused: the
// current language, the checkmark and the texts all stay Ukrainian.
TEST_F(LanguageTest, WithoutTheDictionaryTheTextsStayUkrainian) {
  QFile::remove(ProgramFile("Qorvel.mld"));
  m_main->switchLanguage(UiLanguage::Russian);
  EXPECT_EQ(m_main->language().current(), UiLanguage::Ukrainian);
  EXPECT_TRUE(m_main->action("LangUkrMenu")->isChecked());
  EXPECT_EQ(m_main->action("FileOpen")->text(), "Відкрити");
}

// Adds one task from each of four senders, then checks how their descriptions change when the
// language changes.
TEST_F(LanguageTest, TheTaskDescriptionsChangeOnlyTheirKindWords) {
  TFileForm* form = CreateTaskTableWindow(*m_main);
  ASSERT_NE(form, nullptr);
  const auto add = [&](AddSender sender, std::vector<std::string> data, int kind) {
    AddRequest request;
    request.sender = sender;
    request.data = std::move(data);
    // The kind is counted from 1, so kind 8 sets checked[7] and kind 1 sets checked[0].
    request.checked[static_cast<size_t>(kind - 1)] = true;
    form->addData(request);
  };
  add(AddSender::TableWindow, {"A|B|F|", "0110"}, 4);
  add(AddSender::ConsequenceWindow, {"A", "B", "C"}, 7);
  add(AddSender::EquationWindow, {"A=1", "B=0"}, 8);
  add(AddSender::FormulaWindow,
      {"A\xD2"
       "B"},
      1);
  // The changed flag is reset here, so the check further down shows that retranslating alone does
  // not mark the table as changed.
  form->table().SetChanged(false);
  // A copy of the Ukrainian rows, compared with the rows after switching back.
  const std::vector<TaskRow> ukrainian = form->table().Rows();
  // Each kind description starts with sixteen blanks.
  const std::string blanks(16, ' ');
  EXPECT_EQ(ukrainian[0].description,
            blanks + "- \xF2\xE0\xE1\xEB\xE8\xF6\xFF \xB3\xF1\xF2\xE8\xED\xED\xEE\xF1\xF2\xB3");

  m_main->switchLanguage(UiLanguage::Russian);
  const std::vector<TaskRow>& russian = form->table().Rows();
  EXPECT_EQ(russian[0].description,
            blanks + "- \xF2\xE0\xE1\xEB\xE8\xF6\xE0 \xE8\xF1\xF2\xE8\xED\xED\xEE\xF1\xF2\xE8");
  // The counts 3 and 2 are the three consequence entries and two equation entries added above.
  EXPECT_EQ(russian[1].description, blanks + "- 3 \xF4\xEE\xF0\xEC\xF3\xEB(\xFB)");
  EXPECT_EQ(russian[2].description, blanks + "- 2 \xF3\xF0\xE0\xE2\xED\xE5\xED\xE8\xFF(\xE8\xE9)");
  // The formula task's description is its formula bytes, and the switch leaves them as they are.
  EXPECT_EQ(russian[3].description,
            "A\xD2"
            "B");
  EXPECT_FALSE(form->table().IsChanged());
  // Rows read in Russian still accept their tasks by the Russian kind words.
  EXPECT_TRUE(AcceptedTasks(russian[2].description, [](std::string_view s) {
    return QCoreApplication::translate("Tasks", std::string(s).c_str()).toStdString();
  })[8]);

  m_main->switchLanguage(UiLanguage::Ukrainian);
  // Switching back must give rows equal to the saved Ukrainian ones, so the round trip changes
  // nothing else in any row.
  EXPECT_EQ(form->table().Rows(), ukrainian);
}

}  // namespace
}  // namespace truvex
