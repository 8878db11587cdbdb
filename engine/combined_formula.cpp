/*
 * Builds the equivalence and consequence formulas as text, wrapping each operand in parentheses so
 * that none of its own operators can bind with the joining operator.
 */
#include "engine/combined_formula.h"

#include "engine/notation.h"

namespace truvex {
namespace {

void AppendParenthesised(std::string& out, std::string_view text) {
  out += '(';
  out += text;
  out += ')';
}

}  // namespace

std::string EquivalenceFormula(std::string_view first, std::string_view second) {
  std::string formula;
  // Two pairs of parentheses and one operator byte make the five extra bytes.
  formula.reserve(first.size() + second.size() + 5);
  AppendParenthesised(formula, first);
  formula += op::Equivalent;
  AppendParenthesised(formula, second);
  return formula;
}

std::string ConsequenceFormula(std::span<const std::string> premises, std::string_view conclusion) {
  std::string formula;
  for (const std::string& premise : premises) {
    // Empty premises are skipped, so a list of only empty premises leaves the conclusion alone.
    if (premise.empty()) continue;
    if (!formula.empty()) formula += op::And;
    AppendParenthesised(formula, premise);
  }
  if (!formula.empty()) formula += op::Implies;
  AppendParenthesised(formula, conclusion);
  return formula;
}

}  // namespace truvex
