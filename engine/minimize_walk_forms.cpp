#include <bit>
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
  std::optional<uint64_t> knownLiteralCount;
  bool prepared = false;
  bool finished = false;
  uint64_t literalCount = 0;
  std::string essentialText;
  std::vector<std::string> termOf;  // per cover-table column
  minimize_detail::CoverTable coverTable;
  std::optional<minimize_detail::OrderedCoverWalk> walk;
  std::optional<std::string> single;  // the one form when no cover search is needed

  bool Dnf() const { return kind == MinimizeKind::Dnf; }

  void Prepare(Poller& poller) {
    const bool dnf = Dnf();
    const int n = variables.count;
    if (n == 0) {
      single = table.Value(0) ? "1" : "0";
      return;
    }
    uint64_t count = 0;
    minimize_detail::ForEachTargetWord(
        table, dnf, [&](size_t, uint64_t word) { count += std::popcount(word); });
    if (count == table.RowCount() || count == 0) {
      single = (count == 0) == dnf ? "0" : "1";
      return;
    }
    const std::vector<uint32_t> rows =
        minimize_detail::CollectTargetRows(table, dnf, count, poller);
    const std::vector<minimize_detail::Implicant> primes =
        minimize_detail::PrimesInMergeOrder(rows, n, poller);
    const minimize_detail::CoverSetup setup =
        minimize_detail::TakeEssentials(primes, rows, n, poller);
    const char inside = dnf ? op::And : op::Or;
    const char between = dnf ? op::Or : op::And;
    auto literals = [&](uint32_t p) {
      return static_cast<uint32_t>(n - std::popcount(primes[p].stars));
    };
    uint64_t essentialLiterals = 0;
    std::string essentials;
    for (uint32_t p : setup.essentials) {
      if (!essentials.empty()) essentials += between;
      essentials += minimize_detail::TermText(primes[p], variables, dnf, inside);
      essentialLiterals += literals(p);
    }
    if (setup.coverRows.empty()) {
      literalCount = essentialLiterals;
      single = std::move(essentials);
      return;
    }
    minimize_detail::CoverTable cover{setup.coverRows, {}};
    for (uint32_t p : setup.remainingPrimes) cover.cost.push_back(literals(p));
    uint64_t leastCost = 0;
    if (knownLiteralCount && *knownLiteralCount >= essentialLiterals) {
      leastCost = *knownLiteralCount - essentialLiterals;
    } else {
      poller.Begin(MinimizeProgress::Phase::Cover, 0);
      leastCost = minimize_detail::LeastCoverCost(cover, poller);
      poller.Finish();
    }
    std::vector<std::string> terms(setup.remainingPrimes.size());
    for (size_t column = 0; column < terms.size(); ++column)
      terms[column] =
          minimize_detail::TermText(primes[setup.remainingPrimes[column]], variables, dnf, inside);
    coverTable = std::move(cover);
    walk.emplace(coverTable, leastCost, poller);
    termOf = std::move(terms);
    essentialText = std::move(essentials);
    literalCount = essentialLiterals + leastCost;
  }

  MinimalFormWalk::Status Next(std::string* form, Poller& poller) {
    if (finished) return Status::End;
    if (!prepared) {
      Prepare(poller);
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
  try {
    return m_impl->Next(form, poller);
  } catch (const minimize_detail::Cancelled&) {
    return Status::Cancelled;
  } catch (const minimize_detail::TooLarge&) {
  } catch (const std::bad_alloc&) {
  } catch (const std::runtime_error&) {  // the 0-1 solver gave no answer
  }
  m_impl->finished = true;
  return Status::TooLarge;
}

uint64_t MinimalFormWalk::LiteralCount() const {
  return m_impl->literalCount;
}

}  // namespace truvex
