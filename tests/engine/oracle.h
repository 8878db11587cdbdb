#pragma once
// The evaluator as literal string rewriting, one assignment at a time: slow, obviously
// faithful, and the reference the compiled evaluator is tested against.

#include <string>

#include "engine/notation.h"

namespace truvex::testing {

// Reduces a text of "0", "1" and operators rank by rank, leftmost first; '?' when the text
// does not reduce to one character (only for texts that break the evaluator's precondition).
inline char OracleReduceFlat(std::string text) {
  for (int rank = 0; rank < 8; ++rank) {
    const char op = OperatorChars[static_cast<size_t>(rank)];
    for (size_t p = text.find(op); p != std::string::npos; p = text.find(op)) {
      if (rank == 0) {
        if (p + 1 >= text.size()) return '?';
        text.replace(p, 2, 1, text[p + 1] == '1' ? '0' : '1');
      } else {
        if (p == 0 || p + 1 >= text.size()) return '?';
        const bool a = text[p - 1] != '0';
        const bool b = text[p + 1] != '0';
        text.replace(p - 1, 3, 1, ApplyBinary(rank, a, b) ? '1' : '0');
      }
    }
  }
  return text.size() == 1 ? text[0] : '?';
}

inline char OracleEvaluate(std::string text, const VariableList& list, int n,
                           const std::string& assignment) {
  // Double negations, from the first negation on.
  const char neg = OperatorChars[0];
  size_t i = text.find(neg);
  if (i != std::string::npos) {
    while (i + 1 < text.size()) {
      if (text[i] == neg && text[i + 1] == neg)
        text.erase(i, 2);
      else
        ++i;
    }
  }
  // Substitution, longest names first.
  for (int k = n; k >= 1; --k) {
    const std::string& name = list[k - 1];
    for (size_t p = text.find(name); p != std::string::npos; p = text.find(name))
      text.replace(p, name.size(), 1, assignment[static_cast<size_t>(k - 1)]);
  }
  // Groups, innermost first.
  for (size_t open = text.rfind('('); open != std::string::npos; open = text.rfind('(')) {
    const size_t close = text.find(')', open);
    if (close == std::string::npos) return '?';
    const char value = OracleReduceFlat(text.substr(open + 1, close - open - 1));
    if (value == '?') return '?';
    text.replace(open, close - open + 1, 1, value);
  }
  return OracleReduceFlat(text);
}

}  // namespace truvex::testing
