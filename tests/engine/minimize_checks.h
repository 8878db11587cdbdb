#pragma once
// Checks every minimization test applies to its result (each form is a checked formula equal
// to the function, and all forms have one literal count), and the functions they are run on.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/perfect_form.h"

namespace truvex {

// The variables A, B, … of a function of n variables.
inline VariableList Letters(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
  return MakeVariableList(names);
}

// Each row takes the value 1 with probability `density` per mille.
inline TruthTable RandomTable(int n, std::mt19937_64& random, int density = 500) {
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t row = 0; row < table.RowCount(); ++row)
    table.Set(row, static_cast<int>(random() % 1000) < density);
  return table;
}

// `trials` random functions of 2 to 7 variables, true on half, 30 % and 75 % of the rows in
// turn; `visit(table, n)` runs under a trace naming the trial.
template <typename Visit>
void ForSmallRandomFunctions(uint64_t seed, int trials, Visit&& visit) {
  std::mt19937_64 random(seed);
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 2 + trial % 6;
    const int density = trial % 3 == 0 ? 500 : (trial % 3 == 1 ? 300 : 750);
    const TruthTable table = RandomTable(n, random, density);
    SCOPED_TRACE(::testing::Message() << "trial=" << trial << " n=" << n);
    visit(table, n);
  }
}

inline void ExpectFormsRepresent(const TruthTable& table, const VariableList& variables,
                                 const std::vector<std::string>& forms) {
  ASSERT_FALSE(forms.empty());
  const int literals = CountNameOccurrences(forms[0]);
  for (const std::string& form : forms) {
    CheckContext context = SilentContext();
    const CheckResult check = CheckFormula(form, context);
    ASSERT_TRUE(check.passed) << form;
    const CompiledFormula compiled(form, variables);
    for (uint64_t row = 0; row < table.RowCount(); ++row)
      ASSERT_EQ(compiled.ValueAt(row), table.Value(row)) << form << " row " << row;
    EXPECT_EQ(CountNameOccurrences(form), literals) << form;
  }
}

}  // namespace truvex
