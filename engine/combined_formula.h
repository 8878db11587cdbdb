#pragma once
// The formulas that decide equivalence and consequence: the two formulas joined by the
// equivalence, and the premises joined by conjunction implying the conclusion. Every window,
// judge and batch answer builds them here, so they are decided the same way everywhere.

#include <span>
#include <string>
#include <string_view>

namespace truvex {

// "(" first ")" "Х" "(" second ")": 1 on every row exactly when the two are equivalent.
std::string EquivalenceFormula(std::string_view first, std::string_view second);

// "(" P1 ")" "Т" … "Т" "(" Pk ")" "Ф" "(" conclusion ")" over the non-empty premises, which by
// the binding strengths reads as (P1 ∧ … ∧ Pk) → conclusion; "(" conclusion ")" alone when no
// premise is non-empty (the conclusion then follows exactly when it always holds).
std::string ConsequenceFormula(std::span<const std::string> premises, std::string_view conclusion);

}  // namespace truvex
