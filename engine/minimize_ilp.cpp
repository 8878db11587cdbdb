#include "engine/minimize_ilp.h"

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
#include <vector>

namespace truvex::minimize_detail {
namespace {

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

uint64_t LeastCoverCost(const CoverTable& table, Poller& poller) {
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

  OsiClpSolverInterface solver;
  solver.messageHandler()->setLogLevel(0);
  solver.loadProblem(matrix, columnLower.data(), columnUpper.data(), objective.data(),
                     rowLower.data(), rowUpper.data());
  for (int c = 0; c < columnCount; ++c) solver.setInteger(c);
  LinearCancelWatch linearWatch(poller);
  solver.getModelPtr()->passInEventHandler(&linearWatch);

  // The solver's own driver, with its default preprocessing, cuts and heuristics: on the
  // cyclic tables of ten variables its cuts close the gap at the root, where a bare branch and
  // bound needs thousands of nodes.
  CbcModel model(solver);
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
    const char* arguments[] = {"truvex", "-log", "0", "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(arguments)), arguments, model, nullptr, settings);
    sigaction(SIGINT, &interrupt, nullptr);
  }
  poller.Poll();
  if (!model.isProvenOptimal()) throw std::runtime_error("cover program not solved");
  return static_cast<uint64_t>(std::llround(model.getObjValue()));
}

}  // namespace truvex::minimize_detail
