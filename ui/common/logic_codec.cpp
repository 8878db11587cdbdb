/*
 * Converts formula bytes to and from the text shown on screen. One table set, built on first use,
 * maps every byte to its displayed character and to its plain code-page-1251 letter, and maps
 * accepted characters back to bytes. Operator bytes and name digit bytes display as symbols and
 * subscripts, yet read back from both the plain and the display form. ToDisplay and FromDisplay
 * use the display table, FromCp1251 the plain one, while ToCp1251 goes through Qt's encoder;
 * LogicFont and LogicTextWidth measure and draw formulas.
 */
#include "ui/common/logic_codec.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace truvex {
namespace {

// Operators in rank order, bytes 0xD1..0xD8.
constexpr char16_t kOperatorSymbols[8] = {u'¬', u'∧', u'∨', u'→', u'↔', u'|', u'↓', u'⊕'};
// Subscript digits 0..9; the name digits 0 and 1 are stored as "*" and "+".
constexpr char16_t kSubscripts[10] = {u'₀', u'₁', u'₂', u'₃', u'₄', u'₅', u'₆', u'₇', u'₈', u'₉'};

struct CodecTables {
  std::array<QChar, 256> display{};
  std::array<QChar, 256> plain{};  // the code-page-1251 letter of each byte
  QHash<char16_t, char> bytes;     // every accepted character → byte

  // Plain letters go in first; the operator and subscript passes then replace only their display
  // characters and add further keys to the reverse map.
  CodecTables() {
    QStringDecoder decoder("windows-1251");
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString letter = decoder.decode(QByteArrayView(&byte, 1));
      // Bytes the code page leaves undefined keep their own value as a C1 control.
      plain[b] =
          (letter.size() == 1 && letter[0] != QChar::ReplacementCharacter) ? letter[0] : QChar(b);
      display[b] = plain[b];
      bytes.insert(plain[b].unicode(), byte);
    }
    for (int rank = 0; rank < 8; ++rank) {
      display[0xD1 + rank] = QChar(kOperatorSymbols[rank]);
      bytes.insert(kOperatorSymbols[rank], static_cast<char>(0xD1 + rank));
    }
    const char nameDigits[10] = {'*', '+', '2', '3', '4', '5', '6', '7', '8', '9'};
    for (int digit = 0; digit < 10; ++digit) {
      const auto b = static_cast<unsigned char>(nameDigits[digit]);
      display[b] = QChar(kSubscripts[digit]);
      bytes.insert(kSubscripts[digit], nameDigits[digit]);
    }
  }
};

const CodecTables& Tables() {
  // A function-local static, built once on first use; C++ makes its initialisation thread-safe.
  static const CodecTables tables;
  return tables;
}

}  // namespace

QChar DisplayChar(char byte) {
  return Tables().display[static_cast<unsigned char>(byte)];
}

bool FormulaByte(QChar character, char* byte) {
  const auto& bytes = Tables().bytes;
  const auto found = bytes.constFind(character.unicode());
  // *byte is left untouched when the character is not found.
  if (found == bytes.constEnd()) return false;
  *byte = found.value();
  return true;
}

QString ToDisplay(std::string_view bytes) {
  // Exactly one character per byte, so the string is sized up front and filled in place.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = DisplayChar(byte);
  return text;
}

std::string FromDisplay(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const QChar character : text) {
    // Stays '?' whenever FormulaByte finds no byte for the character.
    char byte = '?';
    FormulaByte(character, &byte);
    bytes.push_back(byte);
  }
  return bytes;
}

QString FromCp1251(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = Tables().plain[static_cast<unsigned char>(byte)];
  return text;
}

std::string ToCp1251(const QString& text) {
  // Qt's encoder is used here instead of the tables.
  QStringEncoder encoder("windows-1251", QStringEncoder::Flag::Default);
  const QByteArray encoded = encoder.encode(text);
  return std::string(encoded.constData(), static_cast<size_t>(encoded.size()));
}

}  // namespace truvex

namespace truvex {

int LogicTextWidth(std::string_view bytes, int pixelSize) {
  // Measured on the display text, since symbols and subscripts can differ in width from their
  // bytes' letters.
  return QFontMetrics(LogicFont(pixelSize)).horizontalAdvance(ToDisplay(bytes));
}

QFont LogicFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // The sans-serif hint guides Qt's substitution when the named family is not installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace truvex
