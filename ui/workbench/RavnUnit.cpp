/*
 * Builds the equivalence window: two formula fields with history drop-downs, Ok to decide whether
 * the formulas are equivalent, and a details table of the assignments on which they differ. Ok
 * checks both fields and their combined equivalence formula, compiles all three over one shared
 * variable list, and runs a tautology test of the combined formula on the worker. The verdict
 * enables Details only when the formulas are not equivalent. Details builds a DifferingRows set
 * from the three compiled formulas and walks it on the worker, while a timer refreshes the table
 * every kRefreshMs. An edit to either field cancels running work and drops the verdict, the first
 * and second compiled formulas and the details.
 */
#include "ui/workbench/RavnUnit.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/check.h"
#include "engine/combined_formula.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/verdict_label.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/add_to_file.h"
#include "ui/workbench/difference_view.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TRavnForm").
QString Tr(const char* source) {
  return QCoreApplication::translate("TRavnForm", source);
}

// Only marked for translation here; Tr translates the text when showVerdict displays it, so a
// language change picks up the new wording.
const char* const kEquivalent = QT_TRANSLATE_NOOP("TRavnForm", "Ці дві формули є рівносильними");
const char* const kNotEquivalent =
    QT_TRANSLATE_NOOP("TRavnForm", "Ці дві формули не є рівносильними");

// The interval of table refreshes while a details walk fills the set.
constexpr int kRefreshMs = 50;

// A set of differing rows is up to 128 MiB in small blocks, allocated by the worker thread
// that walked it. The C library keeps freed blocks in that thread's arena, and the next walk
// may run on another thread: without handing the pages back, every new pair of formulas
// could hold another 128 MiB.
void ReleaseFreedMemory() {
#ifdef __GLIBC__
  // The argument 0 asks glibc to keep no extra padding at the top of the heap when it returns
  // pages.
  malloc_trim(0);
#endif
}

}  // namespace

TRavnForm::TRavnForm(TFonForm& main, QWidget* parent)
    : WorkbenchForm(main, QStringLiteral("RavnForm"), QStringLiteral("RAVN"), parent),
      m_refresh(new QTimer(this)) {
  createControls();
  createLayout();
  retranslateUi();
  hideDetails();
  SetIdle(true);
  m_refresh->setInterval(kRefreshMs);
  // Each tick redraws the table from the set the worker is filling, so rows appear while the walk
  // is still running.
  connect(m_refresh, &QTimer::timeout, this, [this] { m_table->refresh(); });
  QTimer::singleShot(0, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->setGeometry(0, 145, 435 + frame->width() - width(), 225 + frame->height() - height());
    m_f1Edit->setFocus();
  });
}

TRavnForm::~TRavnForm() = default;

void TRavnForm::createControls() {
  createAddToFileButton();
  m_detailButton = new QPushButton(this);
  m_detailButton->setObjectName(QStringLiteral("DetailButton"));
  // Details stays disabled until a verdict says the formulas are not equivalent.
  m_detailButton->setEnabled(false);

  auto makeField = [this](const char* label, const char* edit, const char* button, int index,
                          QLabel*& labelOut, FormulaEdit*& editOut, QToolButton*& buttonOut) {
    // "F =" with a small index, as the formulas' own subscript digits show it.
    labelOut = new QLabel(QStringLiteral("F") + QChar(0x2080 + index) + QStringLiteral(" ="), this);
    labelOut->setObjectName(QString::fromLatin1(label));
    labelOut->setFont(LogicFont(16, true));
    editOut = new FormulaEdit(this);
    editOut->setObjectName(QString::fromLatin1(edit));
    // The filter lets Up and Down move the focus between the two fields (see eventFilter).
    editOut->installEventFilter(this);
    buttonOut = new QToolButton(this);
    buttonOut->setObjectName(QString::fromLatin1(button));
    buttonOut->setArrowType(Qt::DownArrow);
    buttonOut->setCheckable(true);
    // A checkable button shows whether its drop-down is open. NoFocus keeps the focus in the edit
    // when the button is clicked.
    buttonOut->setFocusPolicy(Qt::NoFocus);
  };
  makeField("F1Label", "F1Edit", "F1Button", 1, m_f1Label, m_f1Edit, m_f1Button);
  makeField("F2Label", "F2Edit", "F2Button", 2, m_f2Label, m_f2Edit, m_f2Button);
  createEnterButton();
  m_f1Edit->setOkButton(m_enterButton);
  m_f2Edit->setOkButton(m_enterButton);

  // The verdict label has no layout inside its row; placeVerdict positions and sizes it by hand.
  m_verdictRow = new QWidget(this);
  m_verdict = new QLabel(m_verdictRow);
  m_verdict->setObjectName(QStringLiteral("RavnLabel"));
  m_verdict->setFont(VerdictFont(QString(), 16));
  m_verdict->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The row keeps its height while the verdict is hidden.
  m_verdictRow->setFixedHeight(m_verdict->sizeHint().height() + 4);
  m_verdict->hide();

  m_labelEffect1 = new QLabel(this);
  m_labelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  m_labelEffect1->setWordWrap(true);
  m_table = new DifferenceView(this);
  // A click on the grid's viewport closes any open drop-down (see eventFilter).
  m_table->grid()->viewport()->installEventFilter(this);

  m_f1List = new HistoryDropDown(QString::fromLatin1(kFirstHistoryFile), this);
  m_f1List->setObjectName(QStringLiteral("F1ListBox"));
  m_f2List = new HistoryDropDown(QString::fromLatin1(kSecondHistoryFile), this);
  m_f2List->setObjectName(QStringLiteral("F2ListBox"));
  addHistory(m_f1List);
  addHistory(m_f2List);
  addBusyInputs({m_f1Edit, m_f2Edit, m_f1Button, m_f2Button}, {QStringLiteral("RavnMenu")});
  setIdleFocus(m_f1Edit);

  connect(m_enterButton, &QPushButton::clicked, this, &TRavnForm::okClicked);
  connect(m_detailButton, &QPushButton::clicked, this, &TRavnForm::detailsClicked);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TRavnForm::addToFile);
  connect(m_f1Edit, &QLineEdit::textChanged, this, &TRavnForm::inputsChanged);
  connect(m_f2Edit, &QLineEdit::textChanged, this, &TRavnForm::inputsChanged);
  connect(m_f1Button, &QToolButton::clicked, this,
          [this] { toggleHistory(m_f1List, m_f1Button, m_f1Edit); });
  connect(m_f2Button, &QToolButton::clicked, this,
          [this] { toggleHistory(m_f2List, m_f2Button, m_f2Edit); });
  connect(m_f1List, &HistoryDropDown::chosen, this, [this](const std::string& text) {
    closeHistories();
    m_f1Edit->setFormulaText(text);
    m_f1Edit->setFocus();
  });
  connect(m_f2List, &HistoryDropDown::chosen, this, [this](const std::string& text) {
    closeHistories();
    m_f2Edit->setFormulaText(text);
    m_f2Edit->setFocus();
  });
}

void TRavnForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->addWidget(m_addToFileButton);
  tools->addStretch(1);
  tools->addWidget(m_detailButton);
  tools->addSpacing(4);

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(2);
  fields->setVerticalSpacing(6);
  fields->addWidget(m_f1Label, 0, 0);
  fields->addWidget(m_f1Edit, 0, 1);
  fields->addWidget(m_f1Button, 0, 2);
  fields->addWidget(m_f2Label, 1, 0);
  fields->addWidget(m_f2Edit, 1, 1);
  fields->addWidget(m_f2Button, 1, 2);
  fields->setColumnMinimumWidth(3, 12);
  // Ok spans both field rows and is centred between them, after a 12 px gap column.
  fields->addWidget(m_enterButton, 0, 4, 2, 1, Qt::AlignVCenter);
  fields->setColumnStretch(1, 1);
  // The arrow buttons are as tall as the edits beside them.
  m_f1Button->setFixedHeight(m_f1Edit->sizeHint().height());
  m_f2Button->setFixedHeight(m_f2Edit->sizeHint().height());

  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(8, 4, 8, 8);
  body->setSpacing(6);
  body->addLayout(tools);
  body->addLayout(fields);
  body->addWidget(m_verdictRow);
  body->addWidget(m_labelEffect1);
  body->addWidget(m_table, 0, Qt::AlignLeft | Qt::AlignTop);
  body->addStretch(1);
}

void TRavnForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TRavnForm", "Рівносильність")));
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TRavnForm", "Додати у файл")));
  m_addToFileButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TRavnForm", "Додати у файл дані та завдання")));
  m_detailButton->setText(Tr(QT_TRANSLATE_NOOP("TRavnForm", "Додатково ...")));
  m_detailButton->setToolTip(Tr(QT_TRANSLATE_NOOP(
      "TRavnForm", "Показати набори, де формули приймають різні значення істинності")));
  for (QToolButton* button : {m_f1Button, m_f2Button})
    button->setToolTip(Tr(QT_TRANSLATE_NOOP("TRavnForm", "Вибір формули")));
  m_labelEffect1->setText(Tr(
      QT_TRANSLATE_NOOP("TRavnForm", "Набори, де формули приймають різні значення істинності:")));
  // Only a verdict that is showing is rewritten; m_equivalent is empty after any edit.
  if (m_equivalent) showVerdict(*m_equivalent);
}

void TRavnForm::SetIdle(bool idleState) {
  // Going busy disables Details. Going idle does not enable it again; the result handlers decide
  // that.
  if (!idleState) m_detailButton->setEnabled(false);
  WorkbenchForm::SetIdle(idleState);
}

std::string TRavnForm::firstFormula() const {
  return m_f1Edit->formulaText();
}

std::string TRavnForm::secondFormula() const {
  return m_f2Edit->formulaText();
}

void TRavnForm::setFormulas(const std::string& first, const std::string& second) {
  m_f1Edit->setFormulaText(first);
  m_f2Edit->setFormulaText(second);
}

void TRavnForm::loadFormulas(const std::string& first, const std::string& second) {
  setFormulas(first, second);
  inputsChanged();  // the same texts again still count as new ones
}

void TRavnForm::inputPanelEdited() {
  inputsChanged();
}

// --- Checking and Ok

bool TRavnForm::checkOne(FormulaEdit* edit) {
  const std::string text = edit->formulaText();
  // An empty field only takes the focus and fails; no checker message is produced here.
  if (text.empty()) {
    edit->setFocus();
    return false;
  }
  return edit->checkFormula().passed;
}

bool TRavnForm::checkFormulas() {
  if (!checkOne(m_f1Edit) || !checkOne(m_f2Edit)) return false;
  // The combined formula carries the union of both formulas' variables; more than 30 of them
  // is reported as the checker's own error.
  CheckContext context;
  // The first and second formulas are compiled over the variables of the combined check, so both
  // use the same variable list, including variables that appear only in the other formula.
  context.reporter = GuiErrorReporter();
  const CheckResult combined =
      CheckFormula(EquivalenceFormula(firstFormula(), secondFormula()), context);
  if (!combined.passed) return false;
  m_variables = combined.variables;
  m_combined = std::make_shared<const CompiledFormula>(combined.upperText, m_variables);
  m_first = std::make_shared<const CompiledFormula>(ToUpperLatin(firstFormula()), m_variables);
  m_second = std::make_shared<const CompiledFormula>(ToUpperLatin(secondFormula()), m_variables);
  return true;
}

void TRavnForm::addToHistories() {
  m_f1List->AddToHistoryList(firstFormula());
  m_f2List->AddToHistoryList(secondFormula());
}

void TRavnForm::okClicked() {
  if (IsBusy()) return;
  closeHistories();
  m_enterButton->setEnabled(false);
  if (!checkFormulas()) {
    // The field at fault keeps the focus (SetIdle would move it to F1).
    QWidget* focus = focusWidget();
    SetIdle(true);
    if (focus) focus->setFocus();
    emit idle();
    return;
  }
  addToHistories();
  SetIdle(false);
  // The worker holds its own reference, so the compiled formula stays alive until the test ends,
  // whatever m_combined later points to.
  const std::shared_ptr<const CompiledFormula> combined = m_combined;
  m_work->Run<bool>([combined](const CancelToken& token) { return IsTautology(*combined, &token); },
                    [this](bool equivalent) {
                      showVerdict(equivalent);
                      SetIdle(true);
                      // Listing differing rows only makes sense when the formulas differ, so
                      // Details is enabled only then.
                      m_detailButton->setEnabled(!equivalent);
                      emit idle();
                    });
}

void TRavnForm::showVerdict(bool equivalent) {
  m_equivalent = equivalent;
  m_verdict->setText(Tr(equivalent ? kEquivalent : kNotEquivalent));
  SetVerdictColour(m_verdict, equivalent);
  m_verdict->show();
  placeVerdict();
}

void TRavnForm::placeVerdict() {
  // One line centred under F1, shifted left by half of Ok's width; a sentence longer than the
  // window is wide (the Russian one in a narrow window) wraps instead of being cut.
  const int room = m_verdictRow->width();
  const int natural = m_verdict->fontMetrics().horizontalAdvance(m_verdict->text()) + 6;
  const bool wraps = natural > room;
  m_verdict->setWordWrap(wraps);
  const int width = std::min(natural, room);
  const int height = wraps ? m_verdict->heightForWidth(width) : m_verdict->sizeHint().height();
  m_verdict->resize(width, height);
  // The row follows the label's height, which is taller when the text wraps.
  m_verdictRow->setFixedHeight(height + 4);
  const QRect edit = m_f1Edit->geometry();
  // For example, with the F1 edit at left 40 and 320 wide, a 300 px verdict and an 80 px Ok: left
  // = 40 + 10 − 40 = 10, which is then made relative to the row and clamped so the label stays
  // inside it.
  const int left = edit.left() + (edit.width() - width) / 2 - m_enterButton->width() / 2;
  m_verdict->move(std::clamp(left - m_verdictRow->x(), 0, std::max(0, room - width)), 2);
}

void TRavnForm::workCancelled() {
  m_refresh->stop();
  m_table->refresh();  // the rows found so far stay
  // An empty m_equivalent does not compare equal to false, so Details comes back only with a shown
  // "not equivalent" verdict.
  m_detailButton->setEnabled(m_verdict->isVisible() && m_equivalent == false);
}

// --- Details

void TRavnForm::detailsClicked() {
  if (IsBusy() || !m_first || !m_second || !m_combined) return;
  SetIdle(false);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // The frame grows so that the form is at least 300 px high and has room for the table.
    if (height() < 300) frame->resize(frame->width(), frame->height() + 300 - height());
  }
  // The rows of an earlier press go before the new set is made: two sets of 2^30 bits would
  // hold twice the memory.
  hideDetails();
  m_differing = std::make_shared<DifferingRows>(m_first, m_second, m_combined);
  m_labelEffect1->show();
  m_table->show();
  // The table gets the set before the walk starts and shows it as it grows, through the refresh
  // timer.
  m_table->setRows(m_differing, m_variables);
  fitTable();
  m_refresh->start();
  const std::shared_ptr<DifferingRows> rows = m_differing;
  m_work->Run<bool>(
      [rows](const CancelToken& token) -> std::optional<bool> {
        // Walk returns false when cancelled; returning no value then skips the completion handler.
        if (!rows->Walk(&token)) return std::nullopt;
        return true;
      },
      [this](bool) {
        m_refresh->stop();
        m_table->refresh();
        SetIdle(true);
        m_detailButton->setEnabled(true);
        emit idle();
      });
}

void TRavnForm::fitTable() {
  const QMargins margins = layout()->contentsMargins();
  // The table is fitted to the width inside the layout's margins.
  m_table->fitSize(width() - margins.left() - margins.right());
}

void TRavnForm::hideDetails() {
  m_labelEffect1->hide();
  m_table->hide();
  m_table->clear();
  // Memory is trimmed only when a set was actually released.
  if (m_differing) {
    m_differing.reset();
    ReleaseFreedMemory();
  }
}

// --- Edits hide results

void TRavnForm::inputsChanged() {
  if (IsBusy()) cancelClicked();  // a new pair (from the loader) drops the old one's work
  m_enterButton->setEnabled(true);
  // Clearing the stored verdict keeps retranslateUi from showing it again.
  m_equivalent.reset();
  m_verdict->hide();
  closeHistories();
  m_detailButton->setEnabled(false);
  // Details checks m_first and m_second, so resetting them keeps Details from running on stale
  // formulas until the next Ok.
  m_first.reset();
  m_second.reset();
  hideDetails();
}

// --- Add to file

void TRavnForm::addToFile() {
  if (IsBusy()) return;
  closeHistories();
  // Only each field is checked here; the combined formula is not built.
  if (!checkOne(m_f1Edit) || !checkOne(m_f2Edit)) return;
  addToHistories();
  AddRequest request;
  request.sender = AddSender::EquivalenceWindow;
  request.data = {firstFormula(), secondFormula()};
  AddToTaskFile(m_main, this, request);
}

// --- History drop-downs

void TRavnForm::toggleHistory(HistoryDropDown* list, QToolButton* button, FormulaEdit* edit) {
  // The state is read before closeHistories hides every list, so clicking the button of an open
  // list closes it and nothing more happens.
  const bool open = list->isVisible();
  closeHistories();
  if (open) return;
  placeHistory(list, edit);
  list->show();
  list->raise();
  list->setFocus();
  button->setChecked(true);
}

void TRavnForm::placeHistory(HistoryDropDown* list, FormulaEdit* edit) {
  const QRect field = edit->geometry();
  const int top = field.bottom() + 1;
  const int entry = list->entryHeight();
  const int rows =
      DropDownRows(static_cast<int>(list->entries().size()), RowsReaching(top, height(), entry), 3);
  const QToolButton* button = edit == m_f1Edit ? m_f1Button : m_f2Button;
  // The drop-down opens just under the field and spans from the edit's left edge to the arrow
  // button's right edge.
  list->setGeometry(field.left(), top, button->geometry().right() - field.left() + 1,
                    list->heightForRows(rows));
}

void TRavnForm::closeHistories() {
  m_f1List->hide();
  m_f2List->hide();
  m_f1Button->setChecked(false);
  m_f2Button->setChecked(false);
}

// --- Events

bool TRavnForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == m_f1Edit || watched == m_f2Edit)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      (watched == m_f1Edit ? m_f2Edit : m_f1Edit)->setFocus();
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonPress && watched == m_table->grid()->viewport())
    closeHistories();
  return QWidget::eventFilter(watched, event);
}

void TRavnForm::resizeEvent(QResizeEvent* event) {
  WorkbenchForm::resizeEvent(event);
  // After a resize, the verdict is placed again, the table is refitted, and any open drop-down is
  // moved to follow its field.
  if (m_verdict->isVisible()) placeVerdict();
  fitTable();
  for (auto [list, edit] : {std::pair{m_f1List, m_f1Edit}, std::pair{m_f2List, m_f2Edit}})
    if (list->isVisible()) placeHistory(list, edit);
}

}  // namespace truvex
