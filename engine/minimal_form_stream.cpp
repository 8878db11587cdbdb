#include "engine/minimal_form_stream.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "engine/perfect_form.h"

namespace truvex {
namespace {

// Up to this many variables every minimal form is listed within a few milliseconds, so the
// summary is read off the list; beyond it the forms are counted without listing them (at eight
// variables a count takes about 10 ms, a listing of 80 000 forms nearly a second).
constexpr int kListFirstVariables = 7;
// Up to this many variables a count that would take too long is found by listing instead,
// within a second or so.
constexpr int kListUncountedVariables = 8;
// From this many variables on the forms are walked one at a time in their order (the first
// within about a second at ten variables), never listed all at once: a listing can take
// minutes there, or not fit at all.
constexpr int kWalkVariables = 9;

// The most text the listing may hold (as MinimizeTable allows). Each literal takes at least
// its name and the operator or parenthesis after it, so a known count tells at once whether
// the forms can fit, without a listing that would only end in the same refusal.
constexpr uint64_t kMaxListedBytes = uint64_t{1} << 30;

bool BeyondListing(const MinimalFormsSummary& summary) {
  if (!summary.countKnown || summary.literalCount == 0) return false;
  return summary.formCount > kMaxListedBytes / (2 * summary.literalCount);
}

}  // namespace

MinimalFormStream::MinimalFormStream(TruthTable table, const VariableList& variables,
                                     MinimizeKind kind, const CancelToken* cancel,
                                     const MinimizeProgressCallback& progress)
    : m_table(std::move(table)), m_variables(variables), m_kind(kind) {
  Summarize(cancel, progress);
}

MinimalFormStream::~MinimalFormStream() = default;

std::unique_ptr<MinimalFormStream> MinimalFormStream::OfFormula(
    std::string_view formulaText, MinimizeKind kind, const CancelToken* cancel,
    const MinimizeProgressCallback& progress) {
  const std::string upper = ToUpperLatin(formulaText);
  const VariableList variables = ExtractVariables(upper).variables;
  MinimalFormsSummary refused;
  try {
    const CompiledFormula formula(upper, variables);
    MinimizeProgress at{MinimizeProgress::Phase::Collect, 0, formula.RowCount()};
    if (progress) progress(at);
    std::optional<TruthTable> table = ComputeTruthTable(formula, cancel);
    if (table) {
      at.done = at.total;
      if (progress) progress(at);
      return std::make_unique<MinimalFormStream>(std::move(*table), variables, kind, cancel,
                                                 progress);
    }
  } catch (const std::bad_alloc&) {
    refused.tooLarge = true;
  }
  // Cancelled, or the table itself beyond memory: a stream that says so and lists nothing.
  return std::unique_ptr<MinimalFormStream>(new MinimalFormStream(kind, refused));
}

MinimalFormStream::MinimalFormStream(MinimizeKind kind, const MinimalFormsSummary& refused)
    : m_kind(kind), m_summary(refused), m_listed(true), m_tooLarge(refused.tooLarge) {}

void MinimalFormStream::Summarize(const CancelToken* cancel,
                                  const MinimizeProgressCallback& progress) {
  if (m_variables.count <= kListFirstVariables) {
    if (List(cancel, progress)) {
      m_summary.success = true;
      m_summary.countKnown = true;
      m_summary.formCount = m_forms.size();
      m_summary.literalCount = static_cast<uint64_t>(CountNameOccurrences(m_forms.front()));
      return;
    }
    if (!m_tooLarge) return;  // cancelled
    m_tooLarge = false;       // too many to list; counting may still tell how many
  }
  const MinimalFormsCount counted =
      CountMinimalForms(m_table, m_variables, m_kind, cancel, progress);
  m_summary.success = counted.success;
  m_summary.tooLarge = counted.tooLarge;
  m_summary.literalCount = counted.literalCount;
  m_summary.countKnown = counted.countKnown;
  m_summary.formCount = counted.formCount;
  if (counted.success && !counted.countKnown && m_variables.count <= kListUncountedVariables) {
    if (List(cancel, progress)) {
      m_summary.countKnown = true;
      m_summary.formCount = m_forms.size();
      return;
    }
    if (!m_tooLarge) m_summary = {};  // cancelled
    return;
  }
  if (counted.success && m_variables.count >= kWalkVariables) {
    m_walk = std::make_unique<MinimalFormWalk>(m_table, m_variables, m_kind, counted.literalCount);
    m_table = TruthTable::Zero(0);
    return;
  }
  if (counted.tooLarge || BeyondListing(m_summary)) {
    m_tooLarge = true;
    m_table = TruthTable::Zero(0);
  }
}

MinimalFormsPiece MinimalFormStream::NextWalked(size_t maxForms, const CancelToken* cancel,
                                                const MinimizeProgressCallback& progress) {
  MinimalFormsPiece piece;
  try {
    while (!m_walkEnded && m_forms.size() < maxForms) {
      std::string form;
      switch (m_walk->Next(&form, cancel, progress)) {
        case MinimalFormWalk::Status::Form:
          m_forms.push_back(std::move(form));
          break;
        case MinimalFormWalk::Status::End:
          m_walkEnded = true;
          break;
        case MinimalFormWalk::Status::Cancelled:
          return piece;  // what was found waits for the next call
        case MinimalFormWalk::Status::TooLarge:
          m_tooLarge = true;
          piece.status = MinimalFormsPiece::Status::TooLarge;
          return piece;
      }
    }
  } catch (const std::bad_alloc&) {
    piece.status = MinimalFormsPiece::Status::TooLarge;
    return piece;
  }
  piece.forms.swap(m_forms);
  piece.status = MinimalFormsPiece::Status::Forms;
  return piece;
}

bool MinimalFormStream::List(const CancelToken* cancel, const MinimizeProgressCallback& progress) {
  MinimizeResult listed = MinimizeTable(m_table, m_variables, m_kind, cancel, progress);
  if (!listed.success) {
    if (listed.tooLarge) m_tooLarge = true;
    return false;
  }
  m_forms = std::move(listed.forms);
  m_listed = true;
  m_table = TruthTable::Zero(0);
  return true;
}

MinimalFormsPiece MinimalFormStream::Next(size_t maxForms, const CancelToken* cancel,
                                          const MinimizeProgressCallback& progress) {
  std::lock_guard lock(m_mutex);
  MinimalFormsPiece piece;
  if (m_tooLarge) {
    piece.status = MinimalFormsPiece::Status::TooLarge;
    return piece;
  }
  if (m_walk) return NextWalked(maxForms, cancel, progress);
  if (!m_listed && !List(cancel, progress)) {
    piece.status =
        m_tooLarge ? MinimalFormsPiece::Status::TooLarge : MinimalFormsPiece::Status::Cancelled;
    return piece;
  }
  if (IsCancelled(cancel)) return piece;
  const size_t count = std::min(maxForms, m_forms.size() - m_position);
  try {
    piece.forms.reserve(count);
  } catch (const std::bad_alloc&) {
    piece.status = MinimalFormsPiece::Status::TooLarge;
    return piece;
  }
  const auto first = m_forms.begin() + static_cast<std::ptrdiff_t>(m_position);
  std::move(first, first + static_cast<std::ptrdiff_t>(count), std::back_inserter(piece.forms));
  m_position += count;
  if (m_position == m_forms.size()) {
    // All handed out: the memory goes back at once, and later calls find nothing left.
    std::vector<std::string>().swap(m_forms);
    m_position = 0;
  }
  piece.status = MinimalFormsPiece::Status::Forms;
  return piece;
}

}  // namespace truvex
