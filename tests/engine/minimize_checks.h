#pragma once
// Checks every minimization test applies to its result: each form is a checked formula equal
// to the function, and all forms have one literal count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/perfect_form.h"

namespace truvex {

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
