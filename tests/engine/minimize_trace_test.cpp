// The explanation of a minimization against the minimizer's own result, and a worked example
// of four variables read step by step as a student would check it.

#include "engine/minimize_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cp.h"
#include "minimize_checks.h"

namespace truvex {
namespace {

VariableList FirstLetters(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
  return MakeVariableList(names);
}

// A function with the given rows true.
TruthTable TableOfRows(int n, const std::vector<uint32_t>& rows) {
  TruthTable table = TruthTable::Zero(n);
  for (uint32_t row : rows) table.Set(row, true);
  return table;
}

// Density varies with the seed, so that sparse, dense and cyclic tables all occur.
TruthTable RandomFunction(int n, std::mt19937_64& random) {
  TruthTable table = TruthTable::Zero(n);
  const uint64_t threshold = random() % 7 + 1;
  for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, random() % 8 < threshold);
  return table;
}

int Literals(const MinimizeTrace& trace, const TraceProduct& product) {
  int literals = 0;
  for (uint32_t prime : product)
    literals += TraceLiteralCount(trace.primes[prime], trace.variables.count);
  return literals;
}

std::string JoinedForm(const MinimizeTrace& trace, const TraceProduct& product) {
  const char between = trace.kind == MinimizeKind::Dnf ? op::Or : op::And;
  std::string text;
  std::vector<uint32_t> terms;
  for (const TraceEssential& essential : trace.essentials) terms.push_back(essential.prime);
  terms.insert(terms.end(), product.begin(), product.end());
  for (uint32_t prime : terms) {
    if (!text.empty()) text += between;
    text += TraceTermText(trace.primes[prime], trace.variables, trace.kind);
  }
  return text;
}

// Every statement the explanation makes, checked against the table and the minimizer.
void ExpectTraceAgrees(const MinimizeTrace& trace, const TruthTable& table,
                       const VariableList& variables, MinimizeKind kind) {
  const MinimizeResult result = MinimizeTable(table, variables, kind);
  ASSERT_EQ(trace.status, MinimizeTrace::Status::Done);
  ASSERT_FALSE(trace.summarised);
  EXPECT_EQ(trace.forms, result.forms);
  ExpectFormsRepresent(table, variables, trace.forms);
  if (trace.constant) return;
  const bool target = kind == MinimizeKind::Dnf;

  // The first pass is the target rows; each later pattern comes from the pair it names.
  ASSERT_FALSE(trace.passes.empty());
  ASSERT_EQ(trace.passes[0].entries.size(), trace.targetRows.size());
  for (size_t k = 0; k < trace.targetRows.size(); ++k) {
    EXPECT_EQ(table.Value(trace.targetRows[k]), target);
    EXPECT_EQ(trace.passes[0].entries[k].pattern, (TracePattern{trace.targetRows[k], 0}));
  }
  EXPECT_EQ(trace.targetCount, trace.targetRows.size());
  std::set<std::pair<uint32_t, uint32_t>> primesInPasses;
  for (size_t p = 0; p < trace.passes.size(); ++p) {
    const TracePass& pass = trace.passes[p];
    EXPECT_EQ(pass.patternCount, pass.entries.size());
    for (const TraceMergeEntry& entry : pass.entries) {
      EXPECT_EQ(std::popcount(entry.pattern.stars), static_cast<int>(p));
      if (entry.prime) primesInPasses.insert({entry.pattern.value, entry.pattern.stars});
      if (p == 0) continue;
      ASSERT_GE(entry.left, 0);
      ASSERT_LT(entry.left, entry.right);
      const TracePattern a = trace.passes[p - 1].entries[static_cast<size_t>(entry.left)].pattern;
      const TracePattern b = trace.passes[p - 1].entries[static_cast<size_t>(entry.right)].pattern;
      EXPECT_EQ(a.stars, b.stars);
      EXPECT_EQ(std::popcount(a.value ^ b.value), 1);
      EXPECT_EQ(entry.pattern, (TracePattern{a.value & b.value, a.stars | (a.value ^ b.value)}));
    }
  }
  // Every prime of the chart is marked prime in the last pass it belongs to, and only there.
  std::set<std::pair<uint32_t, uint32_t>> chartPrimes;
  for (const TracePattern& prime : trace.primes) chartPrimes.insert({prime.value, prime.stars});
  EXPECT_EQ(primesInPasses, chartPrimes);
  EXPECT_EQ(chartPrimes.size(), trace.primes.size());

  // Essentials: each is the only prime of the rows it names, and every row with a single
  // prime names it.
  std::set<uint32_t> essentialPrimes;
  for (const TraceEssential& essential : trace.essentials) {
    essentialPrimes.insert(essential.prime);
    EXPECT_FALSE(essential.soleRows.empty());
    for (uint32_t row : essential.soleRows) {
      for (uint32_t p = 0; p < trace.primes.size(); ++p)
        EXPECT_EQ(trace.primes[p].Covers(row), p == essential.prime) << "row " << row;
    }
  }
  for (uint32_t row : trace.targetRows) {
    const auto covering = std::count_if(trace.primes.begin(), trace.primes.end(),
                                        [&](const TracePattern& p) { return p.Covers(row); });
    ASSERT_GE(covering, 1);
    const bool coveredByEssential =
        std::any_of(essentialPrimes.begin(), essentialPrimes.end(),
                    [&](uint32_t p) { return trace.primes[p].Covers(row); });
    EXPECT_TRUE(covering > 1 || coveredByEssential) << "row " << row;
    const bool left = std::binary_search(trace.rowsLeft.begin(), trace.rowsLeft.end(), row);
    EXPECT_EQ(left, !coveredByEssential) << "row " << row;
  }

  // Petrick's sums: one per row left, every non-essential prime covering it.
  ASSERT_EQ(trace.sums.size(), trace.rowsLeft.size());
  for (const TraceSum& sum : trace.sums) {
    std::vector<uint32_t> expected;
    for (uint32_t p : trace.primesLeft)
      if (trace.primes[p].Covers(sum.row)) expected.push_back(p);
    EXPECT_EQ(sum.primes, expected) << "row " << sum.row;
  }

  // Every form arises from a least product, in order; a kept expansion has no cheaper one.
  if (trace.sums.empty()) {
    EXPECT_EQ(trace.forms.size(), 1u);
    return;
  }
  ASSERT_EQ(trace.leastProducts.size(), trace.forms.size());
  for (size_t k = 0; k < trace.forms.size(); ++k) {
    EXPECT_EQ(JoinedForm(trace, trace.leastProducts[k]), trace.forms[k]);
    EXPECT_EQ(Literals(trace, trace.leastProducts[k]), static_cast<int>(trace.leastCost));
  }
  if (trace.expansionKept) {
    ASSERT_EQ(trace.expansion.size(), trace.sums.size());
    std::vector<TraceProduct> least;
    for (const TraceProduct& product : trace.expansion.back().products) {
      EXPECT_GE(Literals(trace, product), static_cast<int>(trace.leastCost));
      if (Literals(trace, product) == static_cast<int>(trace.leastCost)) least.push_back(product);
    }
    EXPECT_EQ(least, trace.leastProducts);
  }
}

TEST(MinimizeTrace, AgreesWithTheMinimizerOnRandomFunctions) {
  std::mt19937_64 random(18);
  int expansionsKept = 0;
  int withPetrick = 0;
  for (int n = 1; n <= kTraceVariableLimit; ++n) {
    for (int round = 0; round < 60; ++round) {
      const TruthTable table = RandomFunction(n, random);
      for (MinimizeKind kind : {MinimizeKind::Dnf, MinimizeKind::Cnf}) {
        SCOPED_TRACE(::testing::Message()
                     << n << " variables, round " << round << ", kind " << static_cast<int>(kind));
        const MinimizeTrace trace = TraceMinimizeTable(table, FirstLetters(n), kind);
        ExpectTraceAgrees(trace, table, FirstLetters(n), kind);
        withPetrick += !trace.sums.empty();
        expansionsKept += trace.expansionKept;
      }
    }
  }
  // The sample must reach Petrick's method, kept in full most of the time.
  EXPECT_GT(withPetrick, 100);
  EXPECT_GT(expansionsKept, 100);
}

TEST(MinimizeTrace, ConstantsAndFormulas) {
  struct Case {
    const char* formula;
    MinimizeKind kind;
    bool constant;
  };
  for (const Case& c :
       {Case{"AУСA", MinimizeKind::Dnf, true}, Case{"AТСA", MinimizeKind::Cnf, true},
        Case{"1", MinimizeKind::Dnf, true}, Case{"AШB", MinimizeKind::Cnf, false},
        Case{"(AТB)У(СAТC)У(BТC)", MinimizeKind::Dnf, false}}) {
    const std::string formula = testing::Cp(c.formula);
    const MinimizeTrace trace = TraceMinimize(formula, c.kind);
    EXPECT_EQ(trace.constant, c.constant) << c.formula;
    EXPECT_EQ(trace.forms, Minimize(formula, c.kind).forms) << c.formula;
  }
}

// Beyond six variables only the counts are given, and they agree with the minimizer.
TEST(MinimizeTrace, SummarisesLargerFunctions) {
  std::mt19937_64 random(7);
  const TruthTable table = RandomFunction(8, random);
  const MinimizeTrace trace = TraceMinimizeTable(table, FirstLetters(8), MinimizeKind::Dnf);
  ASSERT_EQ(trace.status, MinimizeTrace::Status::Done);
  EXPECT_TRUE(trace.summarised);
  EXPECT_TRUE(trace.targetRows.empty());
  EXPECT_TRUE(trace.primes.empty());
  EXPECT_EQ(trace.forms, MinimizeTable(table, FirstLetters(8), MinimizeKind::Dnf).forms);
  EXPECT_EQ(trace.formCount, trace.forms.size());
  uint64_t primes = 0;
  for (const TracePass& pass : trace.passes) {
    EXPECT_TRUE(pass.entries.empty());
    primes += pass.primeCount;
  }
  EXPECT_EQ(primes, trace.primeCount);
  EXPECT_EQ(trace.passes[0].patternCount, trace.targetCount);
  EXPECT_GT(trace.primeCount, trace.essentialCount);
  EXPECT_LE(trace.primesLeftCount, trace.primeCount - trace.essentialCount);
}

TEST(MinimizeTrace, Cancels) {
  CancelToken token;
  token.Cancel();
  std::mt19937_64 random(3);
  for (int n : {5, 9}) {
    const MinimizeTrace trace =
        TraceMinimizeTable(RandomFunction(n, random), FirstLetters(n), MinimizeKind::Dnf, &token);
    EXPECT_EQ(trace.status, MinimizeTrace::Status::Cancelled) << n;
    EXPECT_TRUE(trace.forms.empty());
  }
}

// f(A, B, C, D) true on rows 1, 2, 3, 5, 10, 11, 12, 13, 15, worked by hand.
TEST(MinimizeTrace, WorkedExampleOfFourVariables) {
  const MinimizeTrace trace = TraceMinimizeTable(TableOfRows(4, {1, 2, 3, 5, 10, 11, 12, 13, 15}),
                                                 FirstLetters(4), MinimizeKind::Dnf);
  ASSERT_EQ(trace.status, MinimizeTrace::Status::Done);
  auto passText = [&](size_t p) {
    std::vector<std::string> lines;
    for (const TraceMergeEntry& entry : trace.passes[p].entries)
      lines.push_back(TracePatternText(entry.pattern, 4) + " " + std::to_string(entry.left) + "," +
                      std::to_string(entry.right) + (entry.prime ? " *" : ""));
    return lines;
  };
  ASSERT_EQ(trace.passes.size(), 3u);
  using Lines = std::vector<std::string>;
  // Rows in increasing order; 12 (1100) alone merges only with 13.
  EXPECT_EQ(passText(0),
            (Lines{"0001 -1,-1", "0010 -1,-1", "0011 -1,-1", "0101 -1,-1", "1010 -1,-1",
                   "1011 -1,-1", "1100 -1,-1", "1101 -1,-1", "1111 -1,-1"}));
  // Pairs (0,2) 1 and 3; (0,3) 1 and 5; (1,2) 2 and 3; (1,4) 2 and 10; (2,5) 3 and 11;
  // (3,7) 5 and 13; (4,5) 10 and 11; (5,8) 11 and 15; (6,7) 12 and 13; (7,8) 13 and 15.
  EXPECT_EQ(passText(1),
            (Lines{"00-1 0,2 *", "0-01 0,3 *", "001- 1,2", "-010 1,4", "-011 2,5", "-101 3,7 *",
                   "101- 4,5", "1-11 5,8 *", "110- 6,7 *", "11-1 7,8 *"}));
  // -01- from 001- with 101- (first pair (2,6)) and from -010 with -011.
  EXPECT_EQ(passText(2), (Lines{"-01- 2,6 *"}));

  std::vector<std::string> primes;
  for (const TracePattern& prime : trace.primes) primes.push_back(TracePatternText(prime, 4));
  EXPECT_EQ(primes, (Lines{"-01-", "00-1", "0-01", "-101", "1-11", "110-", "11-1"}));
  // Row 2 has only -01-, row 12 only 110-.
  ASSERT_EQ(trace.essentials.size(), 2u);
  EXPECT_EQ(trace.essentials[0].prime, 0u);
  EXPECT_EQ(trace.essentials[0].soleRows, (std::vector<uint32_t>{2, 10}));
  EXPECT_EQ(trace.essentials[1].prime, 5u);
  EXPECT_EQ(trace.essentials[1].soleRows, (std::vector<uint32_t>{12}));
  EXPECT_EQ(trace.rowsLeft, (std::vector<uint32_t>{1, 5, 15}));
  EXPECT_EQ(trace.primesLeft, (std::vector<uint32_t>{1, 2, 3, 4, 6}));
  // (P1 + P2)(P2 + P3)(P4 + P6): row 1 by 00-1, 0-01; row 5 by 0-01, -101; row 15 by 1-11, 11-1.
  ASSERT_EQ(trace.sums.size(), 3u);
  EXPECT_EQ(trace.sums[0].primes, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(trace.sums[1].primes, (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(trace.sums[2].primes, (std::vector<uint32_t>{4, 6}));
  ASSERT_TRUE(trace.expansionKept);
  using Products = std::vector<TraceProduct>;
  EXPECT_EQ(trace.expansion[0].products, (Products{{1}, {2}}));
  // P1P2 is absorbed by P2; P2P2 = P2.
  EXPECT_EQ(trace.expansion[1].products, (Products{{1, 3}, {2}}));
  EXPECT_EQ(trace.expansion[2].products, (Products{{1, 3, 4}, {1, 3, 6}, {2, 4}, {2, 6}}));
  EXPECT_EQ(trace.leastCost, 6u);
  EXPECT_EQ(trace.leastProducts, (Products{{2, 4}, {2, 6}}));
  EXPECT_EQ(trace.forms, (Lines{testing::Cp("(СBТC)У(AТBТСC)У(СAТСCТD)У(AТCТD)"),
                                testing::Cp("(СBТC)У(AТBТСC)У(СAТСCТD)У(AТBТD)")}));
}

}  // namespace
}  // namespace truvex
