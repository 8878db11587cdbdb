// Walks split over several threads give exactly what one thread gives.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/perfect_form.h"
#include "engine/post.h"
#include "engine/solver.h"
#include "engine/walk_pipeline.h"

namespace truvex {
namespace {

// Sets the walk thread count for one scope.
class ThreadCountScope {
 public:
  // The walk thread count is set for the whole process, so the destructor puts it back to 0 and
  // later tests do not inherit a count from this scope.
  explicit ThreadCountScope(int count) { SetWalkThreadCount(count); }
  ~ThreadCountScope() { SetWalkThreadCount(0); }
};

// Gives "V" plus two letters from k, so k=0 gives "VAA" and k=27 gives "VBB"; names stay distinct
// for k below 676.
std::string Name(int k) {
  return std::string("V") + char('A' + k % 26) + char('A' + k / 26);
}

// A random formula over exactly `variables` names with `operators` binary operators.
std::string RandomFormula(int variables, int operators, std::mt19937& random) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  int used = 0;
  // The first `variables` operands use each name once, in order, and only then repeat random
  // names; about one operand in four gets the negation prefix.
  auto operand = [&] {
    const std::string negation = pick(0, 3) == 0 ? "\xD1" : "";
    return negation + Name(used < variables ? used++ : pick(0, variables - 1));
  };
  std::string text = operand();
  // The loop runs until both the operator count is reached and every name has been used. Because
  // of that, the formula holds exactly `variables` names even when `operators` is small.
  for (int k = 0; k < operators || used < variables; ++k) {
    // Ranks 1 to 7 are drawn and rank 0 is skipped, because the oracle reduces rank 0 as a prefix
    // operator. In one step out of three, the text so far is wrapped in parentheses.
    const char op = OperatorChars[static_cast<size_t>(pick(1, 7))];
    text = pick(0, 2) == 0 ? "(" + text + ")" + op + operand() : text + op + operand();
  }
  return text;
}

// A formula that fails the check still returns its result, so the caller goes on and the failure
// shows up as a test error.
CheckResult Checked(const std::string& text) {
  CheckContext context = SilentContext();
  CheckResult checked = CheckFormula(text, context);
  EXPECT_TRUE(checked.passed) << text;
  return checked;
}

// Everything a walk can tell about one formula, so two thread counts compare at once.
struct WalkFacts {
  std::optional<FormulaClassKind> kind;
  std::vector<uint64_t> table;
  std::optional<uint64_t> firstRowUnlikeRowZero;
  uint64_t blocksBeforeStop = 0;
  std::optional<PerfectForm> conjunctive;
  std::optional<PerfectForm> disjunctive;
  std::string postMarks;

  bool operator==(const WalkFacts&) const = default;
};

std::string Marks(const std::optional<PostMembership>& membership) {
  if (!membership) return "cancelled";
  std::string marks;
  for (const auto& in : membership->in) marks += in ? (*in ? '+' : '-') : '.';
  return marks;
}

// The scope holds the thread count for every computation below, so each fact comes from a walk on
// `threads` threads.
WalkFacts Facts(const std::string& text, int threads) {
  const ThreadCountScope scope(threads);
  const CheckResult checked = Checked(text);
  const CompiledFormula formula(checked.upperText, checked.variables);
  WalkFacts facts;
  facts.kind = FormulaClass(formula);
  facts.table = ComputeTruthTable(formula).value().words;
  const bool first = formula.ValueAt(0);
  WalkRows(formula, [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t) {
    ++facts.blocksBeforeStop;
    for (size_t w = 0; w < words.size(); ++w) {
      // Words are inverted when row 0 is true, so a set bit always marks a row whose value differs
      // from row 0.
      const uint64_t unlike = first ? ~words[w] : words[w];
      if (unlike) {
        // The row index is the block's first row, plus 64 per earlier word, plus the lowest set
        // bit. For example, firstRow 128 with bit 3 of word 1 gives 195. Returning false stops the
        // walk, so blocksBeforeStop counts the stopping block too.
        facts.firstRowUnlikeRowZero = firstRow + 64 * w + std::countr_zero(unlike);
        return false;
      }
    }
    return true;
  });
  // Forms cut short keep the walk whole: the length counts every clause.
  constexpr uint64_t kKeptBytes = 1 << 16;
  facts.conjunctive =
      BuildPerfectForm(FormKind::Conjunctive, formula, checked.variables, nullptr, kKeptBytes);
  facts.disjunctive =
      BuildPerfectForm(FormKind::Disjunctive, formula, checked.variables, nullptr, kKeptBytes);
  // Each element prints '+', '-' or '.' when it holds no value, and a missing membership prints
  // "cancelled".
  facts.postMarks = Marks(TestPostClasses(formula));
  return facts;
}

// Every fact from 2, 3 and 8 threads is compared with the single-thread run. The table vectors are
// compared with == inside EXPECT_TRUE, so a mismatch prints no huge dump.
void ExpectSameOnEveryThreadCount(const std::string& text) {
  const WalkFacts single = Facts(text, 1);
  for (int threads : {2, 3, 8}) {
    const WalkFacts several = Facts(text, threads);
    EXPECT_EQ(several.kind, single.kind) << threads;
    EXPECT_TRUE(several.table == single.table) << threads;
    EXPECT_EQ(several.firstRowUnlikeRowZero, single.firstRowUnlikeRowZero) << threads;
    EXPECT_EQ(several.blocksBeforeStop, single.blocksBeforeStop) << threads;
    EXPECT_EQ(several.conjunctive->text, single.conjunctive->text) << threads;
    EXPECT_EQ(several.conjunctive->length, single.conjunctive->length) << threads;
    EXPECT_EQ(several.disjunctive->text, single.disjunctive->text) << threads;
    EXPECT_EQ(several.disjunctive->length, single.disjunctive->length) << threads;
    EXPECT_EQ(several.postMarks, single.postMarks) << threads;
  }
}

// Random formulas large enough to be split, plus shapes that land in each class: a tautology,
// a function unlike row 0 only on the last row, monotone, linear and self-dual functions.
TEST(ParallelWalk, SameResultsAsOneThread) {
  std::mt19937 random(17);
  std::vector<std::string> formulas;
  for (int k = 0; k < 6; ++k) formulas.push_back(RandomFormula(20 + k % 3, 90, random));
  const std::string f = RandomFormula(22, 60, random);
  formulas.push_back("(" + f + ")\xD3\xD1(" + f + ")");
  std::string all, parity, monotone;
  // Three chains over the 23 names VAA to VWA, each joined with fixed separators, feed the
  // class-shaped formulas below.
  for (int k = 0; k < 23; ++k) {
    all += (k ? "\xD2" : "") + Name(k);
    parity += (k ? "\xD8" : "") + Name(k);
    monotone += (k ? (k % 2 ? "\xD2" : "\xD3") : "") + Name(k);
  }
  formulas.push_back("(" + all + ")\xD3(" + f + ")\xD2\xD1(" + f + ")");
  formulas.push_back(parity + "\xD8(" + f + ")\xD8(" + f + ")");
  formulas.push_back("(" + monotone + ")\xD3((" + f + ")\xD2\xD1(" + f + "))");
  formulas.push_back("\xD1(" + parity + ")");
  for (const std::string& text : formulas) {
    SCOPED_TRACE(text.substr(0, 60));
    ExpectSameOnEveryThreadCount(text);
  }
}

std::vector<uint64_t> Solutions(const std::vector<std::string>& lines, int threads,
                                SolveOutcome& outcome) {
  const ThreadCountScope scope(threads);
  CheckContext context = SilentContext();
  const SolveResult result = SolveSystem(lines, context);
  outcome = result.outcome;
  // The solutions are copied out in their given order, so the comparison also checks that order,
  // not just the set.
  return {result.solutions.begin(), result.solutions.end()};
}

TEST(ParallelWalk, SolutionSetsAreTheSameOnEveryThreadCount) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 4; ++trial) {
    std::vector<std::string> lines;
    // Each trial has trial % 3 + 1 equations. Each equation sets a formula over 21 names equal to
    // one over 12 + k names.
    for (int k = 0; k <= trial % 3; ++k)
      lines.push_back(RandomFormula(21, 40, random) + "=" + RandomFormula(12 + k, 30, random));
    SolveOutcome singleOutcome{};
    const std::vector<uint64_t> single = Solutions(lines, 1, singleOutcome);
    for (int threads : {2, 5}) {
      SolveOutcome outcome{};
      EXPECT_EQ(Solutions(lines, threads, outcome), single) << trial << " " << threads;
      EXPECT_EQ(outcome, singleOutcome);
    }
  }
}

TEST(ParallelWalk, CancelAndStopEndEveryThread) {
  const ThreadCountScope scope(4);
  std::mt19937 random(8);
  const CheckResult checked = Checked(RandomFormula(24, 80, random));
  const CompiledFormula formula(checked.upperText, checked.variables);
  // At block 300 the callback either cancels and returns true, or returns false. Either way the
  // walk must report the matching status and visit no further block.
  for (const bool cancelling : {true, false}) {
    CancelToken cancel;
    uint64_t next = 0;
    int blocks = 0;
    const WalkStatus status = WalkRows(
        formula,
        [&](uint64_t firstRow, std::span<const uint64_t>, uint64_t rows) {
          // Blocks must arrive in row order with no gaps: each first row equals the sum of the row
          // counts before it.
          EXPECT_EQ(firstRow, next);
          next += rows;
          if (++blocks < 300) return true;
          if (cancelling) cancel.Cancel();
          return cancelling;  // go on when cancelled: the token alone must end the walk
        },
        &cancel);
    EXPECT_EQ(status, cancelling ? WalkStatus::Cancelled : WalkStatus::Stopped);
    EXPECT_EQ(blocks, 300);  // no block is visited once the walk has been told to end
  }
}

// The pipeline itself: items consumed in order whatever the time each takes to produce, on
// every thread count; a failure on any thread comes back to the caller.
TEST(OrderedPipeline, ConsumesInOrderAndPassesFailuresBack) {
  for (int threads : {1, 2, 3, 7}) {
    const OrderedPipeline pipeline(threads);
    // Produce writes each item's square into its slot, and consume reads the slot back, so a slot
    // reused before its item is consumed would fail the check.
    std::vector<uint64_t> slots(pipeline.SlotCount());
    std::vector<uint64_t> consumed;
    std::atomic<bool> overlapping{false};
    std::vector<std::atomic<int>> perWorker(static_cast<size_t>(threads));
    const WalkStatus status = pipeline.Run(
        200,
        [&](uint64_t item, size_t slot, int worker) {
          // fetch_add returns the earlier count, so a nonzero value means another produce call is
          // running under the same worker index.
          if (perWorker[static_cast<size_t>(worker)].fetch_add(1) != 0) overlapping = true;
          // The sleep is 0 to 299 microseconds and depends on the item; item 1 sleeps 119.
          // Producers therefore finish out of order, while consumption must still run from 0 to
          // 199.
          std::this_thread::sleep_for(std::chrono::microseconds((item * 7919) % 300));
          slots[slot] = item * item;
          perWorker[static_cast<size_t>(worker)].fetch_sub(1);
          return true;
        },
        [&](uint64_t item, size_t slot) {
          EXPECT_EQ(slots[slot], item * item);
          consumed.push_back(item);
          return true;
        },
        nullptr);
    EXPECT_EQ(status, WalkStatus::Finished);
    ASSERT_EQ(consumed.size(), 200u);
    for (uint64_t k = 0; k < consumed.size(); ++k) EXPECT_EQ(consumed[k], k);
    EXPECT_FALSE(overlapping) << "two produce calls shared a worker index";

    // A throw from produce at item 37, and below one from consume at item 5, must both come back
    // out of Run as std::runtime_error.
    EXPECT_THROW(pipeline.Run(
                     1000,
                     [](uint64_t item, size_t, int) {
                       if (item == 37) throw std::runtime_error("produce");
                       return true;
                     },
                     [](uint64_t, size_t) { return true; }, nullptr),
                 std::runtime_error);
    EXPECT_THROW(pipeline.Run(
                     1000, [](uint64_t, size_t, int) { return true; },
                     [](uint64_t item, size_t) {
                       if (item == 5) throw std::runtime_error("consume");
                       return true;
                     },
                     nullptr),
                 std::runtime_error);
    CancelToken cancel;
    EXPECT_EQ(pipeline.Run(
                  1000,
                  [&](uint64_t item, size_t, int) {
                    // From item 50 on, produce returns false once the token is cancelled, and Run
                    // must report Cancelled rather than Stopped.
                    if (item == 50) cancel.Cancel();
                    return !cancel.IsCancelled();
                  },
                  [](uint64_t, size_t) { return true; }, &cancel),
              WalkStatus::Cancelled);
  }
}

}  // namespace
}  // namespace truvex
