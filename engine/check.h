#pragma once
// Checking a formula text before it is evaluated: variable extraction, parentheses, syntax.

#include <string_view>

#include "engine/errors.h"
#include "engine/notation.h"

namespace truvex {

// The state a caller keeps across checks. `errorCaretPos` is moved only by located
// syntax errors (5..10), so after errors 3 and 4 it still holds the previous position.
struct CheckContext {
  int errorCaretPos = 0;     // zero-based offset in the checked text
  bool silentCheck = false;  // when on, nothing is reported, but the checks still fail
  ErrorReporter reporter;    // may be empty: nothing is reported
  void Report(const FormulaError& error) const {
    if (!silentCheck && reporter) reporter(error);
  }
};

struct CheckResult {
  bool passed = false;
  FormulaError error;      // number 0 when passed
  VariableList variables;  // the extracted list (valid when passed)
  std::string upperText;   // the text upper-cased in Latin letters
};

// Extraction on the upper-cased text, then parentheses, then syntax; stops at the first
// failure, reports it through the context and returns it.
CheckResult CheckFormula(std::string_view text, CheckContext& context);

// Whether parentheses are balanced, nested and never empty (error 4 otherwise).
bool CheckParentheses(std::string_view text, CheckContext& context);

// Whether every pair of neighbouring symbols of an upper-case text is allowed (errors 5..10);
// sets `context.errorCaretPos` on failure.
bool CheckSyntax(std::string_view upperText, const VariableList& variables, CheckContext& context,
                 FormulaError* failure = nullptr);

// A context that reports nothing: for judges and internal checks.
inline CheckContext SilentContext() {
  CheckContext context;
  context.silentCheck = true;
  return context;
}

}  // namespace truvex
