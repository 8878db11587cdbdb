/*
 * Traces two-level minimization of a truth table the way it is done by hand: the merging passes,
 * the prime implicants, the essential primes, Petrick's sums with their expansion, and the
 * least-cost forms. TraceMinimizeTable answers constant functions directly. Otherwise it runs
 * either a complete trace (MergingPasses, PrimesInMergeOrder, TraceCover, then FormText per least
 * product) or, above kTraceVariableLimit variables, a summary that keeps only counts and takes the
 * forms from MinimizeTable. One Poller is shared by every stage, and the Cancelled, TooLarge and
 * bad_alloc exceptions they raise are caught at the top and turned into a failed trace status. DNF
 * targets the one rows and joins terms with Or; otherwise the zero rows are targeted and terms are
 * joined with And.
 */
#include "engine/minimize_trace.h"

#include <algorithm>
#include <bit>
#include <boost/unordered/unordered_flat_map.hpp>
#include <new>

#include "engine/minimize_cover.h"
#include "engine/minimize_poller.h"
#include "engine/minimize_primes.h"

namespace truvex {
namespace {

using minimize_detail::Implicant;
using minimize_detail::Poller;
using Phase = MinimizeProgress::Phase;

// Stars go in the high word and the value in the low word, so distinct patterns get distinct keys;
// stars 010 with value 001 gives (2 << 32) | 1.
uint64_t PatternKey(const TracePattern& pattern) {
  return (uint64_t{pattern.stars} << 32) | pattern.value;
}

// The merging passes as a student does them: every pair of the pass that differs in one
// fixed variable gives a pattern of the next pass, listed in the order of its first pair;
// what merges with nothing is prime. Partners are looked up, not searched, so a summarised
// trace of many variables costs what the minimizer's own passes cost.
std::vector<TracePass> MergingPasses(const std::vector<uint32_t>& rows, int n, bool keepEntries,
                                     Poller& poller) {
  // The low n bits set, one per variable; for n = 3 this is 0b111.
  const uint32_t allVariables = (uint32_t{1} << n) - 1;
  std::vector<TraceMergeEntry> current;
  current.reserve(rows.size());
  // Every target row starts as a pattern with no stars. The two -1s stand where later passes store
  // the indices of the pair in the previous pass that formed the pattern.
  for (uint32_t row : rows) current.push_back({{row, 0}, -1, -1, false});

  std::vector<TracePass> passes;
  poller.Begin(Phase::Merge, 0);
  // A pass that merges nothing leaves `next` empty, so the last recorded pass consists only of
  // primes.
  while (!current.empty()) {
    boost::unordered_flat_map<uint64_t, uint32_t> positions;
    positions.reserve(current.size());
    for (size_t k = 0; k < current.size(); ++k)
      positions.emplace(PatternKey(current[k].pattern), static_cast<uint32_t>(k));

    struct Candidate {
      uint64_t firstPair;
      TracePattern pattern;
    };
    std::vector<Candidate> next;
    boost::unordered_flat_map<uint64_t, uint32_t> nextPositions;
    std::vector<char> merged(current.size(), 0);
    for (size_t a = 0; a < current.size(); ++a) {
      poller.Step();
      const TracePattern pattern = current[a].pattern;
      // Only variables that are fixed at 0 are tried, and the partner has that bit set to 1, so
      // each pair is found once, from its lower member. For n = 3 and pattern 0-1 (value 001,
      // stars 010), free is 100 and the partner looked up is 1-1.
      for (uint32_t free = allVariables & ~pattern.stars & ~pattern.value; free; free &= free - 1) {
        // Isolates the lowest set bit of `free`.
        const uint32_t bit = free & (0u - free);
        const auto partner = positions.find(PatternKey({pattern.value | bit, pattern.stars}));
        if (partner == positions.end()) continue;
        const uint64_t b = partner->second;
        merged[a] = merged[b] = 1;
        // Partner indices may be lower than `a` in later passes because those passes are sorted by
        // pair, so the smaller index goes in the high word; sorting by this key then orders by
        // first index, then by second.
        const uint64_t pair = (std::min<uint64_t>(a, b) << 32) | std::max<uint64_t>(a, b);
        // The new star lands on a bit that is 0 in the value, so value bits stay zero under the
        // stars.
        const TracePattern result{pattern.value, pattern.stars | bit};
        // The same pattern can come from several pairs (--, for example, from 0- with 1- and from
        // -0 with -1). It is kept once, and its position is its smallest pair.
        const auto [known, isNew] =
            nextPositions.try_emplace(PatternKey(result), static_cast<uint32_t>(next.size()));
        if (isNew) {
          minimize_detail::CheckSize(next.size() + 1, 1, minimize_detail::kMaxMergeEntries);
          next.push_back({pair, result});
        } else {
          next[known->second].firstPair = std::min(next[known->second].firstPair, pair);
        }
      }
    }

    TracePass pass;
    pass.patternCount = current.size();
    for (size_t k = 0; k < current.size(); ++k) {
      // A pattern is prime exactly when it took part in no merge of this pass.
      current[k].prime = !merged[k];
      pass.primeCount += current[k].prime;
    }
    // Summaries pass false here, so a trace of many variables stores counts, not every pattern.
    if (keepEntries) pass.entries = current;
    passes.push_back(std::move(pass));

    // Ordering by first pair gives the next pass its student order, and the pair's two halves
    // become that entry's parent indices.
    std::sort(next.begin(), next.end(),
              [](const Candidate& x, const Candidate& y) { return x.firstPair < y.firstPair; });
    current.clear();
    for (const Candidate& candidate : next)
      current.push_back({candidate.pattern, static_cast<int32_t>(candidate.firstPair >> 32),
                         static_cast<int32_t>(candidate.firstPair & 0xFFFFFFFFu), false});
  }
  poller.Finish();
  return passes;
}

// A product of at most 128 primes as a bit set, so that absorption is two word tests.
struct ProductBits {
  uint64_t low = 0;
  uint64_t high = 0;
  // Indices 0 to 63 go in `low`, 64 to 127 in `high`.
  void Add(uint32_t index) { (index < 64 ? low : high) |= uint64_t{1} << (index % 64); }
  int Size() const { return std::popcount(low) + std::popcount(high); }
  // True when every prime of this product is also in `other`; a product that contains another is
  // absorbed by it.
  bool Within(const ProductBits& other) const {
    return (low & ~other.low) == 0 && (high & ~other.high) == 0;
  }
  bool operator==(const ProductBits&) const = default;
};
constexpr size_t kProductBitsLimit = 128;
// Products formed in one step of a kept expansion: bounds the quadratic absorption.
constexpr size_t kTraceMultiplyLimit = 8192;

// Turns the bit set back into prime indices in increasing order.
TraceProduct ProductIndices(const ProductBits& bits) {
  TraceProduct indices;
  for (uint32_t k = 0; k < kProductBitsLimit; ++k)
    if ((k < 64 ? bits.low : bits.high) >> (k % 64) & 1) indices.push_back(k);
  return indices;
}

// Petrick's expansion sum by sum: each product of the list so far (outer) times each prime of
// the sum (inner), repeats dropped, then every product that holds a smaller one absorbed; the
// survivors keep their order. Gives up (false) when a step outgrows kTraceProductLimit.
bool ExpandPetrick(const std::vector<TraceSum>& sums, std::vector<TraceExpansionStep>& steps,
                   std::vector<ProductBits>& products, Poller& poller) {
  // Starting from the empty product makes the first step yield one single-prime product per prime
  // of the first sum.
  products.assign(1, ProductBits{});  // the empty product, before the first sum
  for (const TraceSum& sum : sums) {
    // Checked before multiplying, so the quadratic absorption below never runs on more than
    // kTraceMultiplyLimit products.
    if (products.size() * sum.primes.size() > kTraceMultiplyLimit) return false;
    std::vector<ProductBits> next;
    boost::unordered_flat_map<uint64_t, std::vector<uint64_t>> seen;  // low word -> high words
    for (const ProductBits& product : products) {
      for (uint32_t prime : sum.primes) {
        ProductBits grown = product;
        grown.Add(prime);
        poller.Step();
        // Repeats are dropped here: {1} times prime 1 gives {1} again, and {1,2} arises both from
        // {1}×2 and from {2}×1.
        std::vector<uint64_t>& highs = seen[grown.low];
        if (std::find(highs.begin(), highs.end(), grown.high) != highs.end()) continue;
        highs.push_back(grown.high);
        next.push_back(grown);
      }
    }
    std::vector<ProductBits> survivors;
    // Repeats are already gone, so two equal products never absorb each other, and only strictly
    // larger products are dropped.
    for (size_t k = 0; k < next.size(); ++k) {
      bool absorbed = false;
      for (size_t other = 0; other < next.size() && !absorbed; ++other)
        absorbed = other != k && next[other].Within(next[k]);
      poller.Work(next.size());
      if (!absorbed) survivors.push_back(next[k]);
    }
    products = std::move(survivors);
    if (products.size() > kTraceProductLimit) return false;
    TraceExpansionStep step;
    step.productCount = products.size();
    for (const ProductBits& product : products) step.products.push_back(ProductIndices(product));
    steps.push_back(std::move(step));
  }
  return true;
}

// Adds up the literal counts of the primes the product names by index.
int LiteralsOf(const TraceProduct& product, const std::vector<TracePattern>& primes, int n) {
  int literals = 0;
  for (uint32_t prime : product) literals += TraceLiteralCount(primes[prime], n);
  return literals;
}

// The essentials, Petrick's sums and the least products of a complete trace.
void TraceCover(MinimizeTrace& trace, const std::vector<Implicant>& implicants, Poller& poller) {
  const int n = trace.variables.count;
  const minimize_detail::CoverSetup setup =
      minimize_detail::TakeEssentials(implicants, trace.targetRows, n, poller);
  // A row covered by exactly one prime, that prime being this essential, is recorded as one of the
  // rows that make it essential.
  for (uint32_t essential : setup.essentials) {
    TraceEssential entry{essential, {}};
    for (uint32_t row : trace.targetRows) {
      const auto covering = std::count_if(trace.primes.begin(), trace.primes.end(),
                                          [&](const TracePattern& p) { return p.Covers(row); });
      if (covering == 1 && trace.primes[essential].Covers(row)) entry.soleRows.push_back(row);
    }
    trace.essentials.push_back(std::move(entry));
  }
  trace.primesLeft = setup.remainingPrimes;
  // rowsLeft is filled in row order, which is the order of setup.coverRows, so index k refers to
  // the same row in both.
  for (uint32_t row : trace.targetRows) {
    const bool covered = std::any_of(setup.essentials.begin(), setup.essentials.end(),
                                     [&](uint32_t p) { return trace.primes[p].Covers(row); });
    if (!covered) trace.rowsLeft.push_back(row);
  }
  for (size_t k = 0; k < trace.rowsLeft.size(); ++k) {
    TraceSum sum{trace.rowsLeft[k], {}};
    // coverRows holds indices into remainingPrimes; they are mapped back to indices into
    // trace.primes.
    for (uint32_t column : setup.coverRows[k]) sum.primes.push_back(setup.remainingPrimes[column]);
    trace.sums.push_back(std::move(sum));
  }
  // With no rows left, the essentials alone form the single answer.
  if (trace.sums.empty()) return;

  std::vector<ProductBits> products;
  // Expansion is only tried when every prime index fits in ProductBits, and because the &&
  // short-circuits, ExpandPetrick is not called otherwise.
  trace.expansionKept = trace.primes.size() <= kProductBitsLimit &&
                        ExpandPetrick(trace.sums, trace.expansion, products, poller);
  if (trace.expansionKept) {
    const TraceExpansionStep& last = trace.expansion.back();
    // Starting at UINT32_MAX lets the first product set the cost; ties are then collected in
    // expansion order.
    trace.leastCost = UINT32_MAX;
    for (const TraceProduct& product : last.products) {
      const auto cost = static_cast<uint32_t>(LiteralsOf(product, trace.primes, n));
      if (cost < trace.leastCost) {
        trace.leastCost = cost;
        trace.leastProducts.clear();
      }
      if (cost == trace.leastCost) trace.leastProducts.push_back(product);
    }
    return;
  }
  // Too long to keep: the minimizer's cover search gives the same least products in the
  // same order without expanding.
  minimize_detail::CoverTable table{setup.coverRows, {}};
  for (uint32_t p : setup.remainingPrimes)
    table.cost.push_back(static_cast<uint32_t>(TraceLiteralCount(trace.primes[p], n)));
  for (const auto& cover : minimize_detail::MinimumCovers(table, poller)) {
    TraceProduct product;
    for (uint32_t column : cover) product.push_back(setup.remainingPrimes[column]);
    trace.leastProducts.push_back(std::move(product));
  }
  // Every returned cover has the least cost, so the first one gives it.
  trace.leastCost = static_cast<uint32_t>(LiteralsOf(trace.leastProducts[0], trace.primes, n));
}

std::string FormText(const MinimizeTrace& trace, const TraceProduct& product) {
  // Essentials come first in every form, followed by the primes of the chosen product.
  const char between = trace.kind == MinimizeKind::Dnf ? op::Or : op::And;
  std::string text;
  auto append = [&](uint32_t prime) {
    if (!text.empty()) text += between;
    text += TraceTermText(trace.primes[prime], trace.variables, trace.kind);
  };
  for (const TraceEssential& essential : trace.essentials) append(essential.prime);
  for (uint32_t prime : product) append(prime);
  return text;
}

void TraceComplete(MinimizeTrace& trace, Poller& poller) {
  const int n = trace.variables.count;
  // Entries are kept for display, while the primes are taken from PrimesInMergeOrder; their
  // indices are what essentials, sums and products refer to.
  trace.passes = MergingPasses(trace.targetRows, n, true, poller);
  const std::vector<Implicant> implicants =
      minimize_detail::PrimesInMergeOrder(trace.targetRows, n, poller);
  for (const Implicant& implicant : implicants)
    trace.primes.push_back({implicant.value, implicant.stars});
  TraceCover(trace, implicants, poller);

  // With no sums there are no least products, and the essentials alone give the one form.
  if (trace.sums.empty())
    trace.forms.push_back(FormText(trace, {}));
  else
    for (const TraceProduct& product : trace.leastProducts)
      trace.forms.push_back(FormText(trace, product));
}

void TraceSummary(MinimizeTrace& trace, const TruthTable& table, Poller& poller,
                  const CancelToken* cancel) {
  const int n = trace.variables.count;
  std::vector<uint32_t> rows;
  rows.reserve(trace.targetCount);
  const bool dnf = trace.kind == MinimizeKind::Dnf;
  for (size_t w = 0; w < table.words.size(); ++w) {
    poller.Step();
    uint64_t word = dnf ? table.words[w] : ~table.words[w];
    // With 64 or more rows every word is full; below that, bits past the last row are masked off,
    // which matters most when the word has been inverted.
    if (table.RowCount() < 64) word &= (uint64_t{1} << table.RowCount()) - 1;
    for (; word; word &= word - 1)
      rows.push_back(static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word))));
  }
  trace.passes = MergingPasses(rows, n, false, poller);
  const std::vector<Implicant> implicants = minimize_detail::PrimesInMergeOrder(rows, n, poller);
  const minimize_detail::CoverSetup setup =
      minimize_detail::TakeEssentials(implicants, rows, n, poller);
  trace.primeCount = implicants.size();
  trace.essentialCount = setup.essentials.size();
  trace.rowsLeftCount = setup.coverRows.size();
  trace.primesLeftCount = setup.remainingPrimes.size();
  // The forms come from the full minimizer, and a failure that is not about size is taken as
  // cancellation.
  MinimizeResult result = MinimizeTable(table, trace.variables, trace.kind, cancel);
  if (!result.success && !result.tooLarge) throw minimize_detail::Cancelled{};
  trace.formsTooLarge = result.tooLarge;
  trace.formCount = result.forms.size();
  trace.forms = std::move(result.forms);
}

MinimizeTrace Failed(MinimizeTrace::Status status) {
  MinimizeTrace trace;
  trace.status = status;
  return trace;
}

}  // namespace

// Writes the most significant bit first: value 001 with stars 010 over three variables reads
// "0-1".
std::string TracePatternText(const TracePattern& pattern, int variableCount) {
  std::string text;
  for (int i = variableCount - 1; i >= 0; --i) {
    const uint32_t bit = uint32_t{1} << i;
    text += (pattern.stars & bit) ? '-' : (pattern.value & bit) ? '1' : '0';
  }
  return text;
}

std::string TraceTermText(const TracePattern& pattern, const VariableList& variables,
                          MinimizeKind kind) {
  const bool dnf = kind == MinimizeKind::Dnf;
  return minimize_detail::TermText({pattern.value, pattern.stars}, variables, dnf,
                                   dnf ? op::And : op::Or);
}

// Each variable that is not starred is one literal: 0-1 has 3 − 1 = 2.
int TraceLiteralCount(const TracePattern& pattern, int variableCount) {
  return variableCount - std::popcount(pattern.stars);
}

MinimizeTrace TraceMinimizeTable(const TruthTable& table, const VariableList& variables,
                                 MinimizeKind kind, const CancelToken* cancel) {
  MinimizeTrace trace;
  trace.kind = kind;
  trace.variables = variables;
  const int n = variables.count;
  const bool dnf = kind == MinimizeKind::Dnf;
  trace.summarised = n > kTraceVariableLimit;
  for (uint64_t word : table.words) trace.targetCount += std::popcount(word);
  // Only the first word holds rows here, so the count is redone from it with the unused high bits
  // masked.
  if (table.RowCount() < 64)  // bits past the last row are not part of the function
    trace.targetCount = std::popcount(table.words[0] & ((uint64_t{1} << table.RowCount()) - 1));
  // For CNF the targets are the zero rows.
  if (!dnf) trace.targetCount = table.RowCount() - trace.targetCount;
  if (n == 0 || trace.targetCount == 0 || trace.targetCount == table.RowCount()) {
    trace.constant = true;
    // With no variables the single row decides. Otherwise DNF is 1 when every row is a target, and
    // CNF is 1 when no row is a target, which is when targetCount is 0.
    const bool value = n == 0 ? table.Value(0) : (trace.targetCount != 0) == dnf;
    trace.forms = {value ? "1" : "0"};
    trace.formCount = 1;
    return trace;
  }

  // The poller gets an empty progress callback, so it only serves cancellation and work
  // accounting.
  const MinimizeProgressCallback noProgress;
  Poller poller(cancel, noProgress);
  try {
    if (trace.summarised) {
      TraceSummary(trace, table, poller, cancel);
      return trace;
    }
    // targetRows comes out in increasing order, as PrimesInMergeOrder and TakeEssentials expect.
    for (uint32_t row = 0; row < table.RowCount(); ++row)
      if (table.Value(row) == dnf) trace.targetRows.push_back(row);
    TraceComplete(trace, poller);
  } catch (const minimize_detail::Cancelled&) {
    return Failed(MinimizeTrace::Status::Cancelled);
  } catch (const minimize_detail::TooLarge&) {
    return Failed(MinimizeTrace::Status::TooLarge);
  } catch (const std::bad_alloc&) {
    return Failed(MinimizeTrace::Status::TooLarge);
  }
  // Only the complete trace reaches here; a summary fills these counts itself and has already
  // returned.
  trace.primeCount = trace.primes.size();
  trace.essentialCount = trace.essentials.size();
  trace.rowsLeftCount = trace.rowsLeft.size();
  trace.primesLeftCount = trace.primesLeft.size();
  trace.formCount = trace.forms.size();
  return trace;
}

MinimizeTrace TraceMinimize(std::string_view formulaText, MinimizeKind kind,
                            const CancelToken* cancel) {
  // The text is upper-cased before the variables are extracted, and a missing truth table is taken
  // as cancellation.
  const std::string upper = ToUpperLatin(formulaText);
  const ExtractResult extracted = ExtractVariables(upper);
  const CompiledFormula formula(upper, extracted.variables);
  const std::optional<TruthTable> table = ComputeTruthTable(formula, cancel);
  if (!table) return Failed(MinimizeTrace::Status::Cancelled);
  return TraceMinimizeTable(*table, extracted.variables, kind, cancel);
}

}  // namespace truvex
