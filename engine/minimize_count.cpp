#include "engine/minimize_count.h"

#include <algorithm>
#include <bit>
#include <boost/unordered/unordered_flat_map.hpp>
#include <cmath>
#include <coin/ClpSimplex.hpp>
#include <coin/OsiClpSolverInterface.hpp>
#include <limits>

#include "engine/minimize_ilp.h"

namespace truvex::minimize_detail {
namespace {

size_t WordsFor(size_t bits) {
  return (bits + 63) / 64;
}
bool TestBit(const uint64_t* bits, size_t k) {
  return (bits[k >> 6] >> (k & 63)) & 1;
}
void SetBit(uint64_t* bits, size_t k) {
  bits[k >> 6] |= uint64_t{1} << (k & 63);
}
void ClearBit(uint64_t* bits, size_t k) {
  bits[k >> 6] &= ~(uint64_t{1} << (k & 63));
}
template <typename Visit>
void ForEachBit(const uint64_t* bits, size_t words, Visit&& visit) {
  for (size_t w = 0; w < words; ++w)
    for (uint64_t word = bits[w]; word; word &= word - 1)
      visit(static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word))));
}
bool IsSubset(const uint64_t* part, const uint64_t* whole, size_t words) {
  for (size_t w = 0; w < words; ++w)
    if (part[w] & ~whole[w]) return false;
  return true;
}

uint64_t SaturatingAdd(uint64_t a, uint64_t b, bool& overflow) {
  uint64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    overflow = true;
    return std::numeric_limits<uint64_t>::max();
  }
  return sum;
}
uint64_t SaturatingMultiply(uint64_t a, uint64_t b, bool& overflow) {
  uint64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    overflow = true;
    return std::numeric_limits<uint64_t>::max();
  }
  return product;
}

struct KeyHash {
  size_t operator()(const Bits& key) const {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ key.size();
    for (uint64_t word : key) {
      hash ^= word + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
      hash *= 0xBF58476D1CE4E5B9ull;
    }
    return static_cast<size_t>(hash ^ (hash >> 31));
  }
};

// What is known of one sub-table: its exact answer, or only that it costs more than a bound.
struct Known {
  bool exact = false;
  uint64_t lowerBound = 0;  // when not exact: every cover costs at least this
  CoverCount answer;
};

// The memory the remembered sub-tables may take; beyond it nothing new is remembered (the
// count stays exact, only slower).
constexpr uint64_t kMaxCacheBytes = uint64_t{256} << 20;
constexpr uint64_t kUnbounded = std::numeric_limits<uint64_t>::max();

// Unwinds a count whose allowed work has run out.
struct OutOfWork {};

}  // namespace

struct CoverCounter::Impl {
  Impl(const CoverTable& table, Poller& poller, size_t linearFrom)
      : poller(poller), linearRows(linearFrom) {
    rowCount = table.rows.size();
    columnCount = table.cost.size();
    rowWords = WordsFor(rowCount);
    columnWords = WordsFor(columnCount);
    cost = table.cost;
    columnRows.assign(columnCount * rowWords, 0);
    for (uint32_t r = 0; r < rowCount; ++r)
      for (uint32_t c : table.rows[r]) SetBit(&columnRows[c * rowWords], r);
    alive.assign(columnWords, 0);
    for (size_t c = 0; c < columnCount; ++c) SetBit(alive.data(), c);
    DropDearerDominated();
    rowColumns.resize(rowCount);
    for (uint32_t r = 0; r < rowCount; ++r)
      for (uint32_t c : table.rows[r])
        if (TestBit(alive.data(), c)) rowColumns[r].push_back(c);
    columnStamp.assign(columnCount, 0);
    columnFirst.assign(columnCount, 0);
    residual.assign(columnCount, 0);
    rowParent.assign(rowCount, 0);
    rowStamp.assign(rowCount, 0);
    LoadCoverProgram(table, linear);
    WatchForCancel(linear, poller);
    linear.getModelPtr()->setLogLevel(0);
    rowLower.assign(rowCount, 1.0);
    columnUpper.assign(columnCount, 1.0);
    for (uint32_t c = 0; c < columnCount; ++c)
      if (!TestBit(alive.data(), c)) linear.setColUpper(static_cast<int>(c), columnUpper[c] = 0.0);
  }

  // A column costing more than another column that covers all of its rows is in no
  // least-cost cover: swapping it for the cheaper one, or dropping it when that one is already
  // in, gives a cheaper cover.
  void DropDearerDominated() {
    for (size_t b = 0; b < columnCount; ++b) {
      poller.Work(columnCount * rowWords + 1);
      const uint64_t* mine = &columnRows[b * rowWords];
      for (size_t a = 0; a < columnCount; ++a) {
        if (cost[a] >= cost[b] || !TestBit(alive.data(), a)) continue;
        if (IsSubset(mine, &columnRows[a * rowWords], rowWords)) {
          ClearBit(alive.data(), b);
          break;
        }
      }
    }
  }

  const uint64_t* RowsOf(uint32_t c) const { return &columnRows[c * rowWords]; }

  // The Lagrangian bound with the given multipliers (not negative): each row is relaxed at the
  // price of its multiplier, and each usable column is taken when it costs less than its rows'
  // prices. Columns whose reduced cost alone lifts the bound past the budget are in no cover within
  // it, and are taken out of `usable`.
  uint64_t LagrangianBound(const std::vector<uint32_t>& rows, const Bits& key, Bits& usable,
                           uint64_t budget, const std::vector<double>& multiplier) {
    if (multiplier.empty()) return 0;
    double bound = 0;
    for (uint32_t r : rows) bound += multiplier[r];
    const uint64_t* rowBits = key.data();
    reducedCost.clear();
    ForEachBit(&key[rowWords], columnWords, [&](uint32_t c) {
      if (!TestBit(usable.data(), c)) return;
      double reduced = cost[c];
      const uint64_t* mine = RowsOf(c);
      for (size_t w = 0; w < rowWords; ++w)
        for (uint64_t word = mine[w] & rowBits[w]; word; word &= word - 1)
          reduced -= multiplier[w * 64 + static_cast<size_t>(std::countr_zero(word))];
      if (reduced < 0) bound += reduced;
      reducedCost.push_back({c, reduced});
    });
    Charge(reducedCost.size() * rowWords + rows.size());
    const uint64_t whole = Ceiling(bound);
    if (whole <= budget)
      for (const auto& [c, reduced] : reducedCost)
        if (reduced > 0 && Ceiling(bound + reduced) > budget) ClearBit(usable.data(), c);
    return whole;
  }

  // Solves the linear relaxation of the sub-table (its rows, the usable columns touching them)
  // by the dual simplex from the last basis, and puts its row prices into `linearPrice`. Any
  // prices that are not negative give a valid Lagrangian bound, so the solver's answer is
  // never trusted beyond them; an unsolved relaxation leaves `linearPrice` empty.
  void Relax(const Bits& rows, const Bits& key, const Bits& usable) {
    linearPrice.clear();
    for (uint32_t r = 0; r < rowCount; ++r) {
      const double lower = TestBit(rows.data(), r) ? 1.0 : 0.0;
      if (rowLower[r] != lower) linear.setRowLower(static_cast<int>(r), rowLower[r] = lower);
    }
    for (uint32_t c = 0; c < columnCount; ++c) {
      const double upper = TestBit(&key[rowWords], c) && TestBit(usable.data(), c) ? 1.0 : 0.0;
      if (columnUpper[c] != upper) linear.setColUpper(static_cast<int>(c), columnUpper[c] = upper);
    }
    Charge(rowCount + columnCount);
    // The dual simplex straight on the solver's model, keeping its factorization and work
    // areas from one sub-table to the next: the interface's own re-solve sets them up anew
    // each time, which costs more than the few pivots a sub-table needs.
    linear.getModelPtr()->dual(0, linearStarted ? 7 : 1);
    linearStarted = true;
    poller.Poll();
    // A pivot costs about one step per table row and column (and the set-up two pivots).
    Charge((rowCount + columnCount) * static_cast<uint64_t>(linear.getIterationCount() + 2));
    if (!linear.isProvenOptimal()) return;
    const double* price = linear.getRowPrice();
    linearPrice.assign(rowCount, 0.0);
    for (uint32_t r = 0; r < rowCount; ++r) linearPrice[r] = std::max(0.0, price[r]);
  }

  // Costs are integers, so a bound of x allows no total below ceil(x); the margin keeps
  // rounding in the sums from ever cutting a wanted cover.
  static uint64_t Ceiling(double bound) {
    return bound <= 0 ? 0 : static_cast<uint64_t>(std::ceil(bound - 1e-6));
  }

  // Counts elementary operations against the work allowed.
  void Charge(uint64_t operations) {
    poller.Work(operations);
    if (operations >= workLeft) throw OutOfWork{};
    workLeft -= operations;
  }

  // The multipliers every sub-table is first bounded with: the relaxation's row prices when it
  // is used on tables this large, else subgradient steps toward the target cost.
  void FitRootMultipliers(const Bits& rows, const Bits& usable, uint64_t target) {
    size_t rowTotal = 0;
    for (uint64_t word : rows) rowTotal += static_cast<size_t>(std::popcount(word));
    if (rowTotal >= linearRows && rowTotal > 0) {
      Bits key(rowWords + columnWords, 0);
      std::copy(rows.begin(), rows.end(), key.begin());
      std::copy(usable.begin(), usable.end(), key.begin() + static_cast<ptrdiff_t>(rowWords));
      Relax(rows, key, usable);
      if (!linearPrice.empty()) {
        multiplier = linearPrice;
        return;
      }
    }
    FitMultipliers(target, 300);
  }

  // Multipliers for the whole table by subgradient steps toward a target cost.
  void FitMultipliers(uint64_t target, int iterations) {
    multiplier.assign(rowCount, 0);
    for (size_t r = 0; r < rowCount; ++r) {
      double share = std::numeric_limits<double>::max();
      for (uint32_t c : rowColumns[r])
        share = std::min(share, double(cost[c]) / double(Popcount(RowsOf(c))));
      multiplier[r] = share == std::numeric_limits<double>::max() ? 0 : share;
    }
    std::vector<double> best = multiplier, gradient(rowCount);
    double bestBound = -1, step = 2.0;
    int sinceBetter = 0;
    for (int iteration = 0; iteration < iterations && step > 1e-4; ++iteration) {
      poller.Work(columnCount * rowWords);
      double bound = 0;
      for (size_t r = 0; r < rowCount; ++r) bound += multiplier[r], gradient[r] = 1;
      for (size_t c = 0; c < columnCount; ++c) {
        if (!TestBit(alive.data(), c)) continue;
        double reduced = cost[c];
        ForEachBit(RowsOf(static_cast<uint32_t>(c)), rowWords,
                   [&](uint32_t r) { reduced -= multiplier[r]; });
        if (reduced < 0) {
          bound += reduced;
          ForEachBit(RowsOf(static_cast<uint32_t>(c)), rowWords,
                     [&](uint32_t r) { gradient[r] -= 1; });
        }
      }
      if (bound > bestBound + 1e-9) {
        bestBound = bound, best = multiplier, sinceBetter = 0;
      } else if (++sinceBetter >= 15) {
        step /= 2, sinceBetter = 0;
      }
      if (bound >= double(target) - 1e-6) break;
      double norm = 0;
      for (double g : gradient) norm += g * g;
      if (norm == 0) break;
      const double length = step * (double(target) + 1 - bound) / norm;
      for (size_t r = 0; r < rowCount; ++r)
        multiplier[r] = std::max(0.0, multiplier[r] + length * gradient[r]);
    }
    multiplier = best;
  }

  size_t Popcount(const uint64_t* bits) const {
    size_t count = 0;
    for (size_t w = 0; w < rowWords; ++w) count += static_cast<size_t>(std::popcount(bits[w]));
    return count;
  }

  // Within a sub-table the same holds for the rows still to cover: a usable column whose
  // rows there lie inside a cheaper usable column's is in none of its least-cost covers.
  void DropDominatedWithin(const Bits& rows, const Bits& key, Bits& usable) {
    std::vector<uint32_t> columns;
    ForEachBit(&key[rowWords], columnWords, [&](uint32_t c) {
      if (TestBit(usable.data(), c)) columns.push_back(c);
    });
    if (columns.size() < 2) return;
    masked.resize(columns.size() * rowWords);
    for (size_t k = 0; k < columns.size(); ++k) {
      const uint64_t* mine = RowsOf(columns[k]);
      for (size_t w = 0; w < rowWords; ++w) masked[k * rowWords + w] = mine[w] & rows[w];
    }
    Charge(columns.size() * columns.size() * rowWords / 4 + 1);
    for (size_t b = 0; b < columns.size(); ++b) {
      for (size_t a = 0; a < columns.size(); ++a) {
        if (cost[columns[a]] >= cost[columns[b]] || !TestBit(usable.data(), columns[a])) continue;
        if (IsSubset(&masked[b * rowWords], &masked[a * rowWords], rowWords)) {
          ClearBit(usable.data(), columns[b]);
          break;
        }
      }
    }
  }

  uint32_t Find(uint32_t x) {
    while (rowParent[x] != x) x = rowParent[x] = rowParent[rowParent[x]];
    return x;
  }

  // A lower bound by dual ascent: each row in turn takes the least residual cost among its
  // usable columns, which is then charged to all of them.
  uint64_t LowerBound(const std::vector<uint32_t>& rows, const Bits& allowed, uint64_t budget) {
    ++stamp;
    std::vector<uint32_t> order = rows;
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
      return rowColumns[x].size() < rowColumns[y].size() ||
             (rowColumns[x].size() == rowColumns[y].size() && x < y);
    });
    uint64_t bound = 0;
    for (uint32_t r : order) {
      Charge(rowColumns[r].size());
      uint64_t least = kUnbounded;
      for (uint32_t c : rowColumns[r]) {
        if (!TestBit(allowed.data(), c)) continue;
        if (columnStamp[c] != stamp) {
          columnStamp[c] = stamp;
          residual[c] = cost[c];
        }
        least = std::min<uint64_t>(least, residual[c]);
      }
      if (least == kUnbounded) return kUnbounded;
      if (least == 0) continue;
      bound += least;
      if (bound > budget) return bound;
      for (uint32_t c : rowColumns[r])
        if (TestBit(allowed.data(), c)) residual[c] -= static_cast<uint32_t>(least);
    }
    return bound;
  }

  CoverCount Solve(const Bits& rows, const Bits& allowed, uint64_t budget) {
    poller.Step();
    Charge(rowWords + 1);
    std::vector<uint32_t> rowList;
    ForEachBit(rows.data(), rowWords, [&](uint32_t r) { rowList.push_back(r); });
    if (rowList.empty()) return {false, 0, 1, false};

    // Independent parts: rows joined by a usable column.
    ++stamp;
    for (uint32_t r : rowList) rowParent[r] = r;
    for (uint32_t r : rowList) {
      bool usable = false;
      for (uint32_t c : rowColumns[r]) {
        if (!TestBit(allowed.data(), c)) continue;
        usable = true;
        if (columnStamp[c] != stamp) {
          columnStamp[c] = stamp;
          columnFirst[c] = r;
        } else {
          rowParent[Find(r)] = Find(columnFirst[c]);
        }
      }
      if (!usable) return {true};
    }
    std::vector<std::vector<uint32_t>> parts;
    {
      const uint32_t partStamp = ++stamp;
      std::vector<uint32_t> partOfRoot;
      for (uint32_t r : rowList) {
        const uint32_t root = Find(r);
        if (rowStamp[root] != partStamp) {
          rowStamp[root] = partStamp;
          partOfRoot.push_back(root);
          parts.emplace_back();
        }
        const auto at = std::find(partOfRoot.begin(), partOfRoot.end(), root) - partOfRoot.begin();
        parts[static_cast<size_t>(at)].push_back(r);
      }
    }
    if (parts.size() == 1) return SolvePart(rowList, rows, allowed, budget);

    // The cheapest part first; each part may use what the others leave by their bounds.
    std::vector<uint64_t> bounds(parts.size());
    uint64_t boundSum = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
      bounds[k] = LowerBound(parts[k], allowed, budget);
      if (bounds[k] == kUnbounded) return {true};
      boundSum += bounds[k];
      if (boundSum > budget) return {true};
    }
    CoverCount total{false, 0, 1, false};
    for (size_t k = 0; k < parts.size(); ++k) {
      Bits partRows(rowWords, 0);
      for (uint32_t r : parts[k]) SetBit(partRows.data(), r);
      boundSum -= bounds[k];
      if (total.cost + boundSum > budget) return {true};
      const CoverCount part =
          SolvePart(parts[k], partRows, allowed, budget - total.cost - boundSum);
      if (part.exceeds) return {true};
      total.cost += part.cost;
      total.count = SaturatingMultiply(total.count, part.count, total.overflow);
      total.overflow |= part.overflow;
    }
    return total;
  }

  // One part: rows joined through usable columns.
  CoverCount SolvePart(const std::vector<uint32_t>& rowList, const Bits& rows, const Bits& allowed,
                       uint64_t budget) {
    // The sub-table is its rows and the usable columns that touch them.
    Bits key(rowWords + columnWords, 0);
    std::copy(rows.begin(), rows.end(), key.begin());
    for (uint32_t r : rowList)
      for (uint32_t c : rowColumns[r])
        if (TestBit(allowed.data(), c)) SetBit(&key[rowWords], c);
    auto known = cache.find(key);
    if (known != cache.end()) {
      const Known& entry = known->second;
      if (entry.exact) return entry.answer.cost <= budget ? entry.answer : CoverCount{true};
      if (entry.lowerBound > budget) return {true};
    }
    Bits usable = allowed;
    uint64_t bound = LagrangianBound(rowList, key, usable, budget, multiplier);
    // On large parts the relaxation's own prices give a far stronger bound, and their reduced
    // costs take out most columns below this sub-table.
    if (bound <= budget && rowList.size() >= linearRows) {
      Relax(rows, key, usable);
      bound = std::max(bound, LagrangianBound(rowList, key, usable, budget, linearPrice));
    }
    // Dominance among the columns the bounds left, which are far fewer.
    if (bound <= budget) DropDominatedWithin(rows, key, usable);
    if (bound <= budget) bound = std::max(bound, LowerBound(rowList, usable, budget));
    if (bound > budget) {
      // Only "more than the budget": the columns fixed out above may be usable under a
      // larger one.
      Remember(std::move(key), budget + 1);
      return {true};
    }

    // The row with the fewest usable columns; its columns cheapest first, so that a cheap
    // cover found early tightens the cost the later branches may spend.
    uint32_t branchRow = rowList[0];
    size_t fewest = std::numeric_limits<size_t>::max();
    for (uint32_t r : rowList) {
      size_t usableCount = 0;
      for (uint32_t c : rowColumns[r]) usableCount += TestBit(usable.data(), c);
      if (usableCount < fewest) fewest = usableCount, branchRow = r;
    }
    std::vector<uint32_t> choices;
    for (uint32_t c : rowColumns[branchRow])
      if (TestBit(usable.data(), c)) choices.push_back(c);
    std::stable_sort(choices.begin(), choices.end(),
                     [&](uint32_t x, uint32_t y) { return cost[x] < cost[y]; });

    uint64_t best = kUnbounded;
    uint64_t count = 0;
    bool overflow = false;
    Bits narrowed = usable;
    Bits rest(rowWords);
    for (uint32_t c : choices) {
      const uint64_t limit = std::min(budget, best);
      if (cost[c] <= limit) {
        const uint64_t* covered = RowsOf(c);
        for (size_t w = 0; w < rowWords; ++w) rest[w] = rows[w] & ~covered[w];
        const CoverCount sub = Solve(rest, narrowed, limit - cost[c]);
        if (!sub.exceeds) {
          const uint64_t total = sub.cost + cost[c];
          if (total < best) {
            best = total;
            count = sub.count;
            overflow = sub.overflow;
          } else {
            count = SaturatingAdd(count, sub.count, overflow);
            overflow |= sub.overflow;
          }
        }
      }
      ClearBit(narrowed.data(), c);
    }
    if (best > budget) {
      Remember(std::move(key), budget + 1);
      return {true};
    }
    known = cache.find(key);
    const CoverCount answer{false, best, count, overflow};
    if (known != cache.end()) {
      known->second = {true, best, answer};
    } else if (HasRoom(key)) {
      cacheBytes += key.size() * sizeof(uint64_t) + sizeof(Known) + 16;
      cache.emplace(std::move(key), Known{true, best, answer});
    }
    return answer;
  }

  bool HasRoom(const Bits& key) const {
    return cacheBytes + key.size() * sizeof(uint64_t) + sizeof(Known) + 16 <= kMaxCacheBytes;
  }

  void Remember(Bits key, uint64_t lowerBound) {
    const auto known = cache.find(key);
    if (known != cache.end()) {
      if (!known->second.exact)
        known->second.lowerBound = std::max(known->second.lowerBound, lowerBound);
      return;
    }
    if (!HasRoom(key)) return;
    cacheBytes += key.size() * sizeof(uint64_t) + sizeof(Known) + 16;
    cache.emplace(std::move(key), Known{false, lowerBound, {}});
  }

  Poller& poller;
  size_t rowCount = 0, columnCount = 0, rowWords = 0, columnWords = 0;
  std::vector<uint32_t> cost;
  std::vector<uint64_t> columnRows;  // columnCount x rowWords
  std::vector<std::vector<uint32_t>> rowColumns;
  Bits alive;
  std::vector<double> multiplier;  // per row, fitted once toward the least cost
  OsiClpSolverInterface linear;    // the relaxation, its bounds set to each sub-table in turn
  std::vector<double> rowLower, columnUpper;  // the bounds it holds now
  std::vector<double> linearPrice;            // its row prices at the last sub-table
  bool linearStarted = false;
  size_t linearRows = 0;  // parts of fewer rows are bounded without the relaxation
  std::vector<std::pair<uint32_t, double>> reducedCost;  // scratch: usable columns' reduced costs
  std::vector<uint64_t> masked;  // scratch: columns' rows within a sub-table
  std::vector<uint32_t> columnStamp, columnFirst, residual, rowParent, rowStamp;
  uint32_t stamp = 0;
  boost::unordered_flat_map<Bits, Known, KeyHash> cache;
  uint64_t cacheBytes = 0;
  uint64_t workLeft = 0;
};

CoverCounter::CoverCounter(const CoverTable& table, Poller& poller, uint64_t work,
                           size_t linearRows)
    : m_impl(std::make_unique<Impl>(table, poller, linearRows)) {
  m_impl->workLeft = work;
}
CoverCounter::~CoverCounter() = default;

size_t CoverCounter::RowCount() const {
  return m_impl->rowCount;
}
size_t CoverCounter::ColumnCount() const {
  return m_impl->columnCount;
}

CoverCount CoverCounter::Count(const Bits& rows, const Bits& allowed, uint64_t budget) {
  Bits usable = allowed;
  for (size_t w = 0; w < usable.size(); ++w) usable[w] &= m_impl->alive[w];
  try {
    if (m_impl->multiplier.empty()) m_impl->FitRootMultipliers(rows, usable, budget);
    return m_impl->Solve(rows, usable, budget);
  } catch (const OutOfWork&) {
    CoverCount unfinished;
    unfinished.unfinished = true;
    return unfinished;
  }
}

Bits CoverCounter::AllRows() const {
  Bits rows(m_impl->rowWords, 0);
  for (size_t r = 0; r < m_impl->rowCount; ++r) SetBit(rows.data(), r);
  return rows;
}
Bits CoverCounter::AllColumns() const {
  return m_impl->alive;
}
const uint64_t* CoverCounter::ColumnRows(uint32_t column) const {
  return m_impl->RowsOf(column);
}

}  // namespace truvex::minimize_detail
