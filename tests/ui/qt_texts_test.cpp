// Qt's own texts (standard buttons, file dialogs, edit menus) follow the interface language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "dictionary_fixture.h"
#include "tasks/warn_dialog.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/WarnUnit.h"

namespace truvex {
namespace {

using QtTextsTest = testing::DictionaryFixture;

// For each language, widgets are built after the switch, so Qt's standard texts come from the
// translations just loaded.
TEST_F(QtTextsTest, StandardButtonsDialogsAndEditMenusSpeakTheInterfaceLanguage) {
  struct Case {
    UiLanguage language;
    const char* no;
    const char* cancel;
    const char* lookIn;
    const char* copy;
  };
  const Case cases[] = {
      {UiLanguage::Russian, "&Нет", "Отмена", "Перейти к:", "&Копировать"},
      {UiLanguage::Ukrainian, "&Ні", "Скасувати", "Перегляд в:", "&Копіювати"},
  };
  for (const Case& test : cases) {
    m_main->switchLanguage(test.language);
    // The language name only labels failure messages.
    const std::string language = LanguageSwitch::Name(test.language).toStdString();
    QMessageBox question(QMessageBox::Question, "Truvex", "?", QMessageBox::Yes | QMessageBox::No,
                         m_main.get());
    EXPECT_EQ(question.button(QMessageBox::No)->text(), QString::fromUtf8(test.no)) << language;

    // The add-or-replace dialog's Cancel is Qt's standard button text.
    TWarnForm warn(MakeWarnRequest(WarnMode::SomeMissing, "Logic.tvf"), m_main.get());
    EXPECT_EQ(warn.findChild<QPushButton*>("CancelButton")->text(), QString::fromUtf8(test.cancel))
        << language;

    QFileDialog dialog(m_main.get());
    // Without the native dialog, Qt builds its own widget dialog, whose "lookInLabel" child the
    // next lines read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), QString::fromUtf8(test.lookIn)) << language;

    QLineEdit field;
    // Qt passes ownership of the standard context menu to the caller; the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (QAction* action : menu->actions()) items << action->text();
    // The items are joined with "|" and searched, so the check does not depend on the item's
    // position or on text after the word.
    EXPECT_TRUE(items.join('|').contains(QString::fromUtf8(test.copy)))
        << language << ": " << items.join('|').toStdString();
  }
}

}  // namespace
}  // namespace truvex
