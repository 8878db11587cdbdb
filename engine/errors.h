#pragma once
// The numbered input errors and their sentences (UTF-8 Ukrainian source texts,
// translated by the caller when shown).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace truvex {

// One numbered error: the number and the offending byte of the checked text, if any.
struct FormulaError {
  int number = 0;
  std::optional<char> symbol;  // a code-page-1251 byte; "@" stands for a name
  bool operator==(const FormulaError&) const = default;
};

// Receives every error a check reports; the GUI shows the error window, the batch mode
// writes to standard error.
using ErrorReporter = std::function<void(const FormulaError&)>;

// The sentence of an error number as stored (spaces included). For 12 and 14 `detail` is the
// column header, for 15 the row's assignment; other numbers ignore it. Empty for unknown numbers.
std::string ErrorSentence(int number, std::string_view detail = {});

// The sentence of error 5 depends on whether a symbol is given.
std::string ErrorSentence(const FormulaError& error, std::string_view detail = {});

// Code-page-1251 text to UTF-8 and back (for messages that mix formula bytes and sentences).
std::string Cp1251ToUtf8(std::string_view text);
// Characters without a code-page-1251 byte become "?".
std::string Utf8ToCp1251(std::string_view text);

}  // namespace truvex
