/*
 * Implements the equation-system window: equations in a LineListForm line list, a solution table
 * beside a free area in a splitter, a verdict label and three status panels for the equation,
 * variable and solution counts. Ok checks the rows with CheckSystem, shows the variable count,
 * then has m_work run SolveSystem with a cancel token over a copy of the rows; the callback passes
 * the shared SolveResult to showOutcome, which shows either the table or the verdict. m_result,
 * m_variableCount and the verdict's visibility are what retranslateUi says again, and hideOutcome
 * clears them on an edit or a load. Add to file checks the same way and hands the non-empty rows
 * to the task window link.
 */
#include "ui/workbench/SystemaUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "tasks/add_protocol.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/task_file_link.h"
#include "ui/common/translation.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/add_to_file.h"
#include "ui/workbench/solution_view.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TSystemaForm").
QString Tr(const char* source) {
  // The context must equal the one given to QT_TRANSLATE_NOOP in this file, or the source text
  // comes back untranslated.
  return QCoreApplication::translate("TSystemaForm", source);
}

// showOutcome makes the form at least this tall when solutions appear.
constexpr int kSolvedMinimumHeight = 338;

}  // namespace

TSystemaForm::TSystemaForm(TFonForm& main, QWidget* parent)
    : LineListForm(main, QStringLiteral("SystemaForm"), QStringLiteral("SYSTEMA"), parent) {
  createControls();
  createLayout();
  retranslateUi();
  hideOutcome();
  SetIdle(true);
  recount();
  // Runs once control returns to the event loop. Example: panel right edge 299 and viewport width
  // 1000 give left 300, width 696 and frame (300, 108, 696, 300); the width never drops below 480,
  // even past the area's edge, and 600 stands in for the right edge when there is no area.
  QTimer::singleShot(0, this, [this] {
    // Right of the input panel, 108 pixels down, to the client area's right edge less 4.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      QMdiSubWindow* panel = m_main.children().Find(QStringLiteral("CalcForm"));
      const int left = panel ? panel->geometry().right() + 1 : 0;
      const int right = frame->mdiArea() ? frame->mdiArea()->viewport()->width() - 4 : 600;
      frame->setGeometry(left, 108, std::max(right - left, 480), 300);
    }
    m_list->setFocus();
  });
}

TSystemaForm::~TSystemaForm() = default;

void TSystemaForm::createControls() {
  createAddToFileButton();

  m_caption = new QLabel(this);
  m_caption->setObjectName(QStringLiteral("SystemaLabel"));
  QFont captionFont(QStringLiteral("Tahoma"));
  // The style hint guides Qt's font matching when Tahoma is not installed.
  captionFont.setStyleHint(QFont::SansSerif);
  captionFont.setPixelSize(16);
  m_caption->setFont(captionFont);
  m_caption->setAlignment(Qt::AlignCenter);
  // The last name, "SystemaUr", is also the main-window action that addToFile reads.
  createLineList("UrTable", "UrButton", kHistoryFile, "UrListBox", "SystemaUr");
  // The solver reads the rows while it runs: nothing is added meanwhile either.
  addBusyInputs({m_addToFileButton});

  m_solutionLabel = new QLabel(this);
  m_solutionLabel->setObjectName(QStringLiteral("SolutionLabel"));
  QFont bold = m_solutionLabel->font();
  bold.setBold(true);
  m_solutionLabel->setFont(bold);
  m_solutionTable = new SolutionView(this);
  m_solutionTable->setObjectName(QStringLiteral("SolutionTable"));

  m_verdict = new QLabel(this);
  m_verdict->setObjectName(QStringLiteral("YesNoSolutionLabel"));
  QFont verdictFont(QStringLiteral("Tahoma"));
  verdictFont.setStyleHint(QFont::SansSerif);
  verdictFont.setPixelSize(13);
  verdictFont.setBold(true);
  verdictFont.setItalic(true);
  m_verdict->setFont(verdictFont);
  m_verdict->setAlignment(Qt::AlignCenter);

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("SystemaStatusBar"));
  m_statusBar->setSizeGripEnabled(false);
  // Panel 0 holds the equation count at a fixed 170 pixels, panel 1 the variable count, and panel
  // 2 the solution count, which takes the remaining width.
  for (int k = 0; k < 3; ++k) {
    m_panels[k] = new QLabel(m_statusBar);
    m_panels[k]->setObjectName(QStringLiteral("SystemaStatusBar%1").arg(k));
    m_statusBar->addWidget(m_panels[k], k == 2 ? 1 : 0);
  }
  m_panels[0]->setFixedWidth(170);

  connect(m_enterButton, &QPushButton::clicked, this, &TSystemaForm::okClicked);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TSystemaForm::addToFile);
  // A press in the solution grid closes the premise history drop-down.
  connect(m_solutionTable->grid(), &QAbstractItemView::pressed, m_list, &LineList::closeHistory);
}

void TSystemaForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->addWidget(m_addToFileButton);
  tools->addStretch(1);

  QVBoxLayout* buttons = createRowCommandsLayout();
  buttons->addStretch(1);

  auto* listRow = new QHBoxLayout;
  listRow->addWidget(m_list, 1);
  listRow->addLayout(buttons);

  auto* top = new QWidget(this);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(m_caption);
  topLayout->addLayout(listRow, 1);
  topLayout->addWidget(m_autoCheckBox);

  // The solutions beside a free area: the user drags the table as wide as he likes.
  m_splitter2 = new QSplitter(Qt::Horizontal, this);
  m_splitter2->setObjectName(QStringLiteral("Splitter2"));
  m_splitter2->addWidget(m_solutionTable);
  // The empty widget takes the extra width through stretch factor 1, so the table stays at its
  // dragged width.
  m_splitter2->addWidget(new QWidget(m_splitter2));
  m_splitter2->setStretchFactor(1, 1);
  auto* bottom = new QWidget(this);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->addWidget(m_solutionLabel);
  bottomLayout->addWidget(m_splitter2, 1);
  bottomLayout->addWidget(m_verdict);
  bottomLayout->addStretch(0);

  // The list gets one share and the results two; children that cannot collapse keep either part
  // from being dragged away entirely.
  m_splitter1 = new QSplitter(Qt::Vertical, this);
  m_splitter1->setObjectName(QStringLiteral("Splitter1"));
  m_splitter1->addWidget(top);
  m_splitter1->addWidget(bottom);
  m_splitter1->setChildrenCollapsible(false);
  m_splitter1->setStretchFactor(0, 1);
  m_splitter1->setStretchFactor(1, 2);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 2, 6, 0);
  outer->addLayout(tools);
  outer->addWidget(m_splitter1, 1);
  outer->addWidget(m_statusBar);
}

void TSystemaForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Система рівнянь")));
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Додати у файл")));
  m_addToFileButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Додати у файл дані та завдання")));
  m_caption->setText(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Система булевих рівнянь")));
  m_list->historyButton()->setToolTip(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Вибір формули")));
  retranslateRowCommands(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Вставити рівняння")),
                         Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Вилучити рівняння")),
                         Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Вверх на одне рівняння")),
                         Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Вниз на одне рівняння")));
  m_solutionLabel->setText(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Розв'язок:")));
  // Only what is shown is said again: the variable count when it is not -1, the solution count for
  // a Solutions outcome and the verdict when it is visible.
  recount();
  if (m_variableCount >= 0) showVariableCount(m_variableCount);
  if (m_result && m_result->outcome == SolveOutcome::Solutions) showSolutionCount();
  if (m_verdict->isVisible()) showVerdict();
}

// --- Rows

std::vector<std::string> TSystemaForm::equations() const {
  return m_list->lines();
}

void TSystemaForm::loadEquations(const std::vector<std::string>& lines) {
  // A load clears the previous outcome and enables Ok, so the new rows have to be solved again.
  m_list->setLines(lines);
  hideOutcome();
  recount();
  m_enterButton->setEnabled(true);
}

void TSystemaForm::rowEdited() {
  m_enterButton->setEnabled(true);
  hideOutcome();
}

void TSystemaForm::recount() {
  // Counts only non-empty rows, the rows that Add to file stores.
  m_panels[0]->setText(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Кількість рівнянь: ")) +
                       QString::number(m_list->nonEmptyLines().size()));
}

void TSystemaForm::showVariableCount(int count) {
  // Kept for retranslateUi; hideOutcome sets it to -1 to mean none.
  m_variableCount = count;
  const QString text = Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Кількість змінних")) +
                       QStringLiteral(": ") + QString::number(count);
  m_panels[1]->setText(text);
  // Wide enough for the text in either language (the Russian one is longer).
  m_panels[1]->setFixedWidth(qMax(
      150, m_panels[1]->fontMetrics().horizontalAdvance(text) + 2 * m_panels[1]->margin() + 12));
  m_panels[1]->show();
}

void TSystemaForm::showSolutionCount() {
  // Shows 0 when there is no result or no solutions; QLocale writes the number in the current
  // locale's style.
  const uint64_t count =
      m_result && m_result->outcome == SolveOutcome::Solutions ? m_result->solutions.Count() : 0;
  m_panels[2]->setText(Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Кількість розв'язків")) +
                       QStringLiteral(": ") + QLocale().toString(static_cast<qulonglong>(count)));
}

void TSystemaForm::hideOutcome() {
  m_result.reset();
  m_solutionTable->clear();
  m_solutionLabel->hide();
  m_splitter2->hide();
  m_verdict->hide();
  // -1 tells retranslateUi that there is no variable count to show again.
  m_variableCount = -1;
  m_panels[1]->clear();
  m_panels[1]->hide();
  m_panels[2]->clear();
}

// --- Checking and Ok

std::optional<SystemCheck> TSystemaForm::checkSystem() {
  CheckContext context;  // no reporter: the failure is shown here, once
  SystemCheck checked = CheckSystem(m_list->lines(), context);
  if (checked.passed) return checked;
  // Error first, then the focus: the caret goes to failure.caretPos when the placement is At,
  // otherwise to the end of the faulty row. Example: row 2 "a+" with another placement puts the
  // caret at 2.
  const SolveFailure& failure = checked.failure;
  ShowFormulaError(failure.error);
  const std::vector<std::string> rows = m_list->lines();
  // A failure line outside the rows gives a length of 0.
  const int length = failure.line >= 0 && failure.line < static_cast<int>(rows.size())
                         ? static_cast<int>(rows[static_cast<size_t>(failure.line)].size())
                         : 0;
  m_list->focusLine(failure.line, failure.caret == CaretPlacement::At ? failure.caretPos : length);
  return std::nullopt;
}

void TSystemaForm::okClicked() {
  if (IsBusy()) return;
  m_list->closeHistory();
  // Ok stays disabled until an edit or a load; a failed check returns here without starting work.
  m_enterButton->setEnabled(false);
  const std::optional<SystemCheck> checked = checkSystem();
  if (!checked) return;
  // The history is updated only after the whole system has passed.
  m_history->AddAllToHistoryList(m_list->nonEmptyLines());
  // The variable count comes from the check, so it is shown before the solver starts.
  showVariableCount(checked->variables.count);
  SetIdle(false);
  // The lambda takes its own copy of the rows, so it never reads the widgets from the worker.
  const std::vector<std::string> lines = m_list->lines();
  m_work->Run<std::shared_ptr<const SolveResult>>(
      [lines](const CancelToken& token) -> std::optional<std::shared_ptr<const SolveResult>> {
        CheckContext silent;
        // The rows already passed checkSystem, whose failures were reported, so the solver checks
        // them silently.
        silent.silentCheck = true;
        SolveOptions options;
        options.cancel = &token;
        SolveResult result = SolveSystem(lines, silent, options);
        // A solve that did not complete returns no value instead of a partial result.
        if (!result.Completed()) return std::nullopt;
        return std::make_shared<const SolveResult>(std::move(result));
      },
      [this](std::shared_ptr<const SolveResult> result) {
        showOutcome(std::move(result));
        SetIdle(true);
        emit idle();
      });
}

void TSystemaForm::showOutcome(std::shared_ptr<const SolveResult> result) {
  m_result = std::move(result);
  if (m_result->outcome == SolveOutcome::Solutions) {
    m_solutionTable->setResult(m_result);
    QTableView* grid = m_solutionTable->grid();
    QFontMetrics metrics(grid->horizontalHeader()->font());
    // Each column is as wide as its variable's name plus 16, but never narrower than 36 pixels: a
    // 30-pixel name gives 46.
    for (int column = 0; column < m_result->variables.count; ++column) {
      const QString name = ToDisplay(m_result->variables[column]);
      grid->setColumnWidth(column, std::max(36, metrics.horizontalAdvance(name) + 16));
    }
    showSolutionCount();
    m_verdict->hide();
    m_solutionLabel->show();
    m_splitter2->show();
    // The frame grows by the deficit: a form 300 pixels high gets a frame 38 pixels taller.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      if (height() < kSolvedMinimumHeight)
        frame->resize(frame->width(), frame->height() + kSolvedMinimumHeight - height());
    }
    return;
  }
  m_solutionTable->clear();
  m_solutionLabel->hide();
  m_splitter2->hide();
  // With no variables the solution count stays blank; otherwise it reads 0.
  if (m_result->variables.count > 0) showSolutionCount();  // ": 0"
  showVerdict();
}

// The engine's verdict text is translated; it is shown green when the system holds and red
// otherwise.
void TSystemaForm::showVerdict() {
  if (!m_result) return;
  const bool holds = m_result->outcome == SolveOutcome::SystemHolds;
  m_verdict->setText(TranslateEngineText(SolveVerdict(*m_result)));
  QPalette colours = m_verdict->palette();
  colours.setColor(QPalette::WindowText, holds ? QColor(0, 128, 0) : QColor(Qt::red));
  m_verdict->setPalette(colours);
  m_verdict->show();
}

// --- Add to file

void TSystemaForm::addToFile() {
  if (IsBusy()) return;
  m_list->closeHistory();
  // Same check as Ok; a failure has already been reported and focused.
  if (!checkSystem()) return;
  // An empty row never becomes part of stored data: it would not read back as written.
  const std::vector<std::string> lines = m_list->nonEmptyLines();
  // Every row passed yet all are empty, so there is nothing to store.
  if (lines.empty()) {
    QMessageBox::information(
        this, QStringLiteral("Truvex"),
        Tr(QT_TRANSLATE_NOOP("TSystemaForm", "Система не містить жодного рівняння.")));
    return;
  }
  m_history->AddAllToHistoryList(lines);
  TaskFileLink* link = TaskWindowLink(m_main, this);
  // Without a task window link the histories are updated but nothing is added.
  if (!link) return;
  AddRequest request;
  request.sender = AddSender::EquationWindow;
  request.data = lines;
  QAction* item = m_main.action(QStringLiteral("SystemaUr"));
  // Task row 8 is ticked to match the main window's "SystemaUr" action, and is also ticked when
  // that action is absent.
  request.checked[TaskRow::Index(8)] = !item || item->isChecked();
  link->Add(request);
  // The focus returns to the equation list after adding.
  m_list->setFocus();
}

}  // namespace truvex
