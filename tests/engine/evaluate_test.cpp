/*
 * Tests the formula evaluators: per-row Evaluate, RowAssignment's bit order, CompiledFormula and
 * ComputeTruthTable, WalkRows, and IsTautology. Checked runs a silent check first and flags
 * formulas that fail it. Random formulas are compared against the rewriting oracle in each vector
 * width the processor supports. WidthScope forces the width for a scope and clears it afterwards.
 * Other tests cover extreme nesting depth, cancelling a walk, single rows of a 30-variable formula
 * and masking of bits past the last row.
 */
#include "engine/evaluate.h"

#include <gtest/gtest.h>

#include <random>

#include "cp.h"
#include "engine/check.h"
#include "oracle.h"
#include "random_formula.h"

namespace truvex {
namespace {

using testing::Cp;

// EXPECT rather than ASSERT lets the caller see a failed result and skip it instead of aborting
// the test.
CheckResult Checked(const std::string& formula) {
  CheckContext context = SilentContext();
  CheckResult result = CheckFormula(formula, context);
  EXPECT_TRUE(result.passed) << formula << " error " << result.error.number;
  return result;
}

TEST(Evaluate, BindingAndGroupingOnSingleRows) {
  struct Case {
    std::string formula;
    std::string assignment;  // in list order
    char value;
  };
  const std::vector<Case> cases = {
      {"AФBФC", "000", '0'}, {"AУBТC", "100", '1'},  {"(AУB)ТC", "100", '0'}, {"СAТB", "00", '0'},
      {"С(AТB)", "00", '1'}, {"ССA", "0", '0'},      {"СССA", "0", '1'},      {"(1Ф0)Х0", "", '1'},
      {"AТAB", "10", '0'},   {"AЦBЦC", "111", '1'},  {"AЧB", "00", '1'},      {"AШBТC", "111", '0'},
      {"AХBФC", "110", '0'}, {"С(С(СA))", "1", '0'},
  };
  for (const Case& c : cases) {
    const CheckResult checked = Checked(Cp(c.formula));
    const int n = checked.variables.count;
    EXPECT_EQ(Evaluate(checked.upperText, checked.variables, n, c.assignment), c.value)
        << c.formula;
    EXPECT_EQ(testing::OracleEvaluate(checked.upperText, checked.variables, n, c.assignment),
              c.value)
        << c.formula;
  }
}

TEST(RowAssignment, FirstVariableIsTheMostSignificantBit) {
  // Variable order is high bit first: 6 is binary 110 for three variables, and row 1 over two
  // variables is "01".
  EXPECT_EQ(RowAssignment(6, 3), "110");
  EXPECT_EQ(RowAssignment(0, 0), "");
  EXPECT_EQ(RowAssignment(1, 2), "01");
  EXPECT_EQ(RowAssignment((1u << 30) - 1, 30), std::string(30, '1'));
}

// The compiled evaluator agrees with literal rewriting on many random formulas.
// Every vector width the evaluator is built for that this processor runs.
std::vector<EvalWidth> Widths() {
  std::vector<EvalWidth> widths;
  // Relies on the enum order Plain < Avx2 < Avx512, so every width up to the widest supported one
  // is kept.
  for (EvalWidth width : {EvalWidth::Plain, EvalWidth::Avx2, EvalWidth::Avx512})
    if (width <= WidestEvaluatorWidth()) widths.push_back(width);
  return widths;
}

// Evaluates with one width until the end of the scope.
class WidthScope {
 public:
  explicit WidthScope(EvalWidth width) { SetEvaluatorWidth(width); }
  // Passing nullopt on exit keeps the forced width from outlasting the scope and leaking into
  // later tests.
  ~WidthScope() { SetEvaluatorWidth(std::nullopt); }
};

TEST(Evaluate, CompiledAgreesWithRewritingOnRandomFormulasInEveryWidth) {
  testing::RandomFormula generator(2024);
  std::mt19937 random(99);
  const std::vector<EvalWidth> widths = Widths();
  for (int round = 0; round < 10000; ++round) {
    // Every fifth formula is wider, so rows whose high variables are constant over a whole
    // block are compared too.
    const std::string formula = generator.Make(round % 5 ? 10 : 22, 2 + round % 40);
    const CheckResult checked = Checked(formula);
    if (!checked.passed) continue;
    const int n = checked.variables.count;
    const CompiledFormula compiled(checked.upperText, checked.variables);
    const uint64_t rows = compiled.RowCount();
    std::vector<std::pair<uint32_t, char>> expected;
    // With at most 6 variables all rows (at most 64) are compared. Otherwise 48 random rows are
    // sampled, for example 48 of the 4194304 rows of 22 variables.
    for (uint64_t s = 0; s < (n <= 6 ? rows : 48); ++s) {
      const auto row = static_cast<uint32_t>(n <= 6 ? s : random() % rows);
      expected.emplace_back(row, testing::OracleEvaluate(checked.upperText, checked.variables, n,
                                                         RowAssignment(row, n)));
    }
    for (EvalWidth width : widths) {
      const WidthScope scope(width);
      // The table is recomputed inside each width's scope, and ValueAt is checked against the same
      // expected values.
      const std::optional<TruthTable> table = ComputeTruthTable(compiled);
      ASSERT_TRUE(table.has_value());
      for (const auto& [row, value] : expected) {
        ASSERT_EQ(table->Value(row) ? '1' : '0', value)
            << formula << " row " << row << " width " << static_cast<int>(width);
        ASSERT_EQ(compiled.ValueAt(row) ? '1' : '0', value)
            << formula << " row " << row << " width " << static_cast<int>(width);
      }
    }
  }
}

TEST(Evaluate, DeepNestingNeitherOverflowsNorExhaustsMemory) {
  constexpr size_t kDepth = 100000;
  const std::string nested = std::string(kDepth, '(') + "A" + std::string(kDepth, ')');
  // kDepth+1 is 100001, an odd count of prefixes, which is why the expected table below is that of
  // not A.
  const std::string negated = std::string(kDepth + 1, '\xD1') + "A";
  // A of seven variables picks the word of a row, so every A waits on the stack as a column
  // of words rather than as one word.
  std::string rightNested;
  for (size_t k = 0; k < kDepth; ++k) rightNested += "A\xD2(";
  rightNested += Cp("BТCТDТEТFТG") + std::string(kDepth, ')');
  // Their tables: A, not A (an odd number of negations), and the conjunction of all seven.
  const std::vector<std::pair<std::string, std::vector<uint64_t>>> cases = {
      {nested, {0b10}}, {negated, {0b01}}, {rightNested, {0, uint64_t{1} << 63}}};
  for (EvalWidth width : Widths()) {
    const WidthScope scope(width);
    for (const auto& [formula, table] : cases) {
      const CheckResult checked = Checked(formula);
      const CompiledFormula compiled(checked.upperText, checked.variables);
      const std::optional<TruthTable> computed = ComputeTruthTable(compiled);
      ASSERT_TRUE(computed.has_value());
      EXPECT_EQ(computed->words, table) << static_cast<int>(width);
    }
  }
  const CheckResult checked = Checked(negated);
  const CompiledFormula compiled(checked.upperText, checked.variables);
  // Row 0 sets A to 0.
  EXPECT_TRUE(compiled.ValueAt(0));  // an odd number of negations of A=0
}

TEST(WalkRows, VisitsEveryRowOnceInOrderAndStopsOnCancel) {
  const CheckResult checked = Checked(Cp("AШBШCШDШEШFШGШHШIШJШKШLШMШNШOШPШQШR"));
  const CompiledFormula compiled(checked.upperText, checked.variables);
  uint64_t next = 0;
  uint64_t ones = 0;
  // Blocks must arrive contiguously: each block's first row equals the total of the rows already
  // seen, and together they cover all 2^18 rows.
  WalkRows(compiled, [&](uint64_t first, std::span<const uint64_t> words, uint64_t rows) {
    EXPECT_EQ(first, next);
    next += rows;
    for (uint64_t w : words) ones += static_cast<uint64_t>(std::popcount(w));
    return true;
  });
  EXPECT_EQ(next, uint64_t{1} << 18);
  EXPECT_EQ(ones, uint64_t{1} << 17);  // parity is 1 on half the rows

  CancelToken cancel;
  int blocks = 0;
  const WalkStatus status = WalkRows(
      compiled,
      [&](uint64_t, std::span<const uint64_t>, uint64_t) {
        // The token is cancelled inside the second block. The status must be Cancelled with no
        // third call, so the walk checks the token between blocks.
        if (++blocks == 2) cancel.Cancel();
        return true;
      },
      &cancel);
  EXPECT_EQ(status, WalkStatus::Cancelled);
  EXPECT_EQ(blocks, 2);
}

TEST(CompiledFormula, WindowOfRowsOfThirtyVariablesNeedsNoWalk) {
  std::string formula;
  for (int k = 0; k < 30; ++k)
    formula += std::string(k ? "\xD3" : "") + "V" + char('A' + k % 26) + char('A' + k / 26);
  const CheckResult checked = Checked(formula);
  const CompiledFormula compiled(checked.upperText, checked.variables);
  // The table has 2^30 rows, and ValueAt and Evaluate are expected to answer single rows without
  // walking it.
  const uint64_t last = (uint64_t{1} << 30) - 1;
  EXPECT_FALSE(compiled.ValueAt(0));
  for (uint64_t row = last - 7; row <= last; ++row) EXPECT_TRUE(compiled.ValueAt(row));
  // Only the last variable set to 1 is row 1.
  EXPECT_TRUE(compiled.Evaluate(std::string(29, '0') + "1"));
}

TEST(CompiledFormula, SmallTablesMaskRowsPastTheEnd) {
  const CheckResult checked = Checked(Cp("AУСA"));
  const CompiledFormula compiled(checked.upperText, checked.variables);
  const std::optional<TruthTable> table = ComputeTruthTable(compiled);
  // One variable gives two rows, and the word must be exactly 0b11. Bits past row 1 must be zero
  // so they cannot sway IsTautology.
  EXPECT_EQ(table->words[0], 0b11u);
  EXPECT_EQ(IsTautology(compiled), true);
}

}  // namespace
}  // namespace truvex
