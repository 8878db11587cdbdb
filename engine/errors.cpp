/*
 * Maps error numbers to their stored sentences and converts text between code page 1251 and UTF-8.
 * ErrorSentence looks the number up in a fixed table and appends the detail for 12, 14 and 15.
 * Decoding runs each byte through CodePoint and AppendUtf8, and encoding decodes UTF-8 and maps
 * each code point back with ByteOf; both directions share the same 64-entry table for the bytes
 * 0x80..0xBF.
 */
#include "engine/errors.h"

#include <array>
#include <cstdint>

namespace truvex {

namespace {

struct NumberedSentence {
  int number;
  const char* sentence;
};

// Every numbered error with its sentence, exactly as shown (spaces included).
constexpr std::array<NumberedSentence, 17> kSentences = {{
    {1, "Ці дані не передбачені для вибраного завдання !"},
    {3, "Кількість змінних не може перебільшувати 31 штуки !"},
    {4, "Навчиться розташовувати дужки !"},
    {5, "  не може стояти після імені змінної або константи !"},
    {6, "  не може стояти після заперечення !"},
    {7, "  не може бути в цієї позиції !"},
    {8, "  не може бути після ')'"},
    {9, " - Недопустимий символ у цій позиції !"},
    {10, "  не може бути в кінці формули"},
    {12, "Неправильне ім'я змінної  "},
    {13, "Немає змінних"},
    {14, "Змінна з ім'ям  "},
    {15, " В наборі   "},
    {16, "Немає висновку !"},
    {17, "Рівняння не містить знак '='"},
    {18, "Знак '=' не може бути останнім або першим у рівнянні"},
    {19, "Немає жодної посилки !"},
}};
// Used instead of the table entry for error 5 when the error carries no symbol.
constexpr const char* kNameAfterConstant = "Ім'я змінної не може стояти після константи !";
constexpr const char* kNoFunctions = "Немає жодної функції !";

// Unicode code points of the bytes 0x80..0xBF of code page 1251 (0 where undefined);
// 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<uint16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

uint32_t CodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  // The upper quarter is contiguous: for example byte 0xC5 gives 0x0410 + 5 = 0x0415.
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  // A zero entry marks an undefined byte, which Cp1251ToUtf8 turns into U+FFFD.
  return kHighHalf[byte - 0x80];
}

// Writes at most three bytes, enough for every code point CodePoint yields. Example: 0x0415 gives
// 0xD0 (0xC0 | 0x10) and then 0x95 (0x80 | 0x15).
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Inverse of CodePoint: the contiguous range by arithmetic, the rest by a linear search of the
// table. Any code point without a byte becomes "?".
char ByteOf(uint32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  if (code >= 0x0410 && code <= 0x044F) return static_cast<char>(0xC0 + (code - 0x0410));
  for (size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] == code) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string ErrorSentence(int number, std::string_view detail) {
  // Number 20 lives outside the table.
  if (number == 20) return kNoFunctions;
  for (const NumberedSentence& entry : kSentences) {
    if (entry.number != number) continue;
    std::string sentence = entry.sentence;
    // For 14 a fixed tail follows the detail, and for 15 that tail starts with a carriage return.
    if (number == 12) sentence += detail;
    if (number == 14) sentence += std::string(detail) + "  вже існує";
    if (number == 15) sentence += std::string(detail) + "\r не відоме значення функції";
    return sentence;
  }
  // Numbers missing from the table, such as 2 or 11, yield an empty sentence.
  return {};
}

std::string ErrorSentence(const FormulaError& error, std::string_view detail) {
  if (error.number == 5 && !error.symbol) return kNameAfterConstant;
  return ErrorSentence(error.number, detail);
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const uint32_t code = CodePoint(static_cast<unsigned char>(c));
    AppendUtf8(out, code ? code : 0xFFFD);
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    uint32_t code = lead;
    size_t length = 1;
    // The lead byte gives the sequence length and its own payload bits.
    if (lead >= 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0x80) {
      out += '?';  // a stray continuation byte
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text yields one "?" and ends the conversion.
    if (i + length > text.size()) {
      out += '?';
      break;
    }
    // Each following byte adds its low six bits. Example: 0xD0 0x95 gives (0x10 << 6) | 0x15 =
    // 0x0415, which ByteOf maps to 0xC5.
    for (size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += ByteOf(code);
    i += length;
  }
  return out;
}

}  // namespace truvex
