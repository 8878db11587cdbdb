// Minimal forms of formulas: worked examples, constants, texts, cancellation and progress.

#include "engine/minimize.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/check.h"
#include "engine/evaluate.h"
#include "minimize_checks.h"

namespace truvex {
namespace {

using Phase = MinimizeProgress::Phase;
using Forms = std::vector<std::string>;

// Formula bytes: С negation, Т conjunction, У disjunction, Ф implication, Ш exclusive or.
constexpr const char* kNot = "\xD1";
constexpr const char* kAnd = "\xD2";
constexpr const char* kOr = "\xD3";

std::string Join(const std::vector<std::string>& parts, const char* joiner) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : joiner) + part;
  return text;
}

struct Example {
  const char* name;
  std::string formula;
  Forms dnf;
  Forms cnf;
};

class MinimizeExamples : public testing::TestWithParam<Example> {};

TEST_P(MinimizeExamples, GiveTheFormsInOrder) {
  const Example& example = GetParam();
  const MinimizeResult dnf = Minimize(example.formula, MinimizeKind::Dnf);
  ASSERT_TRUE(dnf.success);
  EXPECT_EQ(dnf.forms, example.dnf);
  const MinimizeResult cnf = Minimize(example.formula, MinimizeKind::Cnf);
  ASSERT_TRUE(cnf.success);
  EXPECT_EQ(cnf.forms, example.cnf);
}

const std::string kRows012567 =
    "(\xD1"
    "A\xD2\xD1"
    "B)\xD3(B\xD2\xD1"
    "C)\xD3(A\xD2"
    "C)";

INSTANTIATE_TEST_SUITE_P(
    Worked, MinimizeExamples,
    testing::Values(
        // Essential terms come in the order the target rows first need them.
        Example{"Or",
                "A\xD3"
                "B",
                {"(B)\xD3(A)"},
                {"(A\xD3"
                 "B)"}},
        Example{"LowerCase",
                "a\xD3"
                "b",
                {"(B)\xD3(A)"},
                {"(A\xD3"
                 "B)"}},
        Example{"Majority",
                "(A\xD2"
                "B)\xD3(A\xD2"
                "C)\xD3(B\xD2"
                "C)",
                {"(B\xD2"
                 "C)\xD3(A\xD2"
                 "C)\xD3(A\xD2"
                 "B)"},
                {"(A\xD3"
                 "B)\xD2(A\xD3"
                 "C)\xD2(B\xD3"
                 "C)"}},
        Example{"Xor",
                "A\xD8"
                "B",
                {"(\xD1"
                 "A\xD2"
                 "B)\xD3(A\xD2\xD1"
                 "B)"},
                {"(A\xD3"
                 "B)\xD2(\xD1"
                 "A\xD3\xD1"
                 "B)"}},
        // No essential prime: two covers, in the order the expansion lists them.
        Example{"CyclicCore",
                kRows012567,
                {"(\xD1"
                 "A\xD2\xD1"
                 "B)\xD3(B\xD2\xD1"
                 "C)\xD3(A\xD2"
                 "C)",
                 "(\xD1"
                 "A\xD2\xD1"
                 "C)\xD3(\xD1"
                 "B\xD2"
                 "C)\xD3(A\xD2"
                 "B)"},
                {"(A\xD3\xD1"
                 "B\xD3\xD1"
                 "C)\xD2(\xD1"
                 "A\xD3"
                 "B\xD3"
                 "C)"}},
        Example{"Tautology",
                "A\xD3\xD1"
                "A",
                {"1"},
                {"1"}},
        Example{"Contradiction",
                "A\xD2\xD1"
                "A",
                {"0"},
                {"0"}},
        Example{"ConstantsOnly",
                "(1\xD4"
                "0)\xD5"
                "0",
                {"1"},
                {"1"}},
        Example{"FalseConstant",
                "1\xD4"
                "0",
                {"0"},
                {"0"}},
        // Terms follow the list order (length, then bytes), not the order in the formula.
        Example{"NameOrder",
                "X2\xD2\xD1"
                "X+\xD2"
                "Y",
                {"(Y\xD2\xD1"
                 "X+\xD2"
                 "X2)"},
                {"(Y)\xD2(X2)\xD2(\xD1"
                 "X+)"}},
        // A variable the function ignores appears in no term.
        Example{"IgnoredVariable",
                "A\xD3(B\xD2\xD1"
                "B)",
                {"(A)"},
                {"(A)"}}),
    [](const testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

// Beyond twenty variables the target rows are looked up by search instead of a direct table.
TEST(Minimize, WideConjunctionAndDisjunction) {
  std::vector<std::string> names, literals;
  for (int i = 0; i < 22; ++i) {
    names.push_back(std::string("V") + static_cast<char>('A' + i));
    literals.push_back("(" + names.back() + ")");
  }
  const MinimizeResult dnf = Minimize(Join(names, kAnd), MinimizeKind::Dnf);
  ASSERT_TRUE(dnf.success);
  EXPECT_EQ(dnf.forms, Forms{"(" + Join(names, kAnd) + ")"});
  const MinimizeResult cnf = Minimize(Join(names, kOr), MinimizeKind::Cnf);
  ASSERT_TRUE(cnf.success);
  EXPECT_EQ(cnf.forms, Forms{"(" + Join(names, kOr) + ")"});
  EXPECT_EQ(Minimize(Join(names, kAnd) + kAnd + kNot + "VA", MinimizeKind::Dnf).forms, Forms{"0"});
}

TEST(Minimize, TableAndFormulaAgree) {
  const VariableList variables = MakeVariableList({"A", "B", "C"});
  TruthTable table = TruthTable::Zero(3);
  for (uint64_t row : {0, 1, 2, 5, 6, 7}) table.Set(row, true);
  const MinimizeResult fromTable = MinimizeTable(table, variables, MinimizeKind::Dnf);
  const MinimizeResult fromFormula = Minimize(kRows012567, MinimizeKind::Dnf);
  ASSERT_TRUE(fromTable.success);
  EXPECT_EQ(fromTable.forms, fromFormula.forms);
  const TruthTable none = TruthTable::Zero(0);
  EXPECT_EQ(MinimizeTable(none, VariableList{}, MinimizeKind::Cnf).forms, Forms{"0"});
}

// A random function of seven variables reaches every phase.
TruthTable RandomTable(int n, uint64_t seed) {
  std::mt19937_64 random(seed);
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, random() & 1);
  return table;
}

TEST(Minimize, ReportsEveryPhaseInOrder) {
  std::vector<Phase> phases;
  uint64_t coverSteps = 0;
  const MinimizeResult result =
      MinimizeTable(RandomTable(7, 3), Letters(7), MinimizeKind::Dnf, nullptr,
                    [&](const MinimizeProgress& progress) {
                      if (phases.empty() || phases.back() != progress.phase)
                        phases.push_back(progress.phase);
                      if (progress.phase == Phase::Cover) coverSteps = progress.done;
                      if (progress.total) {
                        EXPECT_LE(progress.done, progress.total);
                      }
                    });
  ASSERT_TRUE(result.success);
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Collect, Phase::Merge, Phase::Essentials,
                                        Phase::Cover, Phase::Choose}));
  EXPECT_GT(coverSteps, 0u);
}

// Cancelling from within any phase ends the run with no forms; the first report of a phase
// comes at its start, later ones from inside it.
TEST(Minimize, CancelsInEveryPhase) {
  for (Phase phase :
       {Phase::Collect, Phase::Merge, Phase::Essentials, Phase::Cover, Phase::Choose}) {
    for (int report : {1, 2}) {
      CancelToken token;
      int seen = 0;
      const auto cancelAt = [&](const MinimizeProgress& progress) {
        if (progress.phase == phase && ++seen == report) token.Cancel();
      };
      const MinimizeResult fromTable =
          MinimizeTable(RandomTable(7, 5), Letters(7), MinimizeKind::Cnf, &token, cancelAt);
      EXPECT_FALSE(fromTable.success) << static_cast<int>(phase) << " report " << report;
      EXPECT_TRUE(fromTable.forms.empty());
    }
  }
  CancelToken token;
  token.Cancel();
  const MinimizeResult fromFormula = Minimize(kRows012567, MinimizeKind::Dnf, &token);
  EXPECT_FALSE(fromFormula.success);
  EXPECT_TRUE(fromFormula.forms.empty());
}

// Plain formulas of nine and ten variables whose merging passes each hold many times the
// patterns of the pass before. Essential terms come in the order the target rows need them.
TEST(Minimize, WideOrsAndAndsOfNineOrTenVariables) {
  struct Case {
    std::string formula;
    MinimizeKind kind;
    Forms forms;
  };
  const std::vector<std::string> nine = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  const std::vector<std::string> ten = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  std::vector<std::string> negated, reversed, literals, noF;
  for (const std::string& name : ten) negated.push_back(kNot + name);
  for (auto name = nine.rbegin(); name != nine.rend(); ++name)
    reversed.push_back("(" + *name + ")");
  for (const std::string& name : nine) literals.push_back("(" + name + ")");
  for (const char* name : {"A", "B", "C", "D", "E", "G", "H", "I"}) noF.push_back(name);
  std::vector<std::string> reversedNoF = {"(I" + std::string(kAnd) + "J)"};
  for (const char* name : {"H", "G", "E", "D", "C", "B", "A"})
    reversedNoF.push_back("(" + std::string(name) + ")");
  const std::vector<std::string> withoutI(noF.begin(), noF.end() - 1);
  std::vector<std::string> negatedTerms;
  for (const std::string& literal : negated) negatedTerms.push_back("(" + literal + ")");

  const std::vector<Case> cases = {
      {Join(nine, kOr), MinimizeKind::Dnf, {Join(reversed, kOr)}},
      {Join(nine, kOr), MinimizeKind::Cnf, {"(" + Join(nine, kOr) + ")"}},
      {Join(negated, kOr), MinimizeKind::Dnf, {Join(negatedTerms, kOr)}},
      {Join(negated, kOr), MinimizeKind::Cnf, {"(" + Join(negated, kOr) + ")"}},
      {Join(withoutI, kOr) + kOr + "(I" + kAnd + "J)", MinimizeKind::Dnf, {Join(reversedNoF, kOr)}},
      {Join(withoutI, kOr) + kOr + "(I" + kAnd + "J)",
       MinimizeKind::Cnf,
       {"(" + Join(noF, kOr) + ")" + kAnd + "(" + Join(withoutI, kOr) + kOr + "J)"}},
      {Join(nine, kAnd), MinimizeKind::Cnf, {Join(literals, kAnd)}},
      {Join(nine, kAnd), MinimizeKind::Dnf, {"(" + Join(nine, kAnd) + ")"}},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.formula + (example.kind == MinimizeKind::Dnf ? " DNF" : " CNF"));
    const MinimizeResult result = Minimize(example.formula, example.kind);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.forms, example.forms);
    CheckContext context = SilentContext();
    const CheckResult checked = CheckFormula(example.formula, context);
    ASSERT_TRUE(checked.passed);
    const auto table = ComputeTruthTable(CompiledFormula(checked.upperText, checked.variables));
    ASSERT_TRUE(table);
    ExpectFormsRepresent(*table, checked.variables, result.forms);
  }
}

// A cancel is seen inside one long merging pass, not only between passes.
TEST(Minimize, CancelsWithinAWideMergingPass) {
  std::vector<std::string> names;
  for (int i = 0; i < 14; ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
  CancelToken token;
  int mergeReports = 0;
  const MinimizeResult result =
      Minimize(Join(names, kOr), MinimizeKind::Dnf, &token, [&](const MinimizeProgress& progress) {
        if (progress.phase == Phase::Merge && ++mergeReports == 2) token.Cancel();
      });
  EXPECT_EQ(mergeReports, 2);
  EXPECT_FALSE(result.success);
  EXPECT_FALSE(result.tooLarge);
  EXPECT_TRUE(result.forms.empty());
}

// Some functions of nine variables have millions of minimal forms (gigabytes of text): the
// run is refused instead of exhausting memory.
TEST(Minimize, RefusesFormsTooLargeForMemory) {
  uint64_t state = 9 * 1000003u + 3;  // the benchmark's function 9/1/3
  TruthTable table = TruthTable::Zero(9);
  for (uint64_t& word : table.words) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
  const MinimizeResult result = MinimizeTable(table, Letters(9), MinimizeKind::Cnf);
  EXPECT_FALSE(result.success);
  EXPECT_TRUE(result.tooLarge);
  EXPECT_TRUE(result.forms.empty());
}

// Over 2^27 target rows (here half of the rows of 29 variables) are refused before they are
// listed: merging them would not end in any useful time.
TEST(Minimize, RefusesTooManyTargetRows) {
  std::vector<std::string> names;
  for (int i = 0; i < 29; ++i)
    names.push_back(i < 26 ? std::string(1, static_cast<char>('A' + i))
                           : std::string("A") + static_cast<char>('A' + i - 26));
  // A, written with every other variable in a contradiction beside it.
  std::string contradiction = names[1] + kAnd + kNot + names[1];
  for (size_t i = 2; i < names.size(); ++i) contradiction += kAnd + names[i];
  const std::string formula = "A" + std::string(kOr) + "(" + contradiction + ")";
  const MinimizeResult result = Minimize(formula, MinimizeKind::Dnf);
  EXPECT_FALSE(result.success);
  EXPECT_TRUE(result.tooLarge);
}

}  // namespace
}  // namespace truvex
