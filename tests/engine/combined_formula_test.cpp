// The formulas that decide equivalence and consequence, and the differing rows of two formulas.
#include "engine/combined_formula.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "cp.h"
#include "engine/check.h"
#include "engine/differing_rows.h"
#include "engine/evaluate.h"
#include "random_formula.h"

namespace truvex {
namespace {

using testing::Cp;

TEST(CombinedFormula, TextsJoinTheirPartsInParentheses) {
  EXPECT_EQ(EquivalenceFormula(Cp("AТB"), Cp("СAУB")), Cp("(AТB)Х(СAУB)"));
  const struct {
    std::vector<std::string> premises;
    const char* conclusion;
    const char* want;
  } cases[] = {
      {{"A", "AФB"}, "B", "(A)Т(AФB)Ф(B)"},
      {{"", "A", "", "B", ""}, "C", "(A)Т(B)Ф(C)"},  // empty rows are no premises
      {{"A"}, "B", "(A)Ф(B)"},
      {{}, "AУСA", "(AУСA)"},  // no premise: the conclusion alone
      {{"", ""}, "B", "(B)"},
  };
  for (const auto& test : cases) {
    std::vector<std::string> premises;
    for (const std::string& premise : test.premises) premises.push_back(Cp(premise));
    EXPECT_EQ(ConsequenceFormula(premises, Cp(test.conclusion)), Cp(test.want)) << test.want;
  }
}

// Whether a combined text holds on every row, decided the way the windows decide it.
bool Holds(const std::string& text) {
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(text, context);
  EXPECT_TRUE(checked.passed) << text;
  return *IsTautology(CompiledFormula(checked.upperText, checked.variables));
}

TEST(CombinedFormula, DecidesEquivalenceAndConsequence) {
  const struct {
    const char* text;
    bool holds;
  } cases[] = {
      {"(AФB)Х(СAУB)", true},
      {"(AФB)Х(BФA)", false},
      {"(A)Х(B)", false},  // the union of the variables: A and B disagree on some row
      {"(1)Х(0)", false},
      {"(AУСA)Х(1)", true},
      {"(A)Т(AФB)Ф(B)", true},
      {"(A)Ф(B)", false},
      {"(A)Т(СA)Ф(B)", true},  // contradictory premises imply anything
      // Conjunction binds tighter than implication: (A ∧ B) → A, not A ∧ (B → A).
      {"(A)Т(B)Ф(A)", true},
  };
  for (const auto& test : cases) EXPECT_EQ(Holds(Cp(test.text)), test.holds) << test.text;
}

// Two formulas compiled over the union of their variables.
struct Pair {
  VariableList variables;
  std::shared_ptr<const CompiledFormula> first, second, equivalence;
};

Pair Compile(const std::string& first, const std::string& second) {
  CheckContext context = SilentContext();
  const CheckResult combined = CheckFormula(EquivalenceFormula(first, second), context);
  EXPECT_TRUE(combined.passed);
  Pair pair;
  pair.variables = combined.variables;
  pair.first = std::make_shared<CompiledFormula>(ToUpperLatin(first), pair.variables);
  pair.second = std::make_shared<CompiledFormula>(ToUpperLatin(second), pair.variables);
  pair.equivalence = std::make_shared<CompiledFormula>(combined.upperText, pair.variables);
  return pair;
}

TEST(DifferingRows, ListsEveryDifferingRowInOrderAgainstTheRowByRowValues) {
  testing::RandomFormula random(2024);
  for (int trial = 0; trial < 200; ++trial) {
    const std::string first = random.Make(8, 10);
    const std::string second = random.Make(8, 10);
    const Pair pair = Compile(first, second);
    DifferingRows rows(pair.first, pair.second, pair.equivalence);
    ASSERT_TRUE(rows.Walk());
    EXPECT_TRUE(rows.Finished());
    std::vector<uint64_t> want;
    for (uint64_t row = 0; row < pair.first->RowCount(); ++row) {
      const std::string assignment =
          RowAssignment(static_cast<uint32_t>(row), pair.variables.count);
      const char a =
          Evaluate(ToUpperLatin(first), pair.variables, pair.variables.count, assignment);
      const char b =
          Evaluate(ToUpperLatin(second), pair.variables, pair.variables.count, assignment);
      if (a != b) want.push_back(row);
    }
    ASSERT_EQ(rows.Count(), want.size()) << first << " / " << second;
    for (size_t k = 0; k < want.size(); ++k) {
      ASSERT_EQ(rows.RowAt(k), want[k]);
      EXPECT_NE(rows.FirstValue(want[k]), pair.second->ValueAt(want[k]));
    }
  }
}

TEST(DifferingRows, ConstantsWithoutVariablesGiveOneRow) {
  const Pair pair = Compile("1", "0");
  DifferingRows rows(pair.first, pair.second, pair.equivalence);
  ASSERT_TRUE(rows.Walk());
  EXPECT_EQ(rows.VariableCount(), 0);
  ASSERT_EQ(rows.Count(), 1u);
  EXPECT_EQ(rows.RowAt(0), 0u);
  EXPECT_TRUE(rows.FirstValue(0));
}

TEST(DifferingRows, ACancelledWalkKeepsTheRowsFoundSoFarAndTheyCanBeReadMeanwhile) {
  // 2^26 rows, the formulas differ wherever A is 1 xor the last variable is 1: half the rows.
  std::string conjunction;
  for (int k = 0; k < 26; ++k) {
    const std::string name = std::string(1, static_cast<char>('A' + k));
    conjunction += (k ? Cp("Т") : "") + name;
  }
  const std::string first = "(" + conjunction + ")" + Cp("УA");
  const std::string second = "(" + conjunction + ")" + Cp("УZ");
  const Pair pair = Compile(first, second);
  ASSERT_EQ(pair.variables.count, 26);
  auto rows = std::make_shared<DifferingRows>(pair.first, pair.second, pair.equivalence);
  CancelToken token;
  std::thread walker([&] { rows->Walk(&token); });
  // Read while the walk runs: every row read is a differing row.
  uint64_t seen = 0;
  while (seen < 1000) {
    const uint64_t count = rows->Count();
    for (; seen < count && seen < 1000; ++seen) {
      const uint64_t row = rows->RowAt(seen);
      EXPECT_NE(pair.first->ValueAt(row), pair.second->ValueAt(row));
    }
  }
  token.Cancel();
  walker.join();
  const uint64_t kept = rows->Count();
  EXPECT_GE(kept, 1000u);
  if (!rows->Finished()) {
    EXPECT_LT(kept, uint64_t{1} << 25);
    // The kept rows are a prefix: the last of them is still in increasing order.
    EXPECT_LT(rows->RowAt(kept - 2), rows->RowAt(kept - 1));
  } else {
    EXPECT_EQ(kept, uint64_t{1} << 25);
  }
}

}  // namespace
}  // namespace truvex
