#include "engine/minimize_ilp.h"

#include <algorithm>
#include <cmath>
#include <coin/CbcEventHandler.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CbcSolver.hpp>
#include <coin/ClpEventHandler.hpp>
#include <coin/CoinPackedMatrix.hpp>
#include <coin/OsiClpSolverInterface.hpp>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/walk_pipeline.h"

namespace truvex::minimize_detail {
namespace {

// Costs are integers; a bound counts as above a cost only beyond this margin (the bounds are
// summed here from prices, so only rounding in the sums can stray).
constexpr double kCostTolerance = 1e-6;

// Ends every linear solve at its next iteration once the token is set, so that a cancel is
// seen inside the root's cuts and heuristics too, which can run for seconds without a node.
class LinearCancelWatch : public ClpEventHandler {
 public:
  explicit LinearCancelWatch(const Poller& poller) : m_poller(poller) {}
  int event(Event) override { return m_poller.CancelSeen() ? 0 : -1; }
  ClpEventHandler* clone() const override { return new LinearCancelWatch(*this); }

 private:
  const Poller& m_poller;
};

// Stops the branch and bound (and the small ones its heuristics start) at its next event once
// the token is set.
class SearchCancelWatch : public CbcEventHandler {
 public:
  explicit SearchCancelWatch(const Poller& poller) : m_poller(poller) {}
  CbcAction event(CbcEvent) override {
    if (!m_poller.CancelSeen()) return noAction;
    if (model_) model_->sayEventHappened();
    return stop;
  }
  CbcEventHandler* clone() const override { return new SearchCancelWatch(*this); }

 private:
  const Poller& m_poller;
};

}  // namespace

void LoadCoverProgram(const CoverTable& table, OsiClpSolverInterface& solver) {
  const int columnCount = static_cast<int>(table.cost.size());
  CoinPackedMatrix matrix(false, 0, 0);
  matrix.setDimensions(0, columnCount);
  std::vector<int> indices;
  std::vector<double> ones;
  for (const auto& row : table.rows) {
    indices.assign(row.begin(), row.end());
    ones.assign(row.size(), 1.0);
    matrix.appendRow(static_cast<int>(row.size()), indices.data(), ones.data());
  }
  const size_t rowCount = table.rows.size();
  std::vector<double> columnLower(table.cost.size(), 0.0), columnUpper(table.cost.size(), 1.0);
  std::vector<double> objective(table.cost.begin(), table.cost.end());
  std::vector<double> rowLower(rowCount, 1.0), rowUpper(rowCount, COIN_DBL_MAX);
  solver.messageHandler()->setLogLevel(0);
  solver.loadProblem(matrix, columnLower.data(), columnUpper.data(), objective.data(),
                     rowLower.data(), rowUpper.data());
}

void WatchForCancel(OsiClpSolverInterface& solver, const Poller& poller) {
  LinearCancelWatch watch(poller);
  solver.getModelPtr()->passInEventHandler(&watch);  // keeps a copy
}

namespace {

// What a run of the driver is for: the least cost (a long search whose pseudo-costs pay for
// strong branching), or whether a cover within a known cost keeps to fixed columns (many short
// runs, mostly proofs that there is none, where strong branching at each node costs more than
// the nodes it saves).
enum class Search { Least, Check };

// Threads for one run of the driver: the walks' count (one thread when it is 1), at most eight,
// beyond which its tree search gains little.
int SolverThreads() {
  return std::min(WalkThreadCount(), 8);
}

// Runs the solver's driver (its preprocessing and branch and bound over the linear relaxation)
// on the model, its nodes on the machine's cores. Cuts and primal heuristics are off: on the
// cover tables of ten and eleven variables they barely move the bound and took more time than
// the nodes they saved (median least cost of eleven-variable functions 2.9 s with them, 1.6 s
// without, on two threads). A positive `cutoff` asks only for covers cheaper than it. Throws
// Cancelled when the token is set.
void SolveCoverProgram(CbcModel& model, Poller& poller, double cutoff, Search search) {
  SearchCancelWatch searchWatch(poller);
  model.passInEventHandler(&searchWatch);
  poller.Poll();
  {
    // The driver reads its arguments through global state and sets its own interrupt
    // handler: one run at a time, and the program's handler is put back afterwards.
    static std::mutex driverInUse;
    const std::lock_guard<std::mutex> lock(driverInUse);
    struct sigaction interrupt {};
    sigaction(SIGINT, nullptr, &interrupt);
    CbcSolverUsefulData settings;
    CbcMain0(model, settings);
    const std::string cutoffText = std::to_string(cutoff);
    const std::string threadText = std::to_string(SolverThreads());
    std::vector<const char*> arguments = {"truvex", "-log", "0", "-cuts", "off", "-heur", "off"};
    if (SolverThreads() > 1) arguments.insert(arguments.end(), {"-threads", threadText.c_str()});
    if (search == Search::Check) arguments.insert(arguments.end(), {"-strong", "1"});
    if (cutoff > 0) arguments.insert(arguments.end(), {"-cutoff", cutoffText.c_str()});
    arguments.insert(arguments.end(), {"-solve", "-quit"});
    CbcMain1(static_cast<int>(arguments.size()), arguments.data(), model, nullptr, settings);
    sigaction(SIGINT, &interrupt, nullptr);
  }
  poller.Poll();
}

// The solver's model of a loaded cover program, every column integer.
void PrepareModel(OsiClpSolverInterface& solver, Poller& poller) {
  for (int c = 0; c < solver.getNumCols(); ++c) solver.setInteger(c);
  WatchForCancel(solver, poller);
}

}  // namespace

uint64_t LeastCoverCost(const CoverTable& table, Poller& poller) {
  OsiClpSolverInterface solver;
  LoadCoverProgram(table, solver);
  PrepareModel(solver, poller);
  CbcModel model(solver);
  SolveCoverProgram(model, poller, 0, Search::Least);
  if (!model.isProvenOptimal()) throw std::runtime_error("cover program not solved");
  return static_cast<uint64_t>(std::llround(model.getObjValue()));
}

CoverCheck CoverWithinCost(const CoverTable& table, const std::vector<double>& lower,
                           const std::vector<double>& upper, uint64_t cost, Poller& poller,
                           std::vector<uint32_t>* cover) {
  OsiClpSolverInterface solver;
  LoadCoverProgram(table, solver);
  for (int c = 0; c < solver.getNumCols(); ++c) solver.setColBounds(c, lower[c], upper[c]);
  PrepareModel(solver, poller);
  CbcModel model(solver);
  SolveCoverProgram(model, poller, static_cast<double>(cost) + 0.5, Search::Check);
  const double* solution = model.bestSolution();
  if (!solution || model.getObjValue() > static_cast<double>(cost) + 0.5)
    return model.isProvenInfeasible() || model.isProvenOptimal() ? CoverCheck::None
                                                                 : CoverCheck::Unknown;
  cover->clear();
  for (int c = 0; c < solver.getNumCols(); ++c)
    if (solution[c] > 0.5) cover->push_back(static_cast<uint32_t>(c));
  return CoverCheck::Found;
}

double PricedBound(const CoverTable& table, const OsiClpSolverInterface& solver,
                   std::vector<double>* reduced) {
  const double* price = solver.getRowPrice();
  const double* lower = solver.getColLower();
  const double* upper = solver.getColUpper();
  reduced->assign(table.cost.begin(), table.cost.end());
  double bound = 0;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const double y = std::max(0.0, price[r]);
    bound += y;
    for (uint32_t c : table.rows[r]) (*reduced)[c] -= y;
  }
  // Each column at whichever of its bounds costs least under the prices.
  for (size_t c = 0; c < reduced->size(); ++c)
    bound += (*reduced)[c] * ((*reduced)[c] >= 0 ? lower[c] : upper[c]);
  return bound;
}

std::vector<char> ColumnsWithinCost(const CoverTable& table, uint64_t least, Poller& poller) {
  std::vector<char> kept(table.cost.size(), 1);
  OsiClpSolverInterface solver;
  LoadCoverProgram(table, solver);
  WatchForCancel(solver, poller);
  poller.Poll();
  solver.initialSolve();
  poller.Poll();
  if (!solver.isProvenOptimal()) return kept;
  // Taking column c (at its lower bound 0) costs at least the bound plus c's reduced cost.
  std::vector<double> reduced;
  const double bound = PricedBound(table, solver, &reduced);
  for (size_t c = 0; c < kept.size(); ++c)
    if (reduced[c] > 0 && bound + reduced[c] > static_cast<double>(least) + kCostTolerance)
      kept[c] = 0;
  return kept;
}

}  // namespace truvex::minimize_detail
