/*
 * A dialog that shows, step by step, how the minimal DNF or CNF of one formula was found. The
 * trace is computed through BusyWork and stored per kind in m_traces, so switching between DNF and
 * CNF reuses a finished one; while it runs, the step controls are disabled and a wait label with a
 * cancel button shows. showTrace turns the trace into pages from TracePages and, where the
 * Karnaugh map supports the variable count, appends a map step whose side panel walks the minimal
 * forms and their terms. The same pages, with the map redrawn on white, make the printed or PDF
 * worksheet.
 */
#include "ui/workbench/minim_trace_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/common/busy_work.h"
#include "ui/common/logic_codec.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/karnaugh_map.h"

namespace truvex {
namespace {

// The context matches the one given to every QT_TRANSLATE_NOOP below, so the marked strings are
// found in the loaded translation.
QString Tr(const char* source) {
  return QCoreApplication::translate("TMinimTraceView", source);
}

// Slot in m_traces: DNF goes to slot 0, any other kind to slot 1.
size_t KindIndex(MinimizeKind kind) {
  return kind == MinimizeKind::Dnf ? 0 : 1;
}

// The worksheet is printed black on white whatever the screen's theme.
QPalette PaperPalette() {
  // Starts from a default palette and overrides only the roles set below; other roles keep their
  // defaults.
  QPalette paper;
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
  paper.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
  return paper;
}

// A short sample of a group's outline, for the term list.
QIcon GroupIcon(int group) {
  // 28 by 14 is the icon size set on the term list in createControls, so the icon is drawn without
  // scaling.
  QPixmap pixmap(28, 14);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The same colour and dash pattern the map uses for group `group`, so term k in the list and its
  // outline on the map look alike.
  painter.setPen(QPen(KarnaughMap::GroupColour(group), 2.5, KarnaughMap::GroupPattern(group)));
  painter.drawRect(QRectF(2, 2, 24, 10));
  return QIcon(pixmap);
}

}  // namespace

// The dialog deletes itself once closed. Controls come before the layout that places them, texts
// before anything is shown, and chooseKind last, because it either shows a stored trace or starts
// a computation using all the widgets.
TMinimTraceView::TMinimTraceView(const std::string& formula, MinimizeKind kind, QWidget* parent)
    : QDialog(parent), m_formula(formula), m_kind(kind), m_work(new BusyWork(this)) {
  setObjectName(QStringLiteral("MinimTraceView"));
  setAttribute(Qt::WA_DeleteOnClose);
  createControls();
  createLayout();
  retranslateUi();
  resize(1200, 780);
  chooseKind(kind);
}

TMinimTraceView::~TMinimTraceView() = default;

void TMinimTraceView::createControls() {
  m_formulaLabel = new QLabel(this);
  m_formulaLabel->setObjectName(QStringLiteral("TraceFormulaLabel"));
  m_formulaLabel->setFont(LogicFont(16, true));
  m_formulaLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_dnfRadio = new QRadioButton(this);
  m_dnfRadio->setObjectName(QStringLiteral("DnfRadio"));
  m_cnfRadio = new QRadioButton(this);
  m_cnfRadio->setObjectName(QStringLiteral("CnfRadio"));

  m_steps = new QListWidget(this);
  m_steps->setObjectName(QStringLiteral("StepList"));
  m_text = new QTextBrowser(this);
  m_text->setObjectName(QStringLiteral("StepText"));
  // Clicking a link in a page does not replace the page in the browser.
  m_text->setOpenLinks(false);

  m_mapPage = new QWidget(this);
  m_map = new KarnaughMap(m_mapPage);
  m_map->setObjectName(QStringLiteral("KarnaughMap"));
  m_mapNote = new QLabel(m_mapPage);
  m_mapNote->setObjectName(QStringLiteral("MapNote"));
  m_mapNote->setWordWrap(true);
  m_prevForm = new QToolButton(m_mapPage);
  m_prevForm->setObjectName(QStringLiteral("PrevFormButton"));
  m_prevForm->setArrowType(Qt::LeftArrow);
  m_nextForm = new QToolButton(m_mapPage);
  m_nextForm->setObjectName(QStringLiteral("NextFormButton"));
  m_nextForm->setArrowType(Qt::RightArrow);
  m_formNumber = new QLabel(m_mapPage);
  m_formNumber->setObjectName(QStringLiteral("FormNumberLabel"));
  m_formText = new QLabel(m_mapPage);
  m_formText->setObjectName(QStringLiteral("FormTextLabel"));
  m_formText->setFont(LogicFont(16));
  m_formText->setWordWrap(true);
  m_formText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_terms = new QListWidget(m_mapPage);
  m_terms->setObjectName(QStringLiteral("TermList"));
  m_terms->setFont(LogicFont(16));
  m_terms->setIconSize(QSize(28, 14));
  m_termRows = new QLabel(m_mapPage);
  m_termRows->setObjectName(QStringLiteral("TermRowsLabel"));
  m_termRows->setWordWrap(true);

  m_stack = new QStackedWidget(this);
  m_stack->addWidget(m_text);
  m_stack->addWidget(m_mapPage);

  m_waitLabel = new QLabel(this);
  m_waitLabel->setObjectName(QStringLiteral("WaitLabel"));
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("CancelButton"));
  m_back = new QPushButton(this);
  m_back->setObjectName(QStringLiteral("BackButton"));
  m_next = new QPushButton(this);
  m_next->setObjectName(QStringLiteral("NextButton"));
  // Enter moves to the next step; Close never takes over as default when it gets focus.
  m_next->setDefault(true);
  m_print = new QPushButton(this);
  m_print->setObjectName(QStringLiteral("PrintButton"));
  m_pdf = new QPushButton(this);
  m_pdf->setObjectName(QStringLiteral("PdfButton"));
  m_close = new QPushButton(this);
  m_close->setObjectName(QStringLiteral("CloseButton"));
  m_close->setAutoDefault(false);

  connect(m_dnfRadio, &QRadioButton::clicked, this, [this] { chooseKind(MinimizeKind::Dnf); });
  connect(m_cnfRadio, &QRadioButton::clicked, this, [this] { chooseKind(MinimizeKind::Cnf); });
  connect(m_steps, &QListWidget::currentRowChanged, this, &TMinimTraceView::showStep);
  connect(m_back, &QPushButton::clicked, this, [this] {
    // Back and Next only move the list's current row; currentRowChanged then calls showStep, which
    // also sets the two buttons' enabled state.
    if (m_steps->currentRow() > 0) m_steps->setCurrentRow(m_steps->currentRow() - 1);
  });
  connect(m_next, &QPushButton::clicked, this, [this] {
    if (m_steps->currentRow() + 1 < m_steps->count())
      m_steps->setCurrentRow(m_steps->currentRow() + 1);
  });
  // showForm clamps its argument, so these cannot step past the first or last form.
  connect(m_prevForm, &QToolButton::clicked, this, [this] { showForm(m_form - 1); });
  connect(m_nextForm, &QToolButton::clicked, this, [this] { showForm(m_form + 1); });
  connect(m_terms, &QListWidget::currentRowChanged, this, &TMinimTraceView::chooseTerm);
  // Selecting the list row calls chooseTerm through currentRowChanged; for a negative group it is
  // also called directly, since no signal comes when the list already had no current row.
  connect(m_map, &KarnaughMap::groupChosen, this, [this](int group) {
    m_terms->setCurrentRow(group);
    if (group < 0) chooseTerm(-1);
  });
  connect(m_cancel, &QPushButton::clicked, this, [this] {
    m_work->Cancel();
    close();
  });
  connect(m_print, &QPushButton::clicked, this, &TMinimTraceView::print);
  connect(m_pdf, &QPushButton::clicked, this, &TMinimTraceView::savePdf);
  connect(m_close, &QPushButton::clicked, this, &QDialog::close);
}

void TMinimTraceView::createLayout() {
  auto* top = new QHBoxLayout;
  top->addWidget(m_formulaLabel, 1);
  top->addWidget(m_dnfRadio);
  top->addWidget(m_cnfRadio);

  auto* formRow = new QHBoxLayout;
  formRow->addWidget(m_prevForm);
  formRow->addWidget(m_formNumber);
  formRow->addWidget(m_nextForm);
  formRow->addStretch(1);
  auto* side = new QVBoxLayout;
  side->addLayout(formRow);
  side->addWidget(m_formText);
  side->addWidget(m_terms, 1);
  side->addWidget(m_termRows);
  auto* mapScroll = new QScrollArea(m_mapPage);
  mapScroll->setWidget(m_map);
  // The map keeps its own size, and the scroll bars appear when a large map outgrows the page.
  mapScroll->setWidgetResizable(false);
  mapScroll->setFocusPolicy(Qt::NoFocus);
  auto* mapColumn = new QVBoxLayout;
  mapColumn->addWidget(mapScroll, 1);
  mapColumn->addWidget(m_mapNote);
  auto* mapLayout = new QHBoxLayout(m_mapPage);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  mapLayout->addLayout(mapColumn, 1);
  // The maps of five and six variables take the width; the terms need little of it.
  auto* sidePanel = new QWidget(m_mapPage);
  sidePanel->setLayout(side);
  side->setContentsMargins(0, 0, 0, 0);
  sidePanel->setMaximumWidth(320);
  mapLayout->addWidget(sidePanel);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(m_steps);
  splitter->addWidget(m_stack);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 1000});

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_waitLabel);
  buttons->addWidget(m_cancel);
  buttons->addStretch(1);
  buttons->addWidget(m_print);
  buttons->addWidget(m_pdf);
  buttons->addSpacing(16);
  buttons->addWidget(m_back);
  buttons->addWidget(m_next);
  buttons->addSpacing(16);
  buttons->addWidget(m_close);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(top);
  outer->addWidget(splitter, 1);
  outer->addLayout(buttons);
  // From the step list, Tab goes straight to the page text.
  setTabOrder(m_steps, m_text);
}

void TMinimTraceView::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Як знайдено мінімальні форми")));
  m_dnfRadio->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Мінімальні ДНФ")));
  m_cnfRadio->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Мінімальні КНФ")));
  m_waitLabel->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Чекайте... Йдуть обчислення")));
  m_cancel->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Відміна")));
  m_back->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "< Назад")));
  m_next->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Далі >")));
  m_print->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Друк...")));
  m_pdf->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Зберегти PDF...")));
  m_close->setText(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Закрити")));
  m_prevForm->setToolTip(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Попередня форма")));
  m_nextForm->setToolTip(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Наступна форма")));
  m_formulaLabel->setText(QStringLiteral("F = ") + ToDisplay(m_formula));
  // Pages carry translated text, so they are rebuilt; before a trace exists, compute's finish
  // builds them later.
  if (trace()) showTrace();
}

void TMinimTraceView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Not available while a test runs: an explanation left open closes when it is reached.
  if (event->type() == QEvent::ActivationChange) {
    // qobject_cast yields null when the parent is missing or of another type, and then the check
    // is skipped.
    auto* main = qobject_cast<TFonForm*>(parentWidget());
    if (main && main->testLocked()) {
      close();
      return;
    }
  }
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  // TracePages colours its highlights from the palette, so a theme change rebuilds the pages.
  if (event->type() == QEvent::PaletteChange && trace()) showTrace();
}

void TMinimTraceView::closeEvent(QCloseEvent* event) {
  // Stops a running computation whichever way the dialog is closed.
  m_work->Cancel();
  QDialog::closeEvent(event);
}

void TMinimTraceView::showFormula(const std::string& formula, MinimizeKind kind) {
  // A new formula cancels the work and drops both stored traces, so each kind is computed again
  // when chosen; the same formula only switches kind.
  if (formula != m_formula) {
    m_work->Cancel();
    m_formula = formula;
    m_traces = {};
    m_formulaLabel->setText(QStringLiteral("F = ") + ToDisplay(m_formula));
  }
  chooseKind(kind);
}

bool TMinimTraceView::isBusy() const {
  return m_work->IsRunning();
}

const MinimizeTrace* TMinimTraceView::trace() const {
  // Null until the chosen kind's trace has been computed.
  const auto& stored = m_traces[KindIndex(m_kind)];
  return stored ? &*stored : nullptr;
}

// A map step exists only for a full trace, not a summarised one, of a non-constant function with a
// variable count the map supports.
bool TMinimTraceView::hasMap() const {
  const MinimizeTrace* shown = trace();
  return shown && !shown->summarised && !shown->constant &&
         KarnaughMap::Supports(shown->variables.count);
}

void TMinimTraceView::chooseKind(MinimizeKind kind) {
  m_kind = kind;
  m_dnfRadio->setChecked(kind == MinimizeKind::Dnf);
  m_cnfRadio->setChecked(kind == MinimizeKind::Cnf);
  // A stored trace is shown at once and any computation still running is cancelled.
  if (trace()) {
    m_work->Cancel();
    showTrace();
    return;
  }
  compute();
}

void TMinimTraceView::compute() {
  const bool busy = true;
  m_waitLabel->setVisible(busy);
  m_cancel->setVisible(busy);
  // Disabled so no step can be chosen or printed from the cleared list while computing.
  for (QWidget* input :
       std::initializer_list<QWidget*>{m_steps, m_stack, m_back, m_next, m_print, m_pdf})
    input->setEnabled(false);
  m_steps->clear();
  m_text->clear();
  // Copies are captured, so the worker never reads members that showFormula or chooseKind may
  // change meanwhile.
  const std::string formula = m_formula;
  const MinimizeKind kind = m_kind;
  m_work->Run<MinimizeTrace>(
      [formula, kind](const CancelToken& token) -> std::optional<MinimizeTrace> {
        MinimizeTrace trace = TraceMinimize(formula, kind, &token);
        // A cancelled run yields no value rather than a partial trace.
        if (trace.status == MinimizeTrace::Status::Cancelled) return std::nullopt;
        return trace;
      },
      [this, kind](MinimizeTrace trace) {
        // Stored under the kind it was started for and shown only if that kind is still chosen; a
        // DNF result that arrives after a switch to CNF waits in its slot.
        m_traces[KindIndex(kind)] = std::move(trace);
        if (kind == m_kind) showTrace();
      });
}

void TMinimTraceView::showTrace() {
  const MinimizeTrace* shown = trace();
  m_waitLabel->hide();
  m_cancel->hide();
  for (QWidget* input :
       std::initializer_list<QWidget*>{m_steps, m_stack, m_back, m_next, m_print, m_pdf})
    input->setEnabled(true);
  // The step number survives the rebuild, clamped below to the new count: on step 7, a rebuild
  // with 5 steps lands on step 5.
  const int step = std::max(0, m_steps->currentRow());
  m_pages.clear();
  // A trace that grew too large gets one summary page in place of TracePages.
  if (shown->status == MinimizeTrace::Status::TooLarge) {
    m_pages << TracePage{
        Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Підсумок")),
        QStringLiteral("<p>%1</p>")
            .arg(Tr(QT_TRANSLATE_NOOP(
                "TMinimTraceView", "Функція надто велика: склеювання не вміщується в пам'ять.")))};
  } else {
    m_pages = TracePages(*shown, m_formula, palette());
  }
  // Keeps clear and addItem from calling showStep while the list and m_pages disagree.
  QSignalBlocker blocker(m_steps);
  m_steps->clear();
  for (int k = 0; k < m_pages.size(); ++k)
    m_steps->addItem(QStringLiteral("%1. %2").arg(k + 1).arg(m_pages[k].title));
  // The map step is always last, at row m_pages.size(); showStep shows the map page for any row
  // past the pages.
  if (hasMap()) {
    m_steps->addItem(QStringLiteral("%1. %2")
                         .arg(m_pages.size() + 1)
                         .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Карта Карно"))));
    m_map->setFunction(shown->variables, shown->kind, shown->targetRows);
    m_mapNote->setText(
        shown->kind == MinimizeKind::Dnf
            ? Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                   "Одиниці функції; кожен контур — терм форми. Клацніть "
                                   "клітинку або терм, щоб побачити його групу."))
            : Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                   "Нулі функції; кожен контур — диз'юнкція форми. Клацніть "
                                   "клітинку або терм, щоб побачити його групу.")));
    // Keeps the chosen form across rebuilds, clamped to the last one; with no forms the argument
    // is -1 and showForm returns at once.
    showForm(std::min(m_form, static_cast<int>(shown->forms.size()) - 1));
  }
  blocker.unblock();
  const int current = std::min(step, m_steps->count() - 1);
  m_steps->setCurrentRow(current);
  // Called directly because setCurrentRow emits nothing when the row is unchanged.
  showStep(current);
  // Keys work from the start: the arrows walk the steps, Enter goes on (Next is the default).
  QWidget* focused = focusWidget();
  // Focus is left on a radio button so switching kinds from the keyboard is not interrupted.
  if (focused != m_dnfRadio && focused != m_cnfRadio) m_steps->setFocus();
  emit traceShown();
}

void TMinimTraceView::showStep(int step) {
  // -1 arrives when the list is cleared.
  if (step < 0) return;
  m_back->setEnabled(step > 0);
  m_next->setEnabled(step + 1 < m_steps->count());
  // Rows past the pages show the map page.
  if (step < m_pages.size()) {
    m_text->setHtml(m_pages[step].html);
    m_stack->setCurrentWidget(m_text);
  } else {
    m_stack->setCurrentWidget(m_mapPage);
  }
}

void TMinimTraceView::showForm(int form) {
  const MinimizeTrace* shown = trace();
  if (!shown || shown->forms.empty()) return;
  const int count = static_cast<int>(shown->forms.size());
  m_form = std::clamp(form, 0, count - 1);
  m_prevForm->setEnabled(m_form > 0);
  m_nextForm->setEnabled(m_form + 1 < count);
  m_formNumber->setText(
      Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Форма %1 з %2")).arg(m_form + 1).arg(count));
  // A form has no spaces: it may break after each term, so a long one wraps in the panel.
  QString formText = ToDisplay(shown->forms[static_cast<size_t>(m_form)]);
  // A zero-width space after each ')' gives a break point between terms, so "(a∨b)(c∨d)" may wrap
  // between the two.
  formText.replace(QLatin1Char(')'), QStringLiteral(")\u200B"));
  m_formText->setText(formText);

  // The form's terms: the essentials, then the primes of its least product.
  std::vector<uint32_t>& primes = m_formPrimes;
  // Kept as a member because chooseTerm and printWorksheet turn a term row back into a prime
  // through it, so its order must match the term list and the map groups.
  primes.clear();
  for (const TraceEssential& essential : shown->essentials) primes.push_back(essential.prime);
  // Form k pairs with least product k; with no least products the essentials alone make the form.
  if (!shown->leastProducts.empty()) {
    const TraceProduct& product = shown->leastProducts[static_cast<size_t>(m_form)];
    primes.insert(primes.end(), product.begin(), product.end());
  }
  std::vector<TracePattern> groups;
  QSignalBlocker blocker(m_terms);
  m_terms->clear();
  // Term k gets icon k and map group k, so colours agree across list and map.
  for (size_t k = 0; k < primes.size(); ++k) {
    groups.push_back(shown->primes[primes[k]]);
    auto* item = new QListWidgetItem(
        GroupIcon(static_cast<int>(k)),
        ToDisplay(TraceTermText(shown->primes[primes[k]], shown->variables, shown->kind)) +
            QStringLiteral("   ") + PrimeName(primes[k]));
    m_terms->addItem(item);
  }
  // The map's group index equals the list row, which chooseTerm relies on.
  m_map->setGroups(groups);
  // The list was rebuilt under the blocker, so chooseTerm did not run and the old rows text is
  // cleared here.
  m_termRows->clear();
}

void TMinimTraceView::chooseTerm(int term) {
  const MinimizeTrace* shown = trace();
  // The map highlight is set first, so -1 or an out-of-range term clears it as well as the rows
  // text.
  m_map->setChosenGroup(term);
  if (!shown || term < 0 || term >= m_map->groupCount()) {
    m_termRows->clear();
    return;
  }
  const TracePattern& pattern = shown->primes[m_formPrimes[static_cast<size_t>(term)]];
  // Shows the pattern with "-" for a free variable and the target rows it covers.
  m_termRows->setText(
      Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Шаблон %1 покриває набори: %2"))
          .arg(QString::fromLatin1(TracePatternText(pattern, shown->variables.count)),
               CoveredRowsText(*shown, pattern)));
}

// --- The worksheet ---------------------------------------------------------------------------

QString TMinimTraceView::worksheetHtml(const QPalette& palette, const QString& mapImage) const {
  // Assumes a trace; printWorksheet checks for one before calling.
  const MinimizeTrace* shown = trace();
  QString html = QStringLiteral("<h2>%1</h2>").arg(windowTitle());
  // The map section appears only when an image name is given, captioned with the current form
  // number and that form, escaped so its characters are not read as markup.
  if (!mapImage.isEmpty())
    html += QStringLiteral("<h3>%1</h3><p><img src=\"%2\"></p><p>%3 %4</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Карта Карно")), mapImage,
                     m_formNumber->text(),
                     ToDisplay(shown->forms[static_cast<size_t>(m_form)]).toHtmlEscaped());
  // Pages are rebuilt with the given palette rather than taken from m_pages, which carry the
  // screen's colours.
  const QVector<TracePage> pages = TracePages(*shown, m_formula, palette);
  for (const TracePage& page : pages) html += page.html;
  return html;
}

void TMinimTraceView::printWorksheet(QPagedPaintDevice& device) {
  if (!trace()) return;
  const QPalette paper = PaperPalette();
  QTextDocument document;
  QString mapName;
  if (hasMap()) {
    // The map drawn afresh on white, twice as fine as the screen.
    KarnaughMap map;
    map.setPalette(paper);
    map.setFunction(trace()->variables, trace()->kind, trace()->targetRows);
    std::vector<TracePattern> groups;
    // The same groups and chosen group as on screen, so the worksheet shows what the user sees.
    for (uint32_t prime : m_formPrimes) groups.push_back(trace()->primes[prime]);
    map.setGroups(groups);
    map.setChosenGroup(m_map->chosenGroup());
    map.resize(map.sizeHint());
    // Twice the pixels at a device pixel ratio of 2: drawn at the map's own size, but twice as
    // sharp.
    QImage image(map.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    map.render(&image);
    // worksheetHtml puts this name in the img tag, and the document finds the image under it.
    mapName = QStringLiteral("karnaugh://map");
    document.addResource(QTextDocument::ImageResource, QUrl(mapName), image);
  }
  document.setHtml(worksheetHtml(paper, mapName));
  // QTextDocument splits the worksheet across the device's pages.
  document.print(&device);
}

void TMinimTraceView::print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Друк")));
  // Nothing is printed when the dialog is cancelled.
  if (dialog.exec() != QDialog::Accepted) return;
  printWorksheet(printer);
}

void TMinimTraceView::savePdf() {
  const QString path = QFileDialog::getSaveFileName(
      this, Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Зберегти PDF")), QString(),
      Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Документи PDF (*.pdf)")));
  // An empty path means the file dialog was cancelled.
  if (path.isEmpty()) return;
  if (!saveWorksheet(path))
    QMessageBox::critical(
        this, windowTitle(),
        Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Не вдалося записати файл %1")).arg(path));
}

bool TMinimTraceView::saveWorksheet(const QString& path) {
  // Written aside and put in place only when whole, so a failed write keeps the old file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    // The writer lives in an inner scope, so it is destroyed and the PDF finished before commit.
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(windowTitle());
    printWorksheet(writer);
  }
  // commit moves the finished file into place and returns false on failure, which savePdf reports.
  return file.commit();
}

}  // namespace truvex
