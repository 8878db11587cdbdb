/*
 * Tests the system solver, which checks each line of a system of "left=right" equations, orders
 * the equations, walks the assignments of the system's variables and keeps the solving rows in a
 * SolutionSet. SolutionTable and SolveVerdict turn a result into text. CheckSystem runs only the
 * checking pass and must agree with the solver on faults, variables and equation order. Random
 * systems are compared row by row with a separate evaluator, and large systems exercise the
 * chunked solution storage, cancellation and the limit on variable count.
 */
#include "engine/solver.h"

#include <gtest/gtest.h>

#include <random>

#include "cp.h"
#include "engine/evaluate.h"
#include "oracle.h"
#include "random_formula.h"

namespace truvex {
namespace {

using testing::Cp;

// A null context means the silent one built here, so tests that pass no context of their own get
// no reports.
SolveResult Solve(const std::vector<std::string>& lines, CheckContext* context = nullptr) {
  CheckContext silent = SilentContext();
  return SolveSystem(lines, context ? *context : silent);
}

// The table as readable text: one "column: cells" line per column.
std::vector<std::string> TableText(const TMyArrayOfString2& table) {
  // Joins the header and every cell with single spaces, so a column named A holding 0 and 1
  // becomes "A 0 1".
  std::vector<std::string> columns;
  for (const auto& column : table) {
    std::string text;
    for (size_t row = 0; row < column.size(); ++row) text += (row > 0 ? " " : "") + column[row];
    columns.push_back(text);
  }
  return columns;
}

TEST(SolveSystem, OutcomesAndTables) {
  const std::string noSolutions = std::string(kNoSolutionsText);
  struct Case {
    std::vector<std::string> lines;
    SolveOutcome outcome;
    std::vector<std::string> table;  // columns, cells separated by spaces
  };
  // Each column starts with its variable name, then lists that variable's value in each solving
  // row. With no solution, or nothing to solve, the verdict text sits in the first column's first
  // cell. That name is empty when the system has no variables, and any further columns keep only
  // their names, as "B" does.
  const std::vector<Case> cases = {
      {{"A=B"}, SolveOutcome::Solutions, {"A 0 1", "B 0 1"}},
      {{"A=A"}, SolveOutcome::Solutions, {"A 0 1"}},
      {{"1=1"}, SolveOutcome::SystemHolds, {" " + std::string(kSystemHoldsText)}},
      {{"1=0"}, SolveOutcome::NoSolutions, {" " + noSolutions}},
      {{"A=B", "1=0"}, SolveOutcome::NoSolutions, {"A " + noSolutions, "B"}},
      {{"", "", ""}, SolveOutcome::SystemHolds, {" " + std::string(kSystemHoldsText)}},
      {{}, SolveOutcome::SystemHolds, {" " + std::string(kSystemHoldsText)}},
      {{"", "A=1", "", "B=B", ""}, SolveOutcome::Solutions, {"A 1 1", "B 0 1"}},
      // Lower case is upper-cased side by side; every variable of the system takes both
      // values where the equations leave it free.
      {{"b=a", "C=C"}, SolveOutcome::Solutions, {"A 0 0 1 1", "B 0 0 1 1", "C 0 1 0 1"}},
      // Ascending rows, the first variable the most significant bit.
      {{Cp("AУB=1")}, SolveOutcome::Solutions, {"A 0 1 1", "B 1 0 1"}},
      {{Cp("AШB=1"), Cp("AТB=0")}, SolveOutcome::Solutions, {"A 0 1", "B 1 0"}},
      {{Cp("AТСA=1")}, SolveOutcome::NoSolutions, {"A " + noSolutions}},
      {{"1=1", "0=0", "A=A"}, SolveOutcome::Solutions, {"A 0 1"}},
      {{Cp("AТB=AТB"), "A=1"}, SolveOutcome::Solutions, {"A 1 1", "B 0 1"}},
      {{"1=1", "0=1"}, SolveOutcome::NoSolutions, {" " + noSolutions}},
      {{Cp("X+=X2"), "Y=X2"}, SolveOutcome::Solutions, {"Y 0 1", "X+ 0 1", "X2 0 1"}},
  };
  // The trace names each case by its first line, or "(none)" for the empty system.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "(none)" : c.lines[0]);
    const SolveResult result = Solve(c.lines);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_TRUE(result.Completed());
    const auto table = SolutionTable(result);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(TableText(*table), c.table);
  }
}

TEST(SolveSystem, CheckingPassReportsTheFirstFaultWithItsLineAndCaret) {
  struct Case {
    std::vector<std::string> lines;
    int line;
    int error;
    std::optional<char> symbol;
    CaretPlacement caret;
    int caretPos;
  };
  // The caret position is compared only when the placement is At. In "AB=CDТТE" the caret is a
  // whole-line offset: the second Т sits at index 6. In the last case the empty lines pass, line
  // index 3 ("C") fails, and "=D" is never checked.
  const std::vector<Case> cases = {
      {{"AB"}, 0, 17, {}, CaretPlacement::Unchanged, 0},
      {{"=A"}, 0, 18, {}, CaretPlacement::At, 0},
      {{"A="}, 0, 18, {}, CaretPlacement::NoSelection, 0},
      {{"="}, 0, 18, {}, CaretPlacement::At, 0},
      // A second "=" belongs to the right side, whose syntax check refuses it; the caret is
      // the offset of the fault in the whole line.
      {{"A=B=C"}, 0, 5, '=', CaretPlacement::At, 3},
      {{Cp("AТ=B")}, 0, 10, Cp("Т")[0], CaretPlacement::At, 1},
      {{Cp("AB=CDТТE")}, 0, 7, Cp("Т")[0], CaretPlacement::At, 6},
      {{"A=(B"}, 0, 4, {}, CaretPlacement::At, 2},  // error 4 keeps the side's caret (0)
      // Empty lines pass, the first faulty line stops the pass before later ones.
      {{"", "A=B", "", "C", "=D"}, 3, 17, {}, CaretPlacement::Unchanged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    std::vector<FormulaError> reported;
    CheckContext context;
    context.reporter = [&](const FormulaError& error) { reported.push_back(error); };
    const SolveResult result = Solve(c.lines, &context);
    EXPECT_EQ(result.outcome, SolveOutcome::CheckFailed);
    EXPECT_FALSE(result.Completed());
    EXPECT_FALSE(SolutionTable(result).has_value());
    EXPECT_EQ(result.failure.line, c.line);
    EXPECT_EQ(result.failure.error, (FormulaError{c.error, c.symbol}));
    EXPECT_EQ(result.failure.caret, c.caret);
    if (c.caret == CaretPlacement::At) {
      EXPECT_EQ(result.failure.caretPos, c.caretPos);
    }
    // The reporter must have received exactly the fault stored in the result, once.
    EXPECT_EQ(reported, std::vector<FormulaError>{result.failure.error});
    // The checking pass alone finds and reports the same fault.
    reported.clear();
    // With the same lines and context, the checking pass alone must stop on the identical line,
    // error and caret.
    const SystemCheck pass = CheckSystem(c.lines, context);
    EXPECT_FALSE(pass.passed);
    EXPECT_EQ(pass.failure.line, c.line);
    EXPECT_EQ(pass.failure.error, result.failure.error);
    EXPECT_EQ(pass.failure.caret, c.caret);
    EXPECT_EQ(pass.failure.caretPos, result.failure.caretPos);
    EXPECT_EQ(reported, std::vector<FormulaError>{result.failure.error});
  }
}

TEST(CheckSystem, APassingSystemGetsTheSolversVariablesAndOrder) {
  const std::vector<std::string> lines = {"A=A", "", Cp("AТBТC=1"), "B=C", "1=1", "D=E"};
  CheckContext context;
  const SystemCheck pass = CheckSystem(lines, context);
  ASSERT_TRUE(pass.passed);
  const SolveResult solved = Solve(lines);
  // A passing check already yields the same variables and equation order that the solver later
  // uses.
  EXPECT_EQ(pass.variables, solved.variables);
  EXPECT_EQ(pass.equationOrder, solved.equationOrder);
  // Thirty names in all pass the check at once; solving them is a separate, long step.
  std::string wide;
  // k % 26 picks the second letter and k / 26 the third, giving XAA to XZA and then XAB to XDB:
  // thirty distinct names joined by Т.
  for (int k = 0; k < 30; ++k)
    wide += std::string(k ? Cp("Т") : "") + "X" + char('A' + k % 26) + char('A' + k / 26);
  const SystemCheck widePass = CheckSystem(std::vector<std::string>{wide + "=1"}, context);
  ASSERT_TRUE(widePass.passed);
  EXPECT_EQ(widePass.variables.count, 30);
}

TEST(SolveSystem, SilentCheckingHidesFormulaErrorsButNotTheEquationErrors) {
  for (const auto& [line, shown] :
       std::vector<std::pair<std::string, bool>>{{"AB", true}, {"A=", true}, {Cp("A=BТ"), false}}) {
    int reports = 0;
    CheckContext context = SilentContext();
    context.reporter = [&](const FormulaError&) { ++reports; };
    const SolveResult result = Solve({line}, &context);
    EXPECT_EQ(result.outcome, SolveOutcome::CheckFailed) << line;
    // Setting the reporter does not undo the silence for formula faults. "AB" and "A=" are faults
    // of the equation itself and still reach the reporter, while the syntax fault inside "A=BТ"
    // does not.
    EXPECT_EQ(reports, shown ? 1 : 0) << line;
  }
}

TEST(SolveSystem, MoreThanThirtyVariablesInAllIsErrorThree) {
  auto names = [](char first, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
      if (k > 0) text += Cp("Т");
      text += first;
      text += static_cast<char>('A' + k);
    }
    return text;
  };
  // Each side is within the limit; together the lines name 31 variables.
  const std::string first = names('P', 16) + "=1";
  const std::string second = names('Q', 15) + "=0";
  const SolveResult result = Solve({first, "", second});
  EXPECT_EQ(result.outcome, SolveOutcome::CheckFailed);
  EXPECT_EQ(result.failure.line, 2);
  EXPECT_EQ(result.failure.error.number, 3);
  // Thirty are fine (checked only, the walk is the benchmark's business).
  CancelToken cancel;
  SolveOptions options;
  options.cancel = &cancel;
  int variables = -1;
  // onChecked receives the variable count once the checks pass and cancels at once. The 16 + 14 =
  // 30 names are thus shown to pass without waiting for a walk over 2^30 rows.
  options.onChecked = [&](int n) {
    variables = n;
    cancel.Cancel();
  };
  CheckContext context = SilentContext();
  const std::vector<std::string> thirty = {first, names('Q', 14) + "=0"};
  EXPECT_EQ(SolveSystem(thirty, context, options).outcome, SolveOutcome::Cancelled);
  EXPECT_EQ(variables, 30);
}

TEST(SolveSystem, EquationOrderPutsMostVariablesFirstAndKeepsTiesInLineOrder) {
  const SolveResult result = Solve({"A=A", "", Cp("AТBТC=1"), "B=C", "1=1", "D=E"});
  EXPECT_EQ(result.equationOrder, (std::vector<int>{2, 3, 5, 0, 1, 4}));
}

TEST(SolveSystem, CancelStopsBeforeOrDuringTheEnumeration) {
  CancelToken cancel;
  // A token cancelled before the call stops the solver before any table can be built.
  cancel.Cancel();
  SolveOptions options;
  options.cancel = &cancel;
  CheckContext context = SilentContext();
  const std::vector<std::string> lines = {"A=B"};
  SolveResult result = SolveSystem(lines, context, options);
  EXPECT_EQ(result.outcome, SolveOutcome::Cancelled);
  EXPECT_FALSE(SolutionTable(result).has_value());

  // Cancelled once the checks have passed: the walk over 2^20 rows stops at its first block.
  cancel.Reset();
  bool checked = false;
  options.onChecked = [&](int) {
    checked = true;
    cancel.Cancel();
  };
  // Ten variables on each side make twenty. onChecked runs after the checks and before the walk,
  // so cancelling there leaves the solution count at zero.
  const std::vector<std::string> wide = {Cp("AТBТCТDТEТFТGТHТIТJ=KТLТMТNТOТPТQТRТSТT")};
  result = SolveSystem(wide, context, options);
  EXPECT_TRUE(checked);
  EXPECT_EQ(result.outcome, SolveOutcome::Cancelled);
  EXPECT_FALSE(result.Completed());
  EXPECT_EQ(result.solutions.Count(), 0u);
}

TEST(SolveSystem, AgreesWithRewritingEvaluationOnRandomSystems) {
  std::mt19937 random(20240611);
  testing::RandomFormula formulas(7);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<std::string> lines;
    const int count = std::uniform_int_distribution<int>(1, 4)(random);
    for (int k = 0; k < count; ++k)
      lines.push_back(formulas.Make(4, 6) + "=" + formulas.Make(4, 4));
    SCOPED_TRACE(Cp1251ToUtf8(lines[0]));
    const SolveResult result = Solve(lines);
    ASSERT_TRUE(result.Completed());
    const int n = result.variables.count;
    std::vector<uint64_t> expected;
    // Each row's assignment comes from RowAssignment. A row is expected only if both sides of
    // every equation evaluate equally under the oracle.
    for (uint64_t row = 0; row < (uint64_t{1} << n); ++row) {
      const std::string assignment = RowAssignment(static_cast<uint32_t>(row), n);
      bool all = true;
      for (const std::string& line : lines) {
        // Splits at the first "=", matching the solver, which gives any later "=" to the right
        // side.
        const size_t equals = line.find('=');
        all = all &&
              testing::OracleEvaluate(line.substr(0, equals), result.variables, n, assignment) ==
                  testing::OracleEvaluate(line.substr(equals + 1), result.variables, n, assignment);
      }
      if (all) expected.push_back(row);
    }
    // Without variables there is a single row, so the system either holds or has no solutions, and
    // no rows are compared.
    if (n == 0) {
      EXPECT_EQ(result.outcome,
                expected.empty() ? SolveOutcome::NoSolutions : SolveOutcome::SystemHolds);
      continue;
    }
    // Iterating the SolutionSet yields rows in ascending order, which must match the oracle's
    // ascending list exactly.
    std::vector<uint64_t> rows(result.solutions.begin(), result.solutions.end());
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(result.solutions.Count(), expected.size());
    EXPECT_EQ(result.outcome,
              expected.empty() ? SolveOutcome::NoSolutions : SolveOutcome::Solutions);
  }
}

// Sets larger than a chunk: chunks that are all solutions or none take no memory, and walking
// the rows crosses chunk borders correctly.
TEST(SolutionSet, ChunksAcrossLargeSystems) {
  // 18 variables make 2^18 rows, so four chunks cover 2^16 rows each, and the two most significant
  // variables, A and B, pick the chunk.
  const std::string letters = "ABCDEFGHIJKLMNOPQR";  // 18 variables, 4 chunks
  std::string free;
  for (char letter : letters) free += std::string(free.empty() ? "" : Cp("У")) + letter;
  // A=B on the two most significant bits: chunks full, empty, empty, full.
  SolveResult top = Solve({"A=B", free + "=" + free});
  // A=B keeps chunk 0 (A=0,B=0) and chunk 3 (A=1,B=1) whole and empties the other two: 2 × 2^16 =
  // 2^17 rows, none stored. Row 65535 is the last of chunk 0, while 65536 skips the empty chunks 1
  // and 2 to reach 3 << 16.
  EXPECT_EQ(top.solutions.Count(), uint64_t{1} << 17);
  EXPECT_EQ(top.solutions.StoredBytes(), 0u);
  EXPECT_EQ(top.solutions.NextAtOrAfter(65535), 65535u);
  EXPECT_EQ(top.solutions.NextAtOrAfter(65536), 3u << 16);
  // Q=R and A=1 on the least significant bits: mixed chunks, half of them empty.
  SolveResult low = Solve({"Q=R", "A=1", free + "=" + free});
  EXPECT_EQ(low.solutions.Count(), uint64_t{1} << 16);
  // A=1 empties chunks 0 and 1. In chunks 2 and 3 only rows whose two low bits agree solve, 2^16
  // rows in total. Each mixed chunk is kept as one bit per row: 2^16 bits = 8192 bytes = 1024 × 8.
  EXPECT_EQ(low.solutions.StoredBytes(), 2u * 1024 * 8);
  uint64_t expectedRow = 1u << 17, seen = 0;
  for (uint64_t row : low.solutions) {
    while (((expectedRow >> 1) & 1) != (expectedRow & 1)) ++expectedRow;
    ASSERT_EQ(row, expectedRow);
    ++expectedRow;
    ++seen;
  }
  EXPECT_EQ(seen, low.solutions.Count());
  // Random access agrees with the walk, across chunk borders.
  std::vector<uint64_t> rows(low.solutions.begin(), low.solutions.end());
  // Chunk 2 holds 32768 solutions, so index 32767 is its last and index 32768 is the first of
  // chunk 3.
  for (uint64_t index : {uint64_t{0}, uint64_t{1}, uint64_t{32767}, uint64_t{32768},
                         uint64_t{40000}, rows.size() - 1})
    EXPECT_EQ(low.solutions.NthSolution(index), rows[index]) << index;
  // In the top set, chunk 0 holds indices 0 to 65535, so index 65536 + 5 lands 5 rows into chunk
  // 3.
  EXPECT_EQ(top.solutions.NthSolution((1u << 16) + 5), (3u << 16) + 5);
  // Row (1<<17)+3 has low bits 11, row (1<<17)+1 has 01, and row 3 has A = 0.
  EXPECT_TRUE(low.solutions.Contains((1u << 17) + 3));
  EXPECT_FALSE(low.solutions.Contains((1u << 17) + 1));
  EXPECT_FALSE(low.solutions.Contains(3));
  // A copy is deep: it outlives the result it came from.
  SolutionSet copy = low.solutions;
  low = SolveResult();
  EXPECT_EQ(std::vector<uint64_t>(copy.begin(), copy.end()), rows);
}

TEST(SolutionTable, BuiltOnlyWhenSmallAndTranslated) {
  const SolveResult many = Solve({Cp("AУBУCУDУE=AУBУCУDУE")});
  // Five variables with all 32 rows solving give 5 columns of 1 header plus 32 cells, 165 cells.
  // The table is built at a limit of 165 but not at 100.
  EXPECT_EQ(SolutionTableCells(many), 5u * 33);
  EXPECT_FALSE(SolutionTable(many, {}, 100).has_value());
  EXPECT_TRUE(SolutionTable(many, {}, 165).has_value());

  // The hook rewrites verdict texts both in SolveVerdict and in the table cell that carries the
  // verdict.
  const TranslateHook russian = [](std::string_view text) { return "ru:" + std::string(text); };
  EXPECT_EQ(SolveVerdict(Solve({"1=1"}), russian), "ru:" + std::string(kSystemHoldsText));
  const auto table = SolutionTable(Solve({"A=1", "A=0"}), russian);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(TableText(*table), (std::vector<std::string>{"A ru:" + std::string(kNoSolutionsText)}));
}

}  // namespace
}  // namespace truvex
