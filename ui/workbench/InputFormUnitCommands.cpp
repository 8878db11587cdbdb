// The formula window: the history list, adding to the task file, minimization.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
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
#include "ui/workbench/add_to_file.h"
#include "ui/workbench/truth_table_view.h"

namespace truvex {

using input_form::FormIndex;
using input_form::kFormBoxMaxLines;
using input_form::Tr;

// --- History

void TInputForm::toggleHistory() {
  // While the list is open, the toggle closes it through closeHistories, the same path the other
  // ways of dismissing it take.
  if (m_listBox->isVisible()) {
    closeHistories();
    return;
  }
  // The list is placed before it is shown, so it opens at its final size with the window already
  // grown if needed.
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
  // room is how many entries fit between the edit's bottom and the top of the status bar;
  // DropDownRows then picks the row count from that room and the number of entries.
  const int room = RowsBetween(top, statusTop, m_listBox->entryHeight());
  const int rows = DropDownRows(static_cast<int>(m_listBox->entries().size()), room, 2);
  const int height = m_listBox->heightForRows(rows);
  // The list spans from the edit's left edge to the history button's right edge, so it covers the
  // button as well.
  const int width = m_listBoxButton->geometry().right() - edit.left() + 1;
  m_listBox->setGeometry(edit.left(), top, width, height);
  // Example: a top of 120, a list height of 200 and a status bar at 280 give a growth of 40,
  // applied to the MDI frame when there is one.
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
  // Choosing an entry ends the drop-down, so the button is unchecked; the chosen text replaces the
  // edit's content and the focus returns to the edit.
  m_listBoxButton->setChecked(false);
  m_edit->setFormulaText(text);
  m_edit->setFocus();
}

// --- Add to file, minimization

void TInputForm::addToFile() {
  // Nothing is added while a job runs, when the edit is empty, or when the formula fails its
  // check, so only checked formulas reach the history.
  if (IsBusy() || m_edit->formulaText().empty() || !checkFormula()) return;
  const std::string text = m_edit->formulaText();
  m_listBox->AddToHistoryList(text);
  TaskFileLink* link = TaskWindowLink(m_main, this);
  // Without a task window link there is nothing to add to, but the formula is already in the
  // history.
  if (!link) return;
  AddRequest request;
  request.sender = AddSender::FormulaWindow;
  request.data = {text};
  // The checked task items are read from the main window, not from this window.
  request.checked = TaskFileLink::CheckedItems(&m_main);
  link->Add(request);
  m_edit->setFocus();
}

void TInputForm::minimize() {
  const QString minimName = QStringLiteral("MinimForm");
  // Minimization needs the main window to know a minimization window; a busy window or an empty
  // edit does nothing.
  if (IsBusy() || !m_main.hasWindow(minimName) || m_edit->formulaText().empty()) return;
  if (!checkFormula()) return;
  m_main.openWindow(QStringLiteral("CalcForm"));
  QMdiSubWindow* window = m_main.openWindow(minimName);
  // Both kinds are built whatever the items say; they are cleared without closing the window,
  // and the eye button follows them.
  for (const char* item : {"NewKNFDNF", "NewKNF", "NewDNF"})
    m_main.setItemCheckedQuietly(QString::fromLatin1(item), false);
  m_edit->setFocus();
  // minimizeFormula is reached by name through Qt's meta-object system, so its declaration must
  // keep these QByteArray and QObject* parameters; a mismatch fails at run time, not at compile
  // time.
  if (window && window->widget()) {
    const std::string text = m_edit->formulaText();
    QMetaObject::invokeMethod(window->widget(), "minimizeFormula",
                              Q_ARG(QByteArray, QByteArray::fromStdString(text)),
                              Q_ARG(QObject*, m_minimButton));
  }
}

// --- The whole of a shortened form

void TInputForm::useWholeForm(FormKind kind, WholeFormUse use, const QString& path) {
  const std::optional<PerfectForm>& shown = m_forms[FormIndex(kind)];
  // Nothing happens while busy, when no form is shown for the kind, when the form does not exist,
  // or when there is no compiled formula to rebuild it from.
  if (IsBusy() || !shown || !shown->exists || !m_compiled) return;
  const QLocale locale;
  // Forms longer than kWholeFormBytes are refused with a message giving both lengths, formatted
  // with the locale's digit grouping.
  if (shown->length > kWholeFormBytes) {
    QMessageBox::information(
        &m_main, QStringLiteral("Truvex"),
        Tr(QT_TRANSLATE_NOOP("TInputForm",
                             "Форма має %1 символів; цілою копіюється чи зберігається форма "
                             "не довша за %2 символів."))
            .arg(locale.toString(static_cast<qulonglong>(shown->length)),
                 locale.toString(static_cast<qulonglong>(kWholeFormBytes))));
    return;
  }
  QString target = path;
  // Save with no path asks for one, offering a default name for the kind in the home folder; a
  // cancelled dialog stops here.
  if (use == WholeFormUse::Save && target.isEmpty()) {
    const QString name =
        kind == FormKind::Conjunctive ? QStringLiteral("ДКНФ.txt") : QStringLiteral("ДДНФ.txt");
    target = QFileDialog::getSaveFileName(
        &m_main, Tr(QT_TRANSLATE_NOOP("TInputForm", "Зберегти всю форму")),
        QDir(QDir::homePath()).filePath(name),
        Tr(QT_TRANSLATE_NOOP("TInputForm", "Текстові файли (*.txt)")) + QStringLiteral(";;") +
            Tr(QT_TRANSLATE_NOOP("TInputForm", "Всі файли (*)")));
    if (target.isEmpty()) return;
  }
  // An untruncated preview is already the whole form and is used at once.
  if (!shown->truncated) {
    wholeFormBuilt(use, shown->text, target);
    return;
  }
  // The preview holds only the start: the form is built again, whole, off this thread.
  m_messagePanel->setWhat(kind == FormKind::Conjunctive
                              ? Tr(QT_TRANSLATE_NOOP("TInputForm", "(Будується ДКНФ ...)"))
                              : Tr(QT_TRANSLATE_NOOP("TInputForm", "(Будується ДДНФ ...)")));
  // Ok's enabled state is remembered before going busy and restored when the job ends, so a
  // rebuild does not change whether Ok can be pressed.
  const bool okWasEnabled = m_enterButton->isEnabled();
  SetIdle(false);
  // The compiled formula and the variables are captured by value, so the job does not read the
  // window's members from its thread; the shared_ptr keeps the formula alive even if m_compiled is
  // replaced meanwhile.
  const std::shared_ptr<const CompiledFormula> compiled = m_compiled;
  const VariableList variables = m_variables;
  m_work->Run<PerfectForm>(
      [compiled, variables, kind](const CancelToken& token) {
        // The build is capped at kWholeFormBytes and can be stopped through the token.
        return BuildPerfectForm(kind, *compiled, variables, &token, kWholeFormBytes);
      },
      [this, use, target, okWasEnabled](PerfectForm form) {
        SetIdle(true);
        m_enterButton->setEnabled(okWasEnabled);
        // A result that still comes back truncated is dropped without a message; the window only
        // returns to idle.
        if (!form.truncated) wholeFormBuilt(use, form.text, target);
        emit idle();
      });
}

void TInputForm::wholeFormBuilt(WholeFormUse use, const std::string& text, const QString& path) {
  // The length is the byte count of the text.
  const QString length = QLocale().toString(static_cast<qulonglong>(text.size()));
  if (use == WholeFormUse::Copy) {
    QApplication::clipboard()->setText(ToDisplay(text));
    m_main.showHint(
        Tr(QT_TRANSLATE_NOOP("TInputForm", "Форму скопійовано: %1 символів.")).arg(length));
    return;
  }
  // Written as shown, in UTF-8, a slice at a time, so that no second full copy is made.
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly);
  // Example: a text of 2,621,440 bytes is written in three slices starting at 0, 1,048,576 and
  // 2,097,152, the last holding 524,288 bytes.
  constexpr size_t kSlice = size_t{1} << 20;
  for (size_t from = 0; written && from < text.size(); from += kSlice) {
    const std::string_view slice = std::string_view(text).substr(from, kSlice);
    written = file.write(ToDisplay(slice).toUtf8()) >= 0;
  }
  // A final newline follows the text; QSaveFile replaces the target only on commit, so a failed
  // write leaves any existing file as it was.
  if (written) written = file.write("\n") == 1 && file.commit();
  if (!written) {
    QMessageBox::critical(&m_main, QStringLiteral("Truvex"),
                          Tr(QT_TRANSLATE_NOOP("TInputForm", "Не вдалося записати файл %1"))
                              .arg(QDir::toNativeSeparators(path)));
    return;
  }
  m_main.showHint(Tr(QT_TRANSLATE_NOOP("TInputForm", "Форму записано у файл %1 (%2 символів)."))
                      .arg(QDir::toNativeSeparators(path), length));
}

}  // namespace truvex
