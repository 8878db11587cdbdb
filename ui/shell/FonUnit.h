#pragma once
// The main window: a multi-document frame with the main menu, the two tool bar rows and the
// hint line. It opens and closes the child windows and offers them its services.

#include <QHash>
#include <QMainWindow>
#include <functional>

#include "ui/shell/child_windows.h"
#include "ui/shell/language.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;

namespace truvex {

class EditCommands;
class RecentFiles;

class TFonForm : public QMainWindow {
  Q_OBJECT

 public:
  // Creates a child window's form; the main window adopts it under its component name.
  using WindowFactory = std::function<QWidget*(TFonForm& main)>;
  // The task-file commands (New, Open, Save, Save as); absent until the task table exists.
  struct FileCommands {
    std::function<void()> newFile;
    std::function<void(const QString& path, int openMode)> open;  // empty path: the dialog
    std::function<void()> save;
    std::function<void()> saveAs;
    // Asked when the main window closes with unsaved changes; false keeps it open.
    std::function<bool()> closeQuery;
  };

  // How the next Open starts: from the recent-files list, the dialog, the command line,
  // after a failed open.
  enum OpenMode { OpenFromRecent = 0, OpenWithDialog = 1, OpenFromCommandLine = 2, OpenRetry = 3 };

  explicit TFonForm(QWidget* parent = nullptr);
  ~TFonForm() override;

  // --- Services for the child windows
  ChildWindows& children() { return *m_children; }
  QMdiArea* mdiArea() const { return m_area; }
  // The action of a menu item or tool command by component name, or null.
  QAction* action(const QString& name) const { return m_actions.value(name); }
  // An eye button by component name ("EyeSpBtn1" … "EyeSpBtn11"), or null.
  QToolButton* eyeButton(const QString& name) const;
  // Checks or clears a check item (and so its tool button) without running its handler: no
  // window opens or closes. The eye buttons follow. For windows and the loader that reset
  // the items of a window.
  void setItemCheckedQuietly(const QString& name, bool checked);
  RecentFiles& recentFiles() { return *m_recentFiles; }
  LanguageSwitch& language() { return *m_language; }
  // Shows a short message on the hint line: what a command that shows no window has done.
  void showHint(const QString& text);
  // Switches the interface language and checks its menu item.
  void switchLanguage(UiLanguage language);

  // Makes a child window available: its menu items and tool buttons are enabled from now on.
  void registerWindow(const QString& componentName, WindowFactory factory);
  bool hasWindow(const QString& componentName) const { return m_factories.contains(componentName); }
  // The open window of that name, created first when needed (null without a factory).
  QMdiSubWindow* openWindow(const QString& componentName);

  // Installs the task-file commands and enables New, Open and Save as.
  void setFileCommands(FileCommands commands);
  // Opens a task file named on the command line (open mode 2), without a dialog.
  void openFromCommandLine(const QString& path);
  // Installs the start of a test ("Виконати"), which enables the item.
  void setTestStarter(std::function<void()> starter);
  // A running test locks the program: every menu bar item, tool bar button and command but the
  // input panel and the help menu's language and About items, and the window loses its close
  // box. Unlocking restores each command and the box as they were.
  void setTestLock(bool locked);
  bool testLocked() const { return m_testLocked; }
  // Open mode of the next Open (see OpenMode).
  int openMode() const { return m_openMode; }
  void setOpenMode(int mode) { m_openMode = mode; }

 signals:
  // A "&Побудова" item changed (tags 0, 11, 21 formula window; 12, 22 table window).
  void buildItemToggled(int tag, bool checked);
  // A "&Мінімізація" item changed (tags 1 КНФ, 0 ДНФ, 2 both).
  void minimizationItemToggled(int tag, bool checked);
  // The interface language has just changed (the descriptions are re-labelled by then).
  void languageChanged();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void addMenuBarItem(QAction* command);
  void createToolBars();
  void createHintLine();
  void retranslateUi();
  void refreshMenuHints();
  void connectToolCommands();
  void updateAvailability();
  void setCloseBox(bool shown);
  void onToolToggled(QAction* action, const QString& window, bool checked);
  void keepMinimizationItemsInStep(const QAction* clicked);
  void onWindowClosing(const QString& name);
  void bringForward(int eyeNumber);
  void showAbout();
  void showHelp();

  QMdiArea* m_area = nullptr;
  ChildWindows* m_children = nullptr;
  EditCommands* m_editCommands = nullptr;
  RecentFiles* m_recentFiles = nullptr;
  LanguageSwitch* m_language = nullptr;
  QHash<QString, QAction*> m_actions;
  QHash<QString, QMenu*> m_menus;
  QHash<QString, QToolButton*> m_buttons;
  QHash<QString, WindowFactory> m_factories;
  QToolBar* m_upperRow = nullptr;
  QToolBar* m_lowerRow = nullptr;
  QLabel* m_hintLabel = nullptr;
  QLabel* m_secondPanel = nullptr;
  QActionGroup* m_languageGroup = nullptr;
  FileCommands m_fileCommands;
  std::function<void()> m_testStarter;
  int m_openMode = OpenWithDialog;
  bool m_syncingItems = false;
  bool m_testLocked = false;
  QHash<QAction*, bool> m_enabledBeforeLock;
  Qt::WindowFlags m_flagsBeforeLock;
  Qt::WindowStates m_stateBeforeLock;
};

}  // namespace truvex
