/*
 * Implements the consequence window: premises in a line list supplied by LineListForm, a
 * conclusion field with its own history drop-down, a verdict label and a status bar showing how
 * many premise rows are non-empty. Ok runs checkInputs, stores the inputs in both histories, then
 * checks the single formula ConsequenceFormula builds from the non-empty premises and the
 * conclusion, compiles it and hands it to m_work together with a cancel token; the completion
 * callback shows the verdict and puts the window back to idle. Loading and editing go through
 * rowEdited, which cancels busy work, re-enables Ok and hides the verdict. Add to file runs the
 * same checks but starts no walk.
 */
#include "ui/workbench/SledUnit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/check.h"
#include "engine/combined_formula.h"
#include "engine/evaluate.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/verdict_label.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/add_to_file.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TSledForm").
QString Tr(const char* source) {
  // The context must equal the one given to QT_TRANSLATE_NOOP in this file, or no translation is
  // found and the source text comes back.
  return QCoreApplication::translate("TSledForm", source);
}

// Only marked for extraction here; showVerdict translates them when it shows them, so a language
// switch can say the verdict again.
const char* const kFollows = QT_TRANSLATE_NOOP("TSledForm", "F є логічним наслідком даних формул");
const char* const kDoesNotFollow =
    QT_TRANSLATE_NOOP("TSledForm", "F не є логічним наслідком даних формул");

// Error numbers for ShowFormulaError in checkInputs: 16 when the conclusion is empty, 19 when
// every premise row is empty.
constexpr int kNoConclusionError = 16;
constexpr int kNoPremiseError = 19;
// Preferred frame size; the deferred placement in the constructor shrinks either side to fit the
// client area.
constexpr int kInitialWidth = 480;
constexpr int kInitialHeight = 400;

}  // namespace

// Controls must exist before the layout, the texts and hideVerdict touch them; SetIdle(true) then
// sets the idle state and recount fills the count panel.
TSledForm::TSledForm(TFonForm& main, QWidget* parent)
    : LineListForm(main, QStringLiteral("SledForm"), QStringLiteral("SLED"), parent) {
  createControls();
  createLayout();
  retranslateUi();
  hideVerdict();
  SetIdle(true);
  recount();
  // A zero-delay timer runs after control returns to the event loop; without a subwindow frame or
  // an MDI area the lambda returns without placing the window or setting focus.
  QTimer::singleShot(0, this, [this] {
    // At the bottom right of the client area, 4 pixels from its right edge and 4 pixels above
    // the task table window that lies along the bottom.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea()) return;
    const QSize area = frame->mdiArea()->viewport()->size();
    int bottom = area.height() - 4;
    // The task table counts only when it is visible, not minimized and its top lies below 400;
    // otherwise the window ends 4 pixels above the area's bottom. Example: area 1000x700 and task
    // table top 550 give bottom 546, size 480x400 and a frame at (516, 146).
    const QMdiSubWindow* tasks = m_main.children().Find(QStringLiteral("FileForm"));
    if (tasks && tasks->isVisible() && !tasks->isMinimized() &&
        tasks->geometry().top() > kInitialHeight)
      bottom = tasks->geometry().top() - 4;
    // std::min keeps the size within the area, and std::max(0, ...) below keeps the top-left
    // corner from going negative when the area is smaller than 480x400.
    const QSize size(std::min(kInitialWidth, area.width()), std::min(kInitialHeight, bottom));
    frame->setGeometry(std::max(0, area.width() - size.width() - 4),
                       std::max(0, bottom - size.height()), size.width(), size.height());
    m_list->editor()->setFocus();
  });
}

TSledForm::~TSledForm() = default;

void TSledForm::createControls() {
  // Must come first: m_addToFileButton goes into the busy inputs and the tool row further down.
  createAddToFileButton();

  m_premisesLabel = new QLabel(this);
  m_premisesLabel->setObjectName(QStringLiteral("PremisesLabel"));
  m_premisesLabel->setAlignment(Qt::AlignCenter);
  // Builds m_list and the premise history (file kPremiseHistoryFile); m_list and m_history are
  // used by later methods.
  createLineList("SledTable", "FiButton", kPremiseHistoryFile, "FiListBox", "SledMenu");

  m_conclusionLabel = new QLabel(this);
  m_conclusionLabel->setObjectName(QStringLiteral("ConclusionLabel"));
  m_conclusionLabel->setAlignment(Qt::AlignCenter);
  m_fLabel = new QLabel(QStringLiteral("F ="), this);
  m_fLabel->setObjectName(QStringLiteral("FLabel"));
  m_fLabel->setFont(LogicFont(16, true));
  m_edit = new FormulaEdit(this);
  m_edit->setObjectName(QStringLiteral("SledEdit"));
  m_edit->setOkButton(m_enterButton);
  m_fButton = new QToolButton(this);
  m_fButton->setObjectName(QStringLiteral("FButton"));
  m_fButton->setArrowType(Qt::DownArrow);
  m_fButton->setCheckable(true);
  // With no focus policy, clicking the arrow leaves the focus where it was;
  // toggleConclusionHistory moves it into the list itself.
  m_fButton->setFocusPolicy(Qt::NoFocus);
  m_conclusionHistory = new HistoryDropDown(QString::fromLatin1(kConclusionHistoryFile), this);
  m_conclusionHistory->setObjectName(QStringLiteral("FListBox"));
  m_conclusionHistory->hide();
  // Registered alongside the premise history held by the base form.
  addHistory(m_conclusionHistory);

  m_verdict = new QLabel(this);
  m_verdict->setObjectName(QStringLiteral("Label1"));
  m_verdict->setFont(VerdictFont(QStringLiteral("Tahoma"), 13));
  m_verdict->setAlignment(Qt::AlignCenter);
  m_verdict->setWordWrap(true);

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("SledStatusBar"));
  m_statusBar->setSizeGripEnabled(false);
  m_countPanel = new QLabel(m_statusBar);
  m_countPanel->setObjectName(QStringLiteral("SledStatusBar0"));
  // Stretch 1 lets the count panel take the width of the bar.
  m_statusBar->addWidget(m_countPanel, 1);

  // The walk reads the premises and the conclusion: they rest with the list while it runs.
  addBusyInputs({m_edit, m_fButton, m_addToFileButton});

  connect(m_enterButton, &QPushButton::clicked, this, &TSledForm::okClicked);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TSledForm::addToFile);
  // Typing a conclusion goes the same way as a premise edit: drop-downs close, busy work is
  // cancelled, Ok is enabled and the verdict hidden.
  connect(m_edit, &QLineEdit::textChanged, this, [this] {
    closeHistories();
    rowEdited();
  });
  connect(m_fButton, &QToolButton::clicked, this, &TSledForm::toggleConclusionHistory);
  // The chosen entry replaces the conclusion, and the focus returns to the field from the history
  // list.
  connect(m_conclusionHistory, &HistoryDropDown::chosen, this, [this](const std::string& text) {
    closeHistories();
    m_edit->setFormulaText(text);
    m_edit->setFocus();
  });
}

void TSledForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->addWidget(m_addToFileButton);
  tools->addStretch(1);

  QVBoxLayout* commands = createRowCommandsLayout();
  commands->addStretch(1);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(m_list, 1);
  listRow->addLayout(commands);

  // The conclusion under the premises, its verdict centred under the field.
  auto* field = new QHBoxLayout;
  field->setSpacing(2);
  field->addWidget(m_fLabel);
  field->addWidget(m_edit, 1);
  field->addWidget(m_fButton);
  // The arrow button gets the field's height so the two line up in the row.
  m_fButton->setFixedHeight(m_edit->sizeHint().height());

  auto* body = new QVBoxLayout;
  body->setSpacing(4);
  body->addWidget(m_premisesLabel);
  body->addLayout(listRow, 1);
  body->addWidget(m_autoCheckBox);
  body->addSpacing(4);
  body->addWidget(m_conclusionLabel);
  body->addLayout(field);
  body->addWidget(m_verdict);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 2, 6, 0);
  outer->addLayout(tools);
  outer->addLayout(body, 1);
  outer->addWidget(m_statusBar);
}

void TSledForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TSledForm", "Логічне слідування")));
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TSledForm", "Додати у файл")));
  m_addToFileButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TSledForm", "Додати у файл дані та завдання")));
  retranslateRowCommands(Tr(QT_TRANSLATE_NOOP("TSledForm", "Вставити посилку")),
                         Tr(QT_TRANSLATE_NOOP("TSledForm", "Вилучити посилку")),
                         Tr(QT_TRANSLATE_NOOP("TSledForm", "Вверх на одну посилку")),
                         Tr(QT_TRANSLATE_NOOP("TSledForm", "Вниз на одну посилку")));
  m_premisesLabel->setText(Tr(QT_TRANSLATE_NOOP("TSledForm", "Посилки")));
  m_list->setToolTip(Tr(QT_TRANSLATE_NOOP("TSledForm", "Посилки")));
  m_conclusionLabel->setText(Tr(QT_TRANSLATE_NOOP("TSledForm", "Висновок")));
  m_edit->setToolTip(Tr(QT_TRANSLATE_NOOP("TSledForm", "Наслідок")));
  m_list->historyButton()->setToolTip(Tr(QT_TRANSLATE_NOOP("TSledForm", "Вибір формули")));
  m_fButton->setToolTip(Tr(QT_TRANSLATE_NOOP("TSledForm", "Вибір формули")));
  // recount rebuilds the count panel in the new language.
  recount();
  // The verdict is said again in the new language.
  if (m_follows) showVerdict(*m_follows);
}

// --- Rows

std::vector<std::string> TSledForm::premises() const {
  return m_list->lines();
}

std::string TSledForm::conclusion() const {
  return m_edit->formulaText();
}

void TSledForm::loadConsequence(const std::vector<std::string>& premises,
                                const std::string& conclusion) {
  // Drop-downs close before their lists' rows change; rowEdited then cancels any walk on the old
  // data and hides the verdict.
  closeHistories();
  m_list->setLines(premises);
  m_edit->setFormulaText(conclusion);
  rowEdited();
  recount();
}

void TSledForm::rowEdited() {
  // A load arriving while a walk runs cancels it, and the new data starts with no verdict.
  if (IsBusy()) cancelClicked();  // new data (from the loader) drops the old one's work
  m_enterButton->setEnabled(true);
  hideVerdict();
}

// Counts only non-empty rows, the same rows that Ok and Add to file use.
void TSledForm::recount() {
  m_countPanel->setText(Tr(QT_TRANSLATE_NOOP("TSledForm", "Кількість посилок: ")) +
                        QString::number(m_list->nonEmptyLines().size()));
}

// --- Checking and Ok

bool TSledForm::checkInputs() {
  // Rows are checked top to bottom with a fresh context each; empty rows are skipped, and the
  // first failing row is focused at context.errorCaretPos so that later rows go unchecked.
  const std::vector<std::string> rows = m_list->lines();
  bool anyPremise = false;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::string& premise = rows[static_cast<size_t>(row)];
    if (premise.empty()) continue;
    anyPremise = true;
    CheckContext context;
    context.reporter = GuiErrorReporter();
    if (!CheckFormula(premise, context).passed) {
      m_list->focusLine(row, context.errorCaretPos);
      return false;
    }
  }
  // Adding refuses a lone conclusion as Ok does: it would be stored as another kind of data.
  if (!anyPremise) {
    ShowFormulaError(kNoPremiseError);
    // currentRow can be negative when no row is current; the caret then goes to row 0, column 0.
    m_list->focusLine(std::max(0, m_list->currentRow()), 0);
    return false;
  }
  // An empty conclusion is reported here with its own error number rather than by the field's
  // check.
  if (conclusion().empty()) {
    ShowFormulaError(kNoConclusionError);
    m_edit->setFocus();
    return false;
  }
  // The field checks the conclusion itself and reports its own error.
  return m_edit->checkFormula().passed;
}

void TSledForm::addToHistories() {
  // Only the non-empty premises go into the premise history.
  m_history->AddAllToHistoryList(m_list->nonEmptyLines());
  m_conclusionHistory->AddToHistoryList(conclusion());
}

// Ok is disabled at once and becomes enabled again only through rowEdited or a load; each early
// return emits idle, since no work was started.
void TSledForm::okClicked() {
  if (IsBusy()) return;
  closeHistories();
  m_enterButton->setEnabled(false);
  if (!checkInputs()) {
    emit idle();
    return;
  }
  addToHistories();
  CheckContext context;
  context.reporter = GuiErrorReporter();  // more than 30 names in all
  // Each part passed on its own, yet the combined formula is checked again and can still fail; the
  // window then stays idle with Ok disabled.
  const CheckResult combined =
      CheckFormula(ConsequenceFormula(m_list->nonEmptyLines(), conclusion()), context);
  if (!combined.passed) {
    emit idle();
    return;
  }
  hideVerdict();
  // The field Ok was pressed from takes the focus back when the verdict is there.
  setIdleFocus(m_edit->hasFocus() ? static_cast<QWidget*>(m_edit) : m_list);
  // The idle focus is chosen before going busy, so the focus can return to that field when the
  // verdict arrives.
  SetIdle(false);
  // The lambda captures the shared_ptr by value, which keeps the compiled formula alive for the
  // whole walk.
  auto formula = std::make_shared<const CompiledFormula>(combined.upperText, combined.variables);
  // The IsTautology result is taken directly as the verdict; the token lets a cancel stop the
  // walk.
  m_work->Run<bool>([formula](const CancelToken& token) { return IsTautology(*formula, &token); },
                    [this](bool follows) {
                      showVerdict(follows);
                      SetIdle(true);
                      emit idle();
                    });
}

void TSledForm::showVerdict(bool follows) {
  m_follows = follows;
  // m_follows is stored first so that retranslateUi can say this verdict again.
  m_verdict->setText(Tr(follows ? kFollows : kDoesNotFollow));
  SetVerdictColour(m_verdict, follows);
  m_verdict->show();
}

void TSledForm::hideVerdict() {
  // Resetting m_follows keeps retranslateUi from showing a verdict for inputs that have changed.
  m_follows.reset();
  m_verdict->hide();
  m_verdict->clear();
}

// --- Add to file

void TSledForm::addToFile() {
  // Runs the same checks as Ok but no combined check and no walk; Ok and the verdict are left as
  // they were.
  if (IsBusy()) return;
  closeHistories();
  if (!checkInputs()) return;
  addToHistories();
  AddRequest request;
  request.sender = AddSender::ConsequenceWindow;
  // Empty rows are no premises: stored data never holds an empty line, which would not read
  // back as it was written.
  request.data = m_list->nonEmptyLines();
  // Premises in order, conclusion last: rows "a", "", "b" with conclusion "c" give {"a", "b",
  // "c"}.
  request.data.push_back(conclusion());
  AddToTaskFile(m_main, this, request);
}

// --- History drop-downs

void TSledForm::toggleConclusionHistory() {
  // Read before closeHistories hides the list, so a second click on the arrow closes it instead of
  // opening it again.
  const bool open = m_conclusionHistory->isVisible();
  closeHistories();
  if (open) return;
  placeConclusionHistory();
  m_conclusionHistory->show();
  m_conclusionHistory->raise();
  m_conclusionHistory->setFocus();
  // closeHistories clears this check mark, so it matches whether the list is open.
  m_fButton->setChecked(true);
}

void TSledForm::placeConclusionHistory() {
  // The list opens under the field and spans from the field's left edge to the arrow button's
  // right edge.
  const QRect field = m_edit->geometry();
  const int top = field.bottom() + 1;
  const int entry = m_conclusionHistory->entryHeight();
  // The row count depends on the number of entries and on how many entry heights fit between the
  // field's bottom and the status bar.
  const int room = RowsReaching(top, height() - m_statusBar->height(), entry);
  const int rows = DropDownRows(static_cast<int>(m_conclusionHistory->entries().size()), room, 3);
  const int width = m_fButton->geometry().right() - field.left() + 1;
  const int below = m_conclusionHistory->heightForRows(rows);
  if (top + below <= height()) {
    m_conclusionHistory->setGeometry(field.left(), top, width, below);
    return;
  }
  // The field lies near the bottom: a list that would be cut there opens upwards instead, as
  // many entries high as there is room for above the field.
  const int count = static_cast<int>(m_conclusionHistory->entries().size());
  // At least one row fits, so std::clamp's lower bound never exceeds its upper one. Example: field
  // top 124 and entry height 20 give 6 rows; 10 entries then open 6 rows high, ending at the
  // field's top.
  const int roomAbove = std::max(1, (field.top() - 4) / entry);
  const int above = m_conclusionHistory->heightForRows(std::clamp(count, 1, roomAbove));
  m_conclusionHistory->setGeometry(field.left(), std::max(0, field.top() - above), width, above);
}

void TSledForm::closeHistories() {
  // The base closes the premise history; this adds the conclusion list and its arrow.
  LineListForm::closeHistories();
  m_conclusionHistory->hide();
  m_fButton->setChecked(false);
}

// --- Events

void TSledForm::resizeEvent(QResizeEvent* event) {
  // An open conclusion list is placed again for the new size, and the premise history is closed
  // and toggled open so that it is placed again too.
  LineListForm::resizeEvent(event);
  if (m_conclusionHistory->isVisible()) placeConclusionHistory();
  if (m_history->isVisible()) {
    m_list->closeHistory();
    m_list->toggleHistory();
  }
}

}  // namespace truvex
