/*
 * Builds and runs the minimization window: a formula edit with its history drop-down, and for each
 * kind, conjunctive and disjunctive, a caption, a list and a note. Ok, the formula window's
 * minimizeFormula and the main window's kind items all lead to compute, while SetIdle switches the
 * window between busy and idle and a timer shows progress during a run. Edits and loads cancel any
 * running work and hide the results. m_built records that the edit holds a formula already
 * computed, so a kind item switched on afterwards is built at once. Nearly every change in what is
 * shown ends in fitHeight, which sizes the window, or its MDI frame, to the layout.
 */
#include "ui/workbench/MinimUnit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

#include "engine/check.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/task_file_link.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/MinimUnitPrivate.h"
#include "ui/workbench/add_to_file.h"
#include "ui/workbench/form_list_view.h"
#include "ui/workbench/minim_trace_button.h"

namespace truvex {

using minim_form::kProgressIntervalMs;
using minim_form::Tr;

// The order matters: controls exist before the layout uses them, retranslateUi sets their texts,
// and hideResults leaves both kinds hidden before the first SetIdle fits the height.
TMinimForm::TMinimForm(TFonForm& main, QWidget* parent)
    : WorkbenchForm(main, QStringLiteral("MinimForm"), QStringLiteral("MINIM"), parent),
      m_progressTimer(new QTimer(this)) {
  createControls();
  createLayout();
  retranslateUi();
  hideResults();
  SetIdle(true);
  m_progressTimer->setInterval(kProgressIntervalMs);
  connect(m_progressTimer, &QTimer::timeout, this, &TMinimForm::showProgress);

  connect(&m_main, &TFonForm::minimizationItemToggled, this, &TMinimForm::kindItemToggled);
  // A zero timer defers this until after the constructor returns, when the window may already sit
  // in its MDI frame; the frame is then placed at 50,200 with a width of 600, keeping its height,
  // and the height is fitted.
  QTimer::singleShot(0, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->setGeometry(50, 200, 600, frame->height());
    fitHeight();
    m_edit->setFocus();
  });
}

TMinimForm::~TMinimForm() = default;

void TMinimForm::createControls() {
  createAddToFileButton();
  m_fLabel = new QLabel(QStringLiteral("F="), this);
  m_fLabel->setObjectName(QStringLiteral("FLabel"));
  m_fLabel->setFont(LogicFont(16, true));
  m_edit = new FormulaEdit(this);
  m_edit->setObjectName(QStringLiteral("MinimEdit"));
  m_minButton = new QToolButton(this);
  m_minButton->setObjectName(QStringLiteral("MinButton"));
  m_minButton->setArrowType(Qt::DownArrow);
  m_minButton->setCheckable(true);
  createEnterButton();
  m_edit->setOkButton(m_enterButton);

  // Each kind gets a bold caption, a list and a red, word-wrapped note; its stream starts empty
  // and is set only once the kind is opened.
  const auto makeKind = [this](const char* label, const char* table, const char* note) {
    KindView kind{new QLabel(this), new FormListView(this), new QLabel(this), nullptr};
    kind.label->setObjectName(QString::fromLatin1(label));
    QFont bold = kind.label->font();
    bold.setBold(true);
    kind.label->setFont(bold);
    kind.table->setObjectName(QString::fromLatin1(table));
    kind.note->setObjectName(QString::fromLatin1(note));
    kind.note->setWordWrap(true);
    QPalette red = kind.note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    kind.note->setPalette(red);
    return kind;
  };
  m_conjunctive = makeKind("MinimKLabel", "MinimTableK", "MinimKNote");
  m_disjunctive = makeKind("MinimDLabel", "MinimTableD", "MinimDNote");
  // The trace button reads the formula through a callback, so it gets the edit's text at the
  // moment it asks rather than a copy taken now.
  m_traceButton = new MinimTraceButton(
      m_conjunctive.table, m_disjunctive.table, [this] { return m_edit->formulaText(); }, this);

  m_listBox = new HistoryDropDown(QString::fromLatin1(kHistoryFile), this);
  m_listBox->setObjectName(QStringLiteral("MinListBox"));
  addHistory(m_listBox);
  // These three inputs are registered with the base class together with the three kind items of
  // the main window, which are the minimization items that SetIdle switches.
  addBusyInputs({m_edit, m_minButton, m_addToFileButton},
                {QStringLiteral("NewKNF"), QStringLiteral("NewDNF"), QStringLiteral("NewKNFDNF")});
  setIdleFocus(m_edit);

  connect(m_enterButton, &QPushButton::clicked, this, &TMinimForm::okClicked);
  connect(m_edit, &QLineEdit::textChanged, this, &TMinimForm::textChanged);
  connect(m_minButton, &QToolButton::clicked, this, &TMinimForm::toggleHistory);
  connect(m_listBox, &HistoryDropDown::chosen, this, &TMinimForm::historyChosen);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TMinimForm::addToFile);
  // Pressing in either list closes an open history drop-down.
  for (FormListView* table : {m_conjunctive.table, m_disjunctive.table})
    connect(table, &QAbstractItemView::pressed, this, &TMinimForm::closeHistories);
  // Each list's model asks for more forms when it is scrolled to its end; the lambda tells
  // moreWanted which kind is asking.
  connect(m_conjunctive.table->formModel(), &FormListModel::moreWanted, this,
          [this] { moreWanted(MinimizeKind::Cnf); });
  connect(m_disjunctive.table->formModel(), &FormListModel::moreWanted, this,
          [this] { moreWanted(MinimizeKind::Dnf); });
}

void TMinimForm::createLayout() {
  auto* tools = new QHBoxLayout;
  tools->setSpacing(0);
  tools->addWidget(m_addToFileButton);
  tools->addWidget(m_traceButton);
  tools->addStretch(1);

  auto* entry = new QHBoxLayout;
  entry->setSpacing(2);
  entry->addWidget(m_fLabel);
  entry->addWidget(m_edit, 1);
  entry->addWidget(m_minButton);
  entry->addSpacing(20);
  entry->addWidget(m_enterButton);
  // The history button is made exactly as high as the edit, so the entry row lines up.
  m_minButton->setFixedHeight(m_edit->sizeHint().height());

  auto* body = new QVBoxLayout;
  body->setContentsMargins(5, 4, 5, 6);
  body->setSpacing(4);
  body->addLayout(tools);
  body->addLayout(entry);
  // The conjunctive list first; with it hidden the disjunctive one takes its place.
  for (const KindView& kind : {m_conjunctive, m_disjunctive}) {
    // The gap above a list is its label's own margin, so a hidden list leaves no gap.
    kind.label->setContentsMargins(0, 6, 0, 0);
    body->addWidget(kind.label);
    body->addWidget(kind.table);
    body->addWidget(kind.note);
  }

  // The trailing stretch keeps the rows at the top when the window is taller than they need.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addLayout(body);
  outer->addStretch(1);
}

void TMinimForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TMinimForm", "Мінімізація")));
  m_addToFileButton->setText(Tr(QT_TRANSLATE_NOOP("TMinimForm", "Додати у файл")));
  m_addToFileButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TMinimForm", "Додати у файл дані та завдання")));
  m_edit->setToolTip(Tr(QT_TRANSLATE_NOOP("TMinimForm", "Формула, що мінімізується")));
  m_minButton->setToolTip(Tr(QT_TRANSLATE_NOOP("TMinimForm", "Вибір формули")));
  m_minButton->setStatusTip(Tr(QT_TRANSLATE_NOOP("TMinimForm", "Вибір формули з списку")));
  showCaption(MinimizeKind::Cnf);
  showCaption(MinimizeKind::Dnf);
  showNote(MinimizeKind::Cnf);
  showNote(MinimizeKind::Dnf);
  // While a job runs, the wait panel's step text and its progress are redrawn in the new language
  // as well.
  if (IsBusy()) {
    m_messagePanel->setWhat(stepText(m_running));
    showProgress();
  }
}

TMinimForm::KindView& TMinimForm::view(MinimizeKind kind) {
  return kind == MinimizeKind::Cnf ? m_conjunctive : m_disjunctive;
}

// A missing action counts as unchecked.
bool TMinimForm::itemChecked(const char* name) const {
  QAction* action = m_main.action(QString::fromLatin1(name));
  return action && action->isChecked();
}

// --- Busy and idle

void TMinimForm::SetIdle(bool idleState) {
  WorkbenchForm::SetIdle(idleState);
  if (idleState) {
    // The timer stops first, so showProgress does not run once the job is over.
    m_progressTimer->stop();
    fitHeight();  // the room the panel took is given back
    // After a fetch the list being scrolled keeps the keys.
    if (m_returnFocus && m_returnFocus->isVisible()) m_returnFocus->setFocus();
    // m_returnFocus is cleared on every return to idle, so it applies to one fetch only.
    m_returnFocus = nullptr;
    return;
  }
  ensureRoomForPanel();
  m_progressTimer->start();
}

void TMinimForm::ensureRoomForPanel() {
  // A window lower than the wait panel grows, so that Cancel can be reached.
  const int needed = m_messagePanel->sizeHint().height() + 8;
  if (height() >= needed) return;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->resize(frame->width(), frame->height() + needed - height());
  else
    resize(width(), needed);
}

// --- Formula and Ok

std::string TMinimForm::formula() const {
  return m_edit->formulaText();
}

void TMinimForm::loadFormula(const std::string& formula) {
  m_edit->setFormulaText(formula);
  // Going through textChanged also cancels any running work and enables Ok.
  textChanged();  // the same text again still counts as a new formula
}

bool TMinimForm::checkFormula() {
  const std::string text = m_edit->formulaText();
  // An empty edit fails without a message; it only takes the focus.
  if (text.empty()) {
    m_edit->setFocus();
    return false;
  }
  return m_edit->checkFormula().passed;
}

void TMinimForm::okClicked() {
  if (IsBusy()) return;
  closeHistories();
  // Ok is disabled even when the check then fails; only the next text change enables it again.
  m_enterButton->setEnabled(false);
  if (!checkFormula()) return;
  // m_built is set before compute, so kind items switched on later are built at once.
  m_built = true;
  m_listBox->AddToHistoryList(m_edit->formulaText());
  // NewKNFDNF wins over NewKNF, and with neither checked the disjunctive kind is built; when both
  // kinds run, the disjunctive one is queued first.
  if (itemChecked("NewKNFDNF"))
    compute({MinimizeKind::Dnf, MinimizeKind::Cnf});
  else if (itemChecked("NewKNF"))
    compute({MinimizeKind::Cnf});
  else
    compute({MinimizeKind::Dnf});
}

// Unlike okClicked, this does not check the formula; the caller must pass one that has already
// passed the check.
void TMinimForm::minimizeFormula(const QByteArray& formula, QObject* /*sender*/) {
  if (IsBusy()) cancelClicked();  // the new formula drops the old one's work
  m_edit->setFormulaText(formula.toStdString());
  hideResults();
  m_enterButton->setEnabled(false);
  m_built = true;
  m_listBox->AddToHistoryList(m_edit->formulaText());
  fitHeight();
  compute({MinimizeKind::Dnf, MinimizeKind::Cnf});
}

void TMinimForm::inputPanelEdited() {
  m_edit->setFocus();
}

void TMinimForm::hideKind(MinimizeKind kind) {
  KindView& hidden = view(kind);
  hidden.label->hide();
  hidden.table->hide();
  hidden.table->clearForms();
  hidden.note->hide();
  // Resetting drops this window's reference to the kind's forms; the caption is then redrawn for
  // the hidden kind.
  hidden.stream.reset();
  showCaption(kind);
}

// --- The kind items of the main window

void TMinimForm::kindItemToggled(int tag, bool checked) {
  closeHistories();
  // Turning an item off hides the kinds it names at once. Turning one on builds them only when the
  // formula is computed (m_built), the text is unchanged since then (Ok still disabled) and no
  // work is running; otherwise they wait for the next Ok.
  if (!checked) {
    // Tag 0 is the disjunctive item, 1 the conjunctive one, 2 both.
    if (tag == 0 || tag == 2) hideKind(MinimizeKind::Dnf);
    if (tag == 1 || tag == 2) hideKind(MinimizeKind::Cnf);
  } else if (m_built && !m_enterButton->isEnabled() && !IsBusy()) {
    // The formula is computed: the kind just asked for is built at once.
    std::deque<MinimizeKind> kinds;
    if (tag == 0 || tag == 2) kinds.push_back(MinimizeKind::Dnf);
    if (tag == 1 || tag == 2) kinds.push_back(MinimizeKind::Cnf);
    compute(std::move(kinds));
  }
  fitHeight();
  // While busy, the focus is left where it is.
  if (!IsBusy()) m_edit->setFocus();
}

// --- Edits hide results

void TMinimForm::textChanged() {
  if (IsBusy()) cancelClicked();  // a new text (from the loader) drops the old one's work
  // Any edit makes the formula uncomputed: Ok is enabled, m_built is cleared and both kinds are
  // hidden, so a kind item switched on now waits for Ok.
  m_enterButton->setEnabled(true);
  m_built = false;
  closeHistories();
  hideResults();
  fitHeight();
}

void TMinimForm::hideResults() {
  hideKind(MinimizeKind::Cnf);
  hideKind(MinimizeKind::Dnf);
}

// --- Layout

void TMinimForm::fitHeight() {
  // Nothing is resized while the window is closing or before it has a layout; activate brings the
  // layout's hints up to date first.
  if (m_closing || !layout()) return;
  layout()->activate();
  // A wrapped note is as high as the window's width makes it, not as its size hint guesses.
  const int wanted = layout()->hasHeightForWidth() ? layout()->heightForWidth(width())
                                                   : layout()->sizeHint().height();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // The frame keeps its own extra height on top of the wanted height. Example: a frame 300 high
    // around a widget 270 high, with a wanted height of 200, becomes 230.
    frame->resize(frame->width(), wanted + frame->height() - height());
  } else {
    resize(width(), wanted);
  }
}

void TMinimForm::fitTables() {
  // A narrower window may need a horizontal scroll bar under a list (or no longer need one).
  bool changed = false;
  for (const KindView& kind : {m_conjunctive, m_disjunctive}) {
    if (kind.table->isHidden()) continue;
    const int height = kind.table->fittingHeight();
    if (height != kind.table->height()) {
      kind.table->setFixedHeight(height);
      changed = true;
    }
  }
  // fitHeight runs later from the event loop, after this resize has been handled, and only when a
  // list's height has actually changed.
  if (changed) QTimer::singleShot(0, this, &TMinimForm::fitHeight);
}

void TMinimForm::resizeEvent(QResizeEvent* event) {
  WorkbenchForm::resizeEvent(event);
  fitTables();
  // An open drop-down is placed again, so it follows the edit's new width.
  if (m_listBox->isVisible()) placeHistory();
}

// --- History

void TMinimForm::toggleHistory() {
  if (m_listBox->isVisible()) {
    closeHistories();
    return;
  }
  placeHistory();
  m_listBox->show();
  m_listBox->raise();
  m_listBox->setFocus();
  m_minButton->setChecked(true);
}

void TMinimForm::closeHistories() {
  m_listBox->hide();
  m_minButton->setChecked(false);
}

void TMinimForm::placeHistory() {
  const QRect edit = m_edit->geometry();
  const int top = edit.bottom() + 1;
  // Unlike the formula window, the room is counted down to this window's own bottom.
  const int room = RowsReaching(top, height(), m_listBox->entryHeight());
  const int rows = DropDownRows(static_cast<int>(m_listBox->entries().size()), room, 2);
  const int listHeight = m_listBox->heightForRows(rows);
  // The drop-down is exactly as wide as the edit.
  m_listBox->setGeometry(edit.left(), top, edit.width(), listHeight);
  if (top + listHeight > height()) {
    // A low window grows so that the list is not cut off.
    const int grow = top + listHeight - height();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->resize(frame->width(), frame->height() + grow);
    else
      resize(width(), height() + grow);
  }
}

void TMinimForm::historyChosen(const std::string& text) {
  m_minButton->setChecked(false);
  m_edit->setFormulaText(text);
  m_edit->setFocus();
}

// --- Add to file

void TMinimForm::addToFile() {
  if (IsBusy()) return;
  closeHistories();
  // An empty or faulty formula adds nothing and does not reach the history.
  if (!checkFormula()) return;
  const std::string text = m_edit->formulaText();
  m_listBox->AddToHistoryList(text);
  TaskFileLink* link = TaskWindowLink(m_main, this);
  if (!link) return;
  AddRequest request;
  request.sender = AddSender::MinimizationWindow;
  request.data = {text};
  // Only the two minimization task rows are marked, from the NewKNF and NewDNF items; NewKNFDNF is
  // not read here.
  request.checked[TaskRow::Index(9)] = itemChecked("NewKNF");
  request.checked[TaskRow::Index(10)] = itemChecked("NewDNF");
  if (!request.checked[TaskRow::Index(9)] && !request.checked[TaskRow::Index(10)]) {
    // A row without a task would be an item nobody can use.
    QMessageBox::information(
        this, QStringLiteral("Truvex"),
        Tr(QT_TRANSLATE_NOOP("TMinimForm",
                             "Позначте в меню «Мінімізація» завдання, які треба додати: "
                             "«Побудова КНФ», «Побудова ДНФ» або обидва.")));
    return;
  }
  link->Add(request);
  m_edit->setFocus();
}

// --- Events

void TMinimForm::closeEvent(QCloseEvent* event) {
  WorkbenchForm::closeEvent(event);
  // m_closing is set only once the close is accepted, so a refused close leaves fitHeight working.
  if (event->isAccepted()) m_closing = true;
}

}  // namespace truvex
