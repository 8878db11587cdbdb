/*
 * Builds the formula window's controls and layout, keeps its caption, idle state and status-bar
 * panels, and sizes the window inside the main window's client area. The constructor creates the
 * controls, lays them out, sets their texts, hides every result and goes idle, then listens for
 * the main window's build-item toggles. Placing and fitting wait for a zero-delay timer; after
 * that, a filter on the client area's viewport refits the window on each resize. The caption is
 * built from m_captionTags, which noteSectionInCaption and captionFromItems keep in order.
 * retranslateUi and refreshDynamicTexts give shown results their texts again after a language
 * change.
 */
#include "ui/workbench/InputFormUnit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/check.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/form_box.h"
#include "ui/common/history_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/task_file_link.h"
#include "ui/common/translation.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/InputFormUnitPrivate.h"
#include "ui/workbench/truth_table_view.h"

namespace truvex {

using input_form::FormIndex;
using input_form::kFormBoxMaxLines;
using input_form::Tr;

// The order matters: the layout needs the controls, and hideResults clears the count panel, which
// retranslateUi's refresh reads to decide whether a count is shown.
TInputForm::TInputForm(TFonForm& main, QWidget* parent)
    : WorkbenchForm(main, QStringLiteral("InputForm"), QStringLiteral("TRUTHTABLE"), parent) {
  createControls();
  createLayout();
  retranslateUi();
  hideResults();
  SetIdle(true);

  // Only the three section tags of this window are passed on; any other tag the main window sends
  // is ignored here.
  connect(&m_main, &TFonForm::buildItemToggled, this, [this](int tag, bool checked) {
    if (tag == TableSection || tag == ConjunctiveSection || tag == DisjunctiveSection)
      SectionToggled(tag, checked);
  });
  // The sections already switched on name the window, in their menu order.
  captionFromItems();
  // Deferred to the event loop, so the frame lookup sees the parent the window has been given
  // after construction. Without a QMdiSubWindow parent, the window is only fitted and focused.
  QTimer::singleShot(0, this, [this] {
    // At the top of the client area, right of the input panel, to its right edge less 4.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      // QRect::right() is left + width − 1, so the +1 puts the frame on the first column past the
      // panel. A panel at x 0 and 200 wide gives x 200. With no CalcForm window, the frame goes to
      // x 0.
      QMdiSubWindow* panel = m_main.children().Find(QStringLiteral("CalcForm"));
      frame->move(panel ? panel->geometry().right() + 1 : 0, 0);
      // The window follows the client area's width (the main window maximised or not).
      if (frame->mdiArea()) frame->mdiArea()->viewport()->installEventFilter(this);
    }
    fitLayout();
    m_edit->setFocus();
  });
}

TInputForm::~TInputForm() = default;

// The enter button must exist before the edit is given it as its Ok button, so createEnterButton
// runs first.
void TInputForm::createControls() {
  createAddToFileButton();
  m_minimButton = new QToolButton(this);
  m_minimButton->setObjectName(QStringLiteral("MinimButton"));
  m_minimButton->setIcon(PictureIcon(QStringLiteral("MINIM")));
  m_minimButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_minimButton->setAutoRaise(true);
  m_classCheckBox = new QCheckBox(this);
  m_classCheckBox->setObjectName(QStringLiteral("ClassCheckBox"));
  m_label1 = new QLabel(this);
  m_label1->setObjectName(QStringLiteral("Label1"));
  m_fLabel = new QLabel(QStringLiteral("F="), this);
  m_fLabel->setObjectName(QStringLiteral("FLabel"));
  m_fLabel->setFont(LogicFont(16, true));
  m_edit = new FormulaEdit(this);
  m_edit->setObjectName(QStringLiteral("Edit1"));
  m_edit->setMinimumWidth(240);  // a formula field never shrinks to a sliver
  m_listBoxButton = new QToolButton(this);
  m_listBoxButton->setObjectName(QStringLiteral("ListBoxButton"));
  m_listBoxButton->setArrowType(Qt::DownArrow);
  m_listBoxButton->setCheckable(true);
  createEnterButton();
  m_edit->setOkButton(m_enterButton);

  m_classLabel = new QLabel(this);
  m_classLabel->setObjectName(QStringLiteral("classFLabel"));
  QFont classFont(QStringLiteral("Tahoma"));
  classFont.setStyleHint(QFont::SansSerif);
  classFont.setPixelSize(15);
  classFont.setBold(true);
  classFont.setItalic(true);
  classFont.setUnderline(true);
  m_classLabel->setFont(classFont);
  m_classLabel->setAlignment(Qt::AlignCenter);

  m_tableLabel = new QLabel(this);
  m_tableLabel->setObjectName(QStringLiteral("tablelabel"));
  m_tableView = new TruthTableView(this);

  m_dknfLabel = new QLabel(QStringLiteral("ДКНФ"), this);
  m_dknfLabel->setObjectName(QStringLiteral("DKNFLabel"));
  m_dknfEdit = new FormBox(this);
  m_dknfEdit->setObjectName(QStringLiteral("DKNFEdit"));
  m_dknfEdit->hide();
  m_ddnfLabel = new QLabel(QStringLiteral("ДДНФ"), this);
  m_ddnfLabel->setObjectName(QStringLiteral("DDNFLabel"));
  m_ddnfEdit = new FormBox(this);
  m_ddnfEdit->setObjectName(QStringLiteral("DDNFEdit"));
  m_ddnfEdit->hide();
  // Each of the two rows holds a word-wrapped italic note that takes the spare width, plus the
  // copy and save buttons. A row stays hidden until showShortenedNote shows it.
  for (ShortenedRow& shortened : m_shortened) {
    shortened.row = new QWidget(this);
    shortened.note = new QLabel(shortened.row);
    shortened.note->setWordWrap(true);
    QFont italic = shortened.note->font();
    italic.setItalic(true);
    shortened.note->setFont(italic);
    shortened.copy = new QToolButton(shortened.row);
    shortened.save = new QToolButton(shortened.row);
    auto* rowLayout = new QHBoxLayout(shortened.row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(shortened.note, 1);
    rowLayout->addWidget(shortened.copy);
    rowLayout->addWidget(shortened.save);
    shortened.row->hide();
  }
  m_shortened[0].row->setObjectName(QStringLiteral("DKNFShortened"));
  m_shortened[1].row->setObjectName(QStringLiteral("DDNFShortened"));
  // The child names are built from the row names set just above, so those two lines must run
  // first. Each button's lambda keeps its own kind, so a click acts on that row's form only.
  for (FormKind kind : {FormKind::Conjunctive, FormKind::Disjunctive}) {
    const ShortenedRow& shortened = m_shortened[FormIndex(kind)];
    shortened.note->setObjectName(shortened.row->objectName() + QStringLiteral("Note"));
    shortened.copy->setObjectName(shortened.row->objectName() + QStringLiteral("Copy"));
    shortened.save->setObjectName(shortened.row->objectName() + QStringLiteral("Save"));
    connect(shortened.copy, &QToolButton::clicked, this,
            [this, kind] { useWholeForm(kind, WholeFormUse::Copy); });
    connect(shortened.save, &QToolButton::clicked, this,
            [this, kind] { useWholeForm(kind, WholeFormUse::Save); });
  }
  for (QLabel* label : {m_dknfLabel, m_ddnfLabel}) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }

  // The caret panel keeps at least 177 pixels; the count panel takes the rest of the bar.
  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("CountVarStatusBar"));
  m_statusBar->setSizeGripEnabled(false);
  m_caretPanel = new QLabel(m_statusBar);
  m_caretPanel->setObjectName(QStringLiteral("CountVarStatusBar0"));
  m_caretPanel->setMinimumWidth(177);
  m_countPanel = new QLabel(m_statusBar);
  m_countPanel->setObjectName(QStringLiteral("CountVarStatusBar1"));
  m_countPanel->setMinimumWidth(50);
  m_statusBar->addWidget(m_caretPanel);
  m_statusBar->addWidget(m_countPanel, 1);

  // The drop-down is registered with the base so that closeHistories can hide it. The three action
  // names are the main window's build items, which are disabled together with these inputs while
  // the window is busy.
  m_listBox = new HistoryDropDown(QString::fromLatin1(kHistoryFile), this);
  m_listBox->setObjectName(QStringLiteral("ListBox1"));
  addHistory(m_listBox);
  addBusyInputs(
      {m_edit, m_listBoxButton, m_classCheckBox},
      {QStringLiteral("BuiltTruTable"), QStringLiteral("DKNFF"), QStringLiteral("DDNFF")});
  setIdleFocus(m_edit);

  connect(m_enterButton, &QPushButton::clicked, this, &TInputForm::okClicked);
  connect(m_edit, &QLineEdit::textChanged, this, &TInputForm::textChanged);
  // The panel counts from 1, and with a selection it shows the column just past the selection's
  // end. Four characters selected from position 3 give an end of 7, so the panel shows 8; a caret
  // at 0 with no selection shows 1.
  connect(m_edit, &QLineEdit::cursorPositionChanged, this, [this] {
    const int end = m_edit->hasSelectedText()
                        ? m_edit->selectionStart() + static_cast<int>(m_edit->selectedText().size())
                        : m_edit->cursorPosition();
    showCaretPosition(end + 1);
  });
  for (FormBox* box : {m_dknfEdit, m_ddnfEdit}) {
    // Only a box with focus reports. Text put into a box that is not focused leaves the panel on
    // the formula field's column.
    connect(box, &QTextEdit::cursorPositionChanged, this, [this, box] {
      if (box->hasFocus()) showCaretPosition(box->caretColumn());
    });
  }
  // The filter catches Alt+M in the edit (see eventFilter).
  m_edit->installEventFilter(this);
  connect(m_classCheckBox, &QCheckBox::toggled, this, &TInputForm::classBoxToggled);
  connect(m_listBoxButton, &QToolButton::clicked, this, &TInputForm::toggleHistory);
  connect(m_listBox, &HistoryDropDown::chosen, this, &TInputForm::historyChosen);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TInputForm::addToFile);
  connect(m_minimButton, &QToolButton::clicked, this, &TInputForm::minimize);
}

// The window is a stack of rows: the tool row, the prompt, the entry row, the class label, the
// table and the form grid, with the status bar at the bottom.
void TInputForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->setSpacing(0);
  tools->addWidget(m_addToFileButton);
  tools->addSpacing(10);
  tools->addWidget(m_minimButton);
  tools->addStretch(1);
  tools->addWidget(m_classCheckBox);

  auto* entry = new QHBoxLayout;
  entry->setSpacing(2);
  entry->addWidget(m_fLabel);
  entry->addWidget(m_edit, 1);
  entry->addWidget(m_listBoxButton);
  entry->addSpacing(20);
  entry->addWidget(m_enterButton);
  // The history button is given the edit's height so the two line up.
  m_listBoxButton->setFixedHeight(m_edit->sizeHint().height());

  // The labels sit in column 0, and the boxes fill the stretched column 1. Each shortened row sits
  // under its box, in rows 1 and 3.
  auto* forms = new QGridLayout;
  forms->setHorizontalSpacing(6);
  forms->setVerticalSpacing(10);
  forms->addWidget(m_dknfLabel, 0, 0, Qt::AlignVCenter);
  forms->addWidget(m_dknfEdit, 0, 1);
  forms->addWidget(m_shortened[0].row, 1, 1);
  forms->addWidget(m_ddnfLabel, 2, 0, Qt::AlignVCenter);
  forms->addWidget(m_ddnfEdit, 2, 1);
  forms->addWidget(m_shortened[1].row, 3, 1);
  forms->setColumnStretch(1, 1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(8, 4, 8, 6);
  body->setSpacing(6);
  body->addLayout(tools);
  body->addWidget(m_label1);
  body->addLayout(entry);
  body->addWidget(m_classLabel);
  body->addWidget(m_tableLabel);
  body->addWidget(m_tableView);
  body->addLayout(forms);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addLayout(body);
  // The stretch takes any extra height, so the status bar stays at the bottom when the window is
  // taller than its content.
  outer->addStretch(1);
  outer->addWidget(m_statusBar);
}

// QT_TRANSLATE_NOOP only marks each string for the TInputForm context; Tr translates it when this
// runs, so calling this again after a language change re-texts every control.
void TInputForm::retranslateUi() {
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Додати у файл")));
  m_addToFileButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Додати у файл дані та завдання")));
  m_minimButton->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Мінімізація")));
  m_minimButton->setToolTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "Мінімізація формули F  (Alt+M)")));
  m_minimButton->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Побудова мінімальних КНФ і ДНФ формули F")));
  m_classCheckBox->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Клас формули")));
  m_classCheckBox->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Автоматичне визначення класа формули")));
  m_label1->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Введіть формулу:")));
  m_edit->setToolTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "Формула")));
  m_listBoxButton->setToolTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "Вибір формули")));
  m_listBoxButton->setStatusTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "Вибір формули з списку")));
  m_tableLabel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Таблиця істинності")));
  m_tableView->grid()->setToolTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "Таблиця істиності")));
  m_tableView->grid()->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Таблиця істиності для формули F")));
  m_dknfLabel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "ДКНФ")));
  m_dknfEdit->setToolTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "ДКНФ")));
  m_dknfEdit->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Досконала кон'юнктивна нормальна форма формули F")));
  m_ddnfLabel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "ДДНФ")));
  m_ddnfEdit->setToolTip(Tr(QT_TRANSLATE_NOOP("TInputForm", "ДДНФ")));
  m_ddnfEdit->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Досконала диз'юнктивна нормальна форма формули F")));
  for (const ShortenedRow& shortened : m_shortened) {
    shortened.copy->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Копіювати всю форму")));
    shortened.save->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Зберегти всю форму...")));
  }
  setWindowTitle(caption());
  refreshDynamicTexts();
}

// Only the results that are shown are re-texted. An empty count panel means hideResults cleared
// it, so it stays empty.
void TInputForm::refreshDynamicTexts() {
  // The caret and count panels keep their numbers; shown results get their texts again.
  showCaretPosition(m_caretColumn);
  if (!m_countPanel->text().isEmpty()) showVariableCount();
  if (m_class && m_classLabel->isVisible()) showClass(*m_class);
  for (FormKind kind : {FormKind::Conjunctive, FormKind::Disjunctive}) {
    const auto& form = m_forms[FormIndex(kind)];
    if (form && formBox(kind)->isVisible()) showForm(kind, *form);
  }
}

// Any tag other than the table and ДКНФ tags is named ДДНФ. With no tags, the title is empty.
QString TInputForm::caption() const {
  QStringList names;
  for (int tag : m_captionTags) {
    names << (tag == TableSection ? Tr(QT_TRANSLATE_NOOP("TInputForm", "Таблиця істинності"))
              : tag == ConjunctiveSection ? Tr(QT_TRANSLATE_NOOP("TInputForm", "ДКНФ"))
                                          : Tr(QT_TRANSLATE_NOOP("TInputForm", "ДДНФ")));
  }
  return names.join(QStringLiteral(", "));
}

// Erasing first keeps each tag in the list at most once. For example, with [0, 21], switching on
// 11 gives [11, 0, 21], and switching off 0 rebuilds the list in menu order from the checked
// items.
void TInputForm::noteSectionInCaption(int tag, bool on) {
  std::erase(m_captionTags, tag);
  if (on) {
    // A section switched on goes in front of the ones shown already.
    m_captionTags.insert(m_captionTags.begin(), tag);
    return;
  }
  // Switched off: the remaining sections in their menu order.
  captionFromItems();
}

void TInputForm::captionFromItems() {
  m_captionTags.clear();
  for (int section : {TableSection, ConjunctiveSection, DisjunctiveSection}) {
    if (sectionItemChecked(section)) m_captionTags.push_back(section);
  }
  setWindowTitle(caption());
}

// Any tag other than the table and ДКНФ tags maps to the ДДНФ item.
bool TInputForm::sectionItemChecked(int tag) const {
  return itemChecked(tag == TableSection         ? "BuiltTruTable"
                     : tag == ConjunctiveSection ? "DKNFF"
                                                 : "DDNFF");
}

// A missing action counts as unchecked.
bool TInputForm::itemChecked(const char* name) const {
  QAction* action = m_main.action(QString::fromLatin1(name));
  return action && action->isChecked();
}

// The base sets up inputs, build items and Cancel first. Only then is the minimization button
// enabled, and only while a MinimForm window exists.
void TInputForm::SetIdle(bool idleState) {
  WorkbenchForm::SetIdle(idleState);
  if (idleState) {
    // Minimization is offered once its window exists.
    m_minimButton->setEnabled(m_main.hasWindow(QStringLiteral("MinimForm")));
  } else {
    setFocus();  // the edit is disabled; Esc must still reach the window
  }
}

void TInputForm::closeHistories() {
  m_listBox->hide();
  m_listBoxButton->setChecked(false);
}

std::string TInputForm::formula() const {
  return m_edit->formulaText();
}

void TInputForm::setFormula(const std::string& bytes) {
  m_edit->setFormulaText(bytes);
}

// When the text is unchanged, textChanged is called directly so the old results still go and Ok is
// enabled. Otherwise the edit's own textChanged connection does that.
void TInputForm::loadFormula(const std::string& bytes) {
  if (m_edit->formulaText() == bytes)
    textChanged();  // the same text: its results go all the same
  else
    setFormula(bytes);
  // The loader clears the items quietly before it loads: the caption names what is left.
  captionFromItems();
}

// --- Layout

void TInputForm::fitLayout() {
  // m_closing stops refits while the window is closing. activate() brings the size hints up to
  // date before they are read.
  if (m_closing || !layout()) return;
  layout()->activate();
  const QSize least = layout()->minimumSize();
  const int wanted = layout()->sizeHint().height();
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  // A maximised or minimised frame keeps the size its state gives it.
  if (frame && (frame->isMaximized() || frame->isMinimized())) return;
  if (!frame) {
    resize(std::max(width(), least.width()), wanted);
    return;
  }
  // The border is what the frame adds around this widget: its title bar and edges.
  const QSize border = frame->size() - size();
  frame->setMinimumWidth(least.width() + border.width());
  int frameWidth = frame->width();
  // The frame stretches to 4 pixels short of the viewport's right edge but never below the
  // controls' minimum. For example, a 1000-wide viewport, a frame at x 200, a minimum of 500 and a
  // border 8 wide give max(796, 508) = 796.
  if (QMdiArea* area = frame->mdiArea()) frameWidth = area->viewport()->width() - 4 - frame->x();
  frame->resize(std::max(frameWidth, least.width() + border.width()), wanted + border.height());
}

void TInputForm::inputPanelEdited() {
  // The field's own signals have hidden the results and enabled Ok; the caret panel follows.
  closeHistories();
  showCaretPosition(m_edit->cursorPosition() + 1);
}

// An open history drop-down is placed again to follow the new size.
void TInputForm::resizeEvent(QResizeEvent* event) {
  WorkbenchForm::resizeEvent(event);
  if (m_listBox->isVisible()) placeHistory();
}

// The column is kept so that a language change can rewrite the panel. A column of 0 or less shows
// the label without a number.
void TInputForm::showCaretPosition(int column) {
  m_caretColumn = column;
  m_caretPanel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Позиція в рядку: ")) +
                        (column > 0 ? QString::number(column) : QString()));
}

// The count is that of the last checked formula, which checkFormula stores even when the check
// fails.
void TInputForm::showVariableCount() {
  m_countPanel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Кількість змінних")) +
                        QStringLiteral(": ") + QString::number(m_variables.count));
}

// --- Events

bool TInputForm::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the viewport handle its own resize as well.
  if (event->type() == QEvent::Resize) {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame->mdiArea() && watched == frame->mdiArea()->viewport()) {
      // The main window's client area changed size.
      fitLayout();
      return false;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt+M is consumed even when minimization is disabled, so the key never reaches the edit.
    if (watched == m_edit && key->key() == Qt::Key_M && (key->modifiers() & Qt::AltModifier)) {
      if (m_minimButton->isEnabled()) m_minimButton->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A close the base refused leaves everything as it was. Setting m_closing first makes any later
// fitLayout return at once.
void TInputForm::closeEvent(QCloseEvent* event) {
  WorkbenchForm::closeEvent(event);
  if (!event->isAccepted()) return;
  m_closing = true;
  hideResults();
}

// While busy, SetIdle(false) has put focus on the window itself, so Esc arrives here and stops the
// work as Cancel does.
void TInputForm::keyPressEvent(QKeyEvent* event) {
  // Esc stops a long computation as Cancel does.
  if (event->key() == Qt::Key_Escape && IsBusy()) {
    cancelClicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Translated texts change the controls' widths, so the window is fitted again.
void TInputForm::changeEvent(QEvent* event) {
  WorkbenchForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) fitLayout();  // the texts' widths have changed
}

}  // namespace truvex
