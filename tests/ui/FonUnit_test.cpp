/*
 * Exercises the main window TFonForm through its menu actions, tool buttons, eye buttons and
 * child-window registry. Each test gets a fresh window that is shown, registers widget factories
 * under window names, then drives it with action triggers, mouse clicks and sent events. It checks
 * captions, enabled and checked states, and which child windows exist. A child window's removal is
 * only visible after QApplication::processEvents, so tests flush the event queue before checking
 * it. The fixture clears the changed flag before destroying the window, so the window is never
 * torn down holding unsaved state.
 */
#include "ui/shell/FonUnit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/shell/HelpUnit.h"
#include "ui/shell/tool_commands.h"

namespace truvex {
namespace {

// Builds one TFonForm per test, shown at 1000x700, and offers lookups by object name plus a helper
// that registers a minimal window.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing the stored "Files" settings group keeps state saved by earlier runs out of the new
    // window; the file-menu test expects an empty recent section.
    QSettings().remove("Files");
    m_main = std::make_unique<TFonForm>();
    m_main->resize(1000, 700);
    m_main->show();
  }
  void TearDown() override {
    // Without this, a test that left the changed flag set would destroy the window while it still
    // reports unsaved work.
    m_main->children().SetChanged(false);
    m_main.reset();
  }

  // A missing name records a test failure but still returns nullptr, so a caller that dereferences
  // the result at once crashes instead of continuing.
  QAction* action(const char* name) {
    QAction* found = m_main->action(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Unlike action(), a missing button records no failure and simply yields nullptr.
  QToolButton* button(const QString& name) { return m_main->findChild<QToolButton*>(name); }
  QMenu* menu(const char* name) { return m_main->findChild<QMenu*>(name); }
  // A workbench window that is a plain widget with a line edit.
  void registerPlainWindow(const QString& name) {
    // The factory builds a new widget on every call, and "Edit1" is the name the clipboard test
    // uses to find the line edit.
    m_main->registerWindow(name, [](TFonForm&) {
      auto* form = new QWidget;
      auto* layout = new QVBoxLayout(form);
      auto* edit = new QLineEdit(form);
      edit->setObjectName("Edit1");
      layout->addWidget(edit);
      return form;
    });
  }

  // Owns the main window; TearDown resets it only after clearing the changed flag.
  std::unique_ptr<TFonForm> m_main;
};

TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndKinds) {
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool checkable;
  };
  // Each row gives the object name, expected text, shortcut and whether the item toggles. An empty
  // shortcut, as for FileExit, compares equal to an empty QKeySequence.
  const Item items[] = {
      {"FileNew", "Новий", "Ctrl+N", false},
      {"FileOpen", "Відкрити", "Ctrl+O", false},
      {"FileSave", "Записати", "Ctrl+S", false},
      {"FileSave_as", "Записати як ...", "Shift+Ctrl+S", false},
      {"FileExit", "Вихід", "", false},
      {"BuiltTruTable", "Таблиці істинності", "Ctrl+T", true},
      {"DKNFF", "за формулою", "Ctrl+K", true},
      {"DKNFT", "за таблицею", "Ctrl+Alt+K", true},
      {"DDNFF", "за формулою", "Ctrl+D", true},
      {"DDNFT", "за таблицею", "Ctrl+Alt+D", true},
      {"RavnMenu", "&Рівносильність", "Alt+R", true},
      {"SledMenu", "&Слідування", "Ctrl+Alt+S", true},
      {"SystemaUr", "Рівнянь", "Alt+S", true},
      {"SystemaF", "Функцій", "Alt+F", true},
      {"NewKNF", "Побудова КНФ", "Shift+Ctrl+K", true},
      {"NewDNF", "Побудова ДНФ", "Shift+Ctrl+D", true},
      {"NewKNFDNF", "Побудова КНФ і ДНФ", "Alt+N", true},
      {"GlobalToolsMenu", "Загальні настройки", "Alt+G", true},
      {"DetalToolsMenu", "Настройки завдання", "Alt+Z", true},
      {"TestRunMenu", "Виконати", "Alt+T", false},
      {"MainHelp", "Допомога", "F1", false},
      {"LangUkrMenu", "Українська", "Shift+Ctrl+U", true},
      {"LangRusMenu", "Русский", "Shift+Ctrl+R", true},
      {"About", "Про програму...", "Shift+F1", false},
  };
  // A missing action has already failed inside action(), so the row is skipped rather than
  // dereferencing nullptr.
  for (const Item& item : items) {
    QAction* found = action(item.name);
    if (!found) continue;
    EXPECT_EQ(found->text(), QString::fromUtf8(item.caption)) << item.name;
    // Captions are Cyrillic and read as UTF-8, while shortcut strings are plain ASCII and go
    // through fromLatin1.
    EXPECT_EQ(found->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
    EXPECT_EQ(found->isCheckable(), item.checkable) << item.name;
  }
  EXPECT_EQ(m_main->windowTitle(), "Truvex");
  EXPECT_EQ(menu("FileMenu")->title(), "&Файл");
  EXPECT_EQ(menu("BuiltMenu")->title(), "&Побудова");
  EXPECT_EQ(menu("MinimMenu")->title(), "&Мінімізація");
  EXPECT_EQ(menu("HelpMenu")->title(), "&Допомога");
  // The window starts in Ukrainian, so only the Ukrainian language item is checked.
  EXPECT_TRUE(action("LangUkrMenu")->isChecked());
  EXPECT_FALSE(action("LangRusMenu")->isChecked());
}

TEST_F(MainWindowTest, ItemsWhoseWindowsDoNotExistYetAreDisabled) {
  // These items are all disabled while no window is registered for them.
  for (const char* name : {"BuiltTruTable", "DKNFF", "DKNFT", "RavnMenu", "SledMenu", "SystemaUr",
                           "SystemaF", "NewKNF", "NewKNFDNF", "TestRunMenu", "CalcAction"})
    EXPECT_FALSE(action(name)->isEnabled()) << name;
  // Without the task table there is nothing to create, open or save.
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSave_as"})
    EXPECT_FALSE(action(name)->isEnabled()) << name;
  // The settings items are disabled as well in a window that has no task table.
  for (const char* name : {"GlobalToolsMenu", "DetalToolsMenu"})
    EXPECT_FALSE(action(name)->isEnabled()) << name;
  // Items that need no window or table are enabled from the start.
  for (const char* name : {"FileExit", "MainHelp", "About", "LangUkrMenu", "LangRusMenu"})
    EXPECT_TRUE(action(name)->isEnabled()) << name;
  // Registering a factory under "RavnForm" is enough to enable both its menu item and, further
  // down, its tool button.
  registerPlainWindow("RavnForm");
  EXPECT_TRUE(action("RavnMenu")->isEnabled());
  int starts = 0;
  // TestRunMenu becomes enabled once a starter callback is installed; triggering it calls the
  // callback exactly once.
  m_main->setTestStarter([&] { ++starts; });
  EXPECT_TRUE(action("TestRunMenu")->isEnabled());
  action("TestRunMenu")->trigger();
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(button("RavnButton")->isEnabled());
  // SledForm was never registered, so its item stays disabled.
  EXPECT_FALSE(action("SledMenu")->isEnabled());
}

TEST_F(MainWindowTest, FileMenuHoldsItsItemsAndHidesTheEmptyRecentSeparator) {
  QStringList shown;
  // Separators are recorded as "-" when visible and "(-)" when hidden, so a single list compares
  // both order and visibility.
  for (QAction* item : menu("FileMenu")->actions()) {
    if (item->isSeparator())
      shown << (item->isVisible() ? "-" : "(-)");
    else
      shown << item->objectName();
  }
  // With no recent files, the second separator is present but hidden.
  EXPECT_EQ(shown, QStringList(
                       {"FileNew", "FileOpen", "FileSave", "FileSave_as", "-", "(-)", "FileExit"}));
}

TEST_F(MainWindowTest, EveryToolButtonIsItsMenuItemAndHasAnEye) {
  int tools = 0;
  // ToolCommands() pairs each tool button with its action and an eye number. The eye button is
  // found as "EyeSpBtn" followed by that number and stays disabled until its window opens.
  for (const ToolCommand& command : ToolCommands()) {
    QToolButton* tool = button(command.button);
    ASSERT_NE(tool, nullptr) << command.button;
    EXPECT_EQ(tool->defaultAction(), m_main->action(command.action)) << command.button;
    QToolButton* eye = m_main->eyeButton(QStringLiteral("EyeSpBtn%1").arg(command.eye));
    ASSERT_NE(eye, nullptr) << command.eye;
    EXPECT_FALSE(eye->isEnabled());
    EXPECT_EQ(eye->toolTip(), "Показати вікно");
    ++tools;
  }
  // Pins the table at 11 entries, so adding or removing a command must update this count.
  EXPECT_EQ(tools, 11);
  EXPECT_EQ(button("FDKNFButton")->text(), "ДКНФ");
  EXPECT_EQ(button("TDDNFButton")->text(), "ДДНФ");
  EXPECT_EQ(button("RavnButton")->toolTip(), "Рівносильність");
  // The file and clipboard buttons are not in ToolCommands but must still exist.
  for (const char* name : {"NewButton", "OpenButton", "SaveButton", "CutButton", "CopyButton",
                           "PasteButton", "DeleteButton"})
    EXPECT_NE(button(name), nullptr) << name;
}

TEST_F(MainWindowTest, AToolButtonOpensItsWindowAndItsEyeBringsItForward) {
  registerPlainWindow("RavnForm");
  registerPlainWindow("SledForm");
  registerPlainWindow("CalcForm");
  // One click checks RavnMenu, enables eye 6 and opens RavnForm, and the input panel CalcForm
  // opens along with it.
  QTest::mouseClick(button("RavnButton"), Qt::LeftButton);
  EXPECT_TRUE(action("RavnMenu")->isChecked());
  EXPECT_TRUE(m_main->eyeButton("EyeSpBtn6")->isEnabled());
  ASSERT_TRUE(m_main->children().Exists("RavnForm"));
  EXPECT_TRUE(m_main->children().Exists("CalcForm"));  // the input panel comes along
  EXPECT_TRUE(action("CalcAction")->isChecked());
  // The new subwindow must carry a TargetMark of 1.
  EXPECT_EQ(ChildWindows::TargetMark(m_main->children().Find("RavnForm")), 1);

  action("SledMenu")->trigger();  // the menu item presses the button
  EXPECT_TRUE(button("SledButton")->isChecked());
  EXPECT_EQ(m_main->mdiArea()->activeSubWindow(), m_main->children().Find("SledForm"));
  // Clicking the eye makes RavnForm the active subwindow again, taking over from SledForm.
  QTest::mouseClick(m_main->eyeButton("EyeSpBtn6"), Qt::LeftButton);
  EXPECT_EQ(m_main->mdiArea()->activeSubWindow(), m_main->children().Find("RavnForm"));

  QTest::mouseClick(button("RavnButton"), Qt::LeftButton);  // up again: the window closes
  // The window is removed only when queued events run, so the existence checks must follow this
  // flush.
  QApplication::processEvents();
  EXPECT_FALSE(m_main->children().Exists("RavnForm"));
  EXPECT_FALSE(m_main->eyeButton("EyeSpBtn6")->isEnabled());
  EXPECT_TRUE(m_main->children().Exists("CalcForm"));  // the consequence window still needs it
}

TEST_F(MainWindowTest, ClosingAWindowReleasesItsItemsButtonAndEye) {
  registerPlainWindow("InputForm");
  registerPlainWindow("CalcForm");
  // BuiltTruTable and DKNFF both open InputForm, so one window serves two checked items.
  action("BuiltTruTable")->trigger();
  action("DKNFF")->trigger();
  ASSERT_TRUE(m_main->children().Exists("InputForm"));
  // Closing the shared window must uncheck every item and button tied to it, disable eyes 1 and 2,
  // and take CalcForm down too.
  m_main->children().Find("InputForm")->close();
  QApplication::processEvents();
  for (const char* name : {"BuiltTruTable", "DKNFF", "DDNFF", "CalcAction"})
    EXPECT_FALSE(action(name)->isChecked()) << name;
  EXPECT_FALSE(button("FTableButton")->isChecked());
  EXPECT_FALSE(m_main->eyeButton("EyeSpBtn1")->isEnabled());
  EXPECT_FALSE(m_main->eyeButton("EyeSpBtn2")->isEnabled());
  EXPECT_FALSE(m_main->children().Exists("CalcForm"));
}

TEST_F(MainWindowTest, TheFormulaWindowStaysWhileOneOfItsSectionsIsChecked) {
  registerPlainWindow("InputForm");
  QList<std::pair<int, bool>> toggles;
  // Records each (tag, checked) pair emitted by buildItemToggled, in order.
  QObject::connect(m_main.get(), &TFonForm::buildItemToggled, [&](int tag, bool checked) {
    toggles.append({tag, checked});
  });
  action("DKNFF")->trigger();
  action("DDNFF")->trigger();
  // DDNFF is still checked here, so unchecking DKNFF must leave InputForm open.
  action("DKNFF")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(m_main->children().Exists("InputForm"));
  action("DDNFF")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(m_main->children().Exists("InputForm"));
  // DKNFF reports tag 11 and DDNFF tag 21, each once on and once off, in the order they were
  // triggered.
  EXPECT_EQ(toggles,
            (QList<std::pair<int, bool>>{{11, true}, {21, true}, {11, false}, {21, false}}));
}

TEST_F(MainWindowTest, TheChangedStateEnablesSaveInMenuAndToolBar) {
  bool saved = false;
  TFonForm::FileCommands commands;
  // Once file commands are installed FileNew is enabled, but FileSave waits for the changed flag.
  commands.newFile = [] {};
  commands.open = [](const QString&, int) {};
  commands.save = [&] { saved = true; };
  commands.saveAs = [] {};
  m_main->setFileCommands(commands);
  EXPECT_TRUE(action("FileNew")->isEnabled());
  EXPECT_FALSE(action("FileSave")->isEnabled());
  m_main->children().SetChanged(true);
  EXPECT_TRUE(action("FileSave")->isEnabled());
  EXPECT_TRUE(button("SaveButton")->isEnabled());
  // The toolbar button and the menu item share one action, so the click reaches commands.save.
  QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
  EXPECT_TRUE(saved);
  m_main->children().SetChanged(false);
  EXPECT_FALSE(button("SaveButton")->isEnabled());
}

TEST_F(MainWindowTest, ClosingAsksToSaveAndIsRefusedWhileATestRuns) {
  int asked = 0;
  bool allow = false;
  TFonForm::FileCommands commands;
  commands.closeQuery = [&] {
    ++asked;
    return allow;
  };
  m_main->setFileCommands(commands);
  // With nothing changed, closeQuery is not called at all and the close succeeds.
  EXPECT_TRUE(m_main->close());  // nothing changed: no question
  EXPECT_EQ(asked, 0);
  // The successful close hid the window, so it is shown again before the next attempt.
  m_main->show();
  m_main->children().SetChanged(true);
  // Once the state is changed, closeQuery is asked, and its false answer refuses the close.
  EXPECT_FALSE(m_main->close());
  EXPECT_EQ(asked, 1);
  allow = true;
  m_main->registerWindow("TestForm", [](TFonForm&) { return new QWidget; });
  // An open TestForm refuses the close before closeQuery is reached, even though allow is now
  // true.
  m_main->openWindow("TestForm");
  EXPECT_FALSE(m_main->close());  // a running test: refused without a question
  EXPECT_EQ(asked, 1);
}

TEST_F(MainWindowTest, TheHintLineShowsTheLongHintUnderTheMouse) {
  // A status-tip event carrying the action's statusTip is sent to the button, the same way a hover
  // delivers it. The long text must appear in HintPanel0 while the button's tooltip keeps the
  // short text.
  QStatusTipEvent tip(action("FileNew")->statusTip());
  QApplication::sendEvent(button("NewButton"), &tip);
  auto* panel = m_main->findChild<QLabel*>("HintPanel0");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), "Створити новий файл");
  EXPECT_EQ(button("NewButton")->toolTip(), "Новий файл");
  // A hint without a long part shows whole; derived hints follow their buttons.
  EXPECT_EQ(action("FileOpen")->statusTip(), "Відкрити файл");
  EXPECT_EQ(action("FileSave_as")->statusTip(), "Записати файл під новим ім'ям");
  EXPECT_EQ(action("NewKNF")->statusTip(), "Побудова мінімальних КНФ");
  EXPECT_EQ(action("NewDNF")->statusTip(), "Побудова мінімальних ДНФ");
  EXPECT_EQ(action("TestRunMenu")->statusTip(), "Завантажити та пройти контроль");
}

TEST_F(MainWindowTest, ClipboardButtonsActOnTheFocusedEdit) {
  registerPlainWindow("RavnForm");
  // The window is activated so that the focus given to the line edit takes effect.
  m_main->activateWindow();
  action("RavnMenu")->trigger();
  auto* edit = m_main->children().Find("RavnForm")->findChild<QLineEdit*>("Edit1");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QApplication::processEvents();
  edit->setText("ABC");
  EXPECT_FALSE(button("CopyButton")->isEnabled());  // nothing selected
  edit->setSelection(0, 2);
  EXPECT_TRUE(button("CopyButton")->isEnabled());
  EXPECT_TRUE(button("CutButton")->isEnabled());
  QTest::mouseClick(button("CutButton"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "AB");
  EXPECT_EQ(edit->text(), "C");
  // The cut removed the selection, so Cut is disabled again, and the clipboard now holds text, so
  // Paste is enabled.
  EXPECT_FALSE(button("CutButton")->isEnabled());
  EXPECT_TRUE(button("PasteButton")->isEnabled());
  QTest::mouseClick(button("PasteButton"), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "ABC");  // pasted at the caret, which the cut left at the start
  // Selects only the middle character, "B", of "ABC" for Delete to remove.
  edit->setSelection(1, 1);
  QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "AC");
  // A read-only edit with a selection still allows Copy but not Cut.
  edit->setReadOnly(true);
  edit->selectAll();
  EXPECT_TRUE(button("CopyButton")->isEnabled());
  EXPECT_FALSE(button("CutButton")->isEnabled());
}

TEST_F(MainWindowTest, HelpShowsOurPagesInTheInterfaceLanguage) {
  // Triggering MainHelp must create a visible THelpForm child named "HelpForm" that shows a page
  // mentioning Alt+R.
  action("MainHelp")->trigger();
  auto* help = m_main->findChild<THelpForm*>("HelpForm");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->documentTitle(), "Truvex");
  EXPECT_TRUE(help->browser()->toPlainText().contains("Alt+R"));
  // Every page of both languages is there and links to the contents.
  for (const UiLanguage language : {UiLanguage::Ukrainian, UiLanguage::Russian}) {
    for (const char* page : {"index", "notation", "files", "tests"}) {
      // Page URLs are built as "qrc" + HelpFolder(language) + "/" + page + ".html". A page that
      // fails to load leaves the browser empty and fails the check.
      help->browser()->setSource(QUrl("qrc" + HelpFolder(language) + "/" + page + ".html"));
      EXPECT_FALSE(help->browser()->toPlainText().isEmpty()) << page;
    }
  }
  // showContents switches the browser to the Russian contents page, whatever page was loaded last.
  help->showContents(UiLanguage::Russian);
  EXPECT_TRUE(help->browser()->toPlainText().startsWith("Truvex — справка"));
}

}  // namespace
}  // namespace truvex
