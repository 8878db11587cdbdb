// The formula window: checking, Ok, and the steps that build the class, the table and the forms.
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
#include "ui/workbench/InputFormUnit.h"
#include "ui/workbench/InputFormUnitPrivate.h"
#include "ui/workbench/truth_table_view.h"

namespace truvex {

using input_form::FormIndex;
using input_form::kFormBoxMaxLines;
using input_form::Tr;

// --- Checking and Ok

bool TInputForm::checkFormula() {
  // An empty field fails before any check, and the previous variables and compiled formula stay. A
  // failed check still stores its variable list, but m_compiled keeps the last formula that
  // passed.
  if (m_edit->formulaText().empty()) return false;
  const CheckResult result = m_edit->checkFormula();
  m_variables = result.variables;
  if (!result.passed) return false;
  m_compiled = std::make_shared<const CompiledFormula>(result.upperText, result.variables);
  return true;
}

// Ok is disabled before the check, so a failed check leaves it disabled until the text changes
// again. Steps are queued in a fixed order: class, table, ДКНФ, ДДНФ, each only if its box or item
// is checked.
void TInputForm::okClicked() {
  if (IsBusy()) return;
  closeHistories();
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

// Steps whose result is already shown are skipped. The table is built right here and the loop goes
// on. The class and the forms start background work and return; their completion callbacks call
// runSteps again to take the next step. The window goes idle once the queue is empty.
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
        fitLayout();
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

// Clearing the queue means no further step starts after a cancel.
void TInputForm::workCancelled() {
  m_steps.clear();
}

void TInputForm::startClass() {
  m_messagePanel->setWhat(Tr(QT_TRANSLATE_NOOP("TInputForm", "(Визначається клас формули ...)")));
  showVariableCount();
  // The worker gets its own shared pointer, so the compiled formula stays alive while it runs even
  // if a new check replaces m_compiled.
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
        // The preview bound caps the text each box holds. useWholeForm builds the form again
        // without that cap.
        return BuildPerfectForm(kind, *compiled, variables, &token, kFormPreviewBytes);
      },
      [this, kind](PerfectForm form) {
        showForm(kind, form);
        fitLayout();
        runSteps();
      });
}

void TInputForm::showClass(FormulaClassKind kind) {
  m_class = kind;
  m_classLabel->setText(TranslateEngineText(FormulaClassText(kind)));
  m_classLabel->show();
  fitLayout();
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
  box->showPerfectForm(kind, form);
  showShortenedNote(kind, form);
  formLabel(kind)->show();
  box->show();
  // The box is fixed at the height of kFormBoxMaxLines lines, however long the form is.
  box->setFixedHeight(box->heightForLines(kFormBoxMaxLines));
}

void TInputForm::showShortenedNote(FormKind kind, const PerfectForm& form) {
  const ShortenedRow& shortened = m_shortened[FormIndex(kind)];
  // A form that does not exist or was not cut has no note.
  if (!form.exists || !form.truncated) {
    shortened.row->hide();
    return;
  }
  const QLocale locale;
  // The copy and save buttons are offered only up to kWholeFormBytes. For example, a form of
  // 70,000,000 characters is over 67,108,864, so the note says so and both buttons are hidden.
  const bool fits = form.length <= kWholeFormBytes;
  QString note =
      Tr(QT_TRANSLATE_NOOP("TInputForm", "Форму скорочено: показано перші %1 з %2 символів."))
          .arg(locale.toString(static_cast<qulonglong>(form.text.size())),
               locale.toString(static_cast<qulonglong>(form.length)));
  if (!fits) {
    note += QLatin1Char(' ') +
            Tr(QT_TRANSLATE_NOOP("TInputForm",
                                 "Уся форма довша за %1 символів, тому її не можна скопіювати "
                                 "чи зберегти."))
                .arg(locale.toString(static_cast<qulonglong>(kWholeFormBytes)));
  }
  shortened.note->setText(note);
  shortened.copy->setVisible(fits);
  shortened.save->setVisible(fits);
  shortened.row->show();
}

// Resetting the stored form keeps refreshDynamicTexts from drawing it again.
void TInputForm::hideForm(FormKind kind) {
  formBox(kind)->hide();
  formLabel(kind)->hide();
  m_shortened[FormIndex(kind)].row->hide();
  m_forms[FormIndex(kind)].reset();
}

// --- The table view

bool TInputForm::buildTable() {
  m_messagePanel->setWhat(
      Tr(QT_TRANSLATE_NOOP("TInputForm", "(Будується таблиця істинності ...)")));
  const int n = m_variables.count;
  if (n == 0) {
    // With no variables there is one assignment, so the value at index 0 is the formula's constant
    // value. The queue is dropped and the window goes idle before the modal message.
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
  // The table gets the window's width less 16 pixels.
  m_tableView->showFormula(m_compiled, m_variables, width() - 16);
  m_tableLabel->show();
  m_tableView->show();
  showVariableCount();
  return true;
}

// --- Sections switched from the main window

void TInputForm::SectionToggled(int tag, bool on) {
  closeHistories();
  noteSectionInCaption(tag, on);
  setWindowTitle(caption());
  if (on) {
    // A section switched on is built only after a successful Ok. It is not built if Ok is enabled
    // again (the text has changed) or if work is running. The queue is replaced by that one step.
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
    hideForm(tag == ConjunctiveSection ? FormKind::Conjunctive : FormKind::Disjunctive);
  }
  fitLayout();
}

// --- Edits hide results

void TInputForm::textChanged() {
  // A busy window cancels the old text's work first, so its callbacks cannot show results for the
  // new text.
  if (IsBusy()) cancelClicked();  // a new text (from the loader) drops the old one's work
  m_enterButton->setEnabled(true);
  m_built = false;
  closeHistories();
  hideResults();
  fitLayout();
}

void TInputForm::hideResults() {
  m_classLabel->hide();
  m_class.reset();
  m_tableLabel->hide();
  m_tableView->hide();
  for (FormKind kind : {FormKind::Conjunctive, FormKind::Disjunctive}) hideForm(kind);
  m_countPanel->clear();
}

// Unchecking only hides the class. Checking computes it unless work is running, the field is
// empty, or the class is shown. A formula that was not built is checked first, and m_built still
// stays false.
void TInputForm::classBoxToggled(bool checked) {
  if (!checked) {
    m_classLabel->hide();
    m_class.reset();
    fitLayout();
    return;
  }
  if (IsBusy() || m_edit->formulaText().empty() || m_classLabel->isVisible()) return;
  if (!m_built && !checkFormula()) return;
  m_steps = {Step::Class};
  SetIdle(false);
  runSteps();
}

}  // namespace truvex
