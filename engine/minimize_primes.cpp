#include "engine/minimize_primes.h"

#include <algorithm>
#include <bit>
#include <boost/unordered/unordered_flat_map.hpp>
#include <limits>

namespace truvex::minimize_detail {
namespace {

using Phase = MinimizeProgress::Phase;

uint64_t PatternKey(uint32_t value, uint32_t stars) {
  return (uint64_t{stars} << 32) | value;
}

// Pattern key -> index into a list of patterns. The map grows with what one pass produces,
// which can be many times the size of the pass before it.
using PatternMap = boost::unordered_flat_map<uint64_t, uint32_t>;

// Position of a target row in the increasing list of target rows: a direct table while it
// stays small, a binary search beyond.
class RowPositions {
 public:
  RowPositions(const std::vector<uint32_t>& rows, int n) : m_rows(rows) {
    if (n <= kDirectLimit) {
      m_direct.assign(size_t{1} << n, kAbsent);
      for (size_t k = 0; k < rows.size(); ++k) m_direct[rows[k]] = static_cast<uint32_t>(k);
    }
  }
  uint32_t operator()(uint32_t row) const {
    if (!m_direct.empty()) return m_direct[row];
    return static_cast<uint32_t>(std::lower_bound(m_rows.begin(), m_rows.end(), row) -
                                 m_rows.begin());
  }

 private:
  static constexpr int kDirectLimit = 20;
  static constexpr uint32_t kAbsent = std::numeric_limits<uint32_t>::max();
  const std::vector<uint32_t>& m_rows;
  std::vector<uint32_t> m_direct;
};

// Calls visit(row) for every row an implicant covers; a wide implicant covers millions.
template <typename Visit>
void ForEachCoveredRow(const Implicant& implicant, Poller& poller, Visit&& visit) {
  constexpr uint32_t kBatch = 4096;
  uint32_t subset = 0;
  uint32_t visited = 0;
  do {
    visit(implicant.value | subset);
    subset = (subset - implicant.stars) & implicant.stars;
    if (++visited == kBatch) {
      poller.Work(kBatch);
      visited = 0;
    }
  } while (subset != 0);
  poller.Work(visited);
}

}  // namespace

std::vector<uint32_t> CollectTargetRows(const TruthTable& table, bool target, uint64_t count,
                                        Poller& poller) {
  CheckSize(count, 1, kMaxMergeEntries);
  poller.Begin(MinimizeProgress::Phase::Collect, (table.RowCount() + 63) / 64);
  std::vector<uint32_t> rows;
  rows.reserve(count);
  ForEachTargetWord(table, target, [&](size_t w, uint64_t word) {
    poller.Step();
    for (; word; word &= word - 1)
      rows.push_back(static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word))));
  });
  poller.Finish();
  return rows;
}

// One merging pass compares all pairs (i, j), i < j, of the current list and appends each new
// merged pattern when its first pair is met. A pattern with k stars arises exactly from the
// pairs of its two halves along each star, and every implicant with k stars is in the pass's
// list, so the pass order is the order of each pattern's least pair, found here by looking up
// the partner of each pattern along each free position instead of comparing all pairs.
// Primes carried from earlier passes never merge again, so they stay behind in pass order.
std::vector<Implicant> PrimesInMergeOrder(const std::vector<uint32_t>& rows, int n,
                                          Poller& poller) {
  const uint32_t allVariables = n >= 32 ? ~uint32_t{0} : (uint32_t{1} << n) - 1;
  std::vector<std::vector<Implicant>> primesByPass;
  std::vector<Implicant> current;
  current.reserve(rows.size());
  for (uint32_t row : rows) current.push_back({row, 0});

  poller.Begin(Phase::Merge, 0);
  while (!current.empty()) {
    PatternMap positions;
    positions.reserve(current.size());
    for (size_t k = 0; k < current.size(); ++k) {
      poller.Step();
      positions.emplace(PatternKey(current[k].value, current[k].stars), static_cast<uint32_t>(k));
    }

    std::vector<char> merged(current.size(), 0);
    struct Candidate {
      uint64_t firstPair;
      Implicant pattern;
    };
    std::vector<Candidate> next;
    PatternMap nextPositions;
    nextPositions.reserve(current.size());
    for (size_t a = 0; a < current.size(); ++a) {
      poller.Step();
      const Implicant pattern = current[a];
      uint32_t free = allVariables & ~pattern.stars & ~pattern.value;
      while (free) {
        const uint32_t bit = free & (0u - free);
        free &= free - 1;
        const auto partner = positions.find(PatternKey(pattern.value | bit, pattern.stars));
        if (partner == positions.end()) continue;
        const uint64_t b = partner->second;
        merged[a] = merged[b] = 1;
        const uint64_t low = std::min<uint64_t>(a, b);
        const uint64_t high = std::max<uint64_t>(a, b);
        const uint64_t pair = (low << 32) | high;
        const Implicant result{pattern.value, pattern.stars | bit};
        const uint64_t key = PatternKey(result.value, result.stars);
        const auto [known, isNew] =
            nextPositions.try_emplace(key, static_cast<uint32_t>(next.size()));
        if (isNew) {
          CheckSize(next.size() + 1, 1, kMaxMergeEntries);
          next.push_back({pair, result});
        } else {
          auto& candidate = next[known->second];
          candidate.firstPair = std::min(candidate.firstPair, pair);
        }
      }
    }
    std::vector<Implicant> unmerged;
    for (size_t k = 0; k < current.size(); ++k)
      if (!merged[k]) unmerged.push_back(current[k]);
    primesByPass.push_back(std::move(unmerged));

    std::sort(next.begin(), next.end(),
              [](const Candidate& x, const Candidate& y) { return x.firstPair < y.firstPair; });
    current.clear();
    for (const Candidate& candidate : next) current.push_back(candidate.pattern);
  }

  std::vector<Implicant> primes;
  for (auto pass = primesByPass.rbegin(); pass != primesByPass.rend(); ++pass)
    primes.insert(primes.end(), pass->begin(), pass->end());
  poller.Finish();
  return primes;
}

CoverSetup TakeEssentials(const std::vector<Implicant>& primes, const std::vector<uint32_t>& rows,
                          int n, Poller& poller) {
  poller.Begin(Phase::Essentials, 2 * primes.size());  // each prime is visited twice
  const RowPositions positionOf(rows, n);
  // How many primes cover each row (stopping at 2) and the last one seen.
  std::vector<uint8_t> coverCount(rows.size(), 0);
  std::vector<uint32_t> lastCover(rows.size(), 0);
  for (uint32_t p = 0; p < primes.size(); ++p) {
    poller.Step();
    ForEachCoveredRow(primes[p], poller, [&](uint32_t row) {
      const uint32_t position = positionOf(row);
      if (coverCount[position] < 2) ++coverCount[position];
      lastCover[position] = p;
    });
  }

  CoverSetup setup;
  std::vector<char> isEssential(primes.size(), 0);
  for (size_t k = 0; k < rows.size(); ++k) {
    if (coverCount[k] == 1 && !isEssential[lastCover[k]]) {
      isEssential[lastCover[k]] = 1;
      setup.essentials.push_back(lastCover[k]);
    }
  }
  std::vector<char> covered(rows.size(), 0);
  for (uint32_t p : setup.essentials) {
    poller.Step();
    ForEachCoveredRow(primes[p], poller, [&](uint32_t row) { covered[positionOf(row)] = 1; });
  }

  // Rows numbered in row order among the uncovered ones; columns appended in prime order,
  // so every row's list comes out increasing.
  std::vector<uint32_t> coverRowOf(rows.size(), std::numeric_limits<uint32_t>::max());
  uint32_t uncovered = 0;
  for (size_t k = 0; k < rows.size(); ++k)
    if (!covered[k]) coverRowOf[k] = uncovered++;
  setup.coverRows.resize(uncovered);
  if (uncovered == 0) {
    poller.Finish();
    return setup;
  }
  for (uint32_t p = 0; p < primes.size(); ++p) {
    if (isEssential[p]) continue;
    poller.Step();
    const auto column = static_cast<uint32_t>(setup.remainingPrimes.size());
    setup.remainingPrimes.push_back(p);
    ForEachCoveredRow(primes[p], poller, [&](uint32_t row) {
      const uint32_t position = positionOf(row);
      if (!covered[position]) setup.coverRows[coverRowOf[position]].push_back(column);
    });
  }
  poller.Finish();
  return setup;
}

// "(" literals joined by the term operator ")": a variable stands plain where the pattern
// holds the target value and negated where it holds the other value.
std::string TermText(const Implicant& implicant, const VariableList& variables, bool target,
                     char inside) {
  const int n = variables.count;
  std::string text = "(";
  for (int i = 0; i < n; ++i) {
    const uint32_t bit = uint32_t{1} << (n - 1 - i);
    if (implicant.stars & bit) continue;
    if (((implicant.value & bit) != 0) != target) text += op::Not;
    text += variables[i];
    text += inside;
  }
  text.back() = ')';
  return text;
}

CoverProblem PrepareCover(const TruthTable& table, const VariableList& variables, bool target,
                          Poller& poller) {
  CoverProblem problem;
  const int n = variables.count;
  if (n == 0) {
    problem.essentialText = table.Value(0) ? "1" : "0";
    return problem;
  }
  uint64_t count = 0;
  ForEachTargetWord(table, target, [&](size_t, uint64_t word) { count += std::popcount(word); });
  if (count == table.RowCount() || count == 0) {
    // Every row or none: a DNF is then "1" or "0", a CNF "0" or "1".
    problem.essentialText = (count == 0) == target ? "0" : "1";
    return problem;
  }
  const std::vector<uint32_t> rows = CollectTargetRows(table, target, count, poller);
  const std::vector<Implicant> primes = PrimesInMergeOrder(rows, n, poller);
  const CoverSetup setup = TakeEssentials(primes, rows, n, poller);
  const char inside = target ? op::And : op::Or;
  const char between = target ? op::Or : op::And;
  auto literals = [&](uint32_t p) {
    return static_cast<uint32_t>(n - std::popcount(primes[p].stars));
  };
  for (uint32_t p : setup.essentials) {
    if (!problem.essentialText.empty()) problem.essentialText += between;
    problem.essentialText += TermText(primes[p], variables, target, inside);
    problem.essentialLiterals += literals(p);
  }
  problem.table.rows = setup.coverRows;
  problem.table.cost.reserve(setup.remainingPrimes.size());
  problem.termOf.reserve(setup.remainingPrimes.size());
  for (uint32_t p : setup.remainingPrimes) {
    problem.table.cost.push_back(literals(p));
    problem.termOf.push_back(TermText(primes[p], variables, target, inside));
  }
  return problem;
}

}  // namespace truvex::minimize_detail
