// The minimizer against the procedure it must agree with, run literally on character
// patterns (merging passes over all pairs, the complete product expansion with duplicate
// removal and absorption after every row, choice by literal count), and against an
// exhaustive search for every least-literal cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/perfect_form.h"
#include "minimize_checks.h"

namespace truvex {
namespace {

using Product = std::vector<int>;

bool PatternCovers(const std::string& pattern, const std::string& assignment) {
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '*' && pattern[i] != assignment[i]) return false;
  return true;
}

std::string LiteralTerm(const std::string& pattern, const VariableList& variables, char plain,
                        char inside) {
  std::string text = "(";
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') continue;
    if (pattern[i] != plain) text += op::Not;
    text += variables[static_cast<int>(i)] + inside;
  }
  text.back() = ')';
  return text;
}

// The procedure step by step, as a teacher would do it by hand. Gives up (nothing) when the
// expansion grows beyond `productLimit` products.
std::optional<std::vector<std::string>> LiteralMinimize(const TruthTable& table,
                                                        const VariableList& variables,
                                                        MinimizeKind kind,
                                                        size_t productLimit = SIZE_MAX) {
  const int n = variables.count;
  const bool dnf = kind == MinimizeKind::Dnf;
  // DNF covers the true rows and CNF covers the false rows; the rest of the procedure is the same
  // for both kinds.
  const char target = dnf ? '1' : '0';
  const char inside = dnf ? op::And : op::Or;
  const char between = dnf ? op::Or : op::And;
  // With no variables the table has a single row, and its value is the whole answer.
  if (n == 0) return std::vector<std::string>{table.Value(0) ? "1" : "0"};

  std::vector<std::string> targets;
  // Target rows are listed in row order; this order later decides the order of the essential
  // terms.
  for (uint32_t row = 0; row < table.RowCount(); ++row)
    if ((table.Value(row) ? '1' : '0') == target) targets.push_back(RowAssignment(row, n));
  if (targets.size() == table.RowCount()) return std::vector<std::string>{dnf ? "1" : "0"};
  if (targets.empty()) return std::vector<std::string>{dnf ? "0" : "1"};

  // Merging passes.
  std::vector<std::string> current = targets, next;
  // Each pass compares every pair of patterns and merges a pair that differs in exactly one
  // position into a pattern with a star there. Patterns that merge with nothing are carried into
  // the next pass after the merged ones. When a pass merges nothing, `next` is `current` unchanged
  // in its order, so it holds the primes.
  for (;;) {
    next.clear();
    std::vector<bool> merged(current.size(), false);
    bool any = false;
    for (size_t i = 0; i + 1 < current.size(); ++i) {
      for (size_t j = i + 1; j < current.size(); ++j) {
        int differences = 0;
        size_t at = 0;
        for (size_t k = 0; k < current[i].size(); ++k)
          if (current[i][k] != current[j][k]) ++differences, at = k;
        // `at` is only meaningful when there is exactly one difference. A difference between a
        // star and a digit is not a merge.
        if (differences != 1 || current[i][at] == '*' || current[j][at] == '*') continue;
        std::string result = current[i];
        result[at] = '*';
        // Different pairs can give the same result: "000"+"010" and "001"+"011" both... more
        // simply, "0*0" comes both from "000"+"010" and, a pass later, from two starred pairs.
        // Only one copy is kept.
        if (std::find(next.begin(), next.end(), result) == next.end()) next.push_back(result);
        merged[i] = merged[j] = true;
        any = true;
      }
    }
    for (size_t i = 0; i < current.size(); ++i)
      if (!merged[i]) next.push_back(current[i]);
    if (!any) break;
    std::swap(current, next);
  }
  std::vector<std::string> primes = next;

  // Essential primes.
  std::vector<std::string> essentials;
  // A target row covered by exactly one prime makes that prime essential. Essentials are kept in
  // the order the rows first need them, without repeats.
  for (const std::string& assignment : targets) {
    int count = 0;
    std::string only;
    for (const std::string& prime : primes)
      if (PatternCovers(prime, assignment)) ++count, only = prime;
    if (count == 1 && std::find(essentials.begin(), essentials.end(), only) == essentials.end())
      essentials.push_back(only);
  }
  // The rows no essential covers. Each of them is covered by at least one remaining prime, so no
  // cover row below is empty.
  std::vector<std::string> left;
  for (const std::string& assignment : targets) {
    bool covered = false;
    for (const std::string& essential : essentials) covered |= PatternCovers(essential, assignment);
    if (!covered) left.push_back(assignment);
  }
  std::string essentialText;
  for (const std::string& essential : essentials) {
    if (!essentialText.empty()) essentialText += between;
    essentialText += LiteralTerm(essential, variables, target, inside);
  }
  if (left.empty()) return std::vector<std::string>{essentialText};

  // The product of sums.
  std::erase_if(primes, [&](const std::string& prime) {
    return std::find(essentials.begin(), essentials.end(), prime) != essentials.end();
  });
  // One sum per uncovered row: the indices of the primes that cover it. Multiplying all the sums
  // lists the sets of primes that cover every row.
  std::vector<std::vector<int>> coverRows;
  for (const std::string& assignment : left) {
    std::vector<int> row;
    for (size_t p = 0; p < primes.size(); ++p)
      if (PatternCovers(primes[p], assignment)) row.push_back(static_cast<int>(p));
    coverRows.push_back(row);
  }
  std::vector<Product> products;
  for (int index : coverRows[0]) products.push_back({index});
  for (size_t r = 1; r < coverRows.size(); ++r) {
    // Multiply, keeping the first of equal products.
    std::vector<Product> multiplied;
    std::set<Product> seen;
    for (const Product& product : products)
      for (int index : coverRows[r]) {
        Product grown = product;
        grown.push_back(index);
        std::sort(grown.begin(), grown.end());
        grown.erase(std::unique(grown.begin(), grown.end()), grown.end());
        if (seen.insert(grown).second) multiplied.push_back(grown);
        // The procedure gives up as soon as one multiplication holds more than `productLimit`
        // products; the caller counts that as not compared.
        if (multiplied.size() > productLimit) return std::nullopt;
      }
    // Absorption: walk from the front, compare with every later product of another size,
    // delete the larger of a pair whose smaller one lies inside it.
    std::vector<bool> deleted(multiplied.size(), false);
    for (size_t i = 0; i < multiplied.size(); ++i) {
      for (size_t j = i + 1; j < multiplied.size() && !deleted[i]; ++j) {
        const Product& a = multiplied[i];
        const Product& b = multiplied[j];
        if (deleted[j] || a.size() == b.size()) continue;
        const bool aSmaller = a.size() < b.size();
        const Product& smaller = aSmaller ? a : b;
        const Product& larger = aSmaller ? b : a;
        if (std::includes(larger.begin(), larger.end(), smaller.begin(), smaller.end()))
          deleted[aSmaller ? j : i] = true;
      }
    }
    products.clear();
    for (size_t i = 0; i < multiplied.size(); ++i)
      if (!deleted[i]) products.push_back(std::move(multiplied[i]));
  }

  // The choice by literal count.
  std::vector<Product> best;
  // The cost of a product is its number of non-star positions, that is its literal count. Every
  // tie with the least cost is kept, in product order.
  size_t bestCost = SIZE_MAX;
  for (const Product& product : products) {
    size_t cost = 0;
    for (int index : product)
      cost += primes[static_cast<size_t>(index)].size() -
              static_cast<size_t>(std::count(primes[static_cast<size_t>(index)].begin(),
                                             primes[static_cast<size_t>(index)].end(), '*'));
    // A strictly cheaper product clears the earlier ones; the next line then adds it as the first
    // of the new best.
    if (cost < bestCost) best.clear(), bestCost = cost;
    if (cost == bestCost) best.push_back(product);
  }
  std::vector<std::string> forms;
  for (const Product& product : best) {
    // Each form is the essential terms followed by the product's primes in ascending index order.
    std::string form = essentialText;
    for (int index : product) {
      if (!form.empty()) form += between;
      form += LiteralTerm(primes[static_cast<size_t>(index)], variables, target, inside);
    }
    forms.push_back(form);
  }
  return forms;
}

// Bit `row` of `bits` gives that row's value, which needs at most 64 rows; the callers use at most
// four variables.
TruthTable TableOfBits(int n, uint64_t bits) {
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, (bits >> row) & 1);
  return table;
}

// Each row takes the low bit of one draw, so a fixed seed always gives the same table.
TruthTable RandomTable(int n, std::mt19937_64& random) {
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, random() & 1);
  return table;
}

// Splits at every `between` character and once at the end, so an empty form gives one empty term.
// Term texts never contain `between`, because their inner separator is the other operator.
std::vector<std::string> SplitTerms(const std::string& form, char between) {
  std::vector<std::string> terms;
  size_t start = 0;
  for (size_t k = 0; k <= form.size(); ++k)
    if (k == form.size() || form[k] == between) {
      terms.push_back(form.substr(start, k - start));
      start = k + 1;
    }
  return terms;
}

// Every cover of least literal count among all sets of prime implicants, found by trying every
// subset; each cover is given as its set of term texts.
std::set<std::set<std::string>> ExhaustiveLeastCovers(const TruthTable& table,
                                                      const VariableList& variables,
                                                      MinimizeKind kind) {
  const int n = variables.count;
  const bool dnf = kind == MinimizeKind::Dnf;
  const char target = dnf ? '1' : '0';
  std::vector<std::string> targets, implicants;
  for (uint32_t row = 0; row < table.RowCount(); ++row)
    if (table.Value(row) == dnf) targets.push_back(RowAssignment(row, n));
  // Constant functions give an empty set, which the caller reads as having nothing to compare.
  if (targets.empty() || targets.size() == table.RowCount()) return {};  // constants
  // Every pattern over {0,1,*} is enumerated from base-3 digits, the lowest digit taken first. For
  // example, with n=2, code 5 gives "*1".
  int patternCount = 1;
  for (int i = 0; i < n; ++i) patternCount *= 3;
  for (int code = 0; code < patternCount; ++code) {
    std::string pattern;
    for (int i = 0, rest = code; i < n; ++i, rest /= 3) pattern += "01*"[rest % 3];
    bool inside = true;
    for (uint32_t row = 0; row < table.RowCount() && inside; ++row)
      if (PatternCovers(pattern, RowAssignment(row, n))) inside = table.Value(row) == dnf;
    if (inside) implicants.push_back(pattern);
  }
  // A prime is an implicant inside no other one (PatternCovers reads p's stars as values).
  std::vector<std::string> primes;
  for (const std::string& p : implicants)
    if (std::none_of(implicants.begin(), implicants.end(),
                     [&](const std::string& q) { return q != p && PatternCovers(q, p); }))
      primes.push_back(p);
  // Subsets are enumerated as a 32-bit mask over the primes, so the count of primes must stay
  // small; the caller uses at most four variables.
  EXPECT_LE(primes.size(), 20u);
  std::set<std::set<std::string>> least;
  size_t leastCost = SIZE_MAX;
  // Every prime has at least one literal, so a cover holding a redundant prime always costs more
  // than the same cover without it. The least covers therefore contain no redundant prime.
  for (uint32_t subset = 1; subset < (1u << primes.size()); ++subset) {
    size_t cost = 0;
    for (size_t p = 0; p < primes.size(); ++p)
      if (subset >> p & 1)
        cost += static_cast<size_t>(n - std::count(primes[p].begin(), primes[p].end(), '*'));
    // Subsets costlier than the best found so far are skipped before the slower coverage check.
    if (cost > leastCost) continue;
    bool covers = true;
    for (const std::string& assignment : targets) {
      bool hit = false;
      for (size_t p = 0; p < primes.size() && !hit; ++p)
        hit = (subset >> p & 1) && PatternCovers(primes[p], assignment);
      if (!hit) {
        covers = false;
        break;
      }
    }
    if (!covers) continue;
    if (cost < leastCost) least.clear(), leastCost = cost;
    // Covers are stored as sets of term texts, so the comparison ignores the order of terms.
    std::set<std::string> terms;
    for (size_t p = 0; p < primes.size(); ++p)
      if (subset >> p & 1)
        terms.insert(LiteralTerm(primes[p], variables, target, dnf ? op::And : op::Or));
    least.insert(terms);
  }
  return least;
}

// Whether the minimizer gives exactly the forms of the literal procedure; false when the
// expansion was too large to run.
bool AgreesWithOracle(const TruthTable& table, int n, MinimizeKind kind,
                      size_t productLimit = SIZE_MAX) {
  const VariableList variables = Letters(n);
  // When the literal procedure gives up, the minimizer is not run at all.
  const auto expected = LiteralMinimize(table, variables, kind, productLimit);
  if (!expected) return false;
  const MinimizeResult result = MinimizeTable(table, variables, kind);
  EXPECT_TRUE(result.success);
  // Exact equality requires the same forms, in the same order, with the same order of terms.
  EXPECT_EQ(result.forms, *expected);
  ExpectFormsRepresent(table, variables, result.forms);
  return true;
}

// Every test runs both kinds on each function.
const MinimizeKind kBothKinds[] = {MinimizeKind::Dnf, MinimizeKind::Cnf};

// All 4, 16 and 256 functions of one to three variables. There is no limit on the expansion, so
// every one is compared.
TEST(MinimizeOracle, EveryFunctionOfUpToThreeVariables) {
  for (int n = 1; n <= 3; ++n)
    for (uint64_t bits = 0; bits < (uint64_t{1} << (1 << n)); ++bits)
      for (MinimizeKind kind : kBothKinds) {
        SCOPED_TRACE(testing::Message() << "n=" << n << " bits=" << bits);
        AgreesWithOracle(TableOfBits(n, bits), n, kind);
      }
}

// 16384 of the 65536 four-variable functions, in both kinds.
TEST(MinimizeOracle, EveryFourthFunctionOfFourVariables) {
  for (uint64_t bits = 0; bits < 65536; bits += 4)
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "bits=" << bits);
      AgreesWithOracle(TableOfBits(4, bits), 4, kind);
    }
}

TEST(MinimizeOracle, RandomFunctionsOfFiveVariables) {
  std::mt19937_64 random(20261212);
  for (int trial = 0; trial < 1000; ++trial)
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "trial=" << trial);
      // Without a product limit the oracle never gives up, and `EXPECT_TRUE` checks that.
      EXPECT_TRUE(AgreesWithOracle(RandomTable(5, random), 5, kind));
    }
}

// At six variables the literal expansion sometimes runs to millions of products; those
// functions are skipped, the rest compared.
TEST(MinimizeOracle, RandomFunctionsOfSixVariablesWithinReachOfTheExpansion) {
  std::mt19937_64 random(612);
  int compared = 0;
  for (int trial = 0; trial < 200; ++trial)
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "trial=" << trial);
      // Each run adds 1 when it was compared and 0 when it was skipped; at least 100 of the 400
      // runs must be compared.
      compared += AgreesWithOracle(RandomTable(6, random), 6, kind, 3000);
    }
  EXPECT_GE(compared, 100);
}

// Sparse and dense functions give other shapes of cover tables than density one half.
TEST(MinimizeOracle, RandomFunctionsOfSkewedDensity) {
  std::mt19937_64 random(7);
  int compared = 0;
  for (int trial = 0; trial < 600; ++trial) {
    // The variable count cycles through 4, 5 and 6. Each row is true with chance one in `density`.
    const int n = 4 + trial % 3;
    const uint64_t density = 2 + trial % 5;  // one row in 2..6 set
    TruthTable table = TruthTable::Zero(n);
    for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, random() % density == 0);
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " trial=" << trial);
      compared += AgreesWithOracle(table, n, kind, 3000);
    }
  }
  // At least 1000 of the 1200 runs must stay within the product limit.
  EXPECT_GE(compared, 1000);
}

// Functions of 9 to 12 variables true on a few rows, or false on a few rows, given as
// formulas: the merging passes of the wide side hold many times the patterns of the pass
// before. The narrow side is compared with the literal procedure; every result is re-checked.
TEST(MinimizeOracle, WideFunctionsTrueOrFalseOnFewRows) {
  std::mt19937_64 random(912);
  for (int trial = 0; trial < 16; ++trial) {
    // The variable count cycles through 9 to 12. The first four of every eight trials are true on
    // few rows; the rest are their complements.
    const int n = 9 + trial % 4;
    const bool fewTrue = trial % 8 < 4;
    const VariableList variables = Letters(n);
    TruthTable table = TruthTable::Zero(n);
    std::string rowsText;
    // One to five rows are drawn. A row drawn twice is set again and adds a repeated term, which
    // leaves the function unchanged.
    for (uint64_t few = 1 + random() % 5; few > 0; --few) {
      const auto row = static_cast<uint32_t>(random() % table.RowCount());
      table.Set(row, true);
      std::string term;
      for (int i = 0; i < n; ++i) {
        if (!term.empty()) term += op::And;
        // Variable `i` is read from bit n-1-i of the row, so the first variable is the row's
        // highest bit.
        if (!((row >> (n - 1 - i)) & 1)) term += op::Not;
        term += variables[i];
      }
      if (!rowsText.empty()) rowsText += op::Or;
      rowsText += "(" + term + ")";
    }
    std::string formula = rowsText;
    if (!fewTrue) {
      formula = std::string(1, op::Not) + "(" + rowsText + ")";
      for (uint64_t& word : table.words) word = ~word;
    }
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " trial=" << trial);
      const MinimizeResult result = Minimize(formula, kind);
      ASSERT_TRUE(result.success);
      ExpectFormsRepresent(table, variables, result.forms);
      // The narrow side is DNF of a function true on few rows, or CNF of one false on few rows.
      // There the targets are few and the literal procedure can run. The wide side is only
      // re-checked against the table.
      const bool narrowSide = fewTrue == (kind == MinimizeKind::Dnf);
      if (narrowSide) {
        const auto expected = LiteralMinimize(table, variables, kind, 3000);
        if (expected) {
          EXPECT_EQ(result.forms, *expected);
        }
      }
    }
  }
}

TEST(MinimizeOracle, FindsEveryLeastLiteralCoverAndNothingElse) {
  std::mt19937_64 random(99);
  for (int trial = 0; trial < 400; ++trial) {
    // The variable count cycles through 2, 3 and 4, which keeps the exhaustive search small.
    const int n = 2 + trial % 3;
    const TruthTable table = RandomTable(n, random);
    const VariableList variables = Letters(n);
    for (MinimizeKind kind : kBothKinds) {
      const MinimizeResult result = MinimizeTable(table, variables, kind);
      ASSERT_TRUE(result.success);
      const std::set<std::set<std::string>> expected =
          ExhaustiveLeastCovers(table, variables, kind);
      if (expected.empty()) continue;  // a constant: no terms to compare
      std::set<std::set<std::string>> found;
      for (const std::string& form : result.forms) {
        const auto terms = SplitTerms(form, kind == MinimizeKind::Dnf ? op::Or : op::And);
        found.insert(std::set<std::string>(terms.begin(), terms.end()));
      }
      // Forms are collected as sets of term sets, so a repeated cover would collapse into one
      // entry and make the sizes differ.
      EXPECT_EQ(found.size(), result.forms.size()) << "a cover is listed twice";
      EXPECT_EQ(found, expected) << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace truvex
