/*
 * Builds the perfect disjunctive and conjunctive forms of a function and tells whether a formula
 * is constant. ClauseWriter takes rows block by block, either from a stored truth table or from
 * WalkRows over a compiled formula. Each row whose value is the taken one becomes a clause. The
 * writer counts the full length of the text while keeping only a budgeted prefix, or it hands the
 * text to a sink in pieces. FinishForm and the public builders then add the "name(...)=" prefix
 * and trim the result to the caller's budget.
 */
#include "engine/perfect_form.h"

#include <bit>

namespace truvex {

namespace {

// Writes the clauses of a perfect form row by row; keeps at most `maxLength` bytes of text
// but counts the whole length. With a sink, hands the text on in pieces instead of keeping it.
class ClauseWriter {
 public:
  // A DNF takes rows of value 1 and writes each as a conjunction joined by disjunctions; a CNF
  // takes rows of value 0 with the two operators swapped.
  ClauseWriter(FormKind kind, const std::vector<std::string>& names, uint64_t maxLength,
               const TextSink* sink = nullptr)
      : m_takenValue(kind == FormKind::Disjunctive),
        m_inner(kind == FormKind::Disjunctive ? op::And : op::Or),
        m_between(kind == FormKind::Disjunctive ? op::Or : op::And),
        m_names(names),
        m_maxLength(maxLength),
        m_sink(sink) {
    for (const std::string& name : names) m_namesLength += name.size();
  }

  // Takes the rows of one walked block.
  void TakeBlock(uint64_t firstRow, std::span<const uint64_t> words, uint64_t rows) {
    // Most blocks of a long walk hold no row to take: one vectorised pass tells.
    if (rows == 64 * words.size() && NoneTaken(words)) return;
    for (size_t w = 0; w < words.size(); ++w) {
      const uint64_t inWord = std::min<uint64_t>(64, rows - 64 * w);
      // A CNF takes the zero rows, so its word is negated to make the taken rows one bits.
      uint64_t taken = m_takenValue ? words[w] : ~words[w];
      // Clears the bits past the last row. For example, 5 rows keep bits 0 to 4.
      if (inWord < 64) taken &= (uint64_t{1} << inWord) - 1;
      const uint64_t wordRow = firstRow + 64 * w;
      // Once the writer is full no text is kept, so an aligned word can be counted whole instead
      // of row by row.
      if (m_full && wordRow % 64 == 0) {
        CountWord(wordRow, taken);
        continue;
      }
      while (taken) {
        const int bit = std::countr_zero(taken);
        // Clears the lowest set bit, so the taken rows are visited in increasing order.
        taken &= taken - 1;
        TakeRow(wordRow + static_cast<uint64_t>(bit));
      }
    }
  }

  // Hands the text kept so far to the sink.
  void Drain() {
    // Needs a sink. It is reached from TakeRow only when m_sink is set, and from
    // StreamPerfectForm.
    if (!m_text.empty()) (*m_sink)(m_text);
    m_text.clear();
  }

  bool AnyTaken() const { return m_clauses > 0; }
  uint64_t Length() const { return m_length; }
  bool Truncated() const { return m_length > m_text.size(); }
  std::string TakeText() { return std::move(m_text); }

 private:
  bool NoneTaken(std::span<const uint64_t> words) const {
    // After the flip, every taken row is a one bit in word ^ flip.
    const uint64_t flip = m_takenValue ? 0 : ~uint64_t{0};
    uint64_t any = 0;
    for (uint64_t word : words) any |= word ^ flip;
    return any == 0;
  }

  // Counts the clauses of 64 rows from `wordRow` (a multiple of 64) once no text is kept:
  // the one bits of row wordRow + i are those of wordRow plus those of i.
  void CountWord(uint64_t wordRow, uint64_t taken) {
    static constexpr uint64_t kRowsWithBit[6] = {0xAAAAAAAAAAAAAAAA, 0xCCCCCCCCCCCCCCCC,
                                                 0xF0F0F0F0F0F0F0F0, 0xFF00FF00FF00FF00,
                                                 0xFFFF0000FFFF0000, 0xFFFFFFFF00000000};
    const auto count = static_cast<uint64_t>(std::popcount(taken));
    if (count == 0) return;
    // wordRow is a multiple of 64, so its one bits never overlap those of a row's offset within
    // the word and simply add. The loop below adds the offsets' one bits for each taken row.
    uint64_t ones = count * static_cast<uint64_t>(std::popcount(wordRow));
    for (uint64_t mask : kRowsWithBit) ones += static_cast<uint64_t>(std::popcount(taken & mask));
    const uint64_t n = m_names.size();
    // In a DNF a literal is negated for each zero bit of its row; in a CNF, for each one bit.
    const uint64_t negations = m_takenValue ? n * count - ones : ones;
    // Every clause except the very first of the form needs a joiner in front.
    const uint64_t joiners = m_clauses ? count : count - 1;
    // Per clause: two parentheses, every name, n-1 inner operators and its negations, the same sum
    // TakeRow uses.
    m_length += joiners + count * (2 + m_namesLength + (n ? n - 1 : 0)) + negations;
    m_clauses += count;
  }

  void TakeRow(uint64_t row) {
    const size_t n = m_names.size();
    // A literal is plain when the variable's value equals the taken value.
    const uint64_t ones = static_cast<uint64_t>(std::popcount(row));
    const uint64_t negations = m_takenValue ? n - ones : ones;
    // Example: a DNF over A,B, first clause, row 2 (A=1, B=0) gives 0 + 2 + 2 + 1 negation + 1
    // inner operator = 6 bytes: the parentheses, A, the And byte, the Not byte and B.
    const uint64_t clauseLength =
        (m_clauses ? 1 : 0) + 2 + m_namesLength + negations + (n ? n - 1 : 0);
    // Once a clause does not fit, no later one is kept: the text stays a true prefix.
    m_full = m_full || m_length + clauseLength > m_maxLength;
    m_length += clauseLength;
    ++m_clauses;
    if (m_full) return;
    if (m_clauses > 1) m_text += m_between;
    m_text += '(';
    for (size_t k = 0; k < n; ++k) {
      // The first name reads the row's most significant bit.
      const bool value = (row >> (n - 1 - k)) & 1;
      if (value != m_takenValue) m_text += op::Not;
      m_text += m_names[k];
      if (k + 1 < n) m_text += m_inner;
    }
    m_text += ')';
    // With a sink, the text is handed on once it reaches a mebibyte, so the kept text stays near
    // that size.
    if (m_sink && m_text.size() >= kPieceBytes) Drain();
  }

  static constexpr size_t kPieceBytes = size_t{1} << 20;

  bool m_takenValue;
  char m_inner;
  char m_between;
  const std::vector<std::string>& m_names;
  uint64_t m_maxLength;
  const TextSink* m_sink;
  size_t m_namesLength = 0;
  uint64_t m_length = 0;
  uint64_t m_clauses = 0;
  bool m_full = false;
  std::string m_text;
};

PerfectForm FinishForm(ClauseWriter& writer, const std::string& prefix, uint64_t maxLength) {
  PerfectForm form;
  // With no taken row there is no form; the text and length stay empty.
  form.exists = writer.AnyTaken();
  if (!form.exists) return form;
  form.length = prefix.size() + writer.Length();
  // A prefix longer than the budget leaves the text empty, and the form is marked truncated.
  if (prefix.size() <= maxLength) {
    form.text = prefix;
    std::string clauses = writer.TakeText();
    // Clauses were kept against their own budget; trim to the whole budget.
    if (form.text.size() + clauses.size() > maxLength) clauses.resize(maxLength - prefix.size());
    form.text += clauses;
  }
  form.truncated = form.text.size() < form.length;
  return form;
}

// The form of a function without variables: "0" or "1", no prefix.
PerfectForm ConstantForm(FormKind kind, bool value) {
  // With no variables there is a single row. A DNF exists only for value 1, giving "1"; a CNF only
  // for value 0, giving "0".
  PerfectForm form;
  const bool takenValue = kind == FormKind::Disjunctive;
  form.exists = value == takenValue;
  if (form.exists) form.text.assign(1, value ? '1' : '0');
  form.length = form.text.size();
  return form;
}

// Walks every row of the formula into the writer; false when cancelled.
bool TakeAllRows(ClauseWriter& writer, const CompiledFormula& formula, const CancelToken* cancel) {
  const WalkStatus status = WalkRows(
      formula,
      [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t rows) {
        writer.TakeBlock(firstRow, words, rows);
        return true;
      },
      cancel);
  return status != WalkStatus::Cancelled;
}

std::vector<std::string> ListNames(const VariableList& variables) {
  // Only the first count slots are used; the rest are empty.
  return {variables.names.begin(), variables.names.begin() + variables.count};
}

}  // namespace

std::string FormPrefix(const std::string& functionName, const std::vector<std::string>& names) {
  std::string prefix = functionName + "(";
  for (size_t k = 0; k < names.size(); ++k) {
    if (k) prefix += ',';
    prefix += names[k];
  }
  return prefix + ")=";
}

std::optional<PerfectForm> BuildPerfectClauses(FormKind kind, const FunctionTable& table,
                                               const CancelToken* cancel, uint64_t maxLength) {
  if (table.variableNames.empty()) return ConstantForm(kind, table.values.Value(0));
  ClauseWriter writer(kind, table.variableNames, maxLength);
  const uint64_t rowCount = table.values.RowCount();
  constexpr uint64_t kChunkWords = 1024;
  const std::vector<uint64_t>& words = table.values.words;
  // Works in chunks of 1024 words with a cancel check before each. The last chunk's row count
  // stops at rowCount, so a table of 8 rows passes one word with 8 rows.
  for (uint64_t first = 0; first * 64 < rowCount; first += kChunkWords) {
    if (IsCancelled(cancel)) return std::nullopt;
    const uint64_t count = std::min<uint64_t>(kChunkWords, (rowCount + 63) / 64 - first);
    writer.TakeBlock(first * 64, std::span<const uint64_t>(words.data() + first, count),
                     std::min<uint64_t>(count * 64, rowCount - first * 64));
  }
  return FinishForm(writer, "", maxLength);
}

std::optional<PerfectForm> BuildPerfectForm(FormKind kind, const FunctionTable& table,
                                            const CancelToken* cancel, uint64_t maxLength) {
  if (table.variableNames.empty()) return ConstantForm(kind, table.values.Value(0));
  const std::string prefix = FormPrefix(table.functionName, table.variableNames);
  std::optional<PerfectForm> clauses = BuildPerfectClauses(kind, table, cancel, maxLength);
  if (!clauses || !clauses->exists) return clauses;
  PerfectForm form;
  form.exists = true;
  form.length = prefix.size() + clauses->length;
  // The clauses were already cut to maxLength bytes. The prefix goes in front and the whole text
  // is cut again to maxLength.
  form.text = (prefix + clauses->text).substr(0, maxLength);
  form.truncated = form.text.size() < form.length;
  return form;
}

std::optional<PerfectForm> BuildPerfectForm(FormKind kind, const CompiledFormula& formula,
                                            const VariableList& variables,
                                            const CancelToken* cancel, uint64_t maxLength) {
  if (variables.count == 0) return ConstantForm(kind, formula.ValueAt(0));
  const std::vector<std::string> names = ListNames(variables);
  const std::string prefix = FormPrefix("F", names);
  // The clauses get what is left of the budget after the prefix, or zero when the prefix alone
  // exceeds it.
  ClauseWriter writer(kind, names, maxLength > prefix.size() ? maxLength - prefix.size() : 0);
  if (!TakeAllRows(writer, formula, cancel)) return std::nullopt;
  return FinishForm(writer, prefix, maxLength);
}

std::optional<bool> StreamPerfectForm(FormKind kind, const CompiledFormula& formula,
                                      const VariableList& variables, const TextSink& sink,
                                      const CancelToken* cancel) {
  const std::vector<std::string> names = ListNames(variables);
  bool prefixSent = false;
  // The prefix goes first, once the first clause shows that the form exists.
  const TextSink clauses = [&](std::string_view piece) {
    // The prefix goes out just before the first piece, so a form with no taken row sends nothing.
    if (!prefixSent) sink(FormPrefix("F", names));
    prefixSent = true;
    sink(piece);
  };
  // The budget is unlimited, so each clause is kept and reaches the sink through Drain.
  ClauseWriter writer(kind, names, UINT64_MAX, &clauses);
  if (!TakeAllRows(writer, formula, cancel)) return std::nullopt;
  // Flushes the final piece, which is under a mebibyte.
  writer.Drain();
  return writer.AnyTaken();
}

std::optional<FormulaClassKind> FormulaClass(const CompiledFormula& formula,
                                             const CancelToken* cancel) {
  // Every row is compared with row 0, and the first mismatch ends the walk.
  const bool first = formula.ValueAt(0);
  bool differs = false;
  const WalkStatus status = WalkRows(
      formula,
      [&](uint64_t, std::span<const uint64_t> words, uint64_t rows) {
        const uint64_t expected = first ? ~uint64_t{0} : 0;
        for (size_t w = 0; w < words.size(); ++w) {
          const uint64_t inWord = std::min<uint64_t>(64, rows - 64 * w);
          // A short walk's last word holds fewer than 64 rows; the mask ignores the bits past
          // them.
          const uint64_t mask = inWord == 64 ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
          if ((words[w] ^ expected) & mask) {
            differs = true;
            // Returning false stops WalkRows at this block.
            return false;
          }
        }
        return true;
      },
      cancel);
  if (status == WalkStatus::Cancelled) return std::nullopt;
  if (differs) return FormulaClassKind::Satisfiable;
  return first ? FormulaClassKind::IdenticallyTrue : FormulaClassKind::IdenticallyFalse;
}

std::string FormulaClassText(FormulaClassKind kind) {
  switch (kind) {
    case FormulaClassKind::IdenticallyTrue:
      return "Формула F є тотожно істинною";
    case FormulaClassKind::IdenticallyFalse:
      return "Формула F є тотожно хибною";
    default:
      return "Формула F є виконуваною";
  }
}

}  // namespace truvex
