#include "engine/minimize_walk.h"

#include <coin/OsiClpSolverInterface.hpp>
#include <utility>

#include "engine/minimize_ilp.h"
#include "engine/minimize_keys.h"
#include "engine/undo_log.h"

namespace truvex::minimize_detail {
namespace {

// Costs are integers; a bound counts as above the least cost only beyond this margin (bounds
// are summed from prices, so only rounding in the sums can stray).
constexpr double kCostTolerance = 1e-6;

struct Occurrence {
  uint32_t row;
  uint32_t position;
};

// A row that no chosen column covered when the walk reached it: where its branches stand.
struct Frame {
  uint32_t row;
  uint32_t position;     // the next position of the row to try
  size_t logMark;        // the walk's state before the row's branch
  size_t boundMark;      // the relaxation's bounds before it
  bool proven = false;   // a cover within the least cost holds the columns chosen so far
  bool refuted = false;  // the 0-1 solver proved that none does (kept across a cancel)
};

}  // namespace

struct OrderedCoverWalk::Impl {
  Impl(const CoverTable& coverTable, uint64_t least, Poller& poller, uint64_t checkAfter,
       size_t checkEveryBranchFrom)
      : table(coverTable),
        leastCost(least),
        solvesBeforeCheck(checkAfter),
        rowCount(coverTable.rows.size()),
        checkEveryBranch(rowCount >= checkEveryBranchFrom),
        keys(coverTable, AllRows(coverTable.rows.size()), poller) {
    occurrences.resize(table.cost.size());
    for (uint32_t j = 0; j < rowCount; ++j)
      for (uint32_t position = 0; position < table.rows[j].size(); ++position)
        occurrences[table.rows[j][position]].push_back({j, position});
    inSet.assign(table.cost.size(), 0);
    owned.assign(table.cost.size(), 0);
    hitCount.assign(rowCount, 0);
    choice.assign(rowCount, 0);
    LoadCoverProgram(table, solver);
    WatchForCancel(solver, poller);
    solver.setHintParam(OsiDoReducePrint, true, OsiHintTry);
    poller.Poll();
    solver.initialSolve();
    if (poller.CancelSeen()) throw Cancelled{};
    // Columns no least-cost cover holds are out for the whole walk (an unsolved root only
    // leaves the walk without that help).
    if (solver.isProvenOptimal() && !AffordableLeavingOutCostly()) done = true;
  }

  static std::vector<uint32_t> AllRows(size_t count) {
    std::vector<uint32_t> rows(count);
    for (uint32_t j = 0; j < count; ++j) rows[j] = j;
    return rows;
  }

  // --- The walk's state, with undo ---------------------------------------------------------

  void SetUpper(int column, double upper) {
    bounds.push_back({column, solver.getColUpper()[column], solver.getColLower()[column], upper,
                      solver.getColLower()[column]});
    solver.setColUpper(column, upper);
  }
  void SetLower(int column, double lower) {
    bounds.push_back({column, solver.getColUpper()[column], solver.getColLower()[column],
                      solver.getColUpper()[column], lower});
    solver.setColLower(column, lower);
  }
  void UndoBounds(size_t mark) {
    while (bounds.size() > mark) {
      const Bound& bound = bounds.back();
      solver.setColBounds(bound.column, bound.lower, bound.upper);
      bounds.pop_back();
    }
  }

  // Adds column c at row j, which no chosen column covers; false when a chosen column loses
  // its last row of its own among the rows walked.
  bool Enter(uint32_t c, uint32_t j) {
    for (const Occurrence& occurrence : occurrences[c]) {
      const uint32_t r = occurrence.row;
      if (r >= j) break;
      if (hitCount[r] == 1) {
        for (uint32_t other : table.rows[r]) {
          if (!inSet[other]) continue;
          log.Set(owned[other], owned[other] - 1);
          if (owned[other] == 0) return false;
          break;
        }
      }
      log.Set(hitCount[r], hitCount[r] + 1);
    }
    log.Set(inSet[c], 1);
    log.Set(hitCount[j], 1);
    log.Set(owned[c], 1);
    log.Set(cost, cost + table.cost[c]);
    return true;
  }

  // --- The relaxation ------------------------------------------------------------------------

  // Whether the bound from the last solve's prices allows a cover of the least cost; if so,
  // below the current node a column whose reduced cost would lift the bound above the least
  // cost can be in no least-cost cover and is left out.
  bool AffordableLeavingOutCostly() {
    const double bound = PricedBound(table, solver, &reduced);
    const double room = static_cast<double>(leastCost) + kCostTolerance - bound;
    if (room < 0) return false;
    const double* upper = solver.getColUpper();
    const double* lower = solver.getColLower();
    for (int c = 0; c < static_cast<int>(table.cost.size()); ++c)
      if (upper[c] > 0.5 && lower[c] < 0.5 && reduced[c] > room) SetUpper(c, 0.0);
    return true;
  }

  // --- The walk ------------------------------------------------------------------------------

  // Walks forward from `row` through rows the chosen columns cover; stops at a row they do not
  // cover (a new frame) or at the end (true).
  bool Forward(uint32_t row) {
    for (uint32_t j = row; j < rowCount; ++j) {
      uint32_t count = 0, first = 0;
      const std::vector<uint32_t>& columns = table.rows[j];
      for (uint32_t position = 0; position < columns.size(); ++position) {
        if (!inSet[columns[position]]) continue;
        if (count++ == 0) first = columns[position], choice[j] = position;
      }
      if (count == 0) {
        frames.push_back({j, 0, log.Mark(), bounds.size()});
        return false;
      }
      log.Set(hitCount[j], count);
      if (count == 1) log.Set(owned[first], owned[first] + 1);
    }
    return true;
  }

  // Takes the top frame's next branch that may lead to a least-cost cover and walks on;
  // false when the frame has none left (it is then dropped with its state).
  bool Branch(Poller& poller) {
    Frame& frame = frames.back();
    const std::vector<uint32_t>& columns = table.rows[frame.row];
    for (; frame.position < columns.size(); ++frame.position) {
      poller.Step();
      log.Undo(frame.logMark);
      UndoBounds(frame.boundMark);
      const uint32_t c = columns[frame.position];
      if (solver.getColUpper()[c] < 0.5) continue;
      if (cost + table.cost[c] > leastCost || !Enter(c, frame.row)) continue;
      SetLower(static_cast<int>(c), 1.0);
      solver.resolve();
      ++solvesSinceProgress;
      if (poller.CancelSeen()) {
        log.Undo(frame.logMark);
        UndoBounds(frame.boundMark);
        throw Cancelled{};
      }
      if (solver.isProvenPrimalInfeasible()) continue;
      if (solver.isProvenOptimal() && !AffordableLeavingOutCostly()) continue;
      choice[frame.row] = frame.position;
      frame.proven = false;
      frame.refuted = false;
      if (checkEveryBranch) {
        try {
          if (!Possible(frames.size() - 1, poller)) continue;
        } catch (const Cancelled&) {
          log.Undo(frame.logMark);
          UndoBounds(frame.boundMark);
          throw;
        }
        frame.proven = true;
      }
      ++frame.position;
      return true;
    }
    log.Undo(frame.logMark);
    UndoBounds(frame.boundMark);
    frames.pop_back();
    return false;
  }

  // --- Checks of the chosen columns by the 0-1 solver ----------------------------------------

  // The bounds after the choice at frame k (and the columns it left out below it).
  void BoundsAfter(size_t k, std::vector<double>& lower, std::vector<double>& upper) const {
    lower.assign(table.cost.size(), 0.0);
    upper.assign(table.cost.size(), 1.0);
    const size_t end = k + 1 < frames.size() ? frames[k + 1].boundMark : bounds.size();
    for (size_t b = 0; b < end; ++b) {
      lower[bounds[b].column] = bounds[b].newLower;
      upper[bounds[b].column] = bounds[b].newUpper;
    }
  }
  bool KnownWithin(const std::vector<double>& lower, const std::vector<double>& upper) const {
    for (const auto& cover : known) {
      size_t next = 0;
      bool fits = true;
      for (uint32_t c = 0; c < table.cost.size() && fits; ++c) {
        const bool taken = next < cover.size() && cover[next] == c;
        if (taken) ++next;
        fits = taken ? upper[c] > 0.5 : lower[c] < 0.5;
      }
      if (fits) return true;
    }
    return false;
  }
  // Whether the columns chosen up to frame k (with those left out) still allow a least-cost
  // cover, by a cover met before or by the 0-1 solver; an answer it cannot give counts as yes.
  bool Possible(size_t k, Poller& poller) {
    std::vector<double> lower, upper;
    BoundsAfter(k, lower, upper);
    if (KnownWithin(lower, upper)) return true;
    std::vector<uint32_t> cover;
    const CoverCheck check = CoverWithinCost(table, lower, upper, leastCost, poller, &cover);
    if (check == CoverCheck::Found) known.push_back(std::move(cover));
    return check != CoverCheck::None;
  }
  // After many solves without going deeper: finds the first frame whose choice leaves no
  // least-cost cover (choices are only added down the stack, so one search over the frames
  // not yet proven finds it), drops the frames below it and lets it try its next branch.
  // False when such a frame was found. What a cancelled search proved stays on the frames, so
  // the next call goes on from there.
  bool CheckChosen(Poller& poller) {
    size_t low = 0;
    while (low < frames.size() && frames[low].proven) ++low;
    size_t high = frames.size();  // frames [low, high) unknown; a choice at `high` fails if any
    bool failed = false;
    for (size_t k = low; k < frames.size() && !failed; ++k)
      if (frames[k].refuted) high = k, failed = true;
    while (low < high) {
      const size_t middle = low + (high - low) / 2;
      if (Possible(middle, poller)) {
        for (size_t k = 0; k <= middle; ++k) frames[k].proven = true;
        low = middle + 1;
      } else {
        frames[middle].refuted = true;
        high = middle;
        failed = true;
      }
    }
    solvesSinceProgress = 0;
    if (!failed) return true;
    // Frame `high` has no least-cost cover below its choice.
    while (frames.size() > high + 1) {
      log.Undo(frames.back().logMark);
      UndoBounds(frames.back().boundMark);
      frames.pop_back();
    }
    deepest = frames.size();
    return false;
  }

  bool Next(std::vector<uint32_t>* cover, Poller& poller) {
    WatchForCancel(solver, poller);
    keys.UsePoller(poller);
    if (done) return false;
    // Goes on where the last call left off: after a cover it returned, or where a cancel
    // stopped it (every step below is undone or redone whole when cancelled).
    for (;;) {
      poller.Step();
      switch (step) {
        case Step::Forward:
          if (solvesSinceProgress > solvesBeforeCheck && !CheckChosen(poller)) {
            step = Step::Branch;
            break;
          }
          step = Forward(frames.empty() ? 0 : frames.back().row + 1) ? Step::Leaf : Step::Branch;
          if (frames.size() > deepest) deepest = frames.size(), solvesSinceProgress = 0;
          break;
        case Step::Leaf: {
          std::vector<uint32_t> found;
          for (uint32_t c = 0; c < inSet.size(); ++c)
            if (inSet[c]) found.push_back(c);
          // A cover met again by a later sequence than its own is passed over.
          const bool own = cost == leastCost && keys.Key(found) == choice;
          step = Step::Branch;
          if (own) {
            solvesSinceProgress = 0;
            deepest = frames.size();
            *cover = std::move(found);
            return true;
          }
          break;
        }
        case Step::Branch:
          if (frames.empty()) {
            done = true;
            return false;
          }
          step = Branch(poller) ? Step::Forward : Step::Branch;
          break;
      }
    }
  }

  struct Bound {
    int column;
    double upper, lower;        // before
    double newUpper, newLower;  // after
  };

  const CoverTable& table;
  const uint64_t leastCost;
  const uint64_t solvesBeforeCheck;
  const size_t rowCount;
  const bool checkEveryBranch;
  ExpansionKeys keys;
  std::vector<std::vector<Occurrence>> occurrences;  // per column, rows increasing
  std::vector<uint32_t> inSet, owned, hitCount;
  uint32_t cost = 0;
  std::vector<uint32_t> choice;  // per row: the position the walk took there
  std::vector<double> reduced;   // per column, under the last solve's prices
  UndoLog log;
  std::vector<Bound> bounds;
  std::vector<Frame> frames;
  OsiClpSolverInterface solver;
  enum class Step { Forward, Leaf, Branch } step = Step::Forward;
  uint64_t solvesSinceProgress = 0;
  size_t deepest = 0;
  std::vector<std::vector<uint32_t>> known;  // covers of least cost met by the checks
  bool done = false;
};

OrderedCoverWalk::OrderedCoverWalk(const CoverTable& table, uint64_t leastCost, Poller& poller,
                                   uint64_t solvesBeforeCheck, size_t checkEveryBranchFrom)
    : m_impl(std::make_unique<Impl>(table, leastCost, poller, solvesBeforeCheck,
                                    checkEveryBranchFrom)) {}
OrderedCoverWalk::~OrderedCoverWalk() = default;

bool OrderedCoverWalk::Next(std::vector<uint32_t>* cover, Poller& poller) {
  return m_impl->Next(cover, poller);
}

}  // namespace truvex::minimize_detail
