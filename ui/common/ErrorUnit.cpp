/*
 * Builds the modal window that reports a formula error and the text it shows. ErrorSentenceText
 * composes the sentence: for three error numbers it puts the caller's detail between translated
 * pieces, and otherwise it translates the error's stored sentence. ShowFormulaError places a
 * TErrorForm over the active window with that sentence, beeps and runs it modally.
 * GuiErrorReporter wraps that call as a callback for code that takes an ErrorReporter. The window
 * shows a blinking warning picture, the offending symbol when there is one, and the sentence with
 * its carriage returns turned into line breaks.
 */
#include "ui/common/ErrorUnit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/translation.h"

namespace truvex {
namespace {

// The pieces of the sentences that carry a detail; the detail itself is never translated.
const char* const kBadHeaderName = QT_TRANSLATE_NOOP("Engine", "Неправильне ім'я змінної  ");
// QT_TRANSLATE_NOOP only marks these for extraction in the "Engine" context; they are translated
// when used, and their spaces set the gap around the detail.
const char* const kNameTaken = QT_TRANSLATE_NOOP("Engine", "Змінна з ім'ям  ");
const char* const kAlreadyExists = QT_TRANSLATE_NOOP("Engine", "  вже існує");
const char* const kInRow = QT_TRANSLATE_NOOP("Engine", " В наборі   ");
const char* const kValueUnknown = QT_TRANSLATE_NOOP("Engine", " не відоме значення функції");

}  // namespace

// The detail is used only for numbers 12, 14 and 15; for any other number it is ignored.
QString ErrorSentenceText(const FormulaError& error, const QString& detail) {
  switch (error.number) {
    case 12:
      return TranslateEngineText(kBadHeaderName) + detail;
    case 14:
      // For 14 with detail "X" the text is the translated kNameTaken, then "X", then the
      // translated kAlreadyExists.
      return TranslateEngineText(kNameTaken) + detail + TranslateEngineText(kAlreadyExists);
    case 15:
      // The '\r' puts the second piece on its own line once the constructor converts it.
      return TranslateEngineText(kInRow) + detail + QLatin1Char('\r') +
             TranslateEngineText(kValueUnknown);
    default:
      return TranslateEngineText(ErrorSentence(error));
  }
}

TErrorForm::TErrorForm(int number, std::optional<char> symbol, const QString& sentence,
                       QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ErrorForm"));
  // The title is the translated prefix followed by the number, e.g. 14 gives the prefix then "14".
  setWindowTitle(QCoreApplication::translate("TErrorForm", "Помилка ") + QString::number(number));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);

  m_picture = new QLabel(this);
  m_picture->setObjectName(QStringLiteral("ErrorImage"));
  m_picture->setFixedSize(40, 36);
  m_picture->setAlignment(Qt::AlignCenter);
  m_picture->setPixmap(Picture(QStringLiteral("WARNING"), 32));

  m_symbolLabel = new QLabel(this);
  m_symbolLabel->setObjectName(QStringLiteral("OperCharLabel"));
  m_symbolLabel->setFont(LogicFont(17, true));
  m_symbolLabel->setTextFormat(Qt::PlainText);
  m_symbolLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // DisplayChar turns the symbol byte into the shown character; with no symbol the label is hidden
  // and the sentence takes the row alone.
  m_symbolLabel->setText(symbol ? QString(DisplayChar(*symbol)) : QString());
  m_symbolLabel->setVisible(symbol.has_value());

  m_sentenceLabel = new QLabel(this);
  m_sentenceLabel->setObjectName(QStringLiteral("ErrorStringLabel"));
  QFont sentenceFont = font();
  sentenceFont.setPixelSize(15);
  m_sentenceLabel->setFont(sentenceFont);
  m_sentenceLabel->setTextFormat(Qt::PlainText);
  m_sentenceLabel->setWordWrap(true);
  m_sentenceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A lone carriage return breaks the line in the stored sentences.
  QString shown = sentence;
  // "\r\n" is replaced first so such a pair becomes one line break rather than two.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  m_sentenceLabel->setText(shown);
  m_sentenceLabel->setMinimumWidth(337);

  m_okButton = new QPushButton(QStringLiteral("OK"), this);
  m_okButton->setObjectName(QStringLiteral("OkErrorButton"));
  m_okButton->setMinimumSize(81, 27);
  // Being the default button, OK is pressed by Enter.
  m_okButton->setDefault(true);
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

  // The symbol is the subject of the sentence: both share one baseline row.
  auto* sentenceRow = new QHBoxLayout;
  sentenceRow->setSpacing(0);
  sentenceRow->addWidget(m_symbolLabel, 0, Qt::AlignTop);
  sentenceRow->addWidget(m_sentenceLabel, 1, Qt::AlignTop);
  auto* body = new QHBoxLayout;
  body->setSpacing(16);
  body->addWidget(m_picture, 0, Qt::AlignTop);
  body->addLayout(sentenceRow, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_okButton);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(19, 26, 19, 16);
  layout->addLayout(body);
  layout->addStretch();
  layout->addLayout(buttons);
  setMinimumSize(428, 153);
  // adjustSize fits the layout, expandedTo keeps at least 428 by 153, and the fixed size stops
  // resizing; a long sentence can make the window larger than the minimum.
  adjustSize();
  setFixedSize(size().expandedTo(QSize(428, 153)));

  // The picture blinks while the window waits for the user.
  m_blink = new QTimer(this);
  m_blink->setInterval(500);
  // Each 500 ms tick swaps the two warning pictures; the timer is a child of the dialog and goes
  // with it.
  connect(m_blink, &QTimer::timeout, this, [this] {
    m_blinkOn = !m_blinkOn;
    m_picture->setPixmap(
        Picture(m_blinkOn ? QStringLiteral("WARNING") : QStringLiteral("WARNING2"), 32));
  });
  m_blink->start();
}

void ShowFormulaError(const FormulaError& error, const QString& detail) {
  // The dialog lives on the stack and exec blocks until it is closed.
  TErrorForm form(error.number, error.symbol, ErrorSentenceText(error, detail),
                  QApplication::activeWindow());
  QApplication::beep();
  form.exec();
}

void ShowFormulaError(int number, std::optional<char> symbol, const QString& detail) {
  // Builds the FormulaError from its number and symbol and passes the detail through.
  ShowFormulaError(FormulaError{number, symbol}, detail);
}

ErrorReporter GuiErrorReporter() {
  // The callback passes no detail, so the declaration's default detail applies.
  return [](const FormulaError& error) { ShowFormulaError(error); };
}

}  // namespace truvex
