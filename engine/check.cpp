#include "engine/check.h"

#include <vector>

namespace truvex {

namespace {

// One symbol of the placeholder text: a name collapses into one placeholder symbol;
// `offset` is where the symbol starts in the checked text.
struct Symbol {
  char byte;         // the byte shown in an error ("@" for a name)
  bool placeholder;  // a whole name (a typed "@" is not one)
  size_t offset;
};

constexpr char kPlaceholder = '@';

// The checked text with every name replaced by one placeholder. Names are maximal runs,
// so this is what replacing the listed names longest-first produces.
std::vector<Symbol> PlaceholderText(std::string_view upperText) {
  std::vector<Symbol> symbols;
  symbols.reserve(upperText.size());
  size_t i = 0;
  while (i < upperText.size()) {
    if (IsNameStart(upperText[i])) {
      symbols.push_back({kPlaceholder, true, i});
      ++i;
      while (i < upperText.size() && IsNameChar(upperText[i])) ++i;
    } else {
      symbols.push_back({upperText[i], false, i});
      ++i;
    }
  }
  return symbols;
}

bool IsConstant(char c) {
  return c == '0' || c == '1';
}
bool IsNameDigit(char c) {
  return c == '*' || c == '+' || (c >= '2' && c <= '9');
}

// An operand may start here: a name, a constant, a negation or a group.
bool StartsOperand(const Symbol& s) {
  return s.placeholder || IsConstant(s.byte) || s.byte == op::Not || s.byte == '(';
}
// An operand may end here.
bool EndsOperand(const Symbol& s) {
  return s.placeholder || IsConstant(s.byte) || s.byte == ')';
}
bool ContinuesAfterOperand(const Symbol& s) {
  return !s.placeholder && (IsBinaryOperator(s.byte) || s.byte == ')');
}

bool Fail(CheckContext& context, FormulaError* failure, FormulaError error, size_t caret) {
  context.errorCaretPos = static_cast<int>(caret);
  if (failure) *failure = error;
  context.Report(error);
  return false;
}

}  // namespace

bool CheckParentheses(std::string_view text, CheckContext& context) {
  // Each ")" closes the nearest open "(", and no pair may be empty; a pair whose content
  // is only other pairs holds an empty pair itself.
  long depth = 0;
  char previous = 0;
  bool ok = true;
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0 || previous == '(') {
        ok = false;
        break;
      }
      --depth;
    }
    previous = c;
  }
  if (ok && depth == 0) return true;
  context.Report({4, std::nullopt});
  return false;
}

bool CheckSyntax(std::string_view upperText, const VariableList& /*variables*/,
                 CheckContext& context, FormulaError* failure) {
  const std::vector<Symbol> s = PlaceholderText(upperText);
  if (s.empty()) return Fail(context, failure, {10, std::nullopt}, 0);

  const Symbol& first = s.front();
  if (!first.placeholder && (IsBinaryOperator(first.byte) || IsNameDigit(first.byte)))
    return Fail(context, failure, {9, first.byte}, 0);

  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const Symbol& x = s[i];
    const Symbol& y = s[i + 1];
    int number = 0;
    if (!x.placeholder && (x.byte == '(' || IsBinaryOperator(x.byte))) {
      if (!StartsOperand(y)) number = 7;
    } else if (!x.placeholder && x.byte == ')') {
      if (!ContinuesAfterOperand(y)) number = 8;
    } else if (x.placeholder || IsConstant(x.byte)) {
      if (!ContinuesAfterOperand(y)) {
        if (y.placeholder) return Fail(context, failure, {5, std::nullopt}, y.offset);
        number = 5;
      }
    } else if (x.byte == op::Not) {
      if (!StartsOperand(y)) number = 6;
    } else {
      return Fail(context, failure, {9, x.byte}, 0);
    }
    if (number) return Fail(context, failure, {number, y.byte}, y.offset);
  }

  const Symbol& last = s.back();
  if (!EndsOperand(last)) return Fail(context, failure, {10, last.byte}, last.offset);
  return true;
}

CheckResult CheckFormula(std::string_view text, CheckContext& context) {
  CheckResult result;
  result.upperText = ToUpperLatin(text);
  ExtractResult extracted = ExtractVariables(result.upperText);
  result.variables = std::move(extracted.variables);
  if (!extracted.ok) {
    result.error = {3, std::nullopt};
    context.Report(result.error);
    return result;
  }
  if (!CheckParentheses(result.upperText, context)) {
    result.error = {4, std::nullopt};
    return result;
  }
  if (!CheckSyntax(result.upperText, result.variables, context, &result.error)) return result;
  result.passed = true;
  return result;
}

}  // namespace truvex
