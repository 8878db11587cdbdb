// The count of minimal forms against the listed forms, wherever listing fits.

#include "engine/minimize_count.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cover_tables.h"
#include "engine/minimize.h"
#include "engine/minimize_cover.h"
#include "engine/perfect_form.h"

namespace truvex {
namespace {

VariableList Letters(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
  return MakeVariableList(names);
}

// Each row takes the target value with probability `density` per mille.
TruthTable RandomTable(int n, std::mt19937_64& random, int density = 500) {
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t row = 0; row < table.RowCount(); ++row)
    table.Set(row, static_cast<int>(random() % 1000) < density);
  return table;
}

const MinimizeKind kBothKinds[] = {MinimizeKind::Dnf, MinimizeKind::Cnf};

// The count and literal count agree with the listed forms.
void ExpectCountMatchesList(const TruthTable& table, int n, MinimizeKind kind) {
  const VariableList variables = Letters(n);
  const MinimizeResult listed = MinimizeTable(table, variables, kind);
  const MinimalFormsCount counted = CountMinimalForms(table, variables, kind);
  ASSERT_TRUE(counted.success);
  ASSERT_TRUE(listed.success);
  ASSERT_TRUE(counted.countKnown);
  EXPECT_EQ(counted.formCount, listed.forms.size());
  EXPECT_EQ(counted.literalCount, static_cast<uint64_t>(CountNameOccurrences(listed.forms[0])));
}

TEST(CountMinimalForms, EqualsTheNumberOfListedFormsOnRandomFunctions) {
  ForSmallRandomFunctions(1712, 300, [](const TruthTable& table, int n) {
    for (MinimizeKind kind : kBothKinds) ExpectCountMatchesList(table, n, kind);
  });
}

TEST(CountMinimalForms, EqualsTheNumberOfListedFormsAtEightVariables) {
  std::mt19937_64 random(89);
  int compared = 0;
  for (int trial = 0; trial < 12; ++trial) {
    const int n = 8;
    const TruthTable table = RandomTable(n, random);
    const VariableList variables = Letters(n);
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "trial=" << trial << " n=" << n);
      const MinimizeResult listed = MinimizeTable(table, variables, kind);
      if (!listed.success) continue;  // too many forms to list
      const MinimalFormsCount counted = CountMinimalForms(table, variables, kind);
      ASSERT_TRUE(counted.countKnown);
      EXPECT_EQ(counted.formCount, listed.forms.size());
      EXPECT_EQ(counted.literalCount, static_cast<uint64_t>(CountNameOccurrences(listed.forms[0])));
      ++compared;
    }
  }
  EXPECT_GE(compared, 20);
}

// Constants and functions without a cover search: one form.
TEST(CountMinimalForms, ConstantsAndEssentialOnlyFunctionsHaveOneForm) {
  struct Case {
    int n;
    uint64_t bits;
    uint64_t dnfLiterals;
  } const cases[] = {
      {2, 0b0000, 0},      // never true
      {2, 0b1111, 0},      // always true
      {2, 0b1110, 2},      // A or B: (B)У(A)
      {3, 0b11101000, 6},  // majority
  };
  for (const Case& test : cases) {
    TruthTable table = TruthTable::Zero(test.n);
    for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, (test.bits >> row) & 1);
    const MinimalFormsCount counted = CountMinimalForms(table, Letters(test.n), MinimizeKind::Dnf);
    EXPECT_TRUE(counted.success);
    EXPECT_TRUE(counted.countKnown);
    EXPECT_EQ(counted.formCount, 1u) << test.bits;
    EXPECT_EQ(counted.literalCount, test.dnfLiterals) << test.bits;
  }
}

// The function true on rows 0, 1, 2, 5, 6, 7 of three variables has two minimal forms.
TEST(CountMinimalForms, CountsTheTwoFormsOfTheCyclicFunction) {
  TruthTable table = TruthTable::Zero(3);
  for (uint64_t row : {0, 1, 2, 5, 6, 7}) table.Set(row, true);
  const MinimalFormsCount counted = CountMinimalForms(table, Letters(3), MinimizeKind::Dnf);
  EXPECT_TRUE(counted.countKnown);
  EXPECT_EQ(counted.formCount, 2u);
  EXPECT_EQ(counted.literalCount, 6u);
}

// A count that needs more work than allowed says it is unknown, but keeps the literal count.
TEST(CountMinimalForms, SaysUnknownWhenTheWorkRunsOut) {
  std::mt19937_64 random(5);
  const TruthTable table = RandomTable(8, random);
  const VariableList variables = Letters(8);
  const MinimalFormsCount full = CountMinimalForms(table, variables, MinimizeKind::Dnf);
  const MinimalFormsCount starved =
      CountMinimalForms(table, variables, MinimizeKind::Dnf, nullptr, {}, 10);
  ASSERT_TRUE(full.countKnown);
  EXPECT_TRUE(starved.success);
  EXPECT_FALSE(starved.countKnown);
  EXPECT_EQ(starved.formCount, 0u);
  EXPECT_EQ(starved.literalCount, full.literalCount);
}

TEST(CountMinimalForms, StopsWhenCancelled) {
  std::mt19937_64 random(6);
  const TruthTable table = RandomTable(9, random);
  CancelToken token;
  token.Cancel();
  const MinimalFormsCount counted = CountMinimalForms(table, Letters(9), MinimizeKind::Dnf, &token);
  EXPECT_FALSE(counted.success);
  EXPECT_FALSE(counted.countKnown);
}

// A 12-variable table keeps the 0-1 solver busy for minutes: a cancel from another thread
// must end it inside its root cuts and heuristics, not at its next branch.
TEST(CountMinimalForms, StopsInsideTheSolverWhenCancelledFromAnotherThread) {
  std::mt19937_64 random(12);
  const TruthTable table = RandomTable(12, random);
  CancelToken token;
  MinimizeProgress::Phase reached = MinimizeProgress::Phase::Collect;
  std::thread canceller;
  const MinimalFormsCount counted = CountMinimalForms(
      table, Letters(12), MinimizeKind::Dnf, &token, [&](const MinimizeProgress& at) {
        reached = at.phase;
        if (at.phase == MinimizeProgress::Phase::Cover && !canceller.joinable())
          canceller = std::thread([&token] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            token.Cancel();
          });
      });
  canceller.join();
  EXPECT_EQ(reached, MinimizeProgress::Phase::Cover);
  EXPECT_FALSE(counted.success);
  EXPECT_FALSE(counted.countKnown);
}

// The count of least-cost covers of one cover table, its rows bounded by the linear relaxation
// from `linearRows` rows on, against the covers listed by the product expansion.
void ExpectCountMatchesCovers(const minimize_detail::CoverTable& cover, size_t linearRows) {
  using namespace minimize_detail;
  const MinimizeProgressCallback none;
  Poller poller(nullptr, none);
  const std::vector<std::vector<uint32_t>> listed = MinimumCovers(cover, poller);
  ASSERT_FALSE(listed.empty());
  uint64_t least = 0;
  for (uint32_t c : listed[0]) least += cover.cost[c];
  CoverCounter counter(cover, poller, std::numeric_limits<uint64_t>::max(), linearRows);
  const CoverCount counted = counter.Count(counter.AllRows(), counter.AllColumns(), least);
  ASSERT_FALSE(counted.exceeds);
  EXPECT_FALSE(counted.unfinished);
  EXPECT_EQ(counted.cost, least);
  EXPECT_EQ(counted.count, listed.size());
  // Below the least cost there is nothing to count.
  CoverCounter cheaper(cover, poller, std::numeric_limits<uint64_t>::max(), linearRows);
  EXPECT_TRUE(cheaper.Count(cheaper.AllRows(), cheaper.AllColumns(), least - 1).exceeds);
}

constexpr size_t kAlwaysLinear = 1;
constexpr size_t kNeverLinear = std::numeric_limits<size_t>::max();

// Random tables, some with many covers of equal cost, counted with and without the relaxation
// at every sub-table.
TEST(CoverCounter, CountsTheListedCoversOfRandomTablesWithAndWithoutTheRelaxation) {
  std::mt19937_64 random(2024);
  for (int trial = 0; trial < 300; ++trial) {
    minimize_detail::CoverTable cover;
    const uint32_t columns = 3 + static_cast<uint32_t>(random() % 18);
    const size_t rows = 1 + random() % 24;
    const uint32_t dearest = 1 + static_cast<uint32_t>(trial % 4);  // 1: every cost equal
    for (uint32_t c = 0; c < columns; ++c)
      cover.cost.push_back(1 + static_cast<uint32_t>(random() % dearest));
    for (size_t r = 0; r < rows; ++r) {
      std::vector<uint32_t> row;
      for (uint32_t c = 0; c < columns; ++c)
        if (random() % 4 == 0) row.push_back(c);
      if (row.empty()) row.push_back(static_cast<uint32_t>(random() % columns));
      cover.rows.push_back(row);
    }
    SCOPED_TRACE(testing::Message() << "trial=" << trial);
    ExpectCountMatchesCovers(cover, kAlwaysLinear);
    ExpectCountMatchesCovers(cover, kNeverLinear);
  }
}

// The cyclic tables of minimization (the rows and primes left after the essential primes of
// random functions), with the relaxation at every sub-table, against the listed covers.
TEST(CoverCounter, CountsTheListedCoversOfMinimizationTablesWithTheRelaxation) {
  using namespace minimize_detail;
  std::mt19937_64 random(77);
  const MinimizeProgressCallback none;
  int compared = 0;
  for (int trial = 0; trial < 80; ++trial) {
    const int n = trial < 76 ? 4 + trial % 4 : 8;
    const TruthTable table = RandomTable(n, random);
    const bool dnf = trial % 2 == 0;
    Poller poller(nullptr, none);
    const CoverTable cover = CoverTableOf(table, n, dnf, poller);
    if (cover.rows.empty()) continue;
    SCOPED_TRACE(testing::Message() << "trial=" << trial << " n=" << n);
    ExpectCountMatchesCovers(cover, kAlwaysLinear);
    ++compared;
  }
  EXPECT_GE(compared, 50);
}

// With no work limit, a cancel during the count of a ten-variable function ends it: the
// relaxation's solves see the token too.
TEST(CountMinimalForms, StopsCountingWhenCancelledFromAnotherThread) {
  std::mt19937_64 random(10);
  const TruthTable table = RandomTable(10, random);
  CancelToken token;
  bool counting = false;
  std::thread canceller;
  const MinimalFormsCount counted = CountMinimalForms(
      table, Letters(10), MinimizeKind::Dnf, &token,
      [&](const MinimizeProgress& at) {
        if (at.phase != MinimizeProgress::Phase::Choose || canceller.joinable()) return;
        counting = true;
        canceller = std::thread([&token] {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          token.Cancel();
        });
      },
      std::numeric_limits<uint64_t>::max());
  canceller.join();
  EXPECT_TRUE(counting);
  EXPECT_FALSE(counted.success);
}

}  // namespace
}  // namespace truvex
