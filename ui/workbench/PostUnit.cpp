/*
 * Builds the Post classes window: a list of formulas with a read-only class table beside it, row
 * for row, check boxes that choose which classes are tested, and a verdict line. Ok checks every
 * non-empty row first, then queues those rows, and runNext hands them to the background worker one
 * at a time. Each result fills its row's cells and is added to m_tested; finish shows a
 * completeness verdict only when every class was chosen. The list's companion hook and recount
 * keep the class table's row count equal to the list's, and an edit removes cells whose stored
 * text no longer matches their row.
 */
#include "ui/workbench/PostUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/check.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/shell/FonUnit.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TPostForm").
QString Tr(const char* source) {
  return QCoreApplication::translate("TPostForm", source);
}

// The class boxes' captions in formula bytes (T with the name digits 0 and 1) and their names.
const char* const kClassCaptions[kPostClassCount] = {"T*", "T+", "S", "M", "L"};
const char* const kClassBoxNames[kPostClassCount] = {"T0CheckBox", "T1CheckBox", "SCheckBox",
                                                     "MCheckBox", "LCheckBox"};

// Pixel width of each class column; the class table's fixed width is derived from it in
// createControls.
constexpr int kClassColumnWidth = 30;

}  // namespace

// The controls must exist before the layout and the texts are set. hideVerdict leaves m_complete
// empty, so retranslateUi shows no verdict. recount gives the class table as many rows as the list
// has. The deferred call runs once the event loop resumes; if the parent is not an MDI frame, the
// geometry is left as it is.
TPostForm::TPostForm(TFonForm& main, QWidget* parent)
    : LineListForm(main, QStringLiteral("PostForm"), QStringLiteral("POST"), parent) {
  createControls();
  createLayout();
  retranslateUi();
  hideVerdict();
  SetIdle(true);
  recount();
  QTimer::singleShot(0, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->setGeometry(677, 300, 560, 360);
    m_list->setFocus();
  });
}

TPostForm::~TPostForm() = default;

void TPostForm::createControls() {
  createAddToFileButton();
  m_addToFileButton->setEnabled(false);  // systems of functions are not task data

  m_caption = new QLabel(this);
  m_caption->setObjectName(QStringLiteral("FunctionsLabel"));
  m_caption->setAlignment(Qt::AlignCenter);
  // The class table below copies m_list's row height, so this call has to come first.
  createLineList("FTable", "FiButton", kHistoryFile, "FiListBox", "SystemaF");

  // The class table follows the list row for row; it takes no input of its own.
  m_classTable = new QTableWidget(1, kPostClassCount, this);
  m_classTable->setObjectName(QStringLiteral("PostTable"));
  m_classTable->verticalHeader()->hide();
  m_classTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The vertical header stays hidden, but its fixed section size equals the list's row height, so
  // each class row stands level with its list row.
  m_classTable->verticalHeader()->setDefaultSectionSize(
      m_list->verticalHeader()->defaultSectionSize());
  // The classes head their columns as the class boxes name them (T₀, T₁, S, M, L).
  QHeaderView* classHeader = m_classTable->horizontalHeader();
  classHeader->setSectionResizeMode(QHeaderView::Fixed);
  classHeader->setSectionsClickable(false);
  classHeader->setHighlightSections(false);
  for (int k = 0; k < kPostClassCount; ++k) {
    auto* heading = new QTableWidgetItem(ToDisplay(kClassCaptions[k]));
    heading->setFont(LogicFont(15));
    m_classTable->setHorizontalHeaderItem(k, heading);
  }
  m_classTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_classTable->setSelectionMode(QAbstractItemView::NoSelection);
  m_classTable->setFocusPolicy(Qt::NoFocus);
  m_classTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_classTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The table has no scroll bars of its own and scrolls per item, so the value passed from the
  // list's scroll bar at the connection below moves it by whole rows.
  m_classTable->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  for (int column = 0; column < kPostClassCount; ++column)
    m_classTable->setColumnWidth(column, kClassColumnWidth);
  // The width fits the columns exactly, with no scroll bar: 5 columns of 30 px give 150 px, plus
  // the frame on both sides.
  m_classTable->setFixedWidth(kPostClassCount * kClassColumnWidth + 2 * m_classTable->frameWidth());
  QFont classFont = m_classTable->font();
  classFont.setBold(true);
  m_classTable->setFont(classFont);

  for (int k = 0; k < kPostClassCount; ++k) {
    auto* box = new QCheckBox(ToDisplay(kClassCaptions[k]), this);
    box->setObjectName(QString::fromLatin1(kClassBoxNames[k]));
    box->setFont(LogicFont(15));
    // Every class starts chosen. Clicking a box re-enables Ok because a new selection can give new
    // cells and a new verdict.
    box->setChecked(true);
    connect(box, &QCheckBox::clicked, this, [this] { m_enterButton->setEnabled(true); });
    m_classBoxes[static_cast<size_t>(k)] = box;
    addBusyInputs({box});
  }

  m_verdict = new QLabel(this);
  m_verdict->setObjectName(QStringLiteral("Label1"));
  // If Tahoma is missing, the style hint lets Qt fall back to a sans-serif face.
  QFont verdictFont(QStringLiteral("Tahoma"));
  verdictFont.setStyleHint(QFont::SansSerif);
  verdictFont.setPixelSize(13);
  verdictFont.setBold(true);
  verdictFont.setItalic(true);
  verdictFont.setUnderline(true);
  m_verdict->setFont(verdictFont);
  m_verdict->setAlignment(Qt::AlignCenter);

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("FStatusBar"));
  m_statusBar->setSizeGripEnabled(false);
  m_countPanel = new QLabel(m_statusBar);
  m_countPanel->setObjectName(QStringLiteral("FStatusBar0"));
  // The stretch factor 1 lets the count panel take the status bar's whole width.
  m_statusBar->addWidget(m_countPanel, 1);

  // The list gets a heading as high as the class table's, so that their rows stand level.
  QHeaderView* listHeader = m_list->horizontalHeader();
  listHeader->show();
  listHeader->setSectionsClickable(false);
  listHeader->setHighlightSections(false);
  listHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  listHeader->setFont(font());  // the window's text, not the formulas' font
  // retranslateUi sets this header item's text through horizontalHeaderItem(0), so the item must
  // exist before that call.
  m_list->setHorizontalHeaderItem(0, new QTableWidgetItem);
  const int headerHeight =
      std::max(listHeader->sizeHint().height(), classHeader->sizeHint().height());
  // The taller of the two natural heights is used for both headers; otherwise the first rows of
  // the two grids would sit at different heights.
  listHeader->setFixedHeight(headerHeight);
  classHeader->setFixedHeight(headerHeight);

  // The hook reports inserts, removals and clears in the list so companionChanged can repeat them
  // on the class table.
  m_list->setCompanionHook([this](const RowEvent& event) { companionChanged(event); });
  connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, m_classTable->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(m_enterButton, &QPushButton::clicked, this, &TPostForm::okClicked);
}

void TPostForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->addWidget(m_addToFileButton);
  tools->addStretch(1);

  auto* grids = new QHBoxLayout;
  // With zero spacing, the class table sits directly against the list.
  grids->setSpacing(0);
  grids->addWidget(m_list, 1);
  grids->addWidget(m_classTable);

  auto* left = new QVBoxLayout;
  left->addWidget(m_caption);
  left->addLayout(grids, 1);
  left->addWidget(m_verdict);

  auto* classes = new QGroupBox(this);
  classes->setObjectName(QStringLiteral("ClassGroupBox"));
  auto* classLayout = new QVBoxLayout(classes);
  for (QCheckBox* box : m_classBoxes) classLayout->addWidget(box);

  QVBoxLayout* right = createRowCommandsLayout();
  right->addSpacing(8);
  right->addWidget(classes);
  right->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 2, 6, 0);
  outer->addLayout(tools);
  outer->addLayout(body, 1);
  outer->addWidget(m_autoCheckBox);
  outer->addWidget(m_statusBar);
}

void TPostForm::retranslateUi() {
  setWindowTitle(
      Tr(QT_TRANSLATE_NOOP("TPostForm", "Система булевих функцій: класи Поста, повнота")));
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TPostForm", "Додати у файл")));
  m_addToFileButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TPostForm", "Системи функцій не додаються у файл завдань")));
  m_caption->setText(Tr(QT_TRANSLATE_NOOP("TPostForm", "Булеві функції")));
  m_list->setToolTip(Tr(QT_TRANSLATE_NOOP("TPostForm", "Функції")));
  m_list->horizontalHeaderItem(0)->setText(Tr(QT_TRANSLATE_NOOP("TPostForm", "Функції")));
  m_list->historyButton()->setToolTip(Tr(QT_TRANSLATE_NOOP("TPostForm", "Вибір функції")));
  retranslateRowCommands(Tr(QT_TRANSLATE_NOOP("TPostForm", "Вставити функцію")),
                         Tr(QT_TRANSLATE_NOOP("TPostForm", "Вилучити функцію")),
                         Tr(QT_TRANSLATE_NOOP("TPostForm", "Вверх на одну функцію")),
                         Tr(QT_TRANSLATE_NOOP("TPostForm", "Вниз на одну функцію")));
  // The group box is not kept as a member, so it is found again by its object name.
  if (auto* classes = findChild<QGroupBox*>(QStringLiteral("ClassGroupBox")))
    classes->setTitle(Tr(QT_TRANSLATE_NOOP("TPostForm", "Класи Поста")));
  // A verdict that is showing is rewritten in the new language; m_complete is empty whenever no
  // verdict is shown.
  if (m_complete) showVerdict(*m_complete);
  recount();
  // The progress text is rebuilt as well. For example, with 3 rows queued and one already taken
  // off the queue, pending holds 2 and the text reads "1 of 3".
  if (IsBusy() && m_total > 0) {
    m_messagePanel->setWhat(Tr(QT_TRANSLATE_NOOP("TPostForm", "(Функція %1 з %2 ...)"))
                                .arg(m_total - static_cast<int>(m_pending.size()))
                                .arg(m_total));
  }
}

// --- Rows

std::vector<std::string> TPostForm::functions() const {
  return m_list->lines();
}

void TPostForm::setFunctions(const std::vector<std::string>& rows) {
  m_list->setLines(rows);
  // clearContents removes every cell; setRowCount then matches the new list.
  m_classTable->clearContents();
  m_classTable->setRowCount(m_list->rowCount());
  hideVerdict();
  m_enterButton->setEnabled(true);
}

void TPostForm::companionChanged(const RowEvent& event) {
  switch (event.change) {
    case RowChange::Inserted:
      m_classTable->insertRow(event.row);
      break;
    case RowChange::Removed:
      m_classTable->removeRow(event.row);
      break;
    case RowChange::Cleared:
      // A cleared row keeps its place in the class table and only loses its cells.
      for (int column = 0; column < kPostClassCount; ++column)
        delete m_classTable->takeItem(event.row, column);
      break;
  }
}

void TPostForm::rowEdited() {
  m_enterButton->setEnabled(true);
  hideVerdict();
  // The current row's classes go when its text is no longer the one they were found for (a
  // Delete also counts as an edit, and leaves the row below, with its classes, current).
  const int row = m_list->currentRow();
  if (row < 0) return;
  // Each cell stores the text it was computed for (see showMembership), and that text is compared
  // with what the editor now holds.
  const QByteArray text = QByteArray::fromStdString(m_list->editor()->formulaText());
  for (int column = 0; column < kPostClassCount; ++column) {
    const QTableWidgetItem* cell = m_classTable->item(row, column);
    if (cell && cell->data(Qt::UserRole).toByteArray() != text)
      delete m_classTable->takeItem(row, column);
  }
}

void TPostForm::recount() {
  // The class table keeps the list's row count whatever changed the rows.
  if (m_classTable->rowCount() != m_list->rowCount()) m_classTable->setRowCount(m_list->rowCount());
  m_countPanel->setText(Tr(QT_TRANSLATE_NOOP("TPostForm", "Кількість функцій: ")) +
                        QString::number(m_list->nonEmptyLines().size()));
}

PostClassSelection TPostForm::selectedClasses() const {
  // Bit k is set when box k is checked. For example, only the first and third boxes checked give
  // 0b101, which is 5.
  PostClassSelection selected = 0;
  for (int k = 0; k < kPostClassCount; ++k)
    if (m_classBoxes[static_cast<size_t>(k)]->isChecked()) selected |= 1u << k;
  return selected;
}

// --- Ok

void TPostForm::okClicked() {
  if (IsBusy()) return;
  m_list->closeHistory();
  m_enterButton->setEnabled(false);
  const std::vector<std::string> rows = m_list->lines();
  std::deque<std::pair<int, std::string>> pending;
  // All rows are checked before any test runs. Empty rows are skipped but keep their index, so
  // each result reaches the row it came from.
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].empty()) continue;
    CheckContext context;
    context.reporter = GuiErrorReporter();
    if (!CheckFormula(rows[row], context).passed) {
      // The first row that fails takes the focus at the error position, and nothing is queued.
      m_list->focusLine(static_cast<int>(row), context.errorCaretPos);
      return;
    }
    pending.emplace_back(static_cast<int>(row), rows[row]);
  }
  if (pending.empty()) {
    ShowFormulaError(20);
    m_list->setFocus();
    return;
  }
  m_history->AddAllToHistoryList(m_list->nonEmptyLines());
  // m_total stays fixed for the run and is used for the "function N of M" text; m_selected is
  // taken once here, so later box clicks do not change this run.
  m_pending = std::move(pending);
  m_total = static_cast<int>(m_pending.size());
  m_selected = selectedClasses();
  // The results of an earlier Ok are dropped so that the verdict covers only this run.
  m_tested.clear();
  SetIdle(false);
  runNext();
}

void TPostForm::runNext() {
  if (m_pending.empty()) {
    finish();
    return;
  }
  const int row = m_pending.front().first;
  // The text is copied before pop_front destroys the front entry.
  const std::string text = m_pending.front().second;
  m_pending.pop_front();
  m_messagePanel->setWhat(Tr(QT_TRANSLATE_NOOP("TPostForm", "(Функція %1 з %2 ...)"))
                              .arg(m_total - static_cast<int>(m_pending.size()))
                              .arg(m_total));
  // The worker lambda captures only copies (the text and the selection) and reads no member of the
  // window.
  const PostClassSelection selected = m_selected;
  m_work->Run<PostMembership>(
      [text, selected](const CancelToken& token) -> std::optional<PostMembership> {
        CheckContext silent;
        // The row already passed the reporting check in okClicked, so it is re-checked here
        // without messages; a failure returns no value, as a cancelled test does.
        silent.silentCheck = true;
        const CheckResult checked = CheckFormula(text, silent);
        if (!checked.passed) return std::nullopt;
        const CompiledFormula function(checked.upperText, checked.variables);
        return TestPostClasses(function, selected, &token);
      },
      [this, row, text](PostMembership membership) {
        showMembership(row, text, membership);
        m_tested.push_back(membership);
        runNext();
      });
}

void TPostForm::showMembership(int row, const std::string& function,
                               const PostMembership& membership) {
  for (int k = 0; k < kPostClassCount; ++k) {
    const std::optional<bool> in = membership[static_cast<PostClass>(k)];
    // An empty optional means the class was not tested in this run.
    if (!in) continue;  // a class not chosen keeps what its cell held
    auto* cell = new QTableWidgetItem(*in ? QStringLiteral("+") : QStringLiteral("\u2014"));
    cell->setForeground(*in ? QColor(0, 128, 0) : QColor(Qt::red));
    cell->setTextAlignment(Qt::AlignCenter);
    // The tested text is stored with the cell so rowEdited can tell when the row has changed.
    cell->setData(Qt::UserRole, QByteArray::fromStdString(function));
    m_classTable->setItem(row, k, cell);
  }
}

void TPostForm::finish() {
  // Completeness is judged only when all classes were tested; with a partial selection, no verdict
  // appears.
  if (m_selected == kAllPostClasses) showVerdict(IsFunctionallyComplete(m_tested));
  SetIdle(true);
  emit idle();
}

void TPostForm::workCancelled() {
  // Rows not yet tested are dropped; cells already filled stay.
  m_pending.clear();
}

// --- Verdict

void TPostForm::showVerdict(bool complete) {
  // The value is kept so that retranslateUi can show the verdict again in another language.
  m_complete = complete;
  m_verdict->setText(
      complete ? Tr(QT_TRANSLATE_NOOP("TPostForm", "Система булевих функцій є повною"))
               : Tr(QT_TRANSLATE_NOOP("TPostForm", "Система булевих функцій не є повною")));
  QPalette colours = m_verdict->palette();
  colours.setColor(QPalette::WindowText, complete ? QColor(Qt::blue) : QColor(Qt::red));
  m_verdict->setPalette(colours);
  m_verdict->show();
}

void TPostForm::hideVerdict() {
  // Resetting m_complete keeps retranslateUi from showing the verdict again.
  m_complete.reset();
  m_verdict->clear();
  m_verdict->hide();
}

}  // namespace truvex
