/*
 * Drives the test window. The constructor builds a session over the task table and then every
 * widget; begin() shows the first task or the choice prompt. Each task then goes through
 * present(), an answer (button, Judge, finishAnswer) and step(), which asks the session to advance
 * and picks the next screen. The timer's tick feeds the session clock, and when the session
 * reports an outcome it steps on as an answer would. m_ended and judging() guard every entry
 * point, so nothing acts after end() or while a minimal-form answer is being judged. Key filters
 * on the two value grids let only 0 and 1 through, and the input panel types those same keys into
 * them.
 */
#include "ui/control/TestUnit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/translation.h"
#include "ui/common/truth_table_grid.h"
#include "ui/control/AnswerUnit.h"
#include "ui/tasks/FileUnit.h"
#include "ui/workbench/CalcUnit.h"

namespace truvex {
namespace {

// The dictionary files these texts under the class name, without the namespace.
QString Tr(const char* source) {
  return QCoreApplication::translate("TTestForm", source);
}

// Engine texts come as UTF-8 with CRLF line ends, and labels want plain newlines: "a\r\nb" shows
// as the two lines "a" and "b".
QString Text(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// The data text of a truth table: the names, each ended by "|", then the values.
std::string GridText(const TaskPresentation& task, char unknownValue) {
  std::string text;
  for (const std::string& name : task.tableColumns) text += name + "|";
  text += "\r\n";
  // A truth-table task hides its answers: the value line is tableRows copies of unknownValue, so 4
  // rows with '0' give "0000". Other kinds show their given functionValues.
  text += task.kind == task_kind::TruthTable ? std::string(task.tableRows, unknownValue)
                                             : task.functionValues;
  return text;
}

// The input panel's constant buttons.
constexpr int kFalseTag = 25;
constexpr int kTrueTag = 26;

// A field that shows given data reads as given: the window's colour behind it.
void ShowAsGiven(QLineEdit* edit, bool given) {
  // Starts from the application palette for this widget, not its current one, so a call with false
  // brings back the normal base colour after an earlier true (resetControls relies on this for
  // EditT2).
  QPalette colours = QApplication::palette(edit);
  if (given) colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  edit->setPalette(colours);
}

QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  // Not auto-default, so a focused button does not become the one that Enter presses.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TTestForm::TTestForm(TFileForm& tasks, Options options, QWidget* parent)
    : QWidget(parent), m_tasks(tasks), m_options(std::move(options)) {
  setObjectName(QStringLiteral("TestForm"));
  SessionOptions sessionOptions;
  // An empty clock leaves the session options' own clock in place; the random source is passed as
  // given, even when empty.
  if (m_options.clock) sessionOptions.clock = m_options.clock;
  sessionOptions.random = m_options.random;
  sessionOptions.translate = EngineTranslate();
  m_session = std::make_unique<TestSession>(tasks.table(), std::move(sessionOptions));
  // createWidgets ends in resetControls, which reads m_session, so the session must exist first.
  createWidgets();
  retranslateUi();
}

TTestForm::~TTestForm() = default;

// Builds every control once for the whole test. present() later only shows, hides and re-adds them
// to m_content.
void TTestForm::createWidgets() {
  m_choiceLabel = new QLabel(this);
  m_choiceLabel->setObjectName(QStringLiteral("ChoiceLabel"));
  QFont choiceFont = m_choiceLabel->font();
  choiceFont.setPointSize(10);
  m_choiceLabel->setFont(choiceFont);
  m_choiceLabel->setWordWrap(true);
  // Stays hidden until resetControls shows it for the examinee's-choice order.
  m_choiceLabel->hide();

  m_tipLabel = new QLabel(this);
  m_tipLabel->setObjectName(QStringLiteral("TipLabelT"));
  QFont tipFont = m_tipLabel->font();
  tipFont.setBold(true);
  m_tipLabel->setFont(tipFont);
  m_tipLabel->setWordWrap(true);

  m_editT1 = new FormulaEdit(this);
  m_editT1->setObjectName(QStringLiteral("EditT1"));
  m_editT1->setReadOnly(true);
  // Given, not typed: no focus when a button goes disabled under it (that selects the text).
  m_editT1->setFocusPolicy(Qt::ClickFocus);
  ShowAsGiven(m_editT1, true);
  m_editT2 = new FormulaEdit(this);
  m_editT2->setObjectName(QStringLiteral("EditT2"));

  m_truthTable = new TruthTableGrid(this);
  m_truthTable->setObjectName(QStringLiteral("TableT1"));
  // Its key presses go through eventFilter to truthTableKey, which lets only 0, 1 and moving keys
  // through.
  m_truthTable->installEventFilter(this);
  m_lines = new LineList(this);
  m_lines->setObjectName(QStringLiteral("TableT1"));
  // A test offers no history; the list would show the button again on every row change.
  if (m_lines->historyButton()) m_lines->historyButton()->setMaximumSize(0, 0);
  // Room for at least four rows plus a small frame: with 30-pixel rows, 4 × 30 + 4 = 124 pixels.
  m_lines->setMinimumHeight(4 * m_lines->verticalHeader()->defaultSectionSize() + 4);

  m_solutions = new QTableWidget(this);
  m_solutions->setObjectName(QStringLiteral("TableT2"));
  m_solutions->setFont(LogicFont(13));
  m_solutions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_solutions->setSelectionMode(QAbstractItemView::SingleSelection);
  m_solutions->horizontalHeader()->setDefaultSectionSize(24);
  // Fixed columns 24 pixels wide by default; fitSolutionColumns widens each one to its header text
  // when a task is shown.
  m_solutions->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Its key presses go to solutionTableKey, which stores digits and moves the cursor.
  m_solutions->installEventFilter(this);

  m_okButton = MakeButton(this, "OkButton");
  m_noFormButton = MakeButton(this, "NoD_NFBitBtn");
  m_noSolutionsButton = MakeButton(this, "NoSolutBitBtn");
  m_yesButton = MakeButton(this, "YesBitBtn");
  m_noButton = MakeButton(this, "NoBitBtn");
  m_exitButton = MakeButton(this, "ExitButton");
  // Each answer button passes its AnswerButton value to answer() as an int, and answer() casts it
  // back.
  connect(m_okButton, &QPushButton::clicked, this,
          [this] { answer(static_cast<int>(AnswerButton::Ok)); });
  connect(m_noFormButton, &QPushButton::clicked, this,
          [this] { answer(static_cast<int>(AnswerButton::NoForm)); });
  connect(m_noSolutionsButton, &QPushButton::clicked, this,
          [this] { answer(static_cast<int>(AnswerButton::NoSolutions)); });
  connect(m_yesButton, &QPushButton::clicked, this,
          [this] { answer(static_cast<int>(AnswerButton::Yes)); });
  connect(m_noButton, &QPushButton::clicked, this,
          [this] { answer(static_cast<int>(AnswerButton::No)); });
  connect(m_exitButton, &QPushButton::clicked, this, &TTestForm::exitTest);
  m_editT2->setOkButton(m_okButton);

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("TestStatusBar"));
  m_statusBar->setSizeGripEnabled(false);
  m_taskPanel = new QLabel(m_statusBar);
  m_taskPanel->setObjectName(QStringLiteral("TaskTimePanel"));
  m_taskPanel->setMinimumWidth(260);
  m_totalPanel = new QLabel(m_statusBar);
  m_totalPanel->setObjectName(QStringLiteral("TotalTimePanel"));
  m_statusBar->addWidget(m_taskPanel);
  // Stretch 1 lets the total panel take whatever the bar has left after the task panel's minimum
  // width.
  m_statusBar->addWidget(m_totalPanel, 1);

  m_timer = new QTimer(this);
  m_timer->setObjectName(QStringLiteral("QZTTimer"));
  m_timer->setInterval(m_options.tickMilliseconds);
  connect(m_timer, &QTimer::timeout, this, &TTestForm::tick);

  m_busy = new BusyWork(this);
  m_wait = new WaitPanel(this);
  // Cancel on the wait panel gives up a judgement in progress; see cancelJudging.
  connect(m_wait->cancelButton(), &QPushButton::clicked, this, &TTestForm::cancelJudging);

  // Holds only the current task's widgets. resetControls empties it and present refills it,
  // between the choice label and the button row.
  m_content = new QVBoxLayout;
  m_content->setSpacing(7);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {m_noFormButton, m_noSolutionsButton, m_yesButton, m_noButton})
    buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(m_okButton);
  buttons->addWidget(m_exitButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(17, 8, 17, 8);
  body->addWidget(m_choiceLabel);
  body->addLayout(m_content, 1);
  body->addLayout(buttons);
  layout->addLayout(body, 1);
  layout->addWidget(m_statusBar);
  // Every task control starts hidden until begin() shows a task.
  resetControls();
}

void TTestForm::retranslateUi() {
  m_choiceLabel->setText(Tr(QT_TRANSLATE_NOOP(
      "TTestForm",
      "Для завантаження чергового завдання натисніть двічі ліву кнопку миші у вікні завдань")));
  m_okButton->setText(Tr(QT_TRANSLATE_NOOP("TTestForm", "Ok")));
  m_noFormButton->setText(Tr(QT_TRANSLATE_NOOP("TTestForm", "Не існує")));
  m_noSolutionsButton->setText(Tr(QT_TRANSLATE_NOOP("TTestForm", "Немає розв'язків")));
  m_yesButton->setText(Tr(QT_TRANSLATE_NOOP("TTestForm", "Так")));
  m_noButton->setText(Tr(QT_TRANSLATE_NOOP("TTestForm", "Ні")));
  m_exitButton->setText(Tr(QT_TRANSLATE_NOOP("TTestForm", "Вихід")));
  // The caption comes from the session, not from the dictionary.
  setWindowTitle(Text(m_session->Caption()));
  // The task shown keeps its prompt, in the language now chosen.
  const TaskPresentation& task = m_session->Presentation();
  // For kind 0 the prompt stays as present() set it; only a real task's prompt source is
  // translated again.
  if (task.kind != 0)
    m_tipLabel->setText(Text(TranslateText(EngineTranslate(), task.promptSource)));
  updatePanels();
}

void TTestForm::changeEvent(QEvent* event) {
  // Runs on every language switch; the base handler still runs afterwards.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

void TTestForm::resetControls() {
  while (m_content->count() > 0) delete m_content->takeAt(0);
  for (QWidget* control : std::initializer_list<QWidget*>{
           m_tipLabel, m_editT1, m_editT2, m_truthTable, m_lines, m_solutions, m_okButton,
           m_noFormButton, m_noSolutionsButton, m_yesButton, m_noButton})
    control->hide();
  m_choiceLabel->setVisible(m_session->IsChosenOrder());
  m_editT1->clear();
  m_editT2->clear();
  m_editT2->setReadOnly(false);
  ShowAsGiven(m_editT2, false);
  m_lines->setLines({});
  m_solutions->clear();
  m_solutions->setRowCount(0);
  m_solutions->setColumnCount(0);
  // An empty sheet in read-only mode, reloaded so the grid's view drops the rows of the previous
  // task.
  m_truthTable->sheet() = FunctionSheet();
  m_truthTable->setMode(TruthTableGrid::Mode::ReadOnly);
  m_truthTable->table().reload();
}

void TTestForm::begin() {
  // A session that is already finished goes straight to the results.
  if (m_session->Finished()) {
    end(true);
    return;
  }
  if (m_session->IsChosenOrder())
    showChoice();
  else
    present();
}

void TTestForm::present() {
  // Every task starts from the blank state of resetControls and then adds its widgets to m_content
  // in display order.
  resetControls();
  const TaskPresentation& task = m_session->Presentation();
  setWindowTitle(Text(m_session->Caption()));
  m_tipLabel->setText(Text(task.prompt));
  m_tipLabel->show();
  m_content->addWidget(m_tipLabel);
  // Kind 0 shows only the prompt, and the timer keeps whatever state it had.
  if (task.kind == 0) {
    updatePanels();
    return;
  }
  // Consequence and Equations tasks show their list above the formula fields; other kinds show it
  // after the truth table, before EditT2.
  const bool listFirst = task.kind == task_kind::Consequence || task.kind == task_kind::Equations;
  // A TableT1 without a header is a list of lines; one with a header is the truth-table grid.
  const bool listTable = task.showTableT1 && !task.tableT1HasHeader;
  if (listTable) {
    m_lines->setReadOnlyList(!task.tableT1Editable);
    m_lines->setFocusPolicy(task.tableT1Editable ? Qt::StrongFocus : Qt::NoFocus);
    // An editable list opens with one empty line for the answer; a given one shows the task's
    // lines.
    m_lines->setLines(task.tableT1Editable ? std::vector<std::string>{""} : task.listLines);
    // Given premises or equations are read, not chosen: no row stands out (a row selected
    // while the list took answers would).
    if (!task.tableT1Editable) m_lines->clearSelection();
  }
  if (listTable && listFirst) m_content->addWidget(m_lines);
  if (task.showEditT1) {
    m_editT1->setFormulaText(task.editT1);
    m_content->addWidget(m_editT1);
  }
  if (task.showTableT1 && task.tableT1HasHeader) {
    std::string error;
    // '0' fills the value column so the text forms a full table. A truth-table task then clears
    // those values and switches the grid to value entry.
    m_truthTable->showText(GridText(task, '0'), &error);
    if (task.kind == task_kind::TruthTable) {
      m_truthTable->sheet().ClearValues();
      m_truthTable->setMode(TruthTableGrid::Mode::Values);
      m_truthTable->table().reload();
    }
    // 34 pixels are the 17 + 17 side margins of the body layout from createWidgets.
    m_truthTable->fitSize(width() - 34);
    m_content->addWidget(m_truthTable, 0, Qt::AlignLeft);
  }
  if (listTable && !listFirst) m_content->addWidget(m_lines);
  if (task.showEditT2) {
    m_editT2->setReadOnly(task.editT2ReadOnly);
    ShowAsGiven(m_editT2, task.editT2ReadOnly);
    // Only a given formula is filled in; an editable one stays empty, as resetControls left it.
    if (task.editT2ReadOnly) m_editT2->setFormulaText(task.editT2);
    m_content->addWidget(m_editT2);
  }
  if (task.showTableT2) {
    m_solutions->setColumnCount(static_cast<int>(task.solutionColumns.size()));
    QStringList names;
    for (const std::string& name : task.solutionColumns) names << ToDisplay(name);
    m_solutions->setHorizontalHeaderLabels(names);
    // One row to begin with; solutionTableKey adds more as the rows fill up.
    m_solutions->setRowCount(1);
    fitSolutionColumns();
    m_content->addWidget(m_solutions, 1, Qt::AlignLeft);
  } else {
    // Without the solutions grid, a stretch keeps the other widgets at the top.
    m_content->addStretch(1);
  }
  // A formula field is visible exactly when this task added it to the layout.
  for (QWidget* shown : {static_cast<QWidget*>(m_editT1), static_cast<QWidget*>(m_editT2)})
    shown->setVisible(m_content->indexOf(shown) >= 0);
  m_truthTable->setVisible(task.showTableT1 && task.tableT1HasHeader);
  m_lines->setVisible(listTable);
  m_solutions->setVisible(task.showTableT2);
  m_okButton->setVisible(task.showOk);
  m_noFormButton->setVisible(task.showNoFormButton);
  m_noSolutionsButton->setVisible(task.showNoSolutionsButton);
  m_yesButton->setVisible(task.showYesNo);
  m_noButton->setVisible(task.showYesNo);

  // The first input takes the focus.
  if (task.showTableT2) {
    m_solutions->setCurrentCell(0, 0);
    m_solutions->setFocus();
  } else if (task.showEditT2 && !task.editT2ReadOnly) {
    m_editT2->setFocus();
  } else if (task.kind == task_kind::TruthTable) {
    m_truthTable->selectValue(0);
    m_truthTable->setFocus();
  } else if (listTable && task.tableT1Editable) {
    m_lines->focusLine(0, 0);
  }
  // The window's timer follows the session's clock, so a stopped clock shows no ticks.
  if (m_session->ClockRunning())
    m_timer->start();
  else
    m_timer->stop();
  updatePanels();
}

void TTestForm::fitSolutionColumns() {
  // Each column as wide as its name; the grid as wide as its columns, with room for the row
  // numbers and a scroll bar, so the values stand right under their names.
  QHeaderView* names = m_solutions->horizontalHeader();
  int width = 0;
  for (int column = 0; column < m_solutions->columnCount(); ++column) {
    // Each column gets at least 24 pixels, or more if its header asks. Hints of 18, 30 and 40 give
    // widths of 24, 30 and 40, 94 in all.
    m_solutions->setColumnWidth(column, std::max(24, names->sectionSizeHint(column)));
    width += m_solutions->columnWidth(column);
  }
  width += m_solutions->verticalHeader()->sizeHint().width() +
           m_solutions->verticalScrollBar()->sizeHint().width() + 2 * m_solutions->frameWidth();
  // Capped at the window's width less the 34 margin pixels, but never below 200. In a 500-pixel
  // window a 400-pixel sum stays 400, and a 600-pixel sum becomes 466.
  m_solutions->setFixedWidth(std::min(width, std::max(200, this->width() - 34)));
}

// In the choice order the window shows only the choice label and the clocks until chooseTask picks
// a cell.
void TTestForm::showChoice() {
  resetControls();
  setWindowTitle(Text(m_session->Caption()));
  m_content->addStretch(1);
  updatePanels();
}

void TTestForm::updatePanels() {
  m_taskPanel->setText(Text(m_session->TaskTimePanel()));
  m_totalPanel->setText(Text(m_session->TotalTimePanel()));
  // The task's time keeps its 260 pixels, and a longer text (in either language) its own width
  // and a gap before the total.
  const QFontMetrics metrics = m_taskPanel->fontMetrics();
  // Example: a text 300 pixels wide with a 10-pixel 'M' wants 320 pixels, which beats the 260
  // minimum.
  const int wanted = metrics.horizontalAdvance(m_taskPanel->text()) +
                     2 * metrics.horizontalAdvance(QLatin1Char('M'));
  m_taskPanel->setMinimumWidth(std::max(260, wanted));
}

void TTestForm::tick() {
  // No ticks after the end or during judging; answer() stopped the clock for the judgement.
  if (m_ended || judging()) return;
  const TickOutcome outcome = m_session->Tick();
  updatePanels();
  // Most ticks end here. Any other outcome stops the timer, is reported like a verdict, and steps
  // on as an answered task would.
  if (outcome == TickOutcome::None) return;
  m_timer->stop();
  ShowVerdictWindow(ReportTick(outcome, EngineTranslate()), this);
  step();
}

void TTestForm::answer(int button) {
  // Ignored after the end, during judging, and whenever the session expects no answer.
  if (m_ended || judging() || !m_session->AwaitingAnswer()) return;
  // The clock stops before anything is judged, so no tick overtakes the verdict.
  m_timer->stop();
  m_session->StopClock();
  ExamineeAnswer given;
  given.button = static_cast<AnswerButton>(button);
  const TaskPresentation& task = m_session->Presentation();
  // The formula is taken whatever the task's kind; the judge reads only what that kind needs.
  given.formula = m_editT2->formulaText();
  if (task.kind == task_kind::TruthTable) {
    const std::string values = m_truthTable->sheet().Values();
    // The values are captured by copy, so the lambda does not depend on the grid. A row past the
    // end, or one still unknown, reads as empty.
    given.truthCells = [values](uint64_t row) {
      if (row >= values.size() || values[row] == FunctionSheet::kUnknown) return std::string();
      return std::string(1, values[row]);
    };
  }
  // Rows are taken only from an editable list, never from given premises.
  if (task.showTableT1 && task.tableT1Editable) given.formulaRows = m_lines->lines();
  if (task.showTableT2) {
    // Every row is read, including the empty last one that solutionTableKey keeps. Cells without
    // an item become empty strings.
    for (int row = 0; row < m_solutions->rowCount(); ++row) {
      std::vector<std::string> cells;
      for (int column = 0; column < m_solutions->columnCount(); ++column) {
        const QTableWidgetItem* item = m_solutions->item(row, column);
        cells.push_back(item ? item->text().toStdString() : std::string());
      }
      given.solutionRows.push_back(std::move(cells));
    }
  }
  if (task.kind == task_kind::MinimalCnf || task.kind == task_kind::MinimalDnf) {
    // The minimal forms of a large formula take a while: they are found off this thread.
    setJudging(true);
    m_busy->Run<Verdict>(
        [task, given](const CancelToken& cancel) -> std::optional<Verdict> {
          Verdict verdict = Judge(task, given, &cancel);
          if (cancel.IsCancelled()) return std::nullopt;
          return verdict;
        },
        [this](Verdict verdict) {
          // The controls are enabled again before the verdict is recorded and shown.
          setJudging(false);
          finishAnswer(verdict);
        });
    // The answer finishes later, in the callback above.
    return;
  }
  finishAnswer(Judge(task, given));
}

void TTestForm::finishAnswer(const Verdict& verdict) {
  // Recorded first, so the panels and the report already count this answer. The verdict window
  // comes before the next task.
  m_session->Record(verdict);
  updatePanels();
  ShowVerdictWindow(m_session->ReportFor(verdict), this);
  step();
}

void TTestForm::step() {
  if (m_ended) return;
  const StepOutcome outcome = m_session->Advance();
  // The task table is refreshed so its marks show the new state before the next screen appears.
  m_tasks.refresh();
  switch (outcome) {
    case StepOutcome::NextTask:
      present();
      break;
    case StepOutcome::ChooseTask:
      showChoice();
      break;
    case StepOutcome::ShowResults:
      end(true);
      break;
  }
}

void TTestForm::chooseTask(int row, int kind) {
  if (m_ended || judging()) return;
  // Stopped while choosing, so no tick lands between the old task and the new one.
  m_timer->stop();
  if (m_session->Choose(row, kind)) present();
  // A click that chose nothing leaves the task shown running.
  else if (m_session->ClockRunning())
    m_timer->start();
}

void TTestForm::exitTest() {
  if (m_ended || judging()) return;
  m_timer->stop();
  // The session's Exit decides whether the results are shown.
  end(m_session->Exit());
}

void TTestForm::end(bool showResults) {
  // Runs at most once. m_ended is set only after the results, so closeEvent still refuses to close
  // the window while they are up.
  if (m_ended) return;
  m_timer->stop();
  m_session->StopClock();
  if (showResults && m_options.showResults) m_options.showResults(*m_session);
  m_ended = true;
  // Comes after the results; from here on the window may close.
  emit testEnded();
}

void TTestForm::cancelJudging() {
  if (!judging()) return;
  // The worker is told to stop; its result, if any, is not recorded.
  m_busy->Cancel();
  setJudging(false);
  // A judgement given up judges nothing: the task still waits for its answer, as typed, and
  // its clock goes on from where the answer stopped it.
  m_session->ResumeClock();
  if (m_session->ClockRunning()) m_timer->start();
  updatePanels();
  if (m_lines->isVisible()) m_lines->setFocus();
}

bool TTestForm::judging() const {
  return m_busy->IsRunning();
}

void TTestForm::setJudging(bool on) {
  // Exit is disabled too, so the test cannot end while an answer is being judged.
  for (QWidget* control : std::initializer_list<QWidget*>{
           m_editT2, m_lines, m_okButton, m_noFormButton, m_noSolutionsButton, m_yesButton,
           m_noButton, m_exitButton, m_solutions, m_truthTable})
    control->setEnabled(!on);
  if (on)
    m_wait->start(Tr(QT_TRANSLATE_NOOP("TTestForm", "(Перевіряється відповідь ...)")));
  else
    m_wait->stop();
}

void TTestForm::closeEvent(QCloseEvent* event) {
  // The test ends only through "Вихід" or the results.
  if (!m_ended) {
    event->ignore();
    return;
  }
  m_timer->stop();
  QWidget::closeEvent(event);
}

bool TTestForm::inputPanelClicked(int tag) {
  if (m_ended || judging()) return false;
  const TaskPresentation& task = m_session->Presentation();
  // The value grids take only the constants, as typed keys: a value and a step on.
  const bool constant = tag == kFalseTag || tag == kTrueTag;
  const Qt::Key digit = tag == kTrueTag ? Qt::Key_1 : Qt::Key_0;
  // A truth-table task takes only the constants; any other tag leaves it untouched and returns
  // false.
  if (task.kind == task_kind::TruthTable)
    return constant && m_truthTable->isVisible() && typeKey(m_truthTable, digit);
  if (task.showTableT2) return constant && m_solutions->isVisible() && typeKey(m_solutions, digit);
  // In an editable formula field every tag goes to EditLineField, whose result is returned.
  if (task.showEditT2 && !task.editT2ReadOnly && m_editT2->isVisible())
    return EditLineField(m_editT2, tag);
  // The editable list takes input only through its open line editor, if there is one.
  if (task.showTableT1 && task.tableT1Editable && m_lines->editor())
    return EditLineField(m_lines->editor(), tag);
  return false;
}

bool TTestForm::typeKey(QWidget* grid, Qt::Key key) {
  // A disabled grid (during judging) gets nothing and reports false.
  if (!grid->isEnabled()) return false;
  grid->setFocus();
  const QString text(QLatin1Char(key == Qt::Key_1 ? '1' : '0'));
  // The synthetic key goes through sendEvent, so the grid's event filter sees it as typed. In the
  // solutions grid, solutionTableKey then stores the digit and moves on.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(grid, &press);
  return true;
}

// Only the two value grids are filtered; returning true swallows the key.
bool TTestForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_truthTable) return truthTableKey(key);
    if (watched == m_solutions) return solutionTableKey(key);
  }
  return QWidget::eventFilter(watched, event);
}

bool TTestForm::truthTableKey(QKeyEvent* event) {
  // Only the function column takes input, and only 0 and 1; anything else typed is refused
  // with a beep. Moving keys move.
  if (event->key() == Qt::Key_0 || event->key() == Qt::Key_1) return false;
  // Space is swallowed without a beep.
  if (event->key() == Qt::Key_Space) return true;
  const QString typed = event->text();
  if (!typed.isEmpty() && typed[0].isPrint()) {
    QApplication::beep();
    return true;
  }
  // Keys with no printable text, such as arrows, Tab and Enter, pass on to the grid.
  return false;
}

bool TTestForm::solutionTableKey(QKeyEvent* event) {
  const int row = m_solutions->currentRow();
  const int column = m_solutions->currentColumn();
  // With no current cell, the key passes on unchanged.
  if (row < 0 || column < 0) return false;
  if (event->key() == Qt::Key_0 || event->key() == Qt::Key_1) {
    const QString digit = event->key() == Qt::Key_1 ? QStringLiteral("1") : QStringLiteral("0");
    QTableWidgetItem* item = m_solutions->item(row, column);
    // A cell gets its item only on its first digit, so an untouched cell has none and answer()
    // reads it as empty.
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);  // under the middle of its name
      m_solutions->setItem(row, column, item);
    }
    item->setText(digit);
    if (column + 1 < m_solutions->columnCount()) {
      m_solutions->setCurrentCell(row, column + 1);
    } else {
      // After the last column the next row; the last row always stays empty for more.
      if (row + 1 == m_solutions->rowCount()) m_solutions->setRowCount(row + 2);
      m_solutions->setCurrentCell(row + 1, 0);
    }
    return true;
  }
  if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
    // A mistyped digit can be taken back.
    delete m_solutions->takeItem(row, column);
    return true;
  }
  const QString typed = event->text();
  // Other printable keys are swallowed so no free text enters a cell; moving keys pass on.
  return !typed.isEmpty() && typed[0].isPrint();
}

}  // namespace truvex
