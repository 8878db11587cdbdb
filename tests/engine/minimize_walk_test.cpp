// Minimal forms one at a time against the whole list, form by form and in the same order.

#include "engine/minimize_walk.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cover_tables.h"
#include "engine/minimize.h"
#include "engine/minimize_ilp.h"
#include "engine/minimize_primes.h"
#include "engine/perfect_form.h"
#include "minimize_checks.h"

namespace truvex {
namespace {

const MinimizeKind kBothKinds[] = {MinimizeKind::Dnf, MinimizeKind::Cnf};

// Up to `limit` forms of the walk; `cancelEvery` > 0 cancels at every so many progress
// reports of the walk itself (past the primes and the least cost) and goes on, which must not
// change what comes out.
std::vector<std::string> Walk(const TruthTable& table, int n, MinimizeKind kind, size_t limit,
                              int cancelEvery = 0, uint64_t* literals = nullptr) {
  MinimalFormWalk walk(table, Letters(n), kind);
  std::vector<std::string> forms;
  CancelToken token;
  int reports = 0, cancels = 0;
  const MinimizeProgressCallback progress = [&](const MinimizeProgress& at) {
    if (at.phase != MinimizeProgress::Phase::Choose) return;
    if (cancelEvery > 0 && ++reports % cancelEvery == 0) token.Cancel();
  };
  while (forms.size() < limit) {
    std::string form;
    const MinimalFormWalk::Status status = walk.Next(&form, &token, progress);
    if (status == MinimalFormWalk::Status::Cancelled) {
      token.Reset();
      EXPECT_LT(++cancels, 100000) << "no progress between cancels";
      continue;
    }
    EXPECT_NE(status, MinimalFormWalk::Status::TooLarge);
    if (status != MinimalFormWalk::Status::Form) break;
    forms.push_back(form);
  }
  if (cancelEvery > 0) {
    EXPECT_GT(cancels, 0) << "the walk was never cancelled";
  }
  if (literals) *literals = walk.LiteralCount();
  return forms;
}

void ExpectWalkEqualsList(const TruthTable& table, int n, MinimizeKind kind, size_t limit) {
  const MinimizeResult listed = MinimizeTable(table, Letters(n), kind);
  if (!listed.success) return;  // too many forms to list
  uint64_t literals = 0;
  const std::vector<std::string> walked =
      Walk(table, n, kind, std::min(limit, listed.forms.size() + 1), 0, &literals);
  const std::vector<std::string> expected(
      listed.forms.begin(), listed.forms.begin() + std::min(limit, listed.forms.size()));
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(literals, static_cast<uint64_t>(CountNameOccurrences(listed.forms[0])));
}

TEST(MinimalFormWalk, GivesTheListedFormsInTheirOrderOnRandomFunctions) {
  ForSmallRandomFunctions(2026, 240, [](const TruthTable& table, int n) {
    for (MinimizeKind kind : kBothKinds) ExpectWalkEqualsList(table, n, kind, SIZE_MAX);
  });
}

TEST(MinimalFormWalk, GivesTheFirstListedFormsAtEightVariables) {
  std::mt19937_64 random(88);
  for (int trial = 0; trial < 8; ++trial) {
    const TruthTable table = RandomTable(8, random);
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "trial=" << trial);
      ExpectWalkEqualsList(table, 8, kind, 300);
    }
  }
}

// The function true on rows 0, 1, 2, 5, 6, 7 has two minimal DNFs, in this order; constants
// and essential-only functions give their one form.
TEST(MinimalFormWalk, GivesSmallFunctionsForms) {
  struct Case {
    int n;
    uint64_t bits;
    MinimizeKind kind;
    std::vector<std::string> forms;
  };
  const std::string A = "A", B = "B", C = "C";
  auto Not = [](const std::string& name) { return std::string(1, op::Not) + name; };
  auto And = [](const std::string& x, const std::string& y) { return x + op::And + y; };
  const std::string cyclicFirst = "(" + And(Not(A), Not(B)) + ")" + op::Or + "(" + And(B, Not(C)) +
                                  ")" + op::Or + "(" + And(A, C) + ")";
  const std::string cyclicSecond = "(" + And(Not(A), Not(C)) + ")" + op::Or + "(" + And(Not(B), C) +
                                   ")" + op::Or + "(" + And(A, B) + ")";
  const Case cases[] = {
      {2, 0b0000, MinimizeKind::Dnf, {"0"}},
      {2, 0b0000, MinimizeKind::Cnf, {"0"}},
      {2, 0b1111, MinimizeKind::Dnf, {"1"}},
      {2, 0b1111, MinimizeKind::Cnf, {"1"}},
      {2, 0b1110, MinimizeKind::Dnf, {"(B)" + std::string(1, op::Or) + "(A)"}},
      {3, 0b11100111, MinimizeKind::Dnf, {cyclicFirst, cyclicSecond}},
  };
  for (const Case& test : cases) {
    TruthTable table = TruthTable::Zero(test.n);
    for (uint64_t row = 0; row < table.RowCount(); ++row) table.Set(row, (test.bits >> row) & 1);
    EXPECT_EQ(Walk(table, test.n, test.kind, 10), test.forms) << test.bits;
  }
}

// Cancels at many points of the walk (inside the relaxation's solves too) and goes on each
// time: the forms and their order stay those of an uninterrupted walk.
TEST(MinimalFormWalk, GoesOnWhereACancelLeftIt) {
  std::mt19937_64 random(77);
  for (int trial = 0; trial < 6; ++trial) {
    const int n = 7 + trial % 2;
    const TruthTable table = RandomTable(n, random);
    const std::vector<std::string> whole = Walk(table, n, MinimizeKind::Dnf, 200);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(Walk(table, n, MinimizeKind::Dnf, 200, 2), whole) << trial;
  }
}

// With a check by the 0-1 solver after every few solves, or at every branch the relaxation lets
// through (either finds chosen columns with no least-cost cover left on some of these tables and
// cuts them), the walk still gives the least-cost covers of the table in the order of the full
// expansion.
TEST(OrderedCoverWalk, GivesTheSameCoversWhenTheSolverCutsChosenColumns) {
  using namespace minimize_detail;
  struct Checks {
    uint64_t solvesBeforeCheck;
    size_t checkEveryBranchFrom;
  };
  const MinimizeProgressCallback none;
  for (const Checks checks : {Checks{5, SIZE_MAX}, Checks{100, 0}}) {
    std::mt19937_64 random(2020);
    int compared = 0, cancelTotal = 0;
    for (int trial = 0; trial < 24; ++trial) {
      const int n = 8;
      const int density = 300 + 200 * (trial % 3);
      const bool dnf = trial % 2;
      const TruthTable table = RandomTable(n, random, density);
      Poller poller(nullptr, none);
      const CoverTable cover = CoverTableOf(table, n, dnf, poller);
      if (cover.rows.empty()) continue;
      const std::vector<std::vector<uint32_t>> expected = MinimumCovers(cover, poller);
      const uint64_t least = LeastCoverCost(cover, poller);
      const size_t limit = std::min<size_t>(expected.size(), 40);
      // Without cancels, then cancelled at every third report (inside the solver's checks
      // too) and called again each time.
      for (const int cancelEvery : {0, 3}) {
        CancelToken token;
        int reports = 0;
        const MinimizeProgressCallback cancelling = [&](const MinimizeProgress&) {
          if (cancelEvery > 0 && ++reports % cancelEvery == 0) token.Cancel();
        };
        Poller walkPoller(&token, cancelling);
        OrderedCoverWalk walk(cover, least, poller, checks.solvesBeforeCheck,
                              checks.checkEveryBranchFrom);
        std::vector<std::vector<uint32_t>> walked;
        std::vector<uint32_t> next;
        // A walk that redid its work after each cancel would never get past a check: at
        // most 300 cancels in a row before the next cover.
        int cancels = 0, inARow = 0;
        while (walked.size() < limit && inARow < 300) {
          try {
            if (!walk.Next(&next, walkPoller)) break;
            walked.push_back(next);
            inARow = 0;
          } catch (const Cancelled&) {
            token.Reset();
            ++cancels;
            ++inARow;
          }
        }
        EXPECT_EQ(walked,
                  std::vector<std::vector<uint32_t>>(expected.begin(), expected.begin() + limit))
            << "trial " << trial << ", every branch from " << checks.checkEveryBranchFrom
            << ", cancelled " << cancels << " times";
        if (cancelEvery > 0) cancelTotal += cancels;
      }
      ++compared;
    }
    EXPECT_GE(compared, 20);
    EXPECT_GT(cancelTotal, 100);
  }
}

}  // namespace
}  // namespace truvex
