/*
 * Builds the main window around an MDI area and ties its menu items and tool buttons to child
 * windows by component name. A check item listed in ItemsOfWindow opens its window when checked,
 * and the window closes when the last of its items is cleared. ChildWindows reports each close
 * back, and the items are then reset under the m_syncingItems flag so that no handler runs. File,
 * test and window commands stay disabled until the program installs them through setFileCommands,
 * setTestStarter and registerWindow, and each of these recomputes availability. A test lock
 * disables nearly every command and hides the close box, and unlocking restores both.
 */
#include "ui/shell/FonUnit.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/pictures.h"
#include "ui/shell/AboutUnit.h"
#include "ui/shell/HelpUnit.h"
#include "ui/shell/edit_commands.h"
#include "ui/shell/language.h"
#include "ui/shell/recent_files.h"
#include "ui/shell/tool_commands.h"

namespace truvex {
namespace {

// The items of each window that has more than one: all unchecked closes the window.
const QHash<QString, QStringList>& ItemsOfWindow() {
  // Keys are window component names and values are the action names of that window's items.
  // connectToolCommands, updateAvailability, onToolToggled and onWindowClosing all walk this one
  // table, so an item added here gains all four behaviours.
  static const QHash<QString, QStringList> items = {
      {"InputForm", {"BuiltTruTable", "DKNFF", "DDNFF"}},
      {"D_NFTableForm", {"DKNFT", "DDNFT"}},
      {"RavnForm", {"RavnMenu"}},
      {"SledForm", {"SledMenu"}},
      {"SystemaForm", {"SystemaUr"}},
      {"PostForm", {"SystemaF"}},
      {"MinimForm", {"NewKNF", "NewDNF", "NewKNFDNF"}},
      {"CalcForm", {"CalcAction"}},
      {"GlobalToolsForm", {"GlobalToolsMenu"}},
      {"DetalToolsForm", {"DetalToolsMenu"}},
  };
  return items;
}

}  // namespace

TFonForm::TFonForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FonForm"));
  setWindowIcon(PictureIcon(QStringLiteral("TRUVEX")));
  m_area = new QMdiArea(this);
  m_area->setObjectName(QStringLiteral("ClientArea"));
  m_area->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(m_area);
  m_children = new ChildWindows(m_area, this);
  m_language = new LanguageSwitch(this);

  // The actions must exist before the lines below, because those lines look them up by name in
  // m_actions.
  createActions();
  createMenus();
  createToolBars();
  createHintLine();

  m_editCommands = new EditCommands(m_actions["CutAction"], m_actions["CopyAction"],
                                    m_actions["PasteAction"], m_actions["DeleteAction"], this);
  m_recentFiles = new RecentFiles(m_menus["FileMenu"], m_actions["FileExit"], this);
  // The mode is set only for the length of the call, so the open handler can read OpenFromRecent
  // through openMode(), and later Opens start from the dialog again.
  connect(m_recentFiles, &RecentFiles::openRequested, this, [this](const QString& path) {
    if (!m_fileCommands.open) return;
    m_openMode = OpenFromRecent;
    m_fileCommands.open(path, OpenFromRecent);
    m_openMode = OpenWithDialog;
  });
  connectToolCommands();
  connect(m_children, &ChildWindows::windowClosing, this, &TFonForm::onWindowClosing);
  // Save is enabled only while there are unsaved changes and a save command is installed.
  connect(m_children, &ChildWindows::changedStateChanged, this, [this](bool changed) {
    m_actions["FileSave"]->setEnabled(changed && m_fileCommands.save);
  });

  connect(m_actions["FileNew"], &QAction::triggered, this, [this] {
    if (m_fileCommands.newFile) m_fileCommands.newFile();
  });
  connect(m_actions["FileOpen"], &QAction::triggered, this, [this] {
    // An empty path asks the open command for its dialog. The mode passed is whatever setOpenMode
    // last left.
    if (m_fileCommands.open) m_fileCommands.open(QString(), m_openMode);
  });
  connect(m_actions["FileSave"], &QAction::triggered, this, [this] {
    if (m_fileCommands.save) m_fileCommands.save();
  });
  connect(m_actions["FileSave_as"], &QAction::triggered, this, [this] {
    if (m_fileCommands.saveAs) m_fileCommands.saveAs();
  });
  connect(m_actions["FileExit"], &QAction::triggered, this, &QWidget::close);
  connect(m_actions["TestRunMenu"], &QAction::triggered, this, [this] {
    if (m_testStarter) m_testStarter();
  });
  connect(m_actions["MainHelp"], &QAction::triggered, this, &TFonForm::showHelp);
  connect(m_actions["About"], &QAction::triggered, this, &TFonForm::showAbout);
  connect(m_actions["LangUkrMenu"], &QAction::triggered, this,
          [this] { switchLanguage(UiLanguage::Ukrainian); });
  connect(m_actions["LangRusMenu"], &QAction::triggered, this,
          [this] { switchLanguage(UiLanguage::Russian); });

  // Texts and availability are set only after every action and hook exists. Until the setters are
  // called, the file, test and registered-window items start disabled.
  retranslateUi();
  updateAvailability();
  m_recentFiles->load();
  m_openMode = OpenWithDialog;
}

TFonForm::~TFonForm() = default;

QToolButton* TFonForm::eyeButton(const QString& name) const {
  // Any other name gives null, even one that matches a stored button.
  return name.startsWith(QLatin1String("EyeSpBtn")) ? m_buttons.value(name) : nullptr;
}

void TFonForm::setItemCheckedQuietly(const QString& name, bool checked) {
  QAction* item = m_actions.value(name);
  if (!item) return;
  // The previous flag is restored rather than cleared, so a quiet check made during another sync
  // does not end that sync early.
  const bool wasSyncing = m_syncingItems;
  m_syncingItems = true;
  item->setChecked(checked);
  m_syncingItems = wasSyncing;
}

void TFonForm::registerWindow(const QString& componentName, WindowFactory factory) {
  // Registering the same name again replaces the earlier factory.
  m_factories.insert(componentName, std::move(factory));
  updateAvailability();
}

QMdiSubWindow* TFonForm::openWindow(const QString& componentName) {
  // An open window is returned as it is; the factory runs only when none is found.
  if (QMdiSubWindow* open = m_children->Find(componentName)) return open;
  const auto factory = m_factories.constFind(componentName);
  if (factory == m_factories.constEnd()) return nullptr;
  // A factory that returns null leaves nothing open and no item changed.
  QWidget* form = factory.value()(*this);
  if (!form) return nullptr;
  QMdiSubWindow* window = m_children->Adopt(form, componentName);
  window->show();
  // A window with one item (the input panel opened along with a tool, say) shows it checked.
  const QStringList& items = ItemsOfWindow().value(componentName);
  // The item is checked under m_syncingItems, so its toggled handler neither reopens nor closes
  // anything.
  if (items.size() == 1) {
    m_syncingItems = true;
    m_actions[items.front()]->setChecked(true);
    m_syncingItems = false;
  }
  return window;
}

void TFonForm::setFileCommands(FileCommands commands) {
  m_fileCommands = std::move(commands);
  updateAvailability();
}

void TFonForm::setTestStarter(std::function<void()> starter) {
  m_testStarter = std::move(starter);
  updateAvailability();
}

void TFonForm::setTestLock(bool locked) {
  // Repeating the current state does nothing, so a second lock cannot overwrite the saved enabled
  // states and window flags.
  if (locked == m_testLocked) return;
  m_testLocked = locked;
  setCloseBox(!locked);
  QList<QAction*> commands =
      menuBar()->actions() + m_upperRow->actions() + m_lowerRow->actions() + m_actions.values();
  for (QMenu* menu : m_menus) commands << menu->menuAction();
  // Unlocking puts back each saved state, and updateAvailability then applies the file, test and
  // window rules again over them.
  if (!locked) {
    for (auto it = m_enabledBeforeLock.begin(); it != m_enabledBeforeLock.end(); ++it)
      it.key()->setEnabled(it.value());
    m_enabledBeforeLock.clear();
    updateAvailability();
    return;
  }
  m_enabledBeforeLock.clear();
  for (QAction* command : commands) {
    // Skipping duplicates matters: a second pass over the same action would record it as already
    // disabled, and it would stay disabled after unlocking.
    if (m_enabledBeforeLock.contains(command)) continue;
    m_enabledBeforeLock.insert(command, command->isEnabled());
    command->setEnabled(false);
  }
  // The input panel and the help menu stay at hand; the help pages do not.
  m_actions["CalcAction"]->setEnabled(true);
  for (const char* open : {"HelpMenu", "LangMenu"}) m_menus[open]->menuAction()->setEnabled(true);
  for (const char* open : {"LangUkrMenu", "LangRusMenu", "About"})
    m_actions[open]->setEnabled(true);
  // Any menu bar entry that carries the help menu is enabled as well.
  for (QAction* item : menuBar()->actions())
    if (item->menu() == m_menus["HelpMenu"]) item->setEnabled(true);
}

void TFonForm::setCloseBox(bool shown) {
  // The window manager draws the box from the window's hints; a bare Qt::Window leaves the
  // choice to it, so the hints are spelt out while the box is away.
  const Qt::WindowFlags withoutClose = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
  // Flags and state are saved only when the box goes away, so showing it again presumes that a
  // hide came first. setTestLock keeps that order because it starts unlocked and ignores repeated
  // states.
  if (!shown) {
    m_flagsBeforeLock = windowFlags();
    m_stateBeforeLock = windowState();
  }
  const Qt::WindowFlags wanted = shown ? m_flagsBeforeLock : withoutClose;
  // When the flags already match, the window is not hidden and shown again.
  if (wanted == windowFlags()) return;
  // New hints hide the window; it comes back as it was before the lock (maximised, say: a
  // window manager may not report the state of the window it mapped anew).
  const bool visible = isVisible();
  const Qt::WindowStates states = m_stateBeforeLock;
  setWindowFlags(wanted);
  if (visible) {
    setWindowState(states);
    show();
  }
}

void TFonForm::openFromCommandLine(const QString& path) {
  if (!m_fileCommands.open) return;
  // As with a recent file, the mode lasts only for this call.
  m_openMode = OpenFromCommandLine;
  m_fileCommands.open(path, OpenFromCommandLine);
  m_openMode = OpenWithDialog;
}

void TFonForm::updateAvailability() {
  // An item whose window does not exist yet stays visible but disabled.
  for (auto it = ItemsOfWindow().begin(); it != ItemsOfWindow().end(); ++it) {
    if (it.key() == QLatin1String("GlobalToolsForm") || it.key() == QLatin1String("DetalToolsForm"))
      continue;  // the task table enables these for a control-task file
    for (const QString& item : it.value()) m_actions[item]->setEnabled(hasWindow(it.key()));
  }
  m_actions["TestRunMenu"]->setEnabled(bool(m_testStarter));
  m_actions["FileNew"]->setEnabled(bool(m_fileCommands.newFile));
  m_actions["FileOpen"]->setEnabled(bool(m_fileCommands.open));
  m_actions["FileSave_as"]->setEnabled(bool(m_fileCommands.saveAs));
  // For example, with unsaved changes but no save command installed, Save stays disabled.
  m_actions["FileSave"]->setEnabled(m_children->IsChanged() && m_fileCommands.save);
}

void TFonForm::connectToolCommands() {
  for (auto it = ItemsOfWindow().begin(); it != ItemsOfWindow().end(); ++it) {
    for (const QString& item : it.value()) {
      QAction* action = m_actions[item];
      const QString window = it.key();
      // toggled also fires on a programmatic setChecked, which is why onToolToggled checks
      // m_syncingItems.
      connect(action, &QAction::toggled, this,
              [this, action, window](bool checked) { onToolToggled(action, window, checked); });
    }
  }
}

void TFonForm::onToolToggled(QAction* action, const QString& window, bool checked) {
  if (m_syncingItems) return;  // the items follow a window that opened or closed by itself
  // This runs before the count below so that anyChecked already sees the companion items set or
  // cleared.
  if (window == QLatin1String("MinimForm")) keepMinimizationItemsInStep(action);
  const int tag = action->data().toInt();
  const QStringList& items = ItemsOfWindow().value(window);
  // This is computed after the toggle. Checking an item always makes it true, so only clearing a
  // window's last item closes that window.
  const bool anyChecked = std::any_of(items.begin(), items.end(), [this](const QString& item) {
    return m_actions[item]->isChecked();
  });
  const bool takesFormulas = ChildWindows::IsWorkbench(window);
  if (checked) {
    // A workbench window needs the input panel, which opens first, and the workbench becomes the
    // target that receives formulas.
    if (takesFormulas) openWindow(ChildWindows::InputPanelName());
    if (QMdiSubWindow* opened = openWindow(window)) {
      if (takesFormulas) m_children->MakeTarget(window);
      m_area->setActiveSubWindow(opened);
    }
  }
  // The signals go out for both checking and clearing, after any window has opened.
  if (window == QLatin1String("InputForm") || window == QLatin1String("D_NFTableForm"))
    emit buildItemToggled(tag, checked);
  else if (window == QLatin1String("MinimForm"))
    emit minimizationItemToggled(tag, checked);
  // For example, clearing NewKNFDNF quietly clears NewKNF and NewDNF above; none is left checked,
  // so MinimForm closes.
  if (!anyChecked) {
    if (QMdiSubWindow* open = m_children->Find(window)) open->close();
  }
}

void TFonForm::keepMinimizationItemsInStep(const QAction* clicked) {
  // "Both kinds" sets both kinds; either kind alone leaves "both" checked exactly when the
  // other kind is checked too.
  QAction* both = m_actions["NewKNFDNF"];
  if (clicked == both) {
    setItemCheckedQuietly(QStringLiteral("NewKNF"), both->isChecked());
    setItemCheckedQuietly(QStringLiteral("NewDNF"), both->isChecked());
  } else {
    // For example, with NewKNF checked, checking NewDNF also checks NewKNFDNF, and clearing either
    // one clears it again.
    setItemCheckedQuietly(QStringLiteral("NewKNFDNF"),
                          m_actions["NewKNF"]->isChecked() && m_actions["NewDNF"]->isChecked());
  }
}

void TFonForm::onWindowClosing(const QString& name) {
  // Items are cleared quietly, so their handlers neither try to close the window that is already
  // closing nor reopen it.
  m_syncingItems = true;
  for (const QString& item : ItemsOfWindow().value(name)) m_actions[item]->setChecked(false);
  m_syncingItems = false;
}

void TFonForm::bringForward(int eyeNumber) {
  const char* window = EyeWindow(eyeNumber);
  // An eye number without a window does nothing, and so does a window that is not open.
  if (!window) return;
  if (QMdiSubWindow* open = m_children->Find(QString::fromLatin1(window))) {
    // A minimised window is restored first; otherwise it would become active but stay minimised.
    if (open->isMinimized()) open->showNormal();
    m_area->setActiveSubWindow(open);
    open->raise();
  }
}

void TFonForm::switchLanguage(UiLanguage language) {
  m_language->switchTo(language);
  // Without a dictionary the texts stay Ukrainian, and so does the check mark.
  m_actions[m_language->current() == UiLanguage::Russian ? "LangRusMenu" : "LangUkrMenu"]
      ->setChecked(true);
}

void TFonForm::showHelp() {
  ShowHelp(this, m_language->current());
}

void TFonForm::showAbout() {
  ShowAbout(this);
}

void TFonForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Texts are redone before the signal, so listeners already see the new labels.
    retranslateUi();
    emit languageChanged();
  }
  QMainWindow::changeEvent(event);
}

void TFonForm::showHint(const QString& text) {
  m_hintLabel->setText(text);
}

bool TFonForm::event(QEvent* event) {
  // The long part of the hint under the mouse goes to the first panel of the hint line.
  if (event->type() == QEvent::StatusTip) {
    m_hintLabel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    // Returning true keeps QMainWindow from passing the tip on to its status bar.
    return true;
  }
  return QMainWindow::event(event);
}

void TFonForm::closeEvent(QCloseEvent* event) {
  // A running test keeps the program open; unsaved changes are offered for saving first.
  if (m_children->Exists(QStringLiteral("TestForm")) ||
      (m_children->IsChanged() && m_fileCommands.closeQuery && !m_fileCommands.closeQuery())) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace truvex
