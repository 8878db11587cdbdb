#pragma once
// Formula text: single-byte code-page-1251 strings whose operators are Cyrillic capitals.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace truvex {

// Operator bytes in rank order; index 0 is negation, 1..7 the binary operators
// from the tightest-binding (conjunction) to the loosest (Zhegalkin sum).
inline constexpr std::array<char, 8> OperatorChars = {'\xD1', '\xD2', '\xD3', '\xD4',
                                                      '\xD5', '\xD6', '\xD7', '\xD8'};

namespace op {
inline constexpr char Not = '\xD1';         // "С"
inline constexpr char And = '\xD2';         // "Т"
inline constexpr char Or = '\xD3';          // "У"
inline constexpr char Implies = '\xD4';     // "Ф"
inline constexpr char Equivalent = '\xD5';  // "Х"
inline constexpr char Sheffer = '\xD6';     // "Ц"
inline constexpr char Peirce = '\xD7';      // "Ч"
inline constexpr char Xor = '\xD8';         // "Ш"
}  // namespace op

inline constexpr int kMaxVariables = 30;  // 31 slots, the last never filled
inline constexpr int kVariableSlots = 31;

// True for the bytes of the seven binary operators ("Т" … "Ш").
inline bool IsBinaryOperator(char c) {
  return static_cast<unsigned char>(c) >= 0xD2 && static_cast<unsigned char>(c) <= 0xD8;
}
// Rank 0..7 of an operator byte, or -1.
inline int OperatorRank(char c) {
  const unsigned u = static_cast<unsigned char>(c);
  return (u >= 0xD1 && u <= 0xD8) ? static_cast<int>(u - 0xD1) : -1;
}
// Truth function of the binary operator of rank 1..7.
inline bool ApplyBinary(int rank, bool a, bool b) {
  switch (rank) {
    case 1:
      return a && b;
    case 2:
      return a || b;
    case 3:
      return !a || b;
    case 4:
      return a == b;
    case 5:
      return !(a && b);
    case 6:
      return !(a || b);
    default:
      return a != b;
  }
}

inline bool IsNameStart(char c) {
  return c >= 'A' && c <= 'Z';
}
// Letters, "*" (digit 0), "+" (digit 1) and "2".."9".
inline bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || c == '*' || c == '+' || (c >= '2' && c <= '9');
}

// Upper-cases the Latin letters a-z only; every other byte is kept.
std::string ToUpperLatin(std::string_view text);

// Whether a name follows the name rule (compared in upper case); the empty name passes.
bool IsValidName(std::string_view name);

// The names of one formula in canonical order: by length, then by byte value.
struct VariableList {
  std::array<std::string, kVariableSlots> names{};  // slots beyond count are empty
  int count = 0;

  const std::string& operator[](int k) const { return names[static_cast<size_t>(k)]; }
  // Equal when all 31 slots are equal.
  bool operator==(const VariableList& other) const = default;
  // Index of a name in the list, or -1.
  int IndexOf(std::string_view name) const;
};

// Canonical order of names: shorter first, then by unsigned byte value.
bool NameLess(std::string_view a, std::string_view b);

struct ExtractResult {
  bool ok = true;  // false only for a 31st distinct name (error 3)
  VariableList variables;
};

// Collects the distinct names of an upper-cased text and sorts them; bytes outside the
// notation are skipped. On failure the list holds the 30 names stored so far.
ExtractResult ExtractVariables(std::string_view upperText);

// Builds the list of the given distinct names (at most 30) in canonical order.
VariableList MakeVariableList(const std::vector<std::string>& names);

}  // namespace truvex
