#include "engine/minimize_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace truvex::minimize_detail {
namespace {

using Columns = std::vector<uint32_t>;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// --- Bit rows of a fixed width -------------------------------------------------------------

size_t WordsFor(size_t bits) {
  return (bits + 63) / 64;
}
void SetBit(uint64_t* bits, size_t k) {
  bits[k >> 6] |= uint64_t{1} << (k & 63);
}
void ClearBit(uint64_t* bits, size_t k) {
  bits[k >> 6] &= ~(uint64_t{1} << (k & 63));
}
bool TestBit(const uint64_t* bits, size_t k) {
  return (bits[k >> 6] >> (k & 63)) & 1;
}
bool IsSubset(const uint64_t* part, const uint64_t* whole, size_t words) {
  for (size_t w = 0; w < words; ++w)
    if (part[w] & ~whole[w]) return false;
  return true;
}
bool IsEmpty(const uint64_t* bits, size_t words) {
  for (size_t w = 0; w < words; ++w)
    if (bits[w]) return false;
  return true;
}
size_t CountBits(const uint64_t* bits, size_t words) {
  size_t count = 0;
  for (size_t w = 0; w < words; ++w) count += static_cast<size_t>(std::popcount(bits[w]));
  return count;
}
// Calls visit(k) for every set bit k in increasing order.
template <typename Visit>
void ForEachBit(const uint64_t* bits, size_t words, Visit&& visit) {
  for (size_t w = 0; w < words; ++w)
    for (uint64_t word = bits[w]; word; word &= word - 1)
      visit(w * 64 + static_cast<size_t>(std::countr_zero(word)));
}

// --- Branch and bound over one part ---------------------------------------------------------

// Finds every least-cost cover of one part. The table is first reduced in ways that keep
// all least-cost covers: a row that contains another row's columns is dropped (covering the
// smaller covers it), and a column is dropped when another column covers all its rows at a
// strictly lower cost (swapping it in would make any cover using the first one cheaper).
// The search branches on the uncovered row with the fewest usable columns; branch k takes
// the k-th column and forbids the earlier ones, so every cover is met once. A first search
// finds the least cost (cutting branches that can only tie it), a second lists every cover
// of that cost. A branch ends when its cost plus a lower bound (Lagrangian, with multipliers
// fitted at the root and refitted near it, or dual ascent) is too high, or when a chosen column has
// become redundant (a cover with a redundant column is never of least cost since every cost is
// positive). Within a branch, columns that the bound or a cheaper dominating column rule out
// are forbidden.
class CoverSearch {
 public:
  CoverSearch(const CoverTable& table, const Component& component, Poller& poller)
      : m_poller(poller) {
    Reduce(table, component);
  }

  // All least-cost covers, each as increasing table columns.
  std::vector<Columns> Run() {
    m_uncovered.assign((m_rowCount + 1) * m_rowWords, 0);
    m_multiple.assign((m_rowCount + 1) * m_rowWords, 0);
    m_excluded.assign(m_columnWords, 0);
    m_usable.resize(m_rowCount);
    for (size_t r = 0; r < m_rowCount; ++r) {
      SetBit(m_uncovered.data(), r);
      m_usable[r] = static_cast<uint32_t>(CountBits(RowColumns(r), m_columnWords));
    }
    m_best = GreedyCost({});
    FitMultipliers(300);
    m_best = std::min(m_best, LagrangianGreedyCost());
    FitMultipliers(100);
    // First the least cost alone, where a branch that can only tie is cut; then every cover
    // of that cost.
    m_keepTies = false;
    Search(0, 0);
    FitMultipliers(100);  // toward the least cost, now known
    m_keepTies = true;
    m_found.clear();
    Search(0, 0);
    std::vector<Columns> covers;
    covers.reserve(m_found.size());
    for (Columns& found : m_found) {
      for (uint32_t& column : found) column = m_tableColumn[column];
      std::sort(found.begin(), found.end());
      covers.push_back(std::move(found));
    }
    return covers;
  }

 private:
  const uint64_t* RowColumns(size_t r) const { return &m_rowColumns[r * m_columnWords]; }
  const uint64_t* ColumnRows(size_t c) const { return &m_columnRows[c * m_rowWords]; }

  void Reduce(const CoverTable& table, const Component& component) {
    const size_t columnCount = component.columns.size();
    const size_t words = WordsFor(columnCount);
    auto localColumn = [&](uint32_t column) {
      return static_cast<size_t>(
          std::lower_bound(component.columns.begin(), component.columns.end(), column) -
          component.columns.begin());
    };
    std::vector<std::vector<uint64_t>> rows;
    for (uint32_t r : component.rows) {
      std::vector<uint64_t> bits(words, 0);
      for (uint32_t column : table.rows[r]) SetBit(bits.data(), localColumn(column));
      rows.push_back(std::move(bits));
    }
    std::vector<char> columnAlive(columnCount, 1);
    std::vector<std::vector<uint64_t>> keptRows;
    for (;;) {
      m_poller.Poll();
      // Row dominance: smaller rows first, keep a row only if no kept row lies inside it.
      std::stable_sort(rows.begin(), rows.end(), [&](const auto& x, const auto& y) {
        return CountBits(x.data(), words) < CountBits(y.data(), words);
      });
      keptRows.clear();
      for (auto& row : rows) {
        m_poller.Work(keptRows.size() * words + 1);
        bool dominated = false;
        for (const auto& kept : keptRows)
          if (IsSubset(kept.data(), row.data(), words)) {
            dominated = true;
            break;
          }
        if (!dominated) keptRows.push_back(std::move(row));
      }
      rows = std::move(keptRows);
      keptRows.clear();

      // Column dominance at strictly lower cost.
      const size_t rowWords = WordsFor(rows.size());
      std::vector<uint64_t> columnRows(columnCount * rowWords, 0);
      for (size_t r = 0; r < rows.size(); ++r)
        ForEachBit(rows[r].data(), words, [&](size_t c) { SetBit(&columnRows[c * rowWords], r); });
      bool removed = false;
      for (size_t c = 0; c < columnCount; ++c) {
        if (!columnAlive[c]) continue;
        m_poller.Work(columnCount * rowWords);
        const uint64_t* mine = &columnRows[c * rowWords];
        bool dominated = IsEmpty(mine, rowWords);
        const uint32_t myCost = table.cost[component.columns[c]];
        for (size_t a = 0; a < columnCount && !dominated; ++a) {
          if (a == c || !columnAlive[a] || table.cost[component.columns[a]] >= myCost) continue;
          dominated = IsSubset(mine, &columnRows[a * rowWords], rowWords);
        }
        if (dominated) {
          columnAlive[c] = 0;
          removed = true;
          for (auto& row : rows) ClearBit(row.data(), c);
        }
      }
      if (!removed) {
        BuildSearchTable(table, component, rows, columnAlive, columnRows);
        return;
      }
    }
  }

  void BuildSearchTable(const CoverTable& table, const Component& component,
                        const std::vector<std::vector<uint64_t>>& rows,
                        const std::vector<char>& columnAlive,
                        const std::vector<uint64_t>& columnRows) {
    m_rowCount = rows.size();
    m_rowWords = WordsFor(m_rowCount);
    for (size_t c = 0; c < columnAlive.size(); ++c) {
      if (!columnAlive[c]) continue;
      m_tableColumn.push_back(component.columns[c]);
      m_cost.push_back(table.cost[component.columns[c]]);
      m_columnRows.insert(m_columnRows.end(), columnRows.begin() + c * m_rowWords,
                          columnRows.begin() + (c + 1) * m_rowWords);
    }
    m_columnCount = m_tableColumn.size();
    m_columnWords = WordsFor(m_columnCount);
    m_rowColumns.assign(m_rowCount * m_columnWords, 0);
    for (size_t c = 0; c < m_columnCount; ++c)
      ForEachBit(ColumnRows(c), m_rowWords,
                 [&](size_t r) { SetBit(&m_rowColumns[r * m_columnWords], c); });
    m_maskedRows.assign(m_columnCount * m_rowWords, 0);
    m_residual.assign(m_columnCount, 0);
    m_residualStamp.assign(m_columnCount, 0);
  }

  // Whether a branch of this total cost may still hold a wanted cover.
  bool Allowed(uint64_t total) const {
    return m_best == kUnbounded || (m_keepTies ? total <= m_best : total < m_best);
  }

  void Exclude(uint32_t c) {
    SetBit(m_excluded.data(), c);
    ForEachBit(ColumnRows(c), m_rowWords, [&](size_t r) { --m_usable[r]; });
    m_excludedStack.push_back(c);
  }
  void RestoreExcluded(size_t mark) {
    while (m_excludedStack.size() > mark) {
      const uint32_t c = m_excludedStack.back();
      m_excludedStack.pop_back();
      ClearBit(m_excluded.data(), c);
      ForEachBit(ColumnRows(c), m_rowWords, [&](size_t r) { ++m_usable[r]; });
    }
  }

  // Within this branch a column is useless when a cheaper usable column covers all of its
  // uncovered rows: swapping gives a cheaper cover in the same branch.
  void ExcludeDominated(const uint64_t* uncovered) {
    m_poller.Work(m_columnCount * m_rowWords);
    m_candidates.clear();
    for (size_t c = 0; c < m_columnCount; ++c) {
      if (TestBit(m_excluded.data(), c)) continue;
      uint64_t* rows = &m_maskedRows[c * m_rowWords];
      bool any = false;
      for (size_t w = 0; w < m_rowWords; ++w)
        any |= (rows[w] = ColumnRows(c)[w] & uncovered[w]) != 0;
      if (any) m_candidates.push_back(static_cast<uint32_t>(c));
    }
    std::sort(m_candidates.begin(), m_candidates.end(),
              [&](uint32_t x, uint32_t y) { return m_cost[x] < m_cost[y]; });
    for (size_t k = 0; k < m_candidates.size(); ++k) {
      m_poller.Work(k * m_rowWords + 1);
      const uint32_t b = m_candidates[k];
      for (size_t i = 0; i < k && m_cost[m_candidates[i]] < m_cost[b]; ++i) {
        const uint32_t a = m_candidates[i];
        if (TestBit(m_excluded.data(), a)) continue;
        if (IsSubset(&m_maskedRows[b * m_rowWords], &m_maskedRows[a * m_rowWords], m_rowWords)) {
          Exclude(b);
          break;
        }
      }
    }
  }

  // The cost of a cover completed greedily from the given columns (most rows per literal
  // first) and then rid of redundant columns, dearest first: an upper bound.
  uint64_t GreedyCost(std::vector<uint32_t> chosen) const {
    std::vector<uint64_t> uncovered(m_rowWords, 0);
    for (size_t r = 0; r < m_rowCount; ++r) SetBit(uncovered.data(), r);
    for (uint32_t c : chosen)
      for (size_t w = 0; w < m_rowWords; ++w) uncovered[w] &= ~ColumnRows(c)[w];
    while (!IsEmpty(uncovered.data(), m_rowWords)) {
      m_poller.Work(m_columnCount * m_rowWords);
      size_t best = 0;
      uint64_t bestGain = 0, bestCost = 1;
      for (size_t c = 0; c < m_columnCount; ++c) {
        uint64_t gain = 0;
        for (size_t w = 0; w < m_rowWords; ++w)
          gain += static_cast<uint64_t>(std::popcount(ColumnRows(c)[w] & uncovered[w]));
        if (gain * bestCost > bestGain * m_cost[c]) best = c, bestGain = gain, bestCost = m_cost[c];
      }
      chosen.push_back(static_cast<uint32_t>(best));
      for (size_t w = 0; w < m_rowWords; ++w) uncovered[w] &= ~ColumnRows(best)[w];
    }
    std::vector<uint32_t> coverCount(m_rowCount, 0);
    for (uint32_t c : chosen)
      ForEachBit(ColumnRows(c), m_rowWords, [&](size_t r) { ++coverCount[r]; });
    std::sort(chosen.begin(), chosen.end(),
              [&](uint32_t x, uint32_t y) { return m_cost[x] > m_cost[y]; });
    uint64_t total = 0;
    for (uint32_t c : chosen) {
      bool redundant = true;
      ForEachBit(ColumnRows(c), m_rowWords, [&](size_t r) { redundant &= coverCount[r] >= 2; });
      if (redundant)
        ForEachBit(ColumnRows(c), m_rowWords, [&](size_t r) { --coverCount[r]; });
      else
        total += m_cost[c];
    }
    return total;
  }

  // A cover grown from the columns the Lagrangian prices favour.
  uint64_t LagrangianGreedyCost() {
    LagrangianBound(m_uncovered.data());
    std::vector<uint32_t> favoured;
    for (size_t c = 0; c < m_columnCount; ++c)
      if (m_reducedCost[c] < 0) favoured.push_back(static_cast<uint32_t>(c));
    return GreedyCost(std::move(favoured));
  }

  // The Lagrangian bound of the uncovered rows with the root's multipliers: every row is
  // relaxed at the price of its multiplier, and each usable column is taken exactly when its
  // cost less the multipliers of its uncovered rows is negative. Leaves each column's
  // reduced cost in m_reducedCost.
  double LagrangianBound(const uint64_t* uncovered) {
    m_poller.Work(m_columnCount * m_rowWords + m_rowCount);
    double bound = 0;
    ForEachBit(uncovered, m_rowWords, [&](size_t r) { bound += m_multiplier[r]; });
    for (size_t c = 0; c < m_columnCount; ++c) {
      if (TestBit(m_excluded.data(), c)) continue;
      double reduced = m_cost[c];
      const uint64_t* rows = ColumnRows(c);
      for (size_t w = 0; w < m_rowWords; ++w)
        for (uint64_t word = rows[w] & uncovered[w]; word; word &= word - 1)
          reduced -= m_multiplier[w * 64 + static_cast<size_t>(std::countr_zero(word))];
      m_reducedCost[c] = reduced;
      if (reduced < 0) bound += reduced;
    }
    return bound;
  }

  // Multipliers for the whole table by subgradient steps toward the upper bound.
  // Starts from the multipliers of an earlier fit when there is one; stops early once the
  // bound reaches the upper bound.
  void FitMultipliers(int iterations) { FitMultipliers(iterations, m_uncovered.data(), 0); }

  // The same for the rows left uncovered in a branch of the given cost.
  void FitMultipliers(int iterations, const uint64_t* uncovered, uint64_t cost) {
    const bool refit = !m_multiplier.empty();
    m_multiplier.resize(m_rowCount, 0);
    m_reducedCost.assign(m_columnCount, 0);
    for (size_t r = 0; r < m_rowCount && !refit; ++r) {
      double share = std::numeric_limits<double>::max();
      ForEachBit(RowColumns(r), m_columnWords, [&](size_t c) {
        share = std::min(share, double(m_cost[c]) / double(CountBits(ColumnRows(c), m_rowWords)));
      });
      m_multiplier[r] = share;
    }
    std::vector<double> best = m_multiplier, gradient(m_rowCount);
    double bestBound = LagrangianBound(uncovered);
    double step = 2.0;
    int sinceBetter = 0;
    for (int iteration = 0; iteration < iterations && step > 1e-4; ++iteration) {
      const double bound = LagrangianBound(uncovered);
      if (cost + Ceiling(bound) >= m_best) {
        best = m_multiplier;
        break;
      }
      if (bound > bestBound + 1e-9) {
        bestBound = bound;
        best = m_multiplier;
        sinceBetter = 0;
      } else if (++sinceBetter >= 15) {
        step /= 2;
        sinceBetter = 0;
      }
      std::fill(gradient.begin(), gradient.end(), 0.0);
      ForEachBit(uncovered, m_rowWords, [&](size_t r) { gradient[r] = 1.0; });
      for (size_t c = 0; c < m_columnCount; ++c)
        if (!TestBit(m_excluded.data(), c) && m_reducedCost[c] < 0)
          ForEachBit(ColumnRows(c), m_rowWords, [&](size_t r) {
            if (TestBit(uncovered, r)) gradient[r] -= 1;
          });
      double norm = 0;
      for (double g : gradient) norm += g * g;
      if (norm == 0) break;
      const double length = step * (double(m_best) - double(cost) - bound) / norm;
      for (size_t r = 0; r < m_rowCount; ++r)
        m_multiplier[r] = std::max(0.0, m_multiplier[r] + length * gradient[r]);
    }
    m_multiplier = best;
  }

  // Costs are integers, so a bound of x allows no total below ceil(x); the margin keeps
  // rounding in the sums from ever cutting a wanted cover.
  static uint64_t Ceiling(double bound) {
    return bound <= 0 ? 0 : static_cast<uint64_t>(std::ceil(bound - 1e-6));
  }

  // Whether the branch may hold a wanted cover by the Lagrangian bound; meanwhile excludes
  // every column whose reduced cost alone would lift the bound past what is allowed.
  bool LagrangianAllows(const uint64_t* uncovered, uint64_t cost) {
    const double bound = LagrangianBound(uncovered);
    if (!Allowed(cost + Ceiling(bound))) return false;
    for (size_t c = 0; c < m_columnCount; ++c)
      if (!TestBit(m_excluded.data(), c) && m_reducedCost[c] > 0 &&
          !Allowed(cost + Ceiling(bound + m_reducedCost[c])))
        Exclude(static_cast<uint32_t>(c));
    return true;
  }

  // A lower bound by dual ascent: each uncovered row in turn takes the least residual cost
  // among its usable columns, which is then charged to all of them. Stops once the bound
  // alone rules the branch out.
  uint64_t LowerBound(const uint64_t* uncovered, uint64_t cost) {
    ++m_stamp;
    uint64_t bound = 0;
    m_boundRows.clear();
    ForEachBit(uncovered, m_rowWords,
               [&](size_t r) { m_boundRows.push_back(static_cast<uint32_t>(r)); });
    std::sort(m_boundRows.begin(), m_boundRows.end(), [&](uint32_t x, uint32_t y) {
      return m_usable[x] < m_usable[y] || (m_usable[x] == m_usable[y] && x < y);
    });
    for (uint32_t r : m_boundRows) {
      m_poller.Work(m_columnWords);
      const uint64_t* columns = RowColumns(r);
      uint32_t least = kNone;
      for (size_t w = 0; w < m_columnWords; ++w)
        for (uint64_t word = columns[w] & ~m_excluded[w]; word; word &= word - 1) {
          const size_t c = w * 64 + static_cast<size_t>(std::countr_zero(word));
          if (m_residualStamp[c] != m_stamp) {
            m_residualStamp[c] = m_stamp;
            m_residual[c] = m_cost[c];
          }
          least = std::min(least, m_residual[c]);
        }
      if (least == 0) continue;
      bound += least;
      if (!Allowed(cost + bound)) break;
      for (size_t w = 0; w < m_columnWords; ++w)
        for (uint64_t word = columns[w] & ~m_excluded[w]; word; word &= word - 1)
          m_residual[w * 64 + static_cast<size_t>(std::countr_zero(word))] -= least;
    }
    return bound;
  }

  void Search(size_t depth, uint64_t cost) {
    m_poller.Step();
    const uint64_t* uncovered = &m_uncovered[depth * m_rowWords];
    if (IsEmpty(uncovered, m_rowWords)) {
      Record(cost);
      return;
    }
    const size_t excludedMark = m_excludedStack.size();
    // Near the root the multipliers are refitted to the branch; its children keep them.
    std::vector<double> saved;
    if (depth > 0 && depth <= (m_keepTies ? kRefitDepthListing : kRefitDepth)) {
      saved = m_multiplier;
      FitMultipliers(m_keepTies ? kRefitIterationsListing : kRefitIterations, uncovered, cost);
    }
    struct Restore {
      std::vector<double>& multiplier;
      std::vector<double>& saved;
      ~Restore() {
        if (!saved.empty()) multiplier.swap(saved);
      }
    } restore{m_multiplier, saved};
    if (!LagrangianAllows(uncovered, cost)) {
      RestoreExcluded(excludedMark);
      return;
    }
    ExcludeDominated(uncovered);
    // The uncovered row with the fewest usable columns.
    size_t branchRow = 0;
    uint32_t fewest = kNone;
    ForEachBit(uncovered, m_rowWords, [&](size_t r) {
      if (m_usable[r] < fewest) {
        fewest = m_usable[r];
        branchRow = r;
      }
    });
    if (fewest == 0 || !Allowed(cost + LowerBound(uncovered, cost))) {
      RestoreExcluded(excludedMark);
      return;
    }

    // Branch on the usable columns of that row, most rows per literal first.
    struct Choice {
      uint32_t column;
      uint32_t gain;
    };
    std::vector<Choice> choices;
    const uint64_t* columns = RowColumns(branchRow);
    for (size_t w = 0; w < m_columnWords; ++w)
      for (uint64_t word = columns[w] & ~m_excluded[w]; word; word &= word - 1) {
        const auto c = static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word)));
        uint32_t gain = 0;
        const uint64_t* rows = ColumnRows(c);
        for (size_t v = 0; v < m_rowWords; ++v)
          gain += static_cast<uint32_t>(std::popcount(rows[v] & uncovered[v]));
        choices.push_back({c, gain});
      }
    std::sort(choices.begin(), choices.end(), [&](const Choice& x, const Choice& y) {
      return uint64_t{m_cost[x.column]} * y.gain < uint64_t{m_cost[y.column]} * x.gain;
    });

    const uint64_t* multiple = &m_multiple[depth * m_rowWords];
    uint64_t* nextUncovered = &m_uncovered[(depth + 1) * m_rowWords];
    uint64_t* nextMultiple = &m_multiple[(depth + 1) * m_rowWords];
    for (const Choice& choice : choices) {
      const uint32_t c = choice.column;
      const uint64_t* rows = ColumnRows(c);
      if (Allowed(cost + m_cost[c])) {
        for (size_t w = 0; w < m_rowWords; ++w) {
          nextUncovered[w] = uncovered[w] & ~rows[w];
          nextMultiple[w] = multiple[w] | (rows[w] & ~uncovered[w]);
        }
        bool redundant = false;
        for (uint32_t x : m_chosen)
          if (IsSubset(ColumnRows(x), nextMultiple, m_rowWords)) {
            redundant = true;
            break;
          }
        if (!redundant) {
          m_chosen.push_back(c);
          Search(depth + 1, cost + m_cost[c]);
          m_chosen.pop_back();
        }
      }
      Exclude(c);
    }
    RestoreExcluded(excludedMark);
  }

  void Record(uint64_t cost) {
    if (cost < m_best) {
      m_best = cost;
      m_found.clear();
    }
    if (m_keepTies && cost == m_best) {
      CheckSize(m_found.size() + 1, m_chosen.size(), kMaxWorkingEntries);
      m_found.push_back(m_chosen);
    }
  }

  static constexpr size_t kRefitDepth = 40;         // while finding the least cost
  static constexpr size_t kRefitDepthListing = 10;  // while listing the covers of that cost
  static constexpr int kRefitIterations = 15;
  static constexpr int kRefitIterationsListing = 25;
  static constexpr uint64_t kUnbounded = std::numeric_limits<uint64_t>::max();
  Poller& m_poller;
  size_t m_rowCount = 0, m_rowWords = 0, m_columnCount = 0, m_columnWords = 0;
  std::vector<uint32_t> m_tableColumn;  // search column -> table column
  std::vector<uint32_t> m_cost;
  std::vector<uint64_t> m_rowColumns;  // m_rowCount x m_columnWords
  std::vector<uint64_t> m_columnRows;  // m_columnCount x m_rowWords
  std::vector<double> m_multiplier;    // per row, fixed at the root
  std::vector<double> m_reducedCost;   // per column, scratch
  std::vector<uint64_t> m_uncovered;   // per depth
  std::vector<uint64_t> m_multiple;    // per depth: rows covered by two or more chosen columns
  std::vector<uint64_t> m_excluded;
  std::vector<uint32_t> m_excludedStack;
  std::vector<uint32_t> m_usable;  // per row: columns not excluded
  std::vector<uint32_t> m_candidates;
  std::vector<uint32_t> m_boundRows;
  std::vector<uint64_t> m_maskedRows;  // m_columnCount x m_rowWords
  std::vector<uint32_t> m_residual, m_residualStamp;
  uint32_t m_stamp = 0;
  bool m_keepTies = false;
  std::vector<uint32_t> m_chosen;
  std::vector<Columns> m_found;
  uint64_t m_best = kUnbounded;
};
}  // namespace

std::vector<Columns> LeastCostCovers(const CoverTable& table, const Component& component,
                                     Poller& poller) {
  return CoverSearch(table, component, poller).Run();
}

}  // namespace truvex::minimize_detail
