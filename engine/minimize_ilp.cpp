#include "engine/minimize_ilp.h"

#include <cmath>
#include <coin/CbcEventHandler.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CoinPackedMatrix.hpp>
#include <coin/OsiClpSolverInterface.hpp>
#include <stdexcept>
#include <vector>

namespace truvex::minimize_detail {
namespace {

// Stops the solver when the token is set; checked at every node and solution.
class CancelWatch : public CbcEventHandler {
 public:
  explicit CancelWatch(Poller& poller) : m_poller(poller) {}
  CbcAction event(CbcEvent) override {
    try {
      m_poller.Poll();
    } catch (const minimize_detail::Cancelled&) {
      m_cancelled = true;
      return stop;
    }
    return noAction;
  }
  CbcEventHandler* clone() const override { return new CancelWatch(*this); }
  bool WasCancelled() const { return m_cancelled; }

 private:
  Poller& m_poller;
  bool m_cancelled = false;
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

  CbcModel model(solver);
  model.setLogLevel(0);
  model.messageHandler()->setLogLevel(0);
  CancelWatch watch(poller);
  model.passInEventHandler(&watch);
  poller.Poll();
  model.branchAndBound();
  const auto* handler = dynamic_cast<const CancelWatch*>(model.getEventHandler());
  if ((handler && handler->WasCancelled()) || model.isSecondsLimitReached()) throw Cancelled{};
  poller.Poll();
  if (!model.isProvenOptimal()) throw std::runtime_error("cover program not solved");
  return static_cast<uint64_t>(std::llround(model.getObjValue()));
}

}  // namespace truvex::minimize_detail
