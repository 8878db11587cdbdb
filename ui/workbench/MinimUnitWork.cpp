// The minimization window's work: each kind's forms opened (their count first), fetched a
// piece at a time, and what the lists, their captions and the wait panel show of it.

#include <QLabel>
#include <QLocale>
#include <algorithm>

#include "ui/common/FormulaEdit.h"
#include "ui/common/busy_work.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/MinimUnitPrivate.h"
#include "ui/workbench/form_list_view.h"

namespace truvex {

using minim_form::Tr;

void TMinimForm::showCaption(MinimizeKind kind) {
  KindView& shown = view(kind);
  QString caption = kind == MinimizeKind::Cnf
                        ? Tr(QT_TRANSLATE_NOOP("TMinimForm", "Мінімальні КНФ"))
                        : Tr(QT_TRANSLATE_NOOP("TMinimForm", "Мінімальні ДНФ"));
  // How many there are and how long each is, as soon as that is known.
  if (shown.stream && shown.stream->summary().success) {
    const MinimalFormsSummary& summary = shown.stream->summary();
    // A count too long to find is known once the list has been scrolled to its end (not when
    // the listing was refused on the way).
    const FormListModel* list = shown.table->formModel();
    const bool counted =
        summary.countKnown || (list->rowCount() > 0 && list->complete() && shown.note->isHidden());
    const uint64_t count = summary.countKnown ? summary.formCount : list->forms().size();
    caption += QStringLiteral(": ");
    caption += counted ? QLocale().toString(static_cast<qulonglong>(count))
                       : Tr(QT_TRANSLATE_NOOP("TMinimForm", "кількість невідома"));
    const QString literals = QLocale().toString(static_cast<qulonglong>(summary.literalCount));
    caption += QLatin1Char(' ');
    caption += counted && count == 1
                   ? Tr(QT_TRANSLATE_NOOP("TMinimForm", "(літералів: %1)")).arg(literals)
                   : Tr(QT_TRANSLATE_NOOP("TMinimForm", "(літералів у кожній: %1)")).arg(literals);
  }
  shown.label->setText(caption);
}

void TMinimForm::showNote(MinimizeKind kind) {
  KindView& shown = view(kind);
  const bool counted = shown.stream && shown.stream->summary().success;
  const bool conjunctive = kind == MinimizeKind::Cnf;
  if (counted) {
    // Counted, but too many to list one after another.
    shown.note->setText(
        conjunctive ? Tr(QT_TRANSLATE_NOOP("TMinimForm",
                                           "Мінімальних КНФ так багато, що переглянути їх по черзі "
                                           "неможливо: вони не вміщуються в пам'ять."))
                    : Tr(QT_TRANSLATE_NOOP("TMinimForm",
                                           "Мінімальних ДНФ так багато, що переглянути їх по черзі "
                                           "неможливо: вони не вміщуються в пам'ять.")));
    return;
  }
  shown.note->setText(
      conjunctive
          ? Tr(QT_TRANSLATE_NOOP("TMinimForm",
                                 "Мінімальних КНФ так багато, що всі вони не вміщуються в "
                                 "пам'ять. Спростіть формулу або зменшіть кількість змінних."))
          : Tr(QT_TRANSLATE_NOOP("TMinimForm",
                                 "Мінімальних ДНФ так багато, що всі вони не вміщуються в "
                                 "пам'ять. Спростіть формулу або зменшіть кількість змінних.")));
}

void TMinimForm::compute(const std::deque<MinimizeKind>& kinds) {
  m_pending.clear();
  for (MinimizeKind kind : kinds) m_pending.push_back({kind, false});
  SetIdle(false);
  runNext();
}

void TMinimForm::runNext() {
  // A list that shows forms already belongs to this formula: it stays as it is.
  while (!m_pending.empty() && !m_pending.front().fetch &&
         view(m_pending.front().kind).table->hasForms())
    m_pending.pop_front();
  if (m_pending.empty()) {
    SetIdle(true);
    emit idle();
    return;
  }
  m_running = m_pending.front();
  m_pending.pop_front();
  m_messagePanel->setWhat(stepText(m_running));
  if (m_running.fetch)
    fetch(m_running.kind);
  else
    open(m_running.kind);
}

MinimizeProgressCallback TMinimForm::progressRecorder() {
  m_progress = std::make_shared<Progress>();
  return [progress = m_progress](const MinimizeProgress& at) {
    progress->phase.store(static_cast<int>(at.phase), std::memory_order_relaxed);
    progress->done.store(at.done, std::memory_order_relaxed);
    progress->total.store(at.total, std::memory_order_relaxed);
  };
}

void TMinimForm::open(MinimizeKind kind) {
  using Stream = std::shared_ptr<MinimalFormStream>;
  const std::string text = m_edit->formulaText();
  m_work->Run<Stream>(
      [text, kind, record = progressRecorder()](const CancelToken& token) -> std::optional<Stream> {
        Stream stream = MinimalFormStream::OfFormula(text, kind, &token, record);
        const MinimalFormsSummary& summary = stream->summary();
        if (!summary.success && !summary.tooLarge) return std::nullopt;  // cancelled
        return stream;
      },
      [this, kind](Stream stream) {
        showSummary(kind, std::move(stream));
        runNext();
      });
}

void TMinimForm::fetch(MinimizeKind kind) {
  std::shared_ptr<MinimalFormStream> stream = view(kind).stream;
  if (!stream) {
    runNext();
    return;
  }
  const size_t asked = view(kind).table->hasForms() ? kFormsPerFetch : kFirstForms;
  m_work->Run<MinimalFormsPiece>(
      [stream, asked,
       record = progressRecorder()](const CancelToken& token) -> std::optional<MinimalFormsPiece> {
        MinimalFormsPiece piece = stream->Next(asked, &token, record);
        if (piece.status == MinimalFormsPiece::Status::Cancelled) return std::nullopt;
        return piece;
      },
      [this, kind, asked](MinimalFormsPiece piece) {
        showForms(kind, std::move(piece), asked);
        runNext();
      });
}

void TMinimForm::moreWanted(MinimizeKind kind) {
  if (IsBusy() || !view(kind).stream) return;
  m_pending = {{kind, true}};
  m_returnFocus = view(kind).table;
  SetIdle(false);
  runNext();
}

void TMinimForm::showSummary(MinimizeKind kind, std::shared_ptr<MinimalFormStream> stream) {
  KindView& shown = view(kind);
  shown.stream = std::move(stream);
  showCaption(kind);
  shown.label->show();
  if (shown.stream->summary().success) {
    m_pending.push_front({kind, true});  // the first forms next
  } else {
    showNote(kind);  // too many even to count
    shown.note->show();
  }
  fitHeight();
}

void TMinimForm::showForms(MinimizeKind kind, MinimalFormsPiece piece, size_t asked) {
  KindView& shown = view(kind);
  if (piece.status == MinimalFormsPiece::Status::TooLarge) {
    // Forms already shown stay, with nothing more to fetch; the note tells why.
    if (shown.table->hasForms())
      shown.table->appendForms({}, false);
    else
      shown.table->hide();
    showNote(kind);
    shown.note->show();
    fitHeight();
    return;
  }
  const MinimalFormsSummary& summary = shown.stream->summary();
  const uint64_t total = shown.table->formModel()->forms().size() + piece.forms.size();
  // Fewer than asked is the end; so is the count reached.
  const bool more =
      piece.forms.size() == asked && (!summary.countKnown || total < summary.formCount);
  const bool first = !shown.table->hasForms();
  shown.table->appendForms(std::move(piece.forms), more);
  if (!more) showCaption(kind);
  if (!first) return;
  shown.note->hide();
  shown.table->show();
  shown.table->setFixedHeight(shown.table->fittingHeight());
  fitHeight();
}

void TMinimForm::workCancelled() {
  m_pending.clear();
  // A list whose fetch was cancelled keeps what it shows and waits for the user to scroll on.
  if (m_running.fetch) view(m_running.kind).table->formModel()->setPaused(true);
}

QString TMinimForm::stepText(const Step& step) {
  if (step.fetch && view(step.kind).table->hasForms()) {
    return step.kind == MinimizeKind::Dnf
               ? Tr(QT_TRANSLATE_NOOP("TMinimForm", "(Вибираються наступні мінімальні ДНФ ...)"))
               : Tr(QT_TRANSLATE_NOOP("TMinimForm", "(Вибираються наступні мінімальні КНФ ...)"));
  }
  QString text = step.kind == MinimizeKind::Dnf
                     ? Tr(QT_TRANSLATE_NOOP("TMinimForm", "(Будуються мінімальні ДНФ ...)"))
                     : Tr(QT_TRANSLATE_NOOP("TMinimForm", "(Будуються мінімальні КНФ ...)"));
  // The panel may hide the caption that already tells how many forms there are and how long:
  // it says it too while the forms themselves are sought.
  if (step.fetch && view(step.kind).stream)
    text += QLatin1Char('\n') + view(step.kind).label->text();
  return text;
}

void TMinimForm::showProgress() {
  if (!m_progress || !IsBusy()) return;
  const int phase = m_progress->phase.load(std::memory_order_relaxed);
  const uint64_t done = m_progress->done.load(std::memory_order_relaxed);
  const uint64_t total = m_progress->total.load(std::memory_order_relaxed);
  if (phase < 0) return;
  static const char* const kPhases[] = {
      QT_TRANSLATE_NOOP("TMinimForm", "Крок 1 з 5: значення функції"),
      QT_TRANSLATE_NOOP("TMinimForm", "Крок 2 з 5: прості імпліканти"),
      QT_TRANSLATE_NOOP("TMinimForm", "Крок 3 з 5: суттєві імпліканти"),
      QT_TRANSLATE_NOOP("TMinimForm", "Крок 4 з 5: мінімальні покриття"),
      QT_TRANSLATE_NOOP("TMinimForm", "Крок 5 з 5: вибір форм"),
  };
  QString text = Tr(kPhases[std::clamp(phase, 0, 4)]);
  int percent = -1;
  if (total > 0) {
    percent = static_cast<int>(std::min<uint64_t>(done, total) * 100 / total);
  } else if (done > 0) {
    text +=
        QStringLiteral(" (") + QLocale().toString(static_cast<qulonglong>(done)) + QLatin1Char(')');
  }
  m_messagePanel->setProgress(text, percent);
  ensureRoomForPanel();
}

}  // namespace truvex
