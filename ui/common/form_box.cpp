/*
 * Implements the form box. Formula bytes become display characters, with zero-width spaces
 * inserted where a line may break, and every way text leaves the box (shownText, copying,
 * caretColumn) removes or discounts those marks. setFormula, setSentence and showPerfectForm each
 * clear the box and start over. heightForLines lays the document out at the current width to size
 * the box to a number of lines. Home and End are handled here rather than by QTextEdit.
 */
#include "ui/common/form_box.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "engine/notation.h"
#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

// A zero-width space: a place where a line may break, invisible and never copied.
constexpr char16_t kBreak = u'\u200B';

QString WithoutBreaks(QString text) {
  text.remove(QChar(kBreak));
  return text;
}

// The display text with a break after the prefix and after every joiner between two clauses.
QString BreakableDisplay(std::string_view bytes) {
  // The reserve allows roughly one extra character per eight bytes for break marks.
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size() + bytes.size() / 8));
  for (size_t i = 0; i < bytes.size(); ++i) {
    text.append(DisplayChar(bytes[i]));
    // A break follows a character only when the next byte opens a clause and the character is '='
    // or a binary operator right after ')'. Example: "F=(A)" gets a break after '=' and nowhere
    // else.
    const bool beforeClause = i + 1 < bytes.size() && bytes[i + 1] == '(';
    const bool betweenClauses = i > 0 && bytes[i - 1] == ')' && IsBinaryOperator(bytes[i]);
    if (beforeClause && (betweenClauses || bytes[i] == '=')) text.append(QChar(kBreak));
  }
  return text;
}

// A text of the form box in the current language (dictionary context "FormBox").
QString Tr(const char* source) {
  return QCoreApplication::translate("FormBox", source);
}

QFont SentenceFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

}  // namespace

FormBox::FormBox(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  setFont(LogicFont(15));
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FormBox::setFormula(std::string_view bytes, bool shortened) {
  // Inserting through a cursor with an explicit char format gives the text the logic font whatever
  // format the box had; moving to Start scrolls back to the beginning.
  clear();
  QTextCursor cursor(document());
  QTextCharFormat formula;
  formula.setFont(LogicFont(15));
  cursor.insertText(BreakableDisplay(bytes), formula);
  if (shortened) cursor.insertText(QStringLiteral(" …"), formula);
  moveCursor(QTextCursor::Start);
}

void FormBox::setSentence(const QString& sentence) {
  clear();
  QTextCursor cursor(document());
  QTextCharFormat bold;
  bold.setFont(SentenceFont());
  cursor.insertText(sentence, bold);
  moveCursor(QTextCursor::Start);
}

void FormBox::showPerfectForm(FormKind kind, const PerfectForm& form) {
  if (!form.exists) {
    // A conjunctive form that does not exist means the formula is identically true; a disjunctive
    // one means it is identically false.
    setSentence(
        kind == FormKind::Conjunctive
            ? Tr(QT_TRANSLATE_NOOP("FormBox", "не існує, тому що дана формула є тотожно істинною."))
            : Tr(QT_TRANSLATE_NOOP("FormBox", "не існує, тому що дана формула є тотожно хибною.")));
  } else {
    setFormula(form.text, form.truncated);
  }
}

QString FormBox::shownText() const {
  return WithoutBreaks(toPlainText());
}

int FormBox::caretColumn() const {
  const QTextCursor cursor = textCursor();
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  // Break marks left of the caret are subtracted, so only shown characters count, and only within
  // the caret's block. Example: "F=" + break + "(A" with the caret after 'A' has 5 characters
  // before it, one a break, so the column is 5-1+1 = 5.
  return static_cast<int>(before.size() - before.count(QChar(kBreak))) + 1;
}

int FormBox::heightForLines(int maxLines) {
  QTextDocument* text = document();
  // The layout width is the viewport's width, or the widget width minus 8 while the viewport is 50
  // pixels wide or less, so line counts match what the box will show.
  text->setTextWidth(viewport()->width() > 50 ? viewport()->width() : width() - 8);
  text->documentLayout();
  int height = static_cast<int>(text->size().height());
  const QTextBlock first = text->firstBlock();
  int lines = 0;
  for (QTextBlock block = first; block.isValid(); block = block.next())
    lines += block.layout() ? block.layout()->lineCount() : 1;
  // Trimming happens only when the first block alone holds at least maxLines lines; otherwise the
  // full document height is used. A block without a layout counts as one line.
  if (lines > maxLines && first.layout() && first.layout()->lineCount() >= maxLines) {
    // End exactly under the last whole line: no half line peeps in below it.
    const QTextLine last = first.layout()->lineAt(maxLines - 1);
    height = static_cast<int>(first.layout()->position().y() + last.y() + last.height());
  }
  // Adding the frame on both sides turns the document height into the widget height.
  return height + 2 * frameWidth();
}

QMimeData* FormBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  // Copying and dragging take the selection without break marks, so pasted formulas carry no
  // invisible characters.
  data->setText(WithoutBreaks(textCursor().selectedText()));
  return data;
}

void FormBox::keyPressEvent(QKeyEvent* event) {
  // Home and End put the caret at the start and before the last character.
  if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    if (event->key() == Qt::Key_End) {
      cursor.movePosition(QTextCursor::EndOfBlock);
      cursor.movePosition(QTextCursor::PreviousCharacter);
    }
    // Only the caret's block is used, and any selection is dropped because the cursor moves
    // without keeping its anchor.
    setTextCursor(cursor);
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace truvex
