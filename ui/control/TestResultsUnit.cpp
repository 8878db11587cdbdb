/*
 * Shows the outcome of a finished control test in a fixed-size modal dialog. `MakeTally` condenses
 * the outcome's tasks, settings, positions and times into `m_tally`. From that tally
 * `MakeResultTexts` fills the placed labels and `MakeChart` gives the bars that `paintEvent`
 * draws. Pressing Yes may write a protocol stamped with `m_clock`. Yes, Esc and the close box all
 * have to pass `ResultsMayClose` with the typed password before the dialog goes. `ShowTestResults`
 * builds the dialog on the stack, sets its clock and runs it with `exec`.
 */
#include "ui/control/TestResultsUnit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "control/chart.h"
#include "control/protocol.h"
#include "ui/common/logic_codec.h"
#include "ui/common/password_mask.h"
#include "ui/common/program_folder.h"
#include "ui/common/translation.h"

namespace truvex {
namespace {

const char* const kContext = "TTestResultsForm";
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

// Adapts the Qt translator to the `std::string` callback that the engine's text and chart builders
// take.
std::string EngineText(std::string_view source) {
  return TranslateEngineText(source).toStdString();
}

QColor FillColour(BarFill fill) {
  switch (fill) {
    case BarFill::Maroon:
      return QColor(0x80, 0, 0);
    case BarFill::PurpleCrossHatch:
      return QColor(0x80, 0, 0x80);
    case BarFill::Red:
      return QColor(0xFF, 0, 0);
    case BarFill::Green:
      return QColor(0, 0x80, 0);
    case BarFill::Blue:
      return QColor(0, 0, 0xFF);
  }
  // Reached only for a `BarFill` value outside the cases above.
  return Qt::black;
}

// The dialog places its widgets at fixed pixel positions instead of using layouts, which is why
// the size and fonts are fixed as well.
QLabel* PlacedLabel(QWidget* parent, const char* name, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  return label;
}

}  // namespace

TTestResultsForm::TTestResultsForm(const TestOutcome& outcome, QWidget* parent)
    : QDialog(parent), m_settings(outcome.settings), m_examinee(outcome.examinee) {
  setObjectName(QStringLiteral("TestResultsForm"));
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TTestResultsForm", "Результати контролю")));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(339, 325);
  // Small type, so that the label lines keep to their places.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  m_tally =
      MakeTally(outcome.tasks, outcome.settings, outcome.positions, outcome.start, outcome.end);

  m_testable = PlacedLabel(this, "TestableLabel", 8, 0);
  QFont bold = small;
  bold.setBold(true);
  bold.setPixelSize(13);
  m_testable->setFont(bold);
  m_time = PlacedLabel(this, "TimeLabel", 12, 210);
  m_correct = PlacedLabel(this, "CorrectLabel", 12, 228);
  m_wrong = PlacedLabel(this, "WrongLabel", 12, 254);
  m_mark = PlacedLabel(this, "MarkLabel", 12, 272);
  m_passwordLabel = PlacedLabel(this, "PasswordLabel", 256, 248);
  m_passwordLabel->setText(QStringLiteral("Password:"));
  m_password = new QLineEdit(this);
  m_password->setObjectName(QStringLiteral("PasswEdit"));
  m_password->setGeometry(224, 264, 113, 21);
  SetAmpersandMask(m_password);
  // The password label and edit appear only when `PasswordBoxShown` says so for these settings.
  const bool guarded = PasswordBoxShown(m_settings);
  m_passwordLabel->setVisible(guarded);
  m_password->setVisible(guarded);
  m_yes = new QPushButton(this);
  m_yes->setObjectName(QStringLiteral("BitBtn1"));
  m_yes->setText(Tr(QT_TRANSLATE_NOOP("TTestResultsForm", "Так")));
  m_yes->setGeometry(256, 294, 75, 25);
  m_yes->setDefault(true);
  connect(m_yes, &QPushButton::clicked, this, &TTestResultsForm::pressYes);
  showTexts();
  m_yes->setFocus();
  QApplication::beep();
}

void TTestResultsForm::showTexts() {
  // The texts are kept in `m_texts` because `pressYes` writes the same texts to the protocol.
  m_texts = MakeResultTexts(m_examinee, m_tally, EngineText);
  const std::pair<QLabel*, const std::string*> labels[] = {{m_testable, &m_texts.testable},
                                                           {m_time, &m_texts.time},
                                                           {m_correct, &m_texts.correct},
                                                           {m_wrong, &m_texts.wrong},
                                                           {m_mark, &m_texts.mark}};
  for (const auto& [label, text] : labels) {
    // A label shows its lines without the carriage returns.
    label->setText(QString::fromStdString(*text).remove(QLatin1Char('\r')));
    label->adjustSize();
  }
  // Right above the edit, ending where it ends: a long second line of the answers' count
  // (in Russian, say) then keeps clear of it.
  m_passwordLabel->adjustSize();
  // The label's right edge is kept at the edit's right edge, but it never starts left of x 256.
  // The edit covers x 224 to 336, so `right() + 1` is 337. A label 60 pixels wide goes to x 277,
  // while one 81 pixels wide or wider stays at x 256.
  m_passwordLabel->move(
      std::max(256, m_password->geometry().right() + 1 - m_passwordLabel->width()), 248);
}

bool TTestResultsForm::mayClose() const {
  return ResultsMayClose(m_settings, ToCp1251(m_password->text()));
}

void TTestResultsForm::pressYes() {
  // The protocol is written only when `processSave` is set. A failed write shows its path and
  // reason, and the dialog still goes on to accept.
  if (m_settings.processSave) {
    const ProtocolWriteResult written = WriteProtocol(
        QFile::encodeName(ProgramFolder()).toStdString(), ToLocalDateTime(m_clock()), m_texts);
    if (!written.ok)
      QMessageBox::critical(this, windowTitle(),
                            QString::fromStdString(written.path.string() + "\n" + written.reason));
  }
  // `accept()` goes through `done()`, so the password check still applies after Yes.
  accept();
}

// Esc and `accept` both end up here through `done`, so one check covers every way of closing
// except the close box.
void TTestResultsForm::done(int result) {
  // A wrong password keeps the window, without a word.
  if (!mayClose()) {
    m_password->setFocus();
    m_password->selectAll();
    return;
  }
  QDialog::done(result);
}

// The close box goes through `closeEvent` rather than `done`, so the same check is repeated here.
void TTestResultsForm::closeEvent(QCloseEvent* event) {
  if (!mayClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TTestResultsForm::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setFont(font());
  // The opaque background mode fills each text rectangle with the button colour behind the glyphs.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(palette().button());
  const QFontMetrics metrics(painter.font());
  const auto write = [&](int x, int y, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(x, y, metrics.horizontalAdvance(shown) + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, shown);
  };
  for (const ChartBar& bar : MakeChart(m_tally, EngineText)) {
    // The chart's right and bottom edges are exclusive. A bar from left 10 to right 30 becomes a
    // rectangle covering x 10 to 29, which is 20 pixels wide.
    const QRect area(QPoint(bar.left, bar.top), QPoint(bar.right - 1, bar.bottom - 1));
    const QColor colour = FillColour(bar.fill);
    painter.setPen(QPen(QColor(0, 0xFF, 0xFF)));
    // The hatch brush paints only its lines, so the rectangle is filled white first. The second
    // `drawRect` then lays the purple cross-hatch over that white.
    if (bar.fill == BarFill::PurpleCrossHatch) {
      painter.setBrush(Qt::white);
      painter.drawRect(area);
      painter.setBrush(QBrush(colour, Qt::DiagCrossPattern));
    } else {
      painter.setBrush(colour);
    }
    painter.drawRect(area);
    write(bar.valueX, bar.valueY, bar.valueText);
    write(bar.nameX, bar.nameY, bar.name);
  }
}

// The clock is set before `exec`, so `pressYes` can stamp the protocol.
void ShowTestResults(QWidget* parent, const TestOutcome& outcome, Clock clock) {
  TTestResultsForm form(outcome, parent);
  form.setClock(std::move(clock));
  form.exec();
}

void ShowTestResults(QWidget* parent, const TestSession& session, const Examinee& examinee) {
  // The end time is this clock's reading at this moment. The same clock then goes to the dialog
  // for the protocol's time.
  const Clock& clock = session.GetClock();
  ShowTestResults(parent,
                  TestOutcome{examinee, session.Tasks(), session.Settings(), session.Positions(),
                              session.StartTime(), clock()},
                  clock);
}

}  // namespace truvex
