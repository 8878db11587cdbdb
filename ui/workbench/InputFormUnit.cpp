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
#include "ui/workbench/truth_table_view.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TInputForm").
QString Tr(const char* source) {
  return QCoreApplication::translate("TInputForm", source);
}

constexpr int kFormBoxMaxLines = 4;

size_t FormIndex(FormKind kind) {
  return kind == FormKind::Conjunctive ? 0 : 1;
}

}  // namespace

TInputForm::TInputForm(TFonForm& main, QWidget* parent)
    : QWidget(parent), m_main(main), m_work(new BusyWork(this)) {
  setObjectName(QStringLiteral("InputForm"));
  setWindowIcon(PictureIcon(QStringLiteral("TRUTHTABLE")));
  createControls();
  createLayout();
  retranslateUi();
  hideResults();
  SetIdle(true);

  connect(&m_main, &TFonForm::buildItemToggled, this, [this](int tag, bool checked) {
    if (tag == TableSection || tag == ConjunctiveSection || tag == DisjunctiveSection)
      SectionToggled(tag, checked);
  });
  connect(m_work, &BusyWork::cancelled, this, [this] {
    // A step saw its token set without a Cancel click: stop as Cancel does.
    m_steps.clear();
    SetIdle(true);
    m_enterButton->setEnabled(true);
    emit idle();
  });
  setWindowTitle(captionFromItems());
  QTimer::singleShot(0, this, [this] {
    // At the top of the client area, right of the input panel, to its right edge less 4.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      QMdiSubWindow* panel = m_main.children().Find(QStringLiteral("CalcForm"));
      const int left = panel ? panel->geometry().right() + 1 : 0;
      const int right = frame->mdiArea() ? frame->mdiArea()->viewport()->width() - 4 : 600;
      frame->setGeometry(left, 0, std::max(right - left, 420), frame->height());
    }
    fitHeight();
    m_edit->setFocus();
  });
}

TInputForm::~TInputForm() {
  m_work->Cancel();
}

void TInputForm::createControls() {
  m_addToFileButton = new QToolButton(this);
  m_addToFileButton->setObjectName(QStringLiteral("AddToFileButton"));
  m_addToFileButton->setIcon(PictureIcon(QStringLiteral("ADD")));
  m_addToFileButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_addToFileButton->setAutoRaise(true);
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
  m_listBoxButton = new QToolButton(this);
  m_listBoxButton->setObjectName(QStringLiteral("ListBoxButton"));
  m_listBoxButton->setArrowType(Qt::DownArrow);
  m_listBoxButton->setCheckable(true);
  m_enterButton = new QPushButton(QStringLiteral("Ok"), this);
  m_enterButton->setObjectName(QStringLiteral("EnterButton"));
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
  for (QLabel* label : {m_dknfLabel, m_ddnfLabel}) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }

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

  m_listBox = new HistoryDropDown(QString::fromLatin1(kHistoryFile), this);
  m_listBox->setObjectName(QStringLiteral("ListBox1"));
  m_messagePanel = new WaitPanel(this);

  connect(m_enterButton, &QPushButton::clicked, this, &TInputForm::okClicked);
  connect(m_edit, &QLineEdit::textChanged, this, &TInputForm::textChanged);
  connect(m_edit, &QLineEdit::cursorPositionChanged, this, [this] {
    const int end = m_edit->hasSelectedText()
                        ? m_edit->selectionStart() + static_cast<int>(m_edit->selectedText().size())
                        : m_edit->cursorPosition();
    showCaretPosition(end + 1);
  });
  for (FormBox* box : {m_dknfEdit, m_ddnfEdit}) {
    connect(box, &QTextEdit::cursorPositionChanged, this, [this, box] {
      if (box->hasFocus()) showCaretPosition(box->caretColumn());
    });
  }
  m_edit->installEventFilter(this);
  connect(m_classCheckBox, &QCheckBox::toggled, this, &TInputForm::classBoxToggled);
  connect(m_listBoxButton, &QToolButton::clicked, this, &TInputForm::toggleHistory);
  connect(m_listBox, &HistoryDropDown::chosen, this, &TInputForm::historyChosen);
  connect(m_messagePanel->cancelButton(), &QPushButton::clicked, this, &TInputForm::cancelClicked);
  connect(m_addToFileButton, &QToolButton::clicked, this, &TInputForm::addToFile);
  connect(m_minimButton, &QToolButton::clicked, this, &TInputForm::minimize);
}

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
  m_listBoxButton->setFixedHeight(m_edit->sizeHint().height());

  auto* forms = new QGridLayout;
  forms->setHorizontalSpacing(6);
  forms->setVerticalSpacing(10);
  forms->addWidget(m_dknfLabel, 0, 0, Qt::AlignVCenter);
  forms->addWidget(m_dknfEdit, 0, 1);
  forms->addWidget(m_ddnfLabel, 1, 0, Qt::AlignVCenter);
  forms->addWidget(m_ddnfEdit, 1, 1);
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
  outer->addStretch(1);
  outer->addWidget(m_statusBar);
}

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
  setWindowTitle(captionFromItems());
  refreshDynamicTexts();
}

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

QString TInputForm::captionFromItems() const {
  QStringList names;
  if (itemChecked("BuiltTruTable"))
    names << Tr(QT_TRANSLATE_NOOP("TInputForm", "Таблиця істинності"));
  if (itemChecked("DKNFF")) names << Tr(QT_TRANSLATE_NOOP("TInputForm", "ДКНФ"));
  if (itemChecked("DDNFF")) names << Tr(QT_TRANSLATE_NOOP("TInputForm", "ДДНФ"));
  return names.join(QStringLiteral(", "));
}

bool TInputForm::itemChecked(const char* name) const {
  QAction* action = m_main.action(QString::fromLatin1(name));
  return action && action->isChecked();
}

void TInputForm::setMainItemsEnabled(bool enabled) {
  for (const char* name : {"BuiltTruTable", "DKNFF", "DDNFF"}) {
    if (QAction* action = m_main.action(QString::fromLatin1(name))) action->setEnabled(enabled);
  }
}

bool TInputForm::IsBusy() const {
  return m_messagePanel->cancelButton()->isEnabled();
}

void TInputForm::SetIdle(bool idleState) {
  m_edit->setEnabled(idleState);
  m_listBoxButton->setEnabled(idleState);
  m_classCheckBox->setEnabled(idleState);
  setMainItemsEnabled(idleState);
  if (idleState) {
    // Minimization is offered once its window exists.
    m_minimButton->setEnabled(m_main.hasWindow(QStringLiteral("MinimForm")));
    m_messagePanel->stop();
    m_edit->setFocus();
  } else {
    m_listBox->hide();
    m_listBoxButton->setChecked(false);
    m_messagePanel->start(QString());
  }
}

std::string TInputForm::formula() const {
  return m_edit->formulaText();
}

void TInputForm::setFormula(const std::string& bytes) {
  m_edit->setFormulaText(bytes);
}

// --- Checking and Ok

bool TInputForm::checkFormula() {
  const std::string text = m_edit->formulaText();
  if (text.empty()) return false;
  CheckContext context;
  context.errorCaretPos = m_edit->cursorPosition();
  context.reporter = GuiErrorReporter();
  CheckResult result = CheckFormula(text, context);
  m_variables = result.variables;
  if (!result.passed) {
    m_edit->setFocus();
    m_edit->setCursorPosition(context.errorCaretPos);
    return false;
  }
  m_compiled = std::make_shared<const CompiledFormula>(result.upperText, result.variables);
  return true;
}

void TInputForm::okClicked() {
  if (IsBusy()) return;
  m_listBox->hide();
  m_listBoxButton->setChecked(false);
  m_enterButton->setEnabled(false);
  if (!checkFormula()) return;
  m_built = true;
  m_listBox->AddToHistoryList(m_edit->formulaText());
  m_steps.clear();
  if (m_classCheckBox->isChecked()) m_steps.push_back(Step::Class);
  if (itemChecked("BuiltTruTable")) m_steps.push_back(Step::Table);
  if (itemChecked("DKNFF")) m_steps.push_back(Step::Conjunctive);
  if (itemChecked("DDNFF")) m_steps.push_back(Step::Disjunctive);
  SetIdle(false);
  runSteps();
}

void TInputForm::runSteps() {
  while (!m_steps.empty()) {
    const Step step = m_steps.front();
    m_steps.pop_front();
    switch (step) {
      case Step::Class:
        if (m_classLabel->isVisible()) continue;
        startClass();
        return;
      case Step::Table:
        if (!m_tableView->isHidden()) continue;
        if (!buildTable()) return;  // no variables: the window is idle already
        fitHeight();
        continue;
      case Step::Conjunctive:
      case Step::Disjunctive: {
        const FormKind kind =
            step == Step::Conjunctive ? FormKind::Conjunctive : FormKind::Disjunctive;
        if (formBox(kind)->isVisible()) continue;
        startForm(kind);
        return;
      }
    }
  }
  finishSteps();
}

void TInputForm::finishSteps() {
  SetIdle(true);
  emit idle();
}

void TInputForm::cancelClicked() {
  if (!IsBusy()) return;
  m_work->Cancel();
  m_steps.clear();
  SetIdle(true);
  m_enterButton->setEnabled(true);
  emit idle();
}

void TInputForm::startClass() {
  m_messagePanel->setWhat(Tr(QT_TRANSLATE_NOOP("TInputForm", "(Визначається клас формули ...)")));
  showVariableCount();
  const std::shared_ptr<const CompiledFormula> compiled = m_compiled;
  m_work->Run<FormulaClassKind>(
      [compiled](const CancelToken& token) { return FormulaClass(*compiled, &token); },
      [this](FormulaClassKind kind) {
        showClass(kind);
        runSteps();
      });
}

void TInputForm::startForm(FormKind kind) {
  m_messagePanel->setWhat(kind == FormKind::Conjunctive
                              ? Tr(QT_TRANSLATE_NOOP("TInputForm", "(Будується ДКНФ ...)"))
                              : Tr(QT_TRANSLATE_NOOP("TInputForm", "(Будується ДДНФ ...)")));
  showVariableCount();
  const std::shared_ptr<const CompiledFormula> compiled = m_compiled;
  const VariableList variables = m_variables;
  m_work->Run<PerfectForm>(
      [compiled, variables, kind](const CancelToken& token) {
        return BuildPerfectForm(kind, *compiled, variables, &token, kFormPreviewBytes);
      },
      [this, kind](PerfectForm form) {
        showForm(kind, form);
        fitHeight();
        runSteps();
      });
}

void TInputForm::showClass(FormulaClassKind kind) {
  m_class = kind;
  m_classLabel->setText(TranslateEngineText(FormulaClassText(kind)));
  m_classLabel->show();
}

FormBox* TInputForm::formBox(FormKind kind) const {
  return kind == FormKind::Conjunctive ? m_dknfEdit : m_ddnfEdit;
}

QLabel* TInputForm::formLabel(FormKind kind) const {
  return kind == FormKind::Conjunctive ? m_dknfLabel : m_ddnfLabel;
}

void TInputForm::showForm(FormKind kind, const PerfectForm& form) {
  FormBox* box = formBox(kind);
  m_forms[FormIndex(kind)] = form;
  if (!form.exists) {
    box->setSentence(kind == FormKind::Conjunctive
                         ? Tr(QT_TRANSLATE_NOOP(
                               "TInputForm", "не існує, тому що дана формула є тотожно істинною."))
                         : Tr(QT_TRANSLATE_NOOP(
                               "TInputForm", "не існує, тому що дана формула є тотожно хибною.")));
  } else if (form.truncated) {
    box->setFormula(
        form.text,
        Tr(QT_TRANSLATE_NOOP("TInputForm", "(форма завдовжки %1 символів; показано перші %2)"))
            .arg(QLocale().toString(static_cast<qulonglong>(form.length)))
            .arg(QLocale().toString(static_cast<qulonglong>(form.text.size()))));
  } else {
    box->setFormula(form.text);
  }
  formLabel(kind)->show();
  box->show();
  box->setFixedHeight(box->heightForLines(kFormBoxMaxLines));
}

// --- The table view

bool TInputForm::buildTable() {
  m_messagePanel->setWhat(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "(Будується таблиця істинності ...)")));
  const int n = m_variables.count;
  if (n == 0) {
    const bool value = m_compiled->ValueAt(0);
    m_steps.clear();
    SetIdle(true);
    emit idle();
    QApplication::beep();
    QMessageBox::information(
        this, QStringLiteral("Truvex"),
        Tr(QT_TRANSLATE_NOOP("TInputForm", "Формула не містить змінних і приймає значення  ")) +
            QLatin1Char(value ? '1' : '0'));
    return false;
  }
  m_tableView->showFormula(m_compiled, m_variables, width() - 16);
  m_tableLabel->show();
  m_tableView->show();
  showVariableCount();
  return true;
}

// --- Sections switched from the main window

void TInputForm::SectionToggled(int tag, bool on) {
  m_listBox->hide();
  m_listBoxButton->setChecked(false);
  setWindowTitle(captionFromItems());
  if (on) {
    if (!m_built || m_enterButton->isEnabled() || IsBusy()) return;
    const Step step = tag == TableSection         ? Step::Table
                      : tag == ConjunctiveSection ? Step::Conjunctive
                                                  : Step::Disjunctive;
    m_steps = {step};
    SetIdle(false);
    runSteps();
    return;
  }
  if (tag == TableSection) {
    m_tableLabel->hide();
    m_tableView->hide();
  } else {
    const FormKind kind = tag == ConjunctiveSection ? FormKind::Conjunctive : FormKind::Disjunctive;
    formBox(kind)->hide();
    formLabel(kind)->hide();
    m_forms[FormIndex(kind)].reset();
  }
  fitHeight();
}

// --- Edits hide results

void TInputForm::textChanged() {
  if (IsBusy()) cancelClicked();  // a new text (from the loader) drops the old one's work
  m_enterButton->setEnabled(true);
  m_built = false;
  m_listBox->hide();
  m_listBoxButton->setChecked(false);
  hideResults();
  fitHeight();
}

void TInputForm::hideResults() {
  m_classLabel->hide();
  m_class.reset();
  m_tableLabel->hide();
  m_tableView->hide();
  for (FormKind kind : {FormKind::Conjunctive, FormKind::Disjunctive}) {
    formBox(kind)->hide();
    formLabel(kind)->hide();
    m_forms[FormIndex(kind)].reset();
  }
  m_countPanel->clear();
}

void TInputForm::classBoxToggled(bool checked) {
  if (!checked) {
    m_classLabel->hide();
    m_class.reset();
    fitHeight();
    return;
  }
  if (IsBusy() || m_edit->formulaText().empty() || m_classLabel->isVisible()) return;
  if (!m_built && !checkFormula()) return;
  m_steps = {Step::Class};
  SetIdle(false);
  runSteps();
}

// --- Layout

void TInputForm::fitHeight() {
  if (m_closing || !layout()) return;
  layout()->activate();
  const int wanted = layout()->sizeHint().height();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->resize(frame->width(), wanted + frame->height() - height());
  } else {
    resize(width(), wanted);
  }
}

void TInputForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_messagePanel->recentre();
  if (m_listBox->isVisible()) placeHistory();
}

void TInputForm::showCaretPosition(int column) {
  m_caretColumn = column;
  m_caretPanel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Позиція в рядку: ")) +
                        (column > 0 ? QString::number(column) : QString()));
}

void TInputForm::showVariableCount() {
  m_countPanel->setText(Tr(QT_TRANSLATE_NOOP("TInputForm", "Кількість змінних")) +
                        QStringLiteral(": ") + QString::number(m_variables.count));
}

// --- History

void TInputForm::toggleHistory() {
  if (m_listBox->isVisible()) {
    m_listBox->hide();
    m_listBoxButton->setChecked(false);
    return;
  }
  placeHistory();
  m_listBox->show();
  m_listBox->raise();
  m_listBox->setFocus();
  m_listBoxButton->setChecked(true);
}

void TInputForm::placeHistory() {
  const QRect edit = m_edit->geometry();
  const int top = edit.bottom() + 1;
  const int statusTop = m_statusBar->geometry().top();
  const int room = RowsBetween(top, statusTop, m_listBox->entryHeight());
  const int rows = DropDownRows(static_cast<int>(m_listBox->entries().size()), room, 2);
  const int height = m_listBox->heightForRows(rows);
  const int width = m_listBoxButton->geometry().right() - edit.left() + 1;
  m_listBox->setGeometry(edit.left(), top, width, height);
  if (top + height > statusTop) {
    // The window grows so that the list does not pass the status bar.
    const int grow = top + height - statusTop;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->resize(frame->width(), frame->height() + grow);
    else
      resize(width, this->height() + grow);
  }
}

void TInputForm::historyChosen(const std::string& text) {
  m_listBoxButton->setChecked(false);
  m_edit->setFormulaText(text);
  m_edit->setFocus();
}

// --- Add to file, minimization

void TInputForm::addToFile() {
  if (IsBusy() || m_edit->formulaText().empty() || !checkFormula()) return;
  const std::string text = m_edit->formulaText();
  m_listBox->AddToHistoryList(text);
  TaskFileLink* link = TaskFileLink::Of(&m_main);
  if (!link) {
    QMessageBox::warning(this, QStringLiteral("Truvex"),
                         Tr(QT_TRANSLATE_NOOP("TInputForm", "Вікно завдань не відкрите.")));
    return;
  }
  AddRequest request;
  request.sender = AddSender::FormulaWindow;
  request.data = {text};
  const char* const items[kTaskKinds] = {"BuiltTruTable", "DKNFF",    "DDNFF",    "DKNFT",
                                         "DDNFT",         "RavnMenu", "SledMenu", "SystemaUr",
                                         "NewKNF",        "NewDNF"};
  for (int kind = 0; kind < kTaskKinds; ++kind)
    request.checked[static_cast<size_t>(kind)] = itemChecked(items[kind]);
  link->Add(request);
  m_edit->setFocus();
}

void TInputForm::minimize() {
  const QString minimName = QStringLiteral("MinimForm");
  if (IsBusy() || !m_main.hasWindow(minimName) || m_edit->formulaText().empty()) return;
  if (!checkFormula()) return;
  m_main.openWindow(QStringLiteral("CalcForm"));
  QMdiSubWindow* window = m_main.openWindow(minimName);
  for (const char* item : {"NewKNFDNF", "NewKNF", "NewDNF"}) {
    if (QAction* action = m_main.action(QString::fromLatin1(item))) {
      const QSignalBlocker blocker(action);
      action->setChecked(false);
    }
  }
  m_edit->setFocus();
  if (window && window->widget()) {
    const std::string text = m_edit->formulaText();
    QMetaObject::invokeMethod(window->widget(), "minimizeFormula",
                              Q_ARG(QByteArray, QByteArray::fromStdString(text)),
                              Q_ARG(QObject*, m_minimButton));
  }
}

// --- Events

bool TInputForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_edit && key->key() == Qt::Key_M && (key->modifiers() & Qt::AltModifier)) {
      if (m_minimButton->isEnabled()) m_minimButton->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TInputForm::closeEvent(QCloseEvent* event) {
  if (IsBusy()) {
    event->ignore();
    return;
  }
  m_listBox->Save();
  m_closing = true;
  hideResults();
  event->accept();
}

void TInputForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

}  // namespace truvex
