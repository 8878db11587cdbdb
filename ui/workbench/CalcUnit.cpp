/*
 * Implements the input panel: a grid of tool buttons tagged 1..31 whose clicks become text edits
 * in another window's field. A click goes through ButtonClicked. It hands the tag to the test
 * window if that window carries the target mark; otherwise it takes the first marked window in
 * kTargetOrder and lets EditTargetWindow pick its line edit or grid cell. EditAtCaret computes the
 * new text and caret without touching any widget, EditLineField applies that result to a
 * QLineEdit, and EditGridCell routes a grid through its in-place editor. The panel is enabled only
 * while the main window's MainTag is 0, rechecked on every subwindow activation.
 */
#include "ui/workbench/CalcUnit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "engine/notation.h"
#include "ui/common/logic_codec.h"
#include "ui/shell/FonUnit.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TCalcForm").
QString Tr(const char* source) {
  return QCoreApplication::translate("TCalcForm", source);
}

// Minimum side of each button in pixels; the Expanding size policy lets buttons grow past it with
// the layout.
constexpr int kButtonSize = 24;

// Hints of the buttons that have one (the operators and the constants).
const char* const kOperatorHints[8] = {
    QT_TRANSLATE_NOOP("TCalcForm", "Заперечення (Alt+1)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Кон'юнкція (Alt+2)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Диз'юнкція (Alt+3)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Імпликація (Alt+4)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Еквіваленція (Alt+5)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Штрих Шеффера (Alt+6)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Стрілка Пірса (Alt+7)"),
    QT_TRANSLATE_NOOP("TCalcForm", "Сума Жегалкіна (Alt+8)"),
};

// The windows that take formulas from the panel, in the order the target is looked for.
const char* const kTargetOrder[] = {"InputForm", "RavnForm",    "SledForm",
                                    "MinimForm", "SystemaForm", "PostForm"};

// Returns the visible in-place line editor of column 0 in the grid's current row, opening one if
// none is shown. Without a current row the first cell is chosen, and a current cell in another
// column moves to column 0 of its row. Null when no visible editor appears even after edit().
QLineEdit* OpenCellEditor(QTableWidget* grid) {
  if (grid->currentRow() < 0) grid->setCurrentCell(0, 0);
  if (grid->currentColumn() != 0) grid->setCurrentCell(grid->currentRow(), 0);
  // Any visible QLineEdit under the viewport counts as the editor; hidden ones are skipped.
  auto openEditor = [grid]() -> QLineEdit* {
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
      if (editor->isVisible()) return editor;
    }
    return nullptr;
  };
  if (QLineEdit* editor = openEditor()) return editor;
  // edit() on the current index asks the view to open its editor, which the second search then
  // finds.
  grid->edit(grid->currentIndex());
  return openEditor();
}

// Column 0 of a grid's current row, through its in-place editor; the grid stays in editing.
bool EditGridCell(QTableWidget* grid, int tag) {
  if (!grid || !grid->isEnabled()) return false;
  QLineEdit* editor = OpenCellEditor(grid);
  if (!editor) return false;
  // The edit is made in the editor, then its text is copied into the item, so the grid's data
  // matches while the editor stays open.
  const bool changed = EditLineField(editor, tag);
  // A row with no column-0 item gets a new one, so the edited text is still stored.
  if (QTableWidgetItem* item = grid->item(grid->currentRow(), 0))
    item->setText(editor->text());
  else
    grid->setItem(grid->currentRow(), 0, new QTableWidgetItem(editor->text()));
  // Focus returns to the editor so keyboard typing continues at the place the panel edited.
  editor->setFocus();
  return changed;
}

// True when the window's focus widget is the control itself or lies inside it, as a grid's
// in-place editor does. A null control is never active.
bool IsActiveControl(QWidget* window, QWidget* control) {
  if (!control) return false;
  QWidget* focus = window->focusWidget();
  return focus == control || (focus && control->isAncestorOf(focus));
}

}  // namespace

// Maps each range of inserting tags to a byte by a fixed offset per range. Tags 29 (Del) and 30
// (Bs) give 0, as does any tag outside 1..28 and 31. EditAtCaret treats 0 as no insertion.
char PanelByte(int tag) {
  if (tag >= 1 && tag <= 8) return static_cast<char>(208 + tag);
  if (tag >= 9 && tag <= 11) return static_cast<char>(56 + tag);
  if (tag >= 12 && tag <= 14) return static_cast<char>(76 + tag);
  if (tag >= 15 && tag <= 16) return static_cast<char>(27 + tag);
  if (tag >= 17 && tag <= 24) return static_cast<char>(33 + tag);
  if (tag >= 25 && tag <= 26) return static_cast<char>(23 + tag);
  if (tag >= 27 && tag <= 28) return static_cast<char>(13 + tag);
  if (tag == 31) return '=';
  return 0;
}

PanelEdit EditAtCaret(const QString& text, int caret, int tag) {
  // The caret is clamped into 0..size first, so a caret past the end acts as the end. Example:
  // text "AB", caret 5, Bs: the caret clamps to 2 and the 'B' is removed, giving "A" with caret 1.
  PanelEdit edit{text, std::clamp(caret, 0, static_cast<int>(text.size())), false};
  if (tag == TCalcForm::kDelTag) {
    // Del at the end of the text changes nothing and leaves changed false.
    if (edit.caret < edit.text.size()) {
      edit.text.remove(edit.caret, 1);
      edit.changed = true;
    }
    return edit;
  }
  if (tag == TCalcForm::kBsTag) {
    if (edit.caret > 0) {
      edit.text.remove(edit.caret - 1, 1);
      --edit.caret;
      edit.changed = true;
    }
    return edit;
  }
  const char byte = PanelByte(tag);
  // An unknown tag returns the text untouched with changed false.
  if (!byte) return edit;
  // The byte is inserted as its display character, so the field holds the shown form of the
  // formula.
  QString inserted(DisplayChar(byte));
  // An opening bracket brings its closing one. The text grows by two characters, but the caret
  // moves only one place and lands between them.
  if (byte == '(') inserted += DisplayChar(')');
  edit.text.insert(edit.caret, inserted);
  ++edit.caret;
  edit.changed = true;
  return edit;
}

bool EditLineField(QLineEdit* field, int tag) {
  if (!field || !field->isEnabled() || field->isReadOnly()) return false;
  // With a selection its start serves as the caret, and the selected text is kept because
  // EditAtCaret never replaces it.
  const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  const PanelEdit edit = EditAtCaret(field->text(), caret, tag);
  if (edit.changed) field->setText(edit.text);
  // The caret is set even when nothing changed; setCursorPosition also drops any selection.
  field->setCursorPosition(edit.caret);
  // Focus goes back to the field because the panel's buttons never take focus.
  field->setFocus();
  return edit.changed;
}

TCalcForm::TCalcForm(TFonForm& main, QWidget* parent) : QWidget(parent), m_main(main) {
  setObjectName(QStringLiteral("CalcForm"));
  setWindowIcon(QIcon());
  // Buttons must exist before retranslateUi, which sets tooltips through m_buttons entries.
  createButtons();
  retranslateUi();
  // The panel works only while a window that takes formulas is active.
  connect(m_main.mdiArea(), &QMdiArea::subWindowActivated, this, [this] { followMainTag(); });
  // Sets the initial enabled state, since no activation signal has come yet.
  followMainTag();
}

TCalcForm::~TCalcForm() = default;  // the main window's close protocol releases CalcButton

QAbstractButton* TCalcForm::button(int tag) const {
  // m_buttons has kButtons + 1 slots, so tags index it directly. Tag 0 and out-of-range tags give
  // null.
  return tag >= 1 && tag <= kButtons ? m_buttons[tag] : nullptr;
}

// Lays out four framed groups left to right: letters and constants, digits, operators, edit keys.
// Each button stores its tag as the "tag" property and in m_buttons, and its click calls
// ButtonClicked with that tag.
void TCalcForm::createButtons() {
  QFont logic = LogicFont(15, true);
  auto make = [&](int tag, QString caption, QGridLayout* grid, int row, int column,
                  int columnSpan = 1) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(tag));
    button->setProperty("tag", tag);
    button->setText(caption);
    button->setFont(logic);
    // NoFocus keeps the target field's focus and caret when a button is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(kButtonSize, kButtonSize);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(button, row, column, 1, columnSpan);
    connect(button, &QToolButton::clicked, this, [this, tag] { ButtonClicked(tag); });
    m_buttons[tag] = button;
    return button;
  };
  auto group = [this](QHBoxLayout* into) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(1);
    into->addWidget(frame);
    return grid;
  };
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(3);

  QGridLayout* letters = group(layout);
  const char letterText[] = "ABCXYZ";
  // Letters at indexes 0..2 get tags 9..11 in row 0, and those at 3..5 get tags 12..14 in row 1.
  // Example: index 4 ('Y') gets 12 + 4 - 3 = 13 at row 1, column 1.
  for (int index = 0; index < 6; ++index)
    make(index < 3 ? 9 + index : 12 + index - 3, QString(QLatin1Char(letterText[index])), letters,
         index / 3, index % 3);
  make(25, QStringLiteral("0"), letters, 2, 0);
  make(26, QStringLiteral("1"), letters, 2, 1);
  make(27, QStringLiteral("("), letters, 3, 0);
  make(28, QStringLiteral(")"), letters, 3, 1);

  QGridLayout* digits = group(layout);
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit 1 gets tag 16 and digits 2..9 get 17..24, three per row from the top. Example: digit 5
    // gets tag 20 at row 1, column 1. Digit 0 (tag 15) then spans the whole last row.
    const int tag = digit == 1 ? 16 : 15 + digit;
    make(tag, QString::number(digit), digits, (digit - 1) / 3, (digit - 1) % 3);
  }
  make(15, QStringLiteral("0"), digits, 3, 0, 3);

  QGridLayout* operators = group(layout);
  // Operators fill four rows of two in the order of OperatorChars, with tags 1..8 matching
  // kOperatorHints by index.
  for (int rank = 0; rank < 8; ++rank)
    make(rank + 1, QString(DisplayChar(OperatorChars[static_cast<size_t>(rank)])), operators,
         rank / 2, rank % 2);

  QGridLayout* edits = group(layout);
  // Del and Bs get a bold copy of the panel's own font in place of the logic font that make sets.
  QFont plain = font();
  plain.setBold(true);
  make(kDelTag, QStringLiteral("Del"), edits, 0, 0)->setObjectName(QStringLiteral("DelButton"));
  make(kBsTag, QStringLiteral("Bs"), edits, 1, 0)->setObjectName(QStringLiteral("BsButton"));
  make(31, QStringLiteral("="), edits, 2, 0)->setObjectName(QStringLiteral("RavnoButton"));
  m_buttons[kDelTag]->setFont(plain);
  m_buttons[kBsTag]->setFont(plain);
  // The stretch row under the three edit keys keeps them at the top of their column.
  edits->setRowStretch(3, 1);
}

void TCalcForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TCalcForm", "Панель набору")));
  for (int rank = 0; rank < 8; ++rank) m_buttons[rank + 1]->setToolTip(Tr(kOperatorHints[rank]));
  m_buttons[25]->setToolTip(Tr(QT_TRANSLATE_NOOP("TCalcForm", "хиба (Ctrl+0)")));
  m_buttons[26]->setToolTip(Tr(QT_TRANSLATE_NOOP("TCalcForm", "істина (Ctrl+1)")));
  m_buttons[15]->setToolTip(Tr(QT_TRANSLATE_NOOP("TCalcForm", "Цифра 0 в імені змінної")));
  m_buttons[16]->setToolTip(Tr(QT_TRANSLATE_NOOP("TCalcForm", "Цифра 1 в імені змінної")));
  m_buttons[kDelTag]->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TCalcForm", "Вилучити символ після курсора")));
  m_buttons[kBsTag]->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TCalcForm", "Вилучити символ перед курсором")));
}

void TCalcForm::followMainTag() {
  // Only MainTag 0 enables the panel; disabling the widget also disables every button in it.
  setEnabled(m_main.children().MainTag() == 0);
}

void TCalcForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placement and the frame's flags are set once, on the first show only.
  if (m_placed) return;
  m_placed = true;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint);
    frame->setGeometry(0, 0, 280, 146);
    // The frame's size is fixed at 280 by 146, so the subwindow cannot be resized.
    frame->setFixedSize(frame->size());
    frame->show();
  }
  // Opening presses the main window's button and enables its eye button; the action's
  // signals stay quiet so that the main window does not open the panel a second time.
  if (QAction* action = m_main.action(QStringLiteral("CalcAction"))) {
    const QSignalBlocker blocker(action);
    action->setChecked(true);
  }
  if (QWidget* eye = m_main.eyeButton(QStringLiteral("EyeSpBtn10"))) eye->setEnabled(true);
}

// Returns whether some window took the edit. A test window carrying the target mark gets the tag
// through its invokable inputPanelClicked, and no other window is tried. Otherwise only the first
// marked window in kTargetOrder is tried, and its result is returned even when false.
bool TCalcForm::ButtonClicked(int tag) {
  ChildWindows& children = m_main.children();
  if (children.MainTag() != 0) return false;
  if (QMdiSubWindow* test = children.Find(QStringLiteral("TestForm"))) {
    if (ChildWindows::TargetMark(test) == ChildWindows::kTarget && test->widget()) {
      // The test window judges by its current task which of its controls the button edits.
      bool handled = false;
      // If the window has no such invokable method, the call fails and handled stays false.
      QMetaObject::invokeMethod(test->widget(), "inputPanelClicked", Q_RETURN_ARG(bool, handled),
                                Q_ARG(int, tag));
      return handled;
    }
  }
  for (const char* name : kTargetOrder) {
    QMdiSubWindow* window = children.Find(QString::fromLatin1(name));
    if (!window || ChildWindows::TargetMark(window) != ChildWindows::kTarget || !window->widget())
      continue;
    const bool edited = EditTargetWindow(window->widget(), QString::fromLatin1(name), tag);
    if (edited) {
      // Let the window react as to its own typing (Ok enabled, verdicts cleared, counts).
      QMetaObject::invokeMethod(window->widget(), "inputPanelEdited");
      // The window's own focus widget is kept across activation and restored after it, so the
      // edited field ends up with focus.
      QWidget* focus = window->widget()->focusWidget();
      m_main.mdiArea()->setActiveSubWindow(window);
      if (focus) focus->setFocus();
    }
    return edited;
  }
  return false;
}

// Picks the edited control by object name. It is a single field, the one of two fields that holds
// focus, or column 0 of a grid's current row. Missing or disabled controls give false.
bool TCalcForm::EditTargetWindow(QWidget* window, const QString& name, int tag) {
  auto line = [window](const char* field) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(field));
  };
  auto grid = [window](const char* field) {
    return window->findChild<QTableWidget*>(QString::fromLatin1(field));
  };
  if (name == QLatin1String("InputForm")) {
    QLineEdit* edit = line("Edit1");
    return edit && edit->isEnabled() && EditLineField(edit, tag);
  }
  if (name == QLatin1String("RavnForm")) {
    QLineEdit* first = line("F1Edit");
    if (!first || !first->isEnabled()) return false;
    // F2Edit is edited unless focus is in F1Edit; either way the edit needs F1Edit to be enabled.
    return EditLineField(IsActiveControl(window, first) ? first : line("F2Edit"), tag);
  }
  if (name == QLatin1String("SledForm")) {
    QTableWidget* premises = grid("SledTable");
    // The premise table takes the edit only while focus is inside it; otherwise SledEdit is
    // edited.
    if (premises && IsActiveControl(window, premises)) return EditGridCell(premises, tag);
    return EditLineField(line("SledEdit"), tag);
  }
  if (name == QLatin1String("MinimForm")) {
    QLineEdit* edit = line("MinimEdit");
    // MinimEdit takes the edit only while it holds focus.
    return edit && IsActiveControl(window, edit) && EditLineField(edit, tag);
  }
  // Grid targets always edit column 0 of the current row.
  if (name == QLatin1String("SystemaForm")) return EditGridCell(grid("UrTable"), tag);
  if (name == QLatin1String("PostForm")) return EditGridCell(grid("FTable"), tag);
  return false;
}

void TCalcForm::changeEvent(QEvent* event) {
  // Rebuilds the title and tooltips when the application language changes.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

}  // namespace truvex
