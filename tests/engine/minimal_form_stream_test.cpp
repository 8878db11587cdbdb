// The stream of minimal forms against the listing: the same forms in the same order, a summary
// that agrees with them, cancels that lose nothing, and refusals that say so.

#include "engine/minimal_form_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/minimize.h"
#include "engine/perfect_form.h"
#include "minimize_checks.h"

namespace truvex {
namespace {

// The benchmarks' function n/index: row r takes bit r % 64 of the (r / 64)-th number of a
// SplitMix64 stream seeded with n * 1000003 + index.
TruthTable BenchmarkTable(int n, uint64_t index) {
  uint64_t state = static_cast<uint64_t>(n) * 1000003u + index;
  TruthTable table = TruthTable::Zero(n);
  for (uint64_t& word : table.words) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
  return table;
}

const MinimizeKind kBothKinds[] = {MinimizeKind::Dnf, MinimizeKind::Cnf};

// Every form of the stream, taken in pieces of the given sizes (the last size repeats).
std::vector<std::string> Drain(MinimalFormStream& stream, const std::vector<size_t>& sizes) {
  std::vector<std::string> all;
  for (size_t step = 0;; ++step) {
    const size_t asked = sizes[std::min(step, sizes.size() - 1)];
    MinimalFormsPiece piece = stream.Next(asked);
    EXPECT_EQ(piece.status, MinimalFormsPiece::Status::Forms);
    EXPECT_LE(piece.forms.size(), asked);
    all.insert(all.end(), piece.forms.begin(), piece.forms.end());
    if (piece.forms.size() < asked) break;
  }
  // The end stays the end.
  EXPECT_TRUE(stream.Next(5).forms.empty());
  return all;
}

// The stream's summary and forms against MinimizeTable's list.
void ExpectStreamMatchesList(const TruthTable& table, int n, MinimizeKind kind,
                             const std::vector<size_t>& sizes) {
  const VariableList variables = Letters(n);
  const MinimizeResult listed = MinimizeTable(table, variables, kind);
  ASSERT_TRUE(listed.success);
  MinimalFormStream stream(table, variables, kind);
  const MinimalFormsSummary& summary = stream.summary();
  ASSERT_TRUE(summary.success);
  ASSERT_TRUE(summary.countKnown);
  EXPECT_EQ(summary.formCount, listed.forms.size());
  const std::vector<std::string> streamed = Drain(stream, sizes);
  EXPECT_EQ(streamed, listed.forms);
  // The forms are the function (a sample: the listing's own tests check every form).
  const size_t sample = std::min<size_t>(streamed.size(), 8);
  ExpectFormsRepresent(table, variables, {streamed.begin(), streamed.begin() + sample});
  ExpectFormsRepresent(table, variables, {streamed.end() - sample, streamed.end()});
  for (const std::string& form : streamed)
    EXPECT_EQ(static_cast<uint64_t>(CountNameOccurrences(form)), summary.literalCount) << form;
}

TEST(MinimalFormStream, HandsOutTheListedFormsInOrderOnRandomFunctions) {
  std::mt19937_64 random(2024);
  const int densities[] = {500, 250, 800};
  for (int trial = 0; trial < 100; ++trial) {
    const int n = trial % 20 == 0 ? 8 : 2 + trial % 6;  // 2 to 7 variables, a few of 8
    const TruthTable table = RandomTable(n, random, densities[trial % 3]);
    for (MinimizeKind kind : kBothKinds) {
      SCOPED_TRACE(testing::Message() << "trial=" << trial << " n=" << n);
      // Pieces of one, of a few, and of more than there are.
      const std::vector<size_t> sizes =
          trial % 2 ? std::vector<size_t>{1, 3, 2} : std::vector<size_t>{1000000};
      ExpectStreamMatchesList(table, n, kind, sizes);
    }
  }
}

TEST(MinimalFormStream, BeyondEightVariablesTheSummaryIsCountedAndTheFormsStillListed) {
  std::mt19937_64 random(91);
  for (int trial = 0; trial < 4; ++trial) {
    const int n = 9 + trial % 2;
    // Sparse functions, whose listing (the judge) ends within a second; one of them has
    // 73 728 minimal DNFs.
    const TruthTable table = RandomTable(n, random, 150);
    SCOPED_TRACE(testing::Message() << "trial=" << trial << " n=" << n);
    const MinimalFormsCount counted = CountMinimalForms(table, Letters(n), MinimizeKind::Dnf);
    MinimalFormStream stream(table, Letters(n), MinimizeKind::Dnf);
    EXPECT_EQ(stream.summary().literalCount, counted.literalCount);
    EXPECT_EQ(stream.summary().countKnown, counted.countKnown);
    ExpectStreamMatchesList(table, n, MinimizeKind::Dnf, {7, 100});
  }
}

TEST(MinimalFormStream, ConstantsHaveOneFormWithoutLiterals) {
  struct Case {
    std::string formula;
    MinimizeKind kind;
    std::string form;
  };
  const std::string notA =
      "\xD1"
      "A";
  const Case cases[] = {
      {"1", MinimizeKind::Dnf, "1"},
      {"0", MinimizeKind::Cnf, "0"},
      {"A\xD3" + notA, MinimizeKind::Dnf, "1"},  // tautology
      {"A\xD3" + notA, MinimizeKind::Cnf, "1"},
      {"A\xD2" + notA, MinimizeKind::Dnf, "0"},  // contradiction
      {"A\xD2" + notA, MinimizeKind::Cnf, "0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.formula);
    auto stream = MinimalFormStream::OfFormula(test.formula, test.kind);
    const MinimalFormsSummary& summary = stream->summary();
    ASSERT_TRUE(summary.success);
    EXPECT_EQ(summary.literalCount, 0u);
    EXPECT_TRUE(summary.countKnown);
    EXPECT_EQ(summary.formCount, 1u);
    EXPECT_EQ(Drain(*stream, {10}), std::vector<std::string>{test.form});
  }
}

TEST(MinimalFormStream, AFormulaStreamsWhatMinimizeLists) {
  // True on rows 0, 1, 2, 5, 6, 7 of A, B, C: two minimal DNFs, in a fixed order.
  const std::string formula =
      "\xD1(\xD1"
      "A\xD2"
      "B\xD2"
      "C)\xD2\xD1(A\xD2\xD1"
      "B\xD2\xD1"
      "C)";
  for (MinimizeKind kind : kBothKinds) {
    auto stream = MinimalFormStream::OfFormula(formula, kind);
    ASSERT_TRUE(stream->summary().success);
    EXPECT_EQ(Drain(*stream, {1}), Minimize(formula, kind).forms);
  }
}

TEST(MinimalFormStream, ACancelledCallGivesNothingAndLosesNothing) {
  std::mt19937_64 random(7);
  const TruthTable table = RandomTable(6, random, 500);
  const MinimizeResult listed = MinimizeTable(table, Letters(6), MinimizeKind::Dnf);
  ASSERT_TRUE(listed.success);

  CancelToken cancelled;
  cancelled.Cancel();
  // Opening cancelled: no summary.
  EXPECT_FALSE(
      MinimalFormStream(table, Letters(6), MinimizeKind::Dnf, &cancelled).summary().success);
  EXPECT_FALSE(MinimalFormStream::OfFormula("A\xD3"
                                            "B",
                                            MinimizeKind::Dnf, &cancelled)
                   ->summary()
                   .success);

  MinimalFormStream stream(table, Letters(6), MinimizeKind::Dnf);
  ASSERT_TRUE(stream.summary().success);
  const MinimalFormsPiece first = stream.Next(1);
  ASSERT_EQ(first.forms.size(), 1u);
  const MinimalFormsPiece refused = stream.Next(3, &cancelled);
  EXPECT_EQ(refused.status, MinimalFormsPiece::Status::Cancelled);
  EXPECT_TRUE(refused.forms.empty());
  // The next call goes on after the first form, as if the cancelled one never happened.
  std::vector<std::string> all = first.forms;
  const std::vector<std::string> rest = Drain(stream, {2});
  all.insert(all.end(), rest.begin(), rest.end());
  EXPECT_EQ(all, listed.forms);
}

// A function of nine variables with 13 934 592 minimal DNFs of 604 literals (more than 16 GB of
// text): counted, and its forms handed out a piece at a time without listing them all.
TEST(MinimalFormStream, FormsBeyondMemoryAreCountedAndWalkedNotListed) {
  const TruthTable table = BenchmarkTable(9, 0);
  const VariableList variables = Letters(9);
  MinimalFormStream stream(table, variables, MinimizeKind::Dnf);
  const MinimalFormsSummary& summary = stream.summary();
  ASSERT_TRUE(summary.success);
  ASSERT_TRUE(summary.countKnown);
  EXPECT_EQ(summary.formCount, 13934592u);
  EXPECT_EQ(summary.literalCount, 604u);
  std::set<std::string> seen;
  // The walk's preparation repeats steps the count already showed; the wait line stays at
  // the choice of forms instead of going back to them.
  std::set<MinimizeProgress::Phase> phases;
  const MinimizeProgressCallback recordPhases = [&](const MinimizeProgress& at) {
    phases.insert(at.phase);
  };
  for (int call = 0; call < 2; ++call) {
    const MinimalFormsPiece piece = stream.Next(10, nullptr, recordPhases);
    ASSERT_EQ(piece.status, MinimalFormsPiece::Status::Forms);
    ASSERT_EQ(piece.forms.size(), 10u);
    for (const std::string& form : piece.forms) {
      EXPECT_TRUE(seen.insert(form).second) << "a form came twice";
      EXPECT_EQ(CountNameOccurrences(form), 604);
      const std::optional<TruthTable> values =
          ComputeTruthTable(CompiledFormula(form, variables), nullptr);
      ASSERT_TRUE(values);
      EXPECT_EQ(values->words, table.words);
    }
  }
  EXPECT_EQ(phases, std::set<MinimizeProgress::Phase>{MinimizeProgress::Phase::Choose});
}

// A walked piece cancelled after some forms were found keeps them for the next call: the
// forms come out as from a stream never cancelled.
TEST(MinimalFormStream, AWalkedPieceCancelledHalfwayLosesNothing) {
  const TruthTable table = BenchmarkTable(9, 0);
  MinimalFormStream whole(table, Letters(9), MinimizeKind::Dnf);
  const std::vector<std::string> expected = whole.Next(12).forms;
  ASSERT_EQ(expected.size(), 12u);

  MinimalFormStream stream(table, Letters(9), MinimizeKind::Dnf);
  CancelToken token;
  int reports = 0;
  const MinimizeProgressCallback cancelOnTheFourthForm = [&](const MinimizeProgress& at) {
    if (at.phase == MinimizeProgress::Phase::Choose && ++reports == 4) token.Cancel();
  };
  const MinimalFormsPiece cancelled = stream.Next(12, &token, cancelOnTheFourthForm);
  EXPECT_EQ(cancelled.status, MinimalFormsPiece::Status::Cancelled);
  EXPECT_TRUE(cancelled.forms.empty());
  EXPECT_GE(reports, 4);
  EXPECT_EQ(stream.Next(12).forms, expected);
}

}  // namespace
}  // namespace truvex
