#include "engine/post.h"

#include <gtest/gtest.h>

#include <random>

#include "cp.h"
#include "engine/check.h"
#include "engine/walk_pipeline.h"

namespace truvex {
namespace {

using testing::Cp;

// Rows of one word whose bit b is 0.
constexpr std::array<uint64_t, 6> kLowRows = {0x5555555555555555ull, 0x3333333333333333ull,
                                              0x0F0F0F0F0F0F0F0Full, 0x00FF00FF00FF00FFull,
                                              0x0000FFFF0000FFFFull, 0x00000000FFFFFFFFull};

PostMembership Classes(const std::string& formula, PostClassSelection selected = kAllPostClasses) {
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(formula, context);
  EXPECT_TRUE(checked.passed) << formula;
  const auto membership =
      TestPostClasses(CompiledFormula(checked.upperText, checked.variables), selected);
  EXPECT_TRUE(membership.has_value());
  return membership.value_or(PostMembership{});
}

// "+" for in, "-" for out, "." for not tested, in the order T0 T1 S M L.
std::string Marks(const PostMembership& membership) {
  std::string marks;
  for (const auto& in : membership.in) marks += in ? (*in ? '+' : '-') : '.';
  return marks;
}

TEST(PostClasses, KnownFunctions) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A\xD7"
       "B",
       "-----"},  // Peirce arrow
      {"A\xD2"
       "B",
       "++-+-"},  // conjunction
      {"A\xD3"
       "B",
       "++-+-"},  // disjunction
      {"A\xD8"
       "B",
       "+---+"},  // exclusive or
      {"A\xD5"
       "B",
       "-+--+"},  // equivalence
      {"A\xD4"
       "B",
       "-+---"},       // implication
      {"0", "+--++"},  // constants without variables are never self-dual
      {"1", "-+-++"},
      {"A\xD2\xD1"
       "A",
       "+--++"},  // the constant 0 over one variable
      {"A", "+++++"},
      {"\xD1"
       "A",
       "--+-+"},
      {"A\xD8"
       "B\xD8"
       "C",
       "+++-+"},
      {"(A\xD2"
       "B)\xD3(A\xD2"
       "C)\xD3(B\xD2"
       "C)",
       "++++-"},  // majority
      {"A\xD2"
       "B\xD2"
       "C\xD2"
       "D\xD2"
       "E\xD2"
       "F\xD2"
       "G",
       "++-+-"},
  };
  for (const auto& [formula, expected] : cases)
    EXPECT_EQ(Marks(Classes(formula)), expected) << Cp1251ToUtf8(formula);
}

TEST(PostClasses, OnlySelectedClassesAreTested) {
  EXPECT_EQ(Marks(Classes("A\xD8"
                          "B",
                          kAllPostClasses & ~PostClassBit(PostClass::L))),
            "+---.");
  EXPECT_EQ(Marks(Classes("A", PostClassBit(PostClass::S))), "..+..");
}

TEST(PostClasses, Completeness) {
  const auto complete = [](const std::vector<std::string>& formulas) {
    std::vector<PostMembership> functions;
    for (const auto& formula : formulas) functions.push_back(Classes(formula));
    return IsFunctionallyComplete(functions);
  };
  EXPECT_TRUE(
      complete({"A\xD7"
                "B"}));
  EXPECT_TRUE(
      complete({"A\xD6"
                "B"}));
  EXPECT_FALSE(
      complete({"A\xD2"
                "B",
                "A\xD3"
                "B"}));
  EXPECT_TRUE(
      complete({"A\xD2"
                "B",
                "\xD1"
                "A"}));
  EXPECT_FALSE(
      complete({"A\xD8"
                "B",
                "1"}));  // all linear
  EXPECT_TRUE(
      complete({"A\xD8"
                "B",
                "1",
                "A\xD2"
                "B"}));
  EXPECT_FALSE(complete({}));
}

// The definitions read literally: every comparable pair for M, the triangle of differences
// for L.
PostMembership Literal(const TruthTable& table) {
  const int n = table.variableCount;
  const uint64_t rows = table.RowCount();
  auto value = [&](uint64_t row) { return table.Value(row); };
  PostMembership result;
  result.in[0] = !value(0);
  result.in[1] = value(rows - 1);
  bool selfDual = n > 0;
  for (uint64_t k = 0; n > 0 && k < rows / 2; ++k)
    if (value(k) == value(rows - 1 - k)) selfDual = false;
  result.in[2] = selfDual;
  bool monotone = true;
  for (uint64_t i = 0; i < rows; ++i)
    for (uint64_t j = i + 1; j < rows; ++j)
      if ((i & j) == i && value(i) && !value(j)) monotone = false;
  result.in[3] = monotone;
  std::vector<bool> triangle(rows);
  for (uint64_t k = 0; k < rows; ++k) triangle[k] = value(k);
  bool linear = true;
  for (uint64_t t = 0; t < rows; ++t) {
    if (triangle[0] && std::popcount(t) >= 2) linear = false;
    for (uint64_t k = 0; k + 1 < rows - t; ++k) triangle[k] = triangle[k] != triangle[k + 1];
  }
  result.in[4] = linear;
  return result;
}

// Random functions rarely fall in S, M or L, so most are built inside one class and then
// perhaps spoiled by one flipped row.
TruthTable RandomFunction(std::mt19937& random, int n) {
  TruthTable table = TruthTable::Zero(n);
  const uint64_t rows = table.RowCount();
  std::uniform_int_distribution<uint64_t> anyRow(0, rows - 1);
  const int kind = std::uniform_int_distribution<int>(0, 3)(random);
  for (uint64_t row = 0; row < rows; ++row) table.Set(row, random() & 1);
  if (kind == 1) {  // linear: parity of a fixed subset, maybe negated
    const bool negate = random() & 1;
    const uint64_t subset = anyRow(random);
    for (uint64_t row = 0; row < rows; ++row)
      table.Set(row, (std::popcount(row & subset) % 2 == 1) != negate);
  } else if (kind == 2) {  // monotone: the up-closure of a few random rows
    table = TruthTable::Zero(n);
    std::vector<uint64_t> seeds(3);
    for (auto& seed : seeds) seed = anyRow(random);
    for (uint64_t row = 0; row < rows; ++row)
      for (uint64_t seed : seeds)
        if ((row & seed) == seed) table.Set(row, true);
  } else if (kind == 3 && n > 0) {  // self-dual: the upper half mirrors the lower half negated
    for (uint64_t row = 0; row < rows / 2; ++row) table.Set(rows - 1 - row, !table.Value(row));
  }
  if (random() % 3 == 0) {
    const uint64_t row = anyRow(random);
    table.Set(row, !table.Value(row));
  }
  return table;
}

TEST(PostClasses, AgreeWithTheLiteralDefinitionsOnRandomFunctions) {
  std::mt19937 random(1913);
  int inside[kPostClassCount] = {};
  for (int trial = 0; trial < 2000; ++trial) {
    const int n = trial % 9;
    const TruthTable table = RandomFunction(random, n);
    const PostMembership expected = Literal(table);
    const auto actual = TestPostClasses(table);
    ASSERT_TRUE(actual.has_value());
    ASSERT_EQ(Marks(*actual), Marks(expected)) << "n=" << n << " trial " << trial;
    for (int k = 0; k < kPostClassCount; ++k) inside[k] += *expected.in[k];
  }
  for (int k = 0; k < kPostClassCount; ++k) EXPECT_GT(inside[k], 100) << "class " << k;
  // Tables of many words, where a row's high bits pick the word.
  for (int trial = 0; trial < 60; ++trial) {
    const int n = 9 + trial % 4;
    const TruthTable table = RandomFunction(random, n);
    const auto actual = TestPostClasses(table);
    ASSERT_TRUE(actual.has_value());
    ASSERT_EQ(Marks(*actual), Marks(Literal(table))) << "n=" << n << " trial " << trial;
  }
}

// Large tables are read in blocks, and the variables that pick a block are checked apart from
// the rest: each variable alone, its negation, and one variable against another of the other
// kind, for every variable of 23 and 25 variables, on one thread and on several.
TEST(PostClasses, MonotoneAndLinearAlongEveryVariableOfLargeTables) {
  auto variable = [](int n, int bit) {
    TruthTable table = TruthTable::Zero(n);
    for (uint64_t w = 0; w < table.words.size(); ++w)
      table.words[w] = bit < 6 ? ~kLowRows[static_cast<size_t>(bit)]
                               : (((w >> (bit - 6)) & 1) ? ~uint64_t{0} : 0);
    return table;
  };
  auto classes = [](const TruthTable& table) {
    const auto membership =
        TestPostClasses(table, PostClassBit(PostClass::M) | PostClassBit(PostClass::L));
    EXPECT_TRUE(membership.has_value());
    return std::pair{*membership->in[3], *membership->in[4]};
  };
  for (int threads : {1, 2}) {
    SetWalkThreadCount(threads);
    for (int n : {23, 25}) {
      for (int bit = 0; bit < n; ++bit) {
        TruthTable table = variable(n, bit);
        EXPECT_EQ(classes(table), std::pair(true, true)) << n << " x" << bit;
        for (auto& word : table.words) word = ~word;
        EXPECT_EQ(classes(table), std::pair(false, true)) << n << " not x" << bit;
        // x_bit and not x_other, with the other variable on the other side of the block line.
        const TruthTable other = variable(n, bit < n / 2 ? n - 1 : 0);
        for (size_t w = 0; w < table.words.size(); ++w)
          table.words[w] = ~table.words[w] & ~other.words[w];
        EXPECT_EQ(classes(table), std::pair(false, false)) << n << " x" << bit << " and not other";
      }
    }
  }
  SetWalkThreadCount(0);
}

TEST(PostClasses, CancelledTokenGivesNothing) {
  CancelToken cancel;
  cancel.Cancel();
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(
      "A\xD2"
      "B",
      context);
  EXPECT_FALSE(TestPostClasses(CompiledFormula(checked.upperText, checked.variables),
                               kAllPostClasses, &cancel)
                   .has_value());
}

}  // namespace
}  // namespace truvex
