// The main window's commands: one action per menu item and tool button, the menus, the two
// tool bar rows and the hint line, and their texts in the current language.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/pictures.h"
#include "ui/shell/FonUnit.h"
#include "ui/shell/tool_commands.h"

namespace truvex {
namespace {

// Must equal the "TFonForm" context written in every QT_TRANSLATE_NOOP of this file, so extracted
// texts are found again by Tr.
const char* const kContext = "TFonForm";

// The captions and hints in the tables are the untranslated source texts; Tr turns them into the
// current language.
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

// A command as the menu and its tool button show it. Hints are "short|long": the short part
// is the tool tip, the long part goes to the hint line (the short one when there is none).
struct ActionSpec {
  // Object name and key into m_actions; menus, tool buttons and texts all look actions up by it.
  const char* name;
  // Source text of the menu caption; for the language items it is shown as it stands.
  const char* caption;
  // An empty string means no shortcut; it is dereferenced, so it must never be null.
  const char* shortcut;
  bool checkable;
  bool startsEnabled;
  // Stored as the action's data for whoever reads it.
  int tag;
  // Null leaves the tool tip and status tip unset here.
  const char* hint;
  // Null leaves the action without an icon.
  const char* picture;
};

// Every command in menu order; menus are assembled from these names below.
const ActionSpec kActions[] = {
    {"FileNew", QT_TRANSLATE_NOOP("TFonForm", "Новий"), "Ctrl+N", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Новий файл|Створити новий файл"), "NEW"},
    {"FileOpen", QT_TRANSLATE_NOOP("TFonForm", "Відкрити"), "Ctrl+O", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Відкрити файл"), "OPEN"},
    {"FileSave", QT_TRANSLATE_NOOP("TFonForm", "Записати"), "Ctrl+S", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Записати файл"), "SAVEMENUENABLE"},
    {"FileSave_as", QT_TRANSLATE_NOOP("TFonForm", "Записати як ..."), "Shift+Ctrl+S", false, false,
     0, nullptr, nullptr},
    {"FileExit", QT_TRANSLATE_NOOP("TFonForm", "Вихід"), "", false, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Вихід з середовища Truvex"), nullptr},
    {"BuiltTruTable", QT_TRANSLATE_NOOP("TFonForm", "Таблиці істинності"), "Ctrl+T", true, true, 0,
     QT_TRANSLATE_NOOP("TFonForm",
                       "Побудова таблиці істинності|Побудова таблиці істинності за формулою"),
     "TRUTHTABLE"},
    {"DKNFF", QT_TRANSLATE_NOOP("TFonForm", "за формулою"), "Ctrl+K", true, true, 11,
     QT_TRANSLATE_NOOP("TFonForm", "Побудова ДКНФ|Побудова ДКНФ за формулою"), nullptr},
    {"DKNFT", QT_TRANSLATE_NOOP("TFonForm", "за таблицею"), "Ctrl+Alt+K", true, true, 12,
     QT_TRANSLATE_NOOP("TFonForm", "Побудова ДКНФ|Побудова ДКНФ за таблицею істинності"), nullptr},
    {"DDNFF", QT_TRANSLATE_NOOP("TFonForm", "за формулою"), "Ctrl+D", true, true, 21,
     QT_TRANSLATE_NOOP("TFonForm", "Побудова ДДНФ|Побудова ДДНФ за формулою"), nullptr},
    {"DDNFT", QT_TRANSLATE_NOOP("TFonForm", "за таблицею"), "Ctrl+Alt+D", true, true, 22,
     QT_TRANSLATE_NOOP("TFonForm", "Побудова ДДНФ|Побудова ДДНФ за таблицею істинності"), nullptr},
    {"RavnMenu", QT_TRANSLATE_NOOP("TFonForm", "&Рівносильність"), "Alt+R", true, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Рівносильність|Перевірка рівносильності двох формул"), "RAVN"},
    {"SledMenu", QT_TRANSLATE_NOOP("TFonForm", "&Слідування"), "Ctrl+Alt+S", true, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Логічне слідування"), "SLED"},
    {"SystemaUr", QT_TRANSLATE_NOOP("TFonForm", "Рівнянь"), "Alt+S", true, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Система рівнянь|Система булевих рівнянь"), "SYSTEMA"},
    {"SystemaF", QT_TRANSLATE_NOOP("TFonForm", "Функцій"), "Alt+F", true, true, 0,
     QT_TRANSLATE_NOOP("TFonForm",
                       "Система булевих функцій: класи Поста, повнота|Система булевих функцій: "
                       "класи Поста, повнота"),
     "POST"},
    {"NewKNF", QT_TRANSLATE_NOOP("TFonForm", "Побудова КНФ"), "Shift+Ctrl+K", true, true, 1,
     nullptr, nullptr},
    {"NewDNF", QT_TRANSLATE_NOOP("TFonForm", "Побудова ДНФ"), "Shift+Ctrl+D", true, true, 0,
     nullptr, nullptr},
    {"NewKNFDNF", QT_TRANSLATE_NOOP("TFonForm", "Побудова КНФ і ДНФ"), "Alt+N", true, true, 2,
     QT_TRANSLATE_NOOP("TFonForm", "Мінімізація|Побудова мінімальних КНФ і ДНФ"), "MINIM"},
    {"GlobalToolsMenu", QT_TRANSLATE_NOOP("TFonForm", "Загальні настройки"), "Alt+G", true, false,
     0, QT_TRANSLATE_NOOP("TFonForm", "Загальні настройки|Загальні настройки контролю"), nullptr},
    {"DetalToolsMenu", QT_TRANSLATE_NOOP("TFonForm", "Настройки завдання"), "Alt+Z", true, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Настройки завдання|Специфічні настройки завдання"), nullptr},
    {"TestRunMenu", QT_TRANSLATE_NOOP("TFonForm", "Виконати"), "Alt+T", false, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Виконати|Завантажити та пройти контроль"), nullptr},
    {"MainHelp", QT_TRANSLATE_NOOP("TFonForm", "Допомога"), "F1", false, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Допомога|Відкрити сторінки допомоги"), "HELP"},
    {"LangUkrMenu", "Українська", "Shift+Ctrl+U", true, true, 0, nullptr, nullptr},
    {"LangRusMenu", "Русский", "Shift+Ctrl+R", true, true, 0, nullptr, nullptr},
    {"About", QT_TRANSLATE_NOOP("TFonForm", "Про програму..."), "Shift+F1", false, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Про програму|Відомості про програму Truvex"), nullptr},
    {"CalcAction", QT_TRANSLATE_NOOP("TFonForm", "Панель набору"), "", true, true, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Панель набору"), "CALC"},
    {"CutAction", QT_TRANSLATE_NOOP("TFonForm", "Вирізати"), "", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Вирізати (Ctrl+X)|Вирізати виділене в буфер обміну"), "CUT"},
    {"CopyAction", QT_TRANSLATE_NOOP("TFonForm", "Копіювати"), "", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Копіювати (Ctrl+C)|Копіювати виділене в буфер обміну"), "COPY"},
    {"PasteAction", QT_TRANSLATE_NOOP("TFonForm", "Вставити"), "", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Вставити (Ctrl+V)|Вставити з буфера обміну"), "PASTE"},
    {"DeleteAction", QT_TRANSLATE_NOOP("TFonForm", "Видалити"), "", false, false, 0,
     QT_TRANSLATE_NOOP("TFonForm", "Видалити (Del)|Видалити виділене"), "DELETE"},
};

// Captions of the text-only tool buttons.
const char* const kFormButtonCaptions[][2] = {
    {"DKNFF", QT_TRANSLATE_NOOP("TFonForm", "ДКНФ")},
    {"DKNFT", QT_TRANSLATE_NOOP("TFonForm", "ДКНФ")},
    {"DDNFF", QT_TRANSLATE_NOOP("TFonForm", "ДДНФ")},
    {"DDNFT", QT_TRANSLATE_NOOP("TFonForm", "ДДНФ")},
};

// A tool button's object name and the action it shows; an entry with both null stands for a
// separator.
struct ButtonSpec {
  const char* button;
  const char* action;
};

const ButtonSpec kUpperRow[] = {
    {"NewButton", "FileNew"},       {"OpenButton", "FileOpen"},
    {"SaveButton", "FileSave"},     {nullptr, nullptr},
    {"CutButton", "CutAction"},     {"CopyButton", "CopyAction"},
    {"PasteButton", "PasteAction"}, {"DeleteButton", "DeleteAction"},
};

// The text before the first bar, or the whole hint. For example, "Новий файл|Створити новий файл"
// gives "Новий файл" here and "Створити новий файл" as the long part, while "Відкрити файл" gives
// the same text for both.
QString ShortHint(const QString& hint) {
  return hint.section(QLatin1Char('|'), 0, 0);
}
// The long part of a hint, or the whole hint when it has none.
QString LongHint(const QString& hint) {
  const int bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.mid(bar + 1);
}

}  // namespace

// Creates one action per table entry, owned by the main window and keyed by object name. Texts are
// not set here; retranslateUi fills them. It must run before the menus, tool bars and texts are
// built, since those look actions up by name.
void TFonForm::createActions() {
  for (const ActionSpec& spec : kActions) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(spec.name));
    action->setCheckable(spec.checkable);
    action->setEnabled(spec.startsEnabled);
    action->setData(spec.tag);
    if (*spec.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
    if (spec.picture) action->setIcon(PictureIcon(QString::fromLatin1(spec.picture)));
    m_actions.insert(action->objectName(), action);
  }
  // The group makes the two language items exclusive; Ukrainian starts checked.
  m_languageGroup = new QActionGroup(this);
  m_languageGroup->addAction(m_actions["LangUkrMenu"]);
  m_languageGroup->addAction(m_actions["LangRusMenu"]);
  m_actions["LangUkrMenu"]->setChecked(true);
}

void TFonForm::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  // Every menu is named and recorded in m_menus so retranslateUi can set its title; titles stay
  // empty until then.
  auto addMenu = [&](QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    m_menus.insert(menu->objectName(), menu);
    return menu;
  };
  QMenu* file = addMenu(bar, "FileMenu");
  file->addAction(m_actions["FileNew"]);
  file->addAction(m_actions["FileOpen"]);
  file->addAction(m_actions["FileSave"]);
  file->addAction(m_actions["FileSave_as"]);
  file->addSeparator()->setObjectName(QStringLiteral("N6"));
  file->addAction(m_actions["FileExit"]);
  bar->addMenu(file);

  QMenu* build = addMenu(bar, "BuiltMenu");
  build->addAction(m_actions["BuiltTruTable"]);
  QMenu* dknf = addMenu(build, "BuiltDKNF");
  dknf->addAction(m_actions["DKNFF"]);
  dknf->addAction(m_actions["DKNFT"]);
  build->addMenu(dknf);
  QMenu* ddnf = addMenu(build, "BuiltDDNF");
  ddnf->addAction(m_actions["DDNFF"]);
  ddnf->addAction(m_actions["DDNFT"]);
  build->addMenu(ddnf);
  bar->addMenu(build);

  // These two commands are direct menu bar items rather than menus.
  addMenuBarItem(m_actions["RavnMenu"]);
  addMenuBarItem(m_actions["SledMenu"]);

  QMenu* system = addMenu(bar, "SystemaMenu");
  system->addAction(m_actions["SystemaUr"]);
  system->addAction(m_actions["SystemaF"]);
  bar->addMenu(system);

  QMenu* minimization = addMenu(bar, "MinimMenu");
  minimization->addAction(m_actions["NewKNF"]);
  minimization->addAction(m_actions["NewDNF"]);
  minimization->addAction(m_actions["NewKNFDNF"]);
  bar->addMenu(minimization);

  QMenu* control = addMenu(bar, "ControlMenu");
  control->addAction(m_actions["GlobalToolsMenu"]);
  control->addAction(m_actions["DetalToolsMenu"]);
  control->addSeparator()->setObjectName(QStringLiteral("N1"));
  control->addAction(m_actions["TestRunMenu"]);
  bar->addMenu(control);

  QMenu* help = addMenu(bar, "HelpMenu");
  help->addAction(m_actions["MainHelp"]);
  QMenu* language = addMenu(help, "LangMenu");
  language->addAction(m_actions["LangUkrMenu"]);
  language->addAction(m_actions["LangRusMenu"]);
  help->addMenu(language);
  help->addAction(m_actions["About"]);
  bar->addMenu(help);
}

void TFonForm::addMenuBarItem(QAction* command) {
  // A menu bar shows only the picture of an action that has one, and never a check mark, so
  // the bar gets an item that follows the command: its caption, marked "✓" while checked.
  addAction(command);  // keeps the shortcut alive
  auto* item = new QAction(menuBar());
  item->setObjectName(command->objectName() + QStringLiteral("BarItem"));
  // Runs once now and again on every changed signal of the command, so the item's text, enabled
  // state and status tip stay in step. setText in retranslateUi emits changed too.
  const auto follow = [item, command] {
    item->setText((command->isChecked() ? QStringLiteral("✓ ") : QString()) + command->text());
    item->setEnabled(command->isEnabled());
    item->setStatusTip(command->statusTip());
  };
  connect(command, &QAction::changed, item, follow);
  // Triggering a checkable command toggles it, just as its own menu entry would.
  connect(item, &QAction::triggered, command, &QAction::trigger);
  follow();
  menuBar()->addAction(item);
}

void TFonForm::createToolBars() {
  // The upper row is built from kUpperRow. Each button takes its action as default action, so it
  // mirrors the action's enabled state, icon and tips.
  m_upperRow = addToolBar(QStringLiteral("UpperRow"));
  m_upperRow->setObjectName(QStringLiteral("UpperToolBar"));
  m_upperRow->setMovable(false);
  m_upperRow->setIconSize(QSize(20, 20));
  for (const ButtonSpec& spec : kUpperRow) {
    if (!spec.button) {
      m_upperRow->addSeparator();
      continue;
    }
    auto* button = new QToolButton(m_upperRow);
    button->setObjectName(QString::fromLatin1(spec.button));
    button->setDefaultAction(m_actions[spec.action]);
    button->setAutoRaise(true);
    button->setFixedSize(27, 27);
    m_upperRow->addWidget(button);
    m_buttons.insert(button->objectName(), button);
  }

  // The break puts the lower row on a line of its own below the upper one.
  addToolBarBreak();
  m_lowerRow = addToolBar(QStringLiteral("LowerRow"));
  m_lowerRow->setObjectName(QStringLiteral("LowerToolBar"));
  m_lowerRow->setMovable(false);
  auto* panel = new QWidget(m_lowerRow);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  // Gap columns take grid columns of their own, so this counts both buttons and gaps.
  int column = 0;
  for (const ToolCommand& command : ToolCommands()) {
    // Gaps between the formula tools, the table tools and the rest.
    if (command.eye == 4 || command.eye == 6 || command.eye == 10)
      grid->setColumnMinimumWidth(column++, 8);
    QAction* action = m_actions[command.action];
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(command.button));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    button->setMinimumSize(27, 27);
    // Actions without a picture show text instead; the ДКНФ and ДДНФ buttons get their short texts
    // as iconText in retranslateUi.
    button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                                                       : Qt::ToolButtonIconOnly);
    // Each tool gets an eye button underneath, disabled at first, that calls bringForward with the
    // command's eye number.
    auto* eye = new QToolButton(panel);
    eye->setObjectName(QStringLiteral("EyeSpBtn%1").arg(command.eye));
    eye->setIcon(PictureIcon(QStringLiteral("EYE")));
    eye->setIconSize(QSize(14, 14));
    eye->setAutoRaise(true);
    eye->setFixedHeight(16);
    eye->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    eye->setEnabled(false);
    grid->addWidget(button, 0, column, Qt::AlignHCenter);
    grid->addWidget(eye, 1, column);
    ++column;
    m_buttons.insert(button->objectName(), button);
    m_buttons.insert(eye->objectName(), eye);
    const int eyeNumber = command.eye;
    connect(eye, &QToolButton::clicked, this, [this, eyeNumber] { bringForward(eyeNumber); });
    if (command.eye == 9) continue;  // follows the two kinds below
    // The eye is enabled exactly while its action is checked, following each toggle.
    connect(action, &QAction::toggled, eye, &QToolButton::setEnabled);
  }
  // The minimization window shows something while either kind is checked, whether or not
  // "both" is.
  QToolButton* minimizationEye = m_buttons["EyeSpBtn9"];
  // Either kind's toggle re-evaluates the OR. For example, unchecking NewKNF while NewDNF stays
  // checked keeps the eye enabled.
  const auto followKinds = [this, minimizationEye] {
    minimizationEye->setEnabled(m_actions["NewKNF"]->isChecked() ||
                                m_actions["NewDNF"]->isChecked());
  };
  connect(m_actions["NewKNF"], &QAction::toggled, minimizationEye, followKinds);
  connect(m_actions["NewDNF"], &QAction::toggled, minimizationEye, followKinds);
  // The column after the last button takes all spare width, so the buttons stay packed to the
  // left.
  grid->setColumnStretch(column, 1);
  m_lowerRow->addWidget(panel);
}

// The status bar becomes a hint line: a stretching label on the left and a fixed 50-pixel label
// kept at the right edge.
void TFonForm::createHintLine() {
  QStatusBar* line = statusBar();
  line->setObjectName(QStringLiteral("HintPanel"));
  line->setSizeGripEnabled(false);
  m_hintLabel = new QLabel(line);
  m_hintLabel->setObjectName(QStringLiteral("HintPanel0"));
  m_hintLabel->setMinimumWidth(320);
  m_secondPanel = new QLabel(line);
  m_secondPanel->setObjectName(QStringLiteral("HintPanel1"));
  m_secondPanel->setFixedWidth(50);
  line->addWidget(m_hintLabel, 1);
  line->addPermanentWidget(m_secondPanel);
}

// Sets every visible text again through Tr, so calling it after a language switch brings the whole
// window into the new language.
void TFonForm::retranslateUi() {
  setWindowTitle(QStringLiteral("Truvex"));
  for (const ActionSpec& spec : kActions) {
    QAction* action = m_actions[spec.name];
    // The language names are always shown in their own language.
    const bool ownName = QByteArrayView(spec.name).startsWith("Lang");
    action->setText(ownName ? QString::fromUtf8(spec.caption) : Tr(spec.caption));
    // Actions without a hint keep their tips; refreshMenuHints fills them in for Save as and the
    // two single-kind minimization items.
    if (spec.hint) {
      const QString hint = Tr(spec.hint);
      action->setToolTip(ShortHint(hint));
      action->setStatusTip(LongHint(hint));
    }
  }
  // Both ДКНФ buttons share one short text, and both ДДНФ buttons another.
  for (const auto& caption : kFormButtonCaptions)
    m_actions[caption[0]]->setIconText(Tr(caption[1]));
  m_actions["BuiltTruTable"]->setIconText(Tr(QT_TRANSLATE_NOOP("TFonForm", "Таблиці істинності")));
  m_menus["FileMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "&Файл")));
  m_menus["BuiltMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "&Побудова")));
  m_menus["BuiltDKNF"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "ДКНФ")));
  m_menus["BuiltDDNF"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "ДДНФ")));
  m_menus["SystemaMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "Система")));
  m_menus["MinimMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "&Мінімізація")));
  m_menus["ControlMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "Контроль")));
  m_menus["HelpMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "&Допомога")));
  m_menus["LangMenu"]->setTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "Мова")));
  for (QToolButton* eye : m_buttons) {
    if (eye->objectName().startsWith(QLatin1String("EyeSpBtn")))
      eye->setToolTip(Tr(QT_TRANSLATE_NOOP("TFonForm", "Показати вікно")));
  }
  m_upperRow->setWindowTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "Файл і буфер обміну")));
  m_lowerRow->setWindowTitle(Tr(QT_TRANSLATE_NOOP("TFonForm", "Інструменти")));
  // Runs last because it derives tips from those just set.
  refreshMenuHints();
}

// Builds the hints of items without a tool button from hints already translated, so it must follow
// the texts being set.
void TFonForm::refreshMenuHints() {
  // Items without a tool button of their own take their hints from related buttons.
  const QString saveHint = m_actions["FileSave"]->statusTip();
  // FileSave's hint has no bar, so its status tip and tool tip are both the full hint, and Save as
  // appends the same suffix to each.
  m_actions["FileSave_as"]->setStatusTip(saveHint +
                                         Tr(QT_TRANSLATE_NOOP("TFonForm", " під новим ім'ям")));
  m_actions["FileSave_as"]->setToolTip(m_actions["FileSave"]->toolTip() +
                                       Tr(QT_TRANSLATE_NOOP("TFonForm", " під новим ім'ям")));
  // "… КНФ і ДНФ" without its last two words is the conjunctive hint; with its last three
  // letters swapped for "ДНФ" it is the disjunctive one.
  const QString both = m_actions["NewKNFDNF"]->statusTip();
  const qsizetype lastBlank = both.lastIndexOf(QLatin1Char(' '));
  // Finds the blank before the second-to-last word. For example, in "Побудова мінімальних КНФ і
  // ДНФ" it is the blank before "і", giving "Побудова мінімальних КНФ". Dropping the last three
  // letters and appending "ДНФ" gives "Побудова мінімальних ДНФ". A hint with no blank is used
  // whole.
  const qsizetype andBlank = lastBlank > 0 ? both.lastIndexOf(QLatin1Char(' '), lastBlank - 1) : -1;
  const QString conjunctive = andBlank > 0 ? both.left(andBlank) : both;
  m_actions["NewKNF"]->setStatusTip(conjunctive);
  m_actions["NewDNF"]->setStatusTip(conjunctive.left(conjunctive.size() - 3) +
                                    Tr(QT_TRANSLATE_NOOP("TFonForm", "ДНФ")));
  m_actions["NewKNF"]->setToolTip(m_actions["NewKNF"]->statusTip());
  m_actions["NewDNF"]->setToolTip(m_actions["NewDNF"]->statusTip());
}

}  // namespace truvex
