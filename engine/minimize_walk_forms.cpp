/*
 * Yields a function's minimal forms one by one. The first Next prepares the cover problem: the
 * essential terms, the cover table and its least cost. Each later call asks the ordered cover walk
 * for the next least-cost cover and joins its columns' terms after the essential text. A cancelled
 * call leaves the state as it was and the next call resumes from there; any other failure ends the
 * walk.
 */
#include <optional>
#include <stdexcept>

#include "engine/minimize.h"
#include "engine/minimize_ilp.h"
#include "engine/minimize_primes.h"
#include "engine/minimize_walk.h"

// Kept apart from the listing so that programs which only list never link the 0-1 solver.

namespace truvex {

using minimize_detail::Poller;

struct MinimalFormWalk::Impl {
  TruthTable table;
  VariableList variables;
  MinimizeKind kind;
  // When set, this is the minimal literal count of the whole form; Prepare subtracts the essential
  // literals from it instead of solving for the least cover cost.
  std::optional<uint64_t> knownLiteralCount;
  bool prepared = false;
  bool finished = false;
  uint64_t literalCount = 0;
  std::string essentialText;
  std::vector<std::string> termOf;  // per cover-table column
  minimize_detail::CoverTable coverTable;
  // Declared after coverTable, so it is destroyed before the table it was built on.
  std::optional<minimize_detail::OrderedCoverWalk> walk;
  std::optional<std::string> single;  // the one form when no cover search is needed

  bool Dnf() const { return kind == MinimizeKind::Dnf; }

  void Prepare(Poller& poller) {
    minimize_detail::CoverProblem problem =
        minimize_detail::PrepareCover(table, variables, Dnf(), poller);
    // Essential terms alone cover every row, so the essential text is the one minimal form.
    if (problem.table.rows.empty()) {
      literalCount = problem.essentialLiterals;
      single = std::move(problem.essentialText);
      return;
    }
    const uint64_t essentialLiterals = problem.essentialLiterals;
    minimize_detail::CoverTable& cover = problem.table;
    uint64_t leastCost = 0;
    // Example: a known count of 7 with 3 essential literals gives a least cover cost of 4. A known
    // count below the essentials is ignored and the cost is solved.
    if (knownLiteralCount && *knownLiteralCount >= essentialLiterals) {
      leastCost = *knownLiteralCount - essentialLiterals;
    } else {
      poller.Begin(MinimizeProgress::Phase::Cover, 0);
      leastCost = minimize_detail::LeastCoverCost(cover, poller);
      poller.Finish();
    }
    // The table is moved into the member before the walk is built, so the walk gets the table the
    // Impl keeps, not the local that dies with `problem`.
    coverTable = std::move(cover);
    walk.emplace(coverTable, leastCost, poller);
    termOf = std::move(problem.termOf);
    essentialText = std::move(problem.essentialText);
    literalCount = essentialLiterals + leastCost;
  }

  // `preparing` polls the preparation on the first call: the caller's poller, or one that
  // reports nothing when the literal count came from a count that already showed those steps.
  MinimalFormWalk::Status Next(std::string* form, Poller& poller, Poller& preparing) {
    if (finished) return Status::End;
    // prepared is set only after Prepare returns, so a cancel during preparation makes the next
    // call prepare again.
    if (!prepared) {
      Prepare(preparing);
      prepared = true;
    }
    if (single) {
      *form = std::move(*single);
      single.reset();
      finished = true;
      return Status::Form;
    }
    poller.Begin(MinimizeProgress::Phase::Choose, 0);
    std::vector<uint32_t> cover;
    if (!walk->Next(&cover, poller)) {
      finished = true;
      return Status::End;
    }
    const char between = Dnf() ? op::Or : op::And;
    std::string text = essentialText;
    for (uint32_t column : cover) {
      if (!text.empty()) text += between;
      text += termOf[column];
    }
    *form = std::move(text);
    return Status::Form;
  }
};

MinimalFormWalk::MinimalFormWalk(const TruthTable& table, const VariableList& variables,
                                 MinimizeKind kind, std::optional<uint64_t> knownLiteralCount)
    : m_impl(std::make_unique<Impl>()) {
  m_impl->table = table;
  m_impl->variables = variables;
  m_impl->kind = kind;
  m_impl->knownLiteralCount = knownLiteralCount;
}
MinimalFormWalk::~MinimalFormWalk() = default;

MinimalFormWalk::Status MinimalFormWalk::Next(std::string* form, const CancelToken* cancel,
                                              const MinimizeProgressCallback& progress) {
  Poller poller(cancel, progress);
  static const MinimizeProgressCallback kQuiet;
  Poller preparing(cancel, m_impl->knownLiteralCount ? kQuiet : progress);
  try {
    return m_impl->Next(form, poller, preparing);
  } catch (const minimize_detail::Cancelled&) {
    return Status::Cancelled;
  } catch (const minimize_detail::TooLarge&) {
  } catch (const std::bad_alloc&) {
  } catch (const std::runtime_error&) {  // the 0-1 solver gave no answer
  }
  // Any failure other than a cancel ends the walk, and later calls return End.
  m_impl->finished = true;
  return Status::TooLarge;
}

// Zero until the first Next has prepared; after that, the essential literals plus the least cover
// cost.
uint64_t MinimalFormWalk::LiteralCount() const {
  return m_impl->literalCount;
}

}  // namespace truvex
