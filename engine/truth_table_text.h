#pragma once
// The data text of a function given by its truth table, as task files and batch requests hold
// it: a titles line (every variable name, then the function's name, each followed by "|", e.g.
// "X|Y|F|"), CR LF, then a values line with one character per row ("0110"), row k being the
// assignment whose binary digits are k with the first variable the most significant.

#include <string>
#include <string_view>
#include <vector>

namespace truvex {

// The most variables a function typed as a truth table may have. Its 2^n values are kept as
// text in the task file and edited cell by cell: 20 variables make a 1 MiB values line, far
// past any table a person enters, while every walk over it stays instant.
inline constexpr int kMaxTableVariables = 20;

struct TruthTableText {
  std::vector<std::string> titles;  // the pieces ended by "|": variables, then the function
  std::string unended;              // what follows the last "|" (empty in a well-formed line)
  std::string values;               // the values line as written

  // Variables: every title but the last; 0 without titles.
  int VariableCount() const { return titles.empty() ? 0 : static_cast<int>(titles.size()) - 1; }
};

// Cuts a titles line at its "|" characters; the values line is taken as it stands.
TruthTableText ParseTruthTableLines(std::string_view titlesLine, std::string_view valuesLine);
// Splits a data text at its first CR LF into the titles and values lines (a text without a
// line end is all titles).
TruthTableText ParseTruthTableText(std::string_view dataText);

// "X|Y|F|": every title followed by "|".
std::string FormatTitlesLine(const std::vector<std::string>& titles);
// The titles line, CR LF, the values line.
std::string FormatTruthTableText(const std::vector<std::string>& titles, std::string_view values);

}  // namespace truvex
