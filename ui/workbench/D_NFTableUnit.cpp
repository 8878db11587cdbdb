/*
 * Implements the window that builds the perfect conjunctive and disjunctive normal forms of a
 * truth table typed by the user. The grid has two modes. In header mode the user edits variable
 * names and inserts or deletes columns. Switching to values checks the header through
 * FunctionSheet and enables the value tools and Ok. Ok first rejects a table with an undefined
 * value. It then queues the forms whose DKNFT and DDNFT actions are checked and builds them one at
 * a time through m_work, showing each in its FormBox with a note when the text was cut. Any table
 * edit hides the shown forms, and the window's height follows its layout after each change.
 */
#include "ui/workbench/D_NFTableUnit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "ui/common/ErrorUnit.h"
#include "ui/common/busy_work.h"
#include "ui/common/form_box.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/task_file_link.h"
#include "ui/common/translation.h"
#include "ui/common/truth_table_grid.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/add_to_file.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TD_NFTableForm").
QString Tr(const char* source) {
  return QCoreApplication::translate("TD_NFTableForm", source);
}

// Line count passed to FormBox::heightForLines when a form is shown; the box keeps that fixed
// height.
constexpr int kFormBoxMaxLines = 4;
// Left and right body margin in pixels; fitTable subtracts it twice from the window width.
constexpr int kMargin = 8;

// Index into m_forms and m_notes: 0 for the conjunctive form, 1 for the disjunctive one.
size_t FormIndex(FormKind kind) {
  return kind == FormKind::Conjunctive ? 0 : 1;
}

// "Long" of a "|Long" hint: the tool tip and the hint line both show it.
void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

}  // namespace

TD_NFTableForm::TD_NFTableForm(TFonForm& main, QWidget* parent)
    : WorkbenchForm(main, QStringLiteral("D_NFTableForm"), QStringLiteral("TABLE"), parent) {
  // Starts in header mode with results hidden and the window idle.
  createControls();
  createLayout();
  retranslateUi();
  hideResults();
  switchToHeader();
  SetIdle(true);

  // Only the two section tags of the main window's build items concern this window; other tags are
  // ignored.
  connect(&m_main, &TFonForm::buildItemToggled, this, [this](int tag, bool checked) {
    if (tag == ConjunctiveSection || tag == DisjunctiveSection) sectionToggled(tag, checked);
  });
  // Deferred with singleShot(0) so the widget already sits in its QMdiSubWindow frame when it is
  // placed.
  QTimer::singleShot(0, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      frame->move(0, 150);
      // At least 552 pixels of client width, with the frame border added back as the
      // frame-minus-widget width. Example: a 560-wide frame around a 552-wide widget with a 600
      // minimum hint becomes 608 wide.
      const int client = std::max(552, minimumSizeHint().width());
      frame->resize(client + frame->width() - width(), frame->height());
    }
    fitTable();
    fitHeight();
    m_grid->setFocus();
  });
}

TD_NFTableForm::~TD_NFTableForm() = default;

// Creates the toolbar buttons, the grid, the two form boxes with their notes and a three-panel
// status bar. It then wires the buttons and the grid's signals to the mode, column, value and Ok
// slots.
void TD_NFTableForm::createControls() {
  auto makeButton = [this](const char* name, const char* picture) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    if (picture) {
      button->setIcon(PictureIcon(QString::fromLatin1(picture)));
      button->setIconSize(QSize(20, 20));
    }
    return button;
  };
  m_editButton = makeButton("EditButton", nullptr);
  m_editButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  m_editButton->setAutoRaise(false);  // the mode switch reads as a button, not a label
  m_insertButton = makeButton("InsertButton", "ADD");
  m_deleteButton = makeButton("DeleteButton", "Delete");
  m_fill0Button = makeButton("Fill0Button", nullptr);
  m_fill0Button->setText(QStringLiteral("…0"));
  m_fill1Button = makeButton("Fill1Button", nullptr);
  m_fill1Button->setText(QStringLiteral("…1"));
  m_deleteAllButton = makeButton("DeleteAllButton", "DELETE");
  m_addToFileButton = makeButton("AddToFileButton", "ADD");
  m_addToFileButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The fill buttons get bold captions, while the edit button's font is explicitly set non-bold.
  for (QToolButton* button : {m_editButton, m_fill0Button, m_fill1Button}) {
    QFont bold = button->font();
    bold.setBold(button != m_editButton);
    button->setFont(bold);
  }
  createEnterButton();

  m_grid = new TruthTableGrid(this);
  m_grid->setObjectName(QStringLiteral("D_NFTruTable"));

  m_dknfLabel = new QLabel(this);
  m_dknfLabel->setObjectName(QStringLiteral("DKNFLabel"));
  m_dknfEdit = new FormBox(this);
  m_dknfEdit->setObjectName(QStringLiteral("DKNFEditTable"));
  m_ddnfLabel = new QLabel(this);
  m_ddnfLabel->setObjectName(QStringLiteral("DDNFLabel"));
  m_ddnfEdit = new FormBox(this);
  m_ddnfEdit->setObjectName(QStringLiteral("DDNFEditTable"));
  for (size_t k = 0; k < 2; ++k) {
    m_notes[k] = new QLabel(this);
    m_notes[k]->setObjectName(k == 0 ? QStringLiteral("DKNFNote") : QStringLiteral("DDNFNote"));
    m_notes[k]->setWordWrap(true);
    QFont italic = m_notes[k]->font();
    italic.setItalic(true);
    m_notes[k]->setFont(italic);
  }
  for (QLabel* label : {m_dknfLabel, m_ddnfLabel}) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
  m_statusBar->setSizeGripEnabled(false);
  const int widths[3] = {230, 150, 150};
  for (int i = 0; i < 3; ++i) {
    m_panels[i] = new QLabel(m_statusBar);
    m_panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
    m_panels[i]->setMinimumWidth(widths[i]);
    // Only the last panel stretches; the first two keep their minimum widths of 230 and 150
    // pixels.
    m_statusBar->addWidget(m_panels[i], i == 2 ? 1 : 0);
  }
  addBusyInputs({m_grid, m_editButton}, {QStringLiteral("DKNFT"), QStringLiteral("DDNFT")});
  setIdleFocus(m_grid);

  connect(m_editButton, &QToolButton::clicked, this, [this] {
    if (valueEditing())
      switchToHeader();
    else
      switchToValues();
  });
  connect(m_insertButton, &QToolButton::clicked, this, &TD_NFTableForm::insertColumn);
  connect(m_deleteButton, &QToolButton::clicked, this, &TD_NFTableForm::deleteColumn);
  connect(m_fill0Button, &QToolButton::clicked, this, [this] { fill('0'); });
  connect(m_fill1Button, &QToolButton::clicked, this, [this] { fill('1'); });
  connect(m_deleteAllButton, &QToolButton::clicked, this, &TD_NFTableForm::deleteAllValues);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TD_NFTableForm::addToFile);
  connect(m_enterButton, &QPushButton::clicked, this, &TD_NFTableForm::okClicked);

  connect(m_grid, &TruthTableGrid::valueTyped, this, &TD_NFTableForm::edited);
  // A header edit can change the number of named variables, so the counts are refreshed as well.
  connect(m_grid, &TruthTableGrid::headerEdited, this, [this] {
    edited();
    showCounts();
  });
  connect(m_grid, &TruthTableGrid::valuesRequested, this, &TD_NFTableForm::switchToValues);
  connect(m_grid, &TruthTableGrid::headerRequested, this, &TD_NFTableForm::switchToHeader);
  // Enter acts as Ok only while Ok is enabled; header mode always disables it.
  connect(m_grid, &TruthTableGrid::enterPressed, this, [this] {
    if (m_enterButton->isEnabled()) okClicked();
  });
  connect(m_grid, &TruthTableGrid::insertColumnRequested, this, &TD_NFTableForm::insertColumn);
  connect(m_grid, &TruthTableGrid::deleteColumnRequested, this, &TD_NFTableForm::deleteColumn);
}

// Puts the toolbar on top and the grid, aligned left, under it. Below them a two-column grid holds
// each label beside its form box with the note under the box. A stretch above the status bar keeps
// the body at the top.
void TD_NFTableForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->setSpacing(2);
  tools->addWidget(m_editButton);
  tools->addSpacing(8);
  tools->addWidget(m_insertButton);
  tools->addWidget(m_deleteButton);
  tools->addSpacing(8);
  tools->addWidget(m_fill0Button);
  tools->addWidget(m_fill1Button);
  tools->addWidget(m_deleteAllButton);
  tools->addSpacing(8);
  tools->addWidget(m_addToFileButton);
  tools->addStretch(1);
  tools->addWidget(m_enterButton);

  auto* forms = new QGridLayout;
  forms->setHorizontalSpacing(6);
  forms->setVerticalSpacing(10);
  forms->addWidget(m_dknfLabel, 0, 0, Qt::AlignVCenter);
  forms->addWidget(m_dknfEdit, 0, 1);
  forms->addWidget(m_notes[0], 1, 1);
  forms->addWidget(m_ddnfLabel, 2, 0, Qt::AlignVCenter);
  forms->addWidget(m_ddnfEdit, 2, 1);
  forms->addWidget(m_notes[1], 3, 1);
  forms->setColumnStretch(1, 1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(kMargin, 4, kMargin, 6);
  body->setSpacing(10);
  body->addLayout(tools);
  body->addWidget(m_grid, 0, Qt::AlignLeft);
  body->addLayout(forms);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addLayout(body);
  outer->addStretch(1);
  outer->addWidget(m_statusBar);
}

// Besides setting texts, redraws the shown forms in the new language and widens the controls that
// the new texts no longer fit.
void TD_NFTableForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Побудова досконалих форм за таблицею")));
  SetHint(m_insertButton, Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Вставити стовпчик (Ctrl+INS)")));
  SetHint(m_deleteButton, Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Вилучити стовпчик (Ctrl+DEL)")));
  SetHint(m_fill0Button, Tr(QT_TRANSLATE_NOOP(
                             "TD_NFTableForm",
                             "Надати значення '0' функції на тих наборах, де вони не визначені")));
  SetHint(m_fill1Button, Tr(QT_TRANSLATE_NOOP(
                             "TD_NFTableForm",
                             "Надати значення '1' функції на тих наборах, де вони не визначені")));
  SetHint(m_deleteAllButton,
          Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Вилучити всі значення функції")));
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Додати у файл")));
  SetHint(m_addToFileButton,
          Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Додати у файл дані та завдання")));
  m_dknfLabel->setText(Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "ДКНФ")));
  m_ddnfLabel->setText(Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "ДДНФ")));
  SetHint(m_dknfEdit, Tr(QT_TRANSLATE_NOOP("TD_NFTableForm",
                                           "Досконала кон'юнктивна нормальна форма функції")));
  SetHint(m_ddnfEdit, Tr(QT_TRANSLATE_NOOP("TD_NFTableForm",
                                           "Досконала диз'юнктивна нормальна форма функції")));
  SetHint(m_grid, Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Таблиця істинності")));
  showMode();
  showCounts();
  for (FormKind kind : {FormKind::Conjunctive, FormKind::Disjunctive}) {
    const auto& form = m_forms[FormIndex(kind)];
    // Only forms that are stored and still visible are redrawn, so a hidden form does not
    // reappear.
    if (form && !formBox(kind)->isHidden()) showForm(kind, *form);
  }
  fitWidth();
}

// Widths only grow here. Example: if the minimum hint is 620 while the form is 580 wide, the frame
// grows by 40.
void TD_NFTableForm::fitWidth() {
  // Texts differ in length between the languages: no button or panel is cut.
  for (QToolButton* button : {m_editButton, m_addToFileButton})
    button->setMinimumWidth(button->sizeHint().width());
  for (QLabel* panel : m_panels)
    panel->setMinimumWidth(std::max(panel->minimumWidth(), panel->sizeHint().width() + 12));
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  const int wanted = minimumSizeHint().width();
  if (frame && width() < wanted) frame->resize(frame->width() + wanted - width(), frame->height());
}

// --- Modes

bool TD_NFTableForm::valueEditing() const {
  return m_grid->mode() == TruthTableGrid::Mode::Values;
}

// A missing action counts as unchecked.
bool TD_NFTableForm::itemChecked(const char* name) const {
  QAction* action = m_main.action(QString::fromLatin1(name));
  return action && action->isChecked();
}

// Returns false and stays in header mode when CheckHeader reports an error; the error is shown and
// that column's header editor reopens. The open header editor is committed first, so a name still
// being typed is checked too. The shown forms are hidden when SettleHeader returns false and kept
// otherwise.
bool TD_NFTableForm::switchToValues() {
  m_grid->commitHeaderEditor();
  FunctionSheet& sheet = m_grid->sheet();
  if (const auto error = sheet.CheckHeader()) {
    showCounts();
    ShowFormulaError(error->number, std::nullopt, ToDisplay(error->header));
    m_grid->editHeader(error->column);
    return false;
  }
  if (!sheet.SettleHeader()) hideResults();
  m_grid->setMode(TruthTableGrid::Mode::Values);
  showMode();
  showCounts();
  fitTable();
  m_grid->selectValue(0);
  m_grid->setFocus();
  m_enterButton->setEnabled(true);
  fitHeight();
  return true;
}

void TD_NFTableForm::switchToHeader() {
  // Current column, or 0 when there is none. The header editor reopens there, capped at the
  // function column.
  const int column = std::max(0, m_grid->currentIndex().column());
  m_grid->setMode(TruthTableGrid::Mode::Header);
  m_enterButton->setEnabled(false);
  showMode();
  fitTable();
  fitHeight();
  m_grid->editHeader(std::min(column, m_grid->sheet().FunctionColumn()));
}

void TD_NFTableForm::showMode() {
  const bool values = valueEditing();
  m_panels[0]->setText(values
                           ? Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Редагування значень функції"))
                           : Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Редагування змінних")));
  m_editButton->setText(
      values ? Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Редагувати змінні"))
             : Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Редагувати значення функції")));
  // Columns change only in header mode; fill, clear and add to file work only in value mode.
  m_insertButton->setEnabled(!values);
  m_deleteButton->setEnabled(!values);
  for (QToolButton* button : {m_fill0Button, m_fill1Button, m_deleteAllButton, m_addToFileButton})
    button->setEnabled(values);
}

void TD_NFTableForm::showCounts() {
  const int n = m_grid->sheet().NamedVariableCount();
  m_panels[1]->setText(Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Кількість змінних: %1")).arg(n));
  // The set count is 2 to the power of the variable count; for example 3 variables give 1 << 3 =
  // 8.
  m_panels[2]->setText(Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Кількість наборів: ")) +
                       QLocale().toString(qulonglong{1} << n));
}

void TD_NFTableForm::fitTable() {
  // Never narrower than 120 pixels; for example a 552-wide window gives 552 - 16 = 536.
  m_grid->fitSize(std::max(120, width() - 2 * kMargin));
}

void TD_NFTableForm::fitHeight() {
  // Skipped once a close has been accepted, so a closing frame is not resized.
  if (m_closing || !layout()) return;
  // The layout is activated first so its size hint counts widgets just shown or hidden. The frame
  // keeps its border by adding the frame-minus-widget height.
  layout()->activate();
  const int wanted = layout()->sizeHint().height();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->resize(frame->width(), wanted + frame->height() - height());
  else
    resize(width(), wanted);
}

// --- Busy and idle

// --- Edits hide results

void TD_NFTableForm::edited() {
  // Any change to the table hides the shown forms, and in value mode Ok becomes available again so
  // they can be rebuilt.
  hideResults();
  if (valueEditing()) m_enterButton->setEnabled(true);
  fitHeight();
}

void TD_NFTableForm::hideResults() {
  hideForm(FormKind::Conjunctive);
  hideForm(FormKind::Disjunctive);
}

void TD_NFTableForm::hideForm(FormKind kind) {
  m_notes[FormIndex(kind)]->hide();
  formBox(kind)->hide();
  formLabel(kind)->hide();
  // Clearing the stored form also keeps retranslateUi from redrawing it.
  m_forms[FormIndex(kind)].reset();
}

// Returns true after selecting the first row whose function value is undefined and showing a
// formula error with that row's assignment. Returns false when every value is defined.
bool TD_NFTableForm::reportUnknownValue() {
  const FunctionSheet& sheet = m_grid->sheet();
  const auto row = sheet.FirstUnknownRow();
  if (!row) return false;
  m_grid->selectValue(*row);
  ShowFormulaError(15, std::nullopt, QString::fromStdString(sheet.Assignment(*row)));
  m_grid->setFocus();
  return true;
}

// --- Columns and values

void TD_NFTableForm::insertColumn() {
  // Columns change only in header mode and only while no build is running.
  if (valueEditing() || IsBusy()) return;
  m_grid->commitHeaderEditor();
  FunctionSheet& sheet = m_grid->sheet();
  // When the sheet allows no more columns, a message with the engine's text is shown and nothing
  // changes.
  if (!sheet.CanInsertColumn()) {
    QMessageBox::information(this, QStringLiteral("Truvex"),
                             TranslateEngineText(TooManyTableVariablesText()));
    return;
  }
  // The column goes in at the current column; its header editor opens at the index InsertColumn
  // returns.
  const int column = sheet.InsertColumn(m_grid->currentIndex().column());
  m_grid->table().reload();
  edited();
  showCounts();
  fitTable();
  m_grid->editHeader(column);
}

void TD_NFTableForm::deleteColumn() {
  if (valueEditing() || IsBusy()) return;
  m_grid->commitHeaderEditor();
  const int column = m_grid->currentIndex().column();
  FunctionSheet& sheet = m_grid->sheet();
  if (!sheet.DeleteColumn(column)) return;
  m_grid->table().reload();
  edited();
  showCounts();
  fitTable();
  fitHeight();
  // The header editor moves to the same index, or to the last variable column when the deleted
  // column was last.
  m_grid->editHeader(std::min(column, sheet.VariableColumnCount() - 1));
}

void TD_NFTableForm::fill(char value) {
  if (!valueEditing() || IsBusy()) return;
  FunctionSheet& sheet = m_grid->sheet();
  // False from FillUnknown skips the redraw and keeps the shown results.
  if (!sheet.FillUnknown(value)) return;
  // Every row is reported changed, because any of them may have been filled.
  m_grid->table().valuesChanged(0, sheet.RowCount() - 1);
  edited();
}

void TD_NFTableForm::deleteAllValues() {
  if (!valueEditing() || IsBusy()) return;
  FunctionSheet& sheet = m_grid->sheet();
  sheet.ClearValues();
  m_grid->table().valuesChanged(0, sheet.RowCount() - 1);
  edited();
  m_grid->selectValue(0);
}

// --- Ok: the forms

void TD_NFTableForm::okClicked() {
  if (IsBusy() || !valueEditing()) return;
  // Ok stays disabled during the build and comes back only when a value is undefined, so a second
  // click cannot start a duplicate build.
  m_enterButton->setEnabled(false);
  if (reportUnknownValue()) {
    m_enterButton->setEnabled(true);
    return;
  }
  // The queue holds the checked forms in fixed order, conjunctive first. With neither checked,
  // buildNext goes idle at once.
  m_pending.clear();
  if (itemChecked("DKNFT")) m_pending.push_back(FormKind::Conjunctive);
  if (itemChecked("DDNFT")) m_pending.push_back(FormKind::Disjunctive);
  m_grid->setFocus();
  SetIdle(false);
  buildNext();
}

void TD_NFTableForm::buildNext() {
  // Forms whose box is still visible are dropped from the queue, so a shown form is not built
  // again.
  while (!m_pending.empty() && !formBox(m_pending.front())->isHidden())
    m_pending.erase(m_pending.begin());
  if (m_pending.empty()) {
    SetIdle(true);
    emit idle();
    return;
  }
  const FormKind kind = m_pending.front();
  m_pending.erase(m_pending.begin());
  m_messagePanel->setWhat(kind == FormKind::Conjunctive
                              ? Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "(Будується ДКНФ ...)"))
                              : Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "(Будується ДДНФ ...)")));
  // The background callback works on a shared const copy of the table, not on the grid's sheet.
  auto table = std::make_shared<const FunctionTable>(m_grid->sheet().ToFunctionTable());
  // The first callback builds the form with the cancel token and the kFormPreviewBytes limit. The
  // second shows the result and calls buildNext, so queued forms are built one after another.
  m_work->Run<PerfectForm>(
      [table, kind](const CancelToken& token) {
        return BuildPerfectForm(kind, *table, &token, kFormPreviewBytes);
      },
      [this, kind](PerfectForm form) {
        showForm(kind, form);
        fitHeight();
        buildNext();
      });
}

void TD_NFTableForm::workCancelled() {
  // A cancelled build drops the rest of the queue.
  m_pending.clear();
}

void TD_NFTableForm::showForm(FormKind kind, const PerfectForm& form) {
  FormBox* box = formBox(kind);
  m_forms[FormIndex(kind)] = form;
  box->showPerfectForm(kind, form);
  QLabel* note = m_notes[FormIndex(kind)];
  // The note shows only for an existing form whose text was cut. For example, text of 1000
  // characters out of a 250000-long form is shown as the first 1000 of 250000.
  note->setVisible(form.exists && form.truncated);
  note->setText(
      Tr(QT_TRANSLATE_NOOP("TD_NFTableForm", "Форму скорочено: показано перші %1 з %2 символів."))
          .arg(QLocale().toString(static_cast<qulonglong>(form.text.size())),
               QLocale().toString(static_cast<qulonglong>(form.length))));
  formLabel(kind)->show();
  box->show();
  box->setFixedHeight(box->heightForLines(kFormBoxMaxLines));
}

void TD_NFTableForm::sectionToggled(int tag, bool on) {
  const FormKind kind = tag == ConjunctiveSection ? FormKind::Conjunctive : FormKind::Disjunctive;
  if (!on) {
    // Unchecking a section hides its form at once, whatever the mode.
    hideForm(kind);
    fitHeight();
    return;
  }
  // A complete table unchanged since its last Ok gets the new form at once.
  if (IsBusy() || !valueEditing() || m_enterButton->isEnabled()) return;
  // Only the toggled form is queued; the other one keeps its shown result.
  m_pending = {kind};
  SetIdle(false);
  buildNext();
}

FormBox* TD_NFTableForm::formBox(FormKind kind) const {
  return kind == FormKind::Conjunctive ? m_dknfEdit : m_ddnfEdit;
}

QLabel* TD_NFTableForm::formLabel(FormKind kind) const {
  return kind == FormKind::Conjunctive ? m_dknfLabel : m_ddnfLabel;
}

// --- Add to file, loading

void TD_NFTableForm::addToFile() {
  // Adds only a complete table in value mode; an undefined value is reported instead.
  if (IsBusy() || !valueEditing() || reportUnknownValue()) return;
  TaskFileLink* link = TaskWindowLink(m_main, this);
  // Nothing is sent when TaskWindowLink finds no link.
  if (!link) return;
  const FunctionSheet& sheet = m_grid->sheet();
  AddRequest request;
  request.sender = AddSender::TableWindow;
  // The data is the formatted titles line plus the values, and the checked items go with it.
  request.data = {FormatTitlesLine(sheet.Titles()), sheet.Values()};
  request.checked = TaskFileLink::CheckedItems(&m_main);
  link->Add(request);
  m_grid->setFocus();
}

// Parses into a separate sheet first, so a failed load leaves the current table as it was and
// shows the error. On success the grid goes straight to value mode with the loaded sheet, results
// hidden and Ok enabled. Returns false while a build is running.
bool TD_NFTableForm::loadTable(const std::string& dataText) {
  if (IsBusy()) return false;
  FunctionSheet loaded;
  std::string error;
  if (!loaded.Load(ParseTruthTableText(dataText), &error)) {
    QMessageBox::warning(this, QStringLiteral("Truvex"), TranslateEngineText(error));
    return false;
  }
  // The open header editor is committed before the sheet is replaced.
  m_grid->commitHeaderEditor();
  m_grid->setMode(TruthTableGrid::Mode::Values);
  m_grid->sheet() = std::move(loaded);
  m_grid->table().reload();
  hideResults();
  showMode();
  showCounts();
  fitTable();
  m_grid->selectValue(0);
  m_enterButton->setEnabled(true);
  fitHeight();
  return true;
}

// --- Events

void TD_NFTableForm::resizeEvent(QResizeEvent* event) {
  WorkbenchForm::resizeEvent(event);
  // The table follows the window width.
  fitTable();
}

void TD_NFTableForm::closeEvent(QCloseEvent* event) {
  WorkbenchForm::closeEvent(event);
  // Marks closing only when the close was accepted; fitHeight then stops resizing the frame.
  if (event->isAccepted()) m_closing = true;
}

}  // namespace truvex
