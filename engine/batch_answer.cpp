#include "engine/batch_answer.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/perfect_form.h"
#include "engine/solver.h"
#include "engine/truth_table_text.h"

namespace truvex::batch {

namespace {

constexpr size_t kFlushBytes = size_t{1} << 20;
constexpr size_t kExcerptBytes = 60;
constexpr std::string_view kLineEnd = "\r\n";

std::string Translated(const AnswerContext& context, std::string_view text) {
  return Utf8ToCp1251(context.translate ? context.translate(text) : std::string(text));
}

// Whether an answer of this many bytes may be written; reports the refusal otherwise.
bool WithinBound(const AnswerContext& context, uint64_t bytes) {
  if (bytes <= kMaxAnswerBytes) return true;
  context.report("Відповідь не записано: вона зайняла б %1 байтів, а межа — %2 байтів",
                 {std::to_string(bytes), std::to_string(kMaxAnswerBytes)});
  return false;
}

uint64_t NamesLength(const std::vector<std::string>& names) {
  return std::accumulate(names.begin(), names.end(), uint64_t{0},
                         [](uint64_t sum, const std::string& name) { return sum + name.size(); });
}

std::vector<std::string> ListNames(const VariableList& variables) {
  return {variables.names.begin(), variables.names.begin() + variables.count};
}

// Task 1: the names line and the values line, or "-" and the constant's value.
int WriteTruthTable(const AnswerContext& context, const CompiledFormula& formula,
                    const VariableList& variables) {
  AnswerWriter& writer = context.writer;
  if (variables.count == 0) {
    writer.Line("-");
    writer.Line(formula.ValueAt(0) ? "1" : "0");
    return kBatchOk;
  }
  const uint64_t names = NamesLength(ListNames(variables)) + uint64_t(variables.count);
  if (!WithinBound(context, names + 2 + formula.RowCount() + 2)) return kBatchTooLarge;
  for (int k = 0; k < variables.count; ++k) {
    writer.Text(variables[k]);
    writer.Text('|');
  }
  writer.Text(kLineEnd);
  std::string digits;
  WalkRows(formula, [&](uint64_t, std::span<const uint64_t> words, uint64_t rowCount) {
    digits.resize(rowCount);
    for (uint64_t row = 0; row < rowCount; ++row)
      digits[row] = static_cast<char>('0' + ((words[row / 64] >> (row % 64)) & 1));
    writer.Text(digits);
    return true;
  });
  writer.Text(kLineEnd);
  return kBatchOk;
}

// Tasks 2 and 3: the perfect form with its prefix, or "-1" / "-0"; nothing for a constant.
// The form is measured first (no text kept), then streamed as its rows are walked again.
int WritePerfectForm(const AnswerContext& context, const CompiledFormula& formula,
                     const VariableList& variables, FormKind kind) {
  if (variables.count == 0) return kBatchOk;
  const auto measured = BuildPerfectForm(kind, formula, variables, nullptr, 0);
  if (!measured) return kBatchOk;
  if (!measured->exists) {
    context.writer.Line(kind == FormKind::Conjunctive ? "-1" : "-0");
    return kBatchOk;
  }
  if (!WithinBound(context, measured->length + 2)) return kBatchTooLarge;
  StreamPerfectForm(kind, formula, variables,
                    [&](std::string_view piece) { context.writer.Text(piece); });
  context.writer.Text(kLineEnd);
  return kBatchOk;
}

// Tasks 9 and 10: the minimal forms, one per line; nothing when minimization fails.
int WriteMinimalForms(const AnswerContext& context, const std::string& formula, MinimizeKind kind) {
  const MinimizeResult result = Minimize(formula, kind);
  if (result.tooLarge) {
    context.report("Мінімальні форми не записано: їх забагато, щоб вмістити в пам'яті", {});
    return kBatchTooLarge;
  }
  if (!result.success) return kBatchOk;
  uint64_t bytes = 0;
  for (const std::string& form : result.forms) bytes += form.size() + 2;
  if (!WithinBound(context, bytes)) return kBatchTooLarge;
  for (const std::string& form : result.forms) context.writer.Line(form);
  return kBatchOk;
}

// What a value line gives a perfect form: rows whose character is `taken`.
struct TableClauses {
  uint64_t count = 0;                    // rows taken
  uint64_t length = 0;                   // bytes of the clauses and their joiners
  uint64_t firstUndefined = UINT64_MAX;  // the first row without "0" or "1", if any
};

// `rows` of the table's `tableRows` have a character in the value line.
TableClauses MeasureTableClauses(const std::vector<std::string>& names, std::string_view values,
                                 char taken, uint64_t rows, uint64_t tableRows) {
  const uint64_t n = names.size();
  const uint64_t clauseBase = n == 0 ? 1 : 2 + NamesLength(names) + (n - 1);
  TableClauses clauses;
  for (uint64_t row = 0; row < rows; ++row) {
    if (values[row] != '0' && values[row] != '1' && clauses.firstUndefined == UINT64_MAX)
      clauses.firstUndefined = row;
    if (values[row] != taken) continue;
    // A literal is negated where the variable's bit differs from the taken value.
    const auto ones = static_cast<uint64_t>(std::popcount(row));
    const uint64_t negations = n == 0 ? 0 : taken == '1' ? n - ones : ones;
    clauses.length += (clauses.count ? 1 : 0) + clauseBase + negations;
    ++clauses.count;
  }
  if (clauses.firstUndefined == UINT64_MAX && rows < tableRows) clauses.firstUndefined = rows;
  return clauses;
}

// The assignment of a row for a message, cut like any quoted text (n may exceed the bits of
// a row: those are 0).
std::string AssignmentText(uint64_t row, size_t n) {
  std::string text;
  for (size_t k = 0; k < n && k <= kExcerptBytes; ++k) {
    const size_t shift = n - 1 - k;
    text += shift < 64 && ((row >> shift) & 1) ? '1' : '0';
  }
  return QuotedExcerpt(text);
}

// The clauses of a perfect form taken from a value line: rows whose character is `taken`,
// a literal plain when its variable's bit equals `taken`.
void WriteTableClauses(const AnswerContext& context, const std::vector<std::string>& names,
                       std::string_view values, char taken, uint64_t rows) {
  const bool conjunctive = taken == '0';
  const char inner = conjunctive ? op::Or : op::And;
  const char outer = conjunctive ? op::And : op::Or;
  const size_t n = names.size();
  AnswerWriter& writer = context.writer;
  bool first = true;
  for (uint64_t row = 0; row < rows; ++row) {
    if (values[row] != taken) continue;
    if (n == 0) {  // a constant: its form is the constant itself
      writer.Text(taken);
      first = false;
      continue;
    }
    if (!first) writer.Text(outer);
    first = false;
    writer.Text('(');
    for (size_t k = 0; k < n; ++k) {
      const size_t shift = n - 1 - k;
      const char bit = shift < 64 && ((row >> shift) & 1) ? '1' : '0';
      if (k > 0) writer.Text(inner);
      if (bit != taken) writer.Text(op::Not);
      writer.Text(names[k]);
    }
    writer.Text(')');
  }
}

// The sentence that says a table's perfect form does not exist.
std::string MissingFormSentence(const AnswerContext& context, char taken) {
  return Translated(context, taken == '0'
                                 ? "ДКНФ не існує, тому що дана формула є тотожно істинною."
                                 : "ДДНФ не існує, тому що дана формула є тотожно хибною.");
}

// One line per variable: its name, "|", its value in every solution in order.
int WriteSolutionLines(const AnswerContext& context, const SolveResult& result) {
  const int n = result.variables.count;
  const uint64_t perLine = 1 + result.solutions.Count() + 2;
  if (!WithinBound(context, NamesLength(ListNames(result.variables)) + uint64_t(n) * perLine))
    return kBatchTooLarge;
  AnswerWriter& writer = context.writer;
  std::string digits;
  for (int column = 0; column < n; ++column) {
    writer.Text(result.variables[column]);
    writer.Text('|');
    const int shift = n - 1 - column;
    digits.clear();
    for (uint64_t row : result.solutions) {
      digits.push_back(static_cast<char>('0' + ((row >> shift) & 1)));
      if (digits.size() >= kFlushBytes) {
        writer.Text(digits);
        digits.clear();
      }
    }
    writer.Text(digits);
    writer.Text(kLineEnd);
  }
  return kBatchOk;
}

}  // namespace

// --- AnswerWriter ---

AnswerWriter::~AnswerWriter() {
  if (m_file) std::fclose(m_file);
}

void AnswerWriter::Text(std::string_view bytes) {
  m_buffer.append(bytes);
  if (m_buffer.size() >= kFlushBytes) Flush();
}

void AnswerWriter::Text(char byte) {
  m_buffer.push_back(byte);
  if (m_buffer.size() >= kFlushBytes) Flush();
}

void AnswerWriter::Line(std::string_view bytes) {
  Text(bytes);
  Text(kLineEnd);
}

void AnswerWriter::StartAnswer() {
  m_answerStart = m_flushed + m_buffer.size();
}

void AnswerWriter::DropAnswer() {
  if (m_answerStart == UINT64_MAX) return;
  if (m_answerStart >= m_flushed) {
    m_buffer.resize(m_answerStart - m_flushed);
    return;
  }
  m_buffer.clear();
  if (!m_file) return;
  if (std::fflush(m_file) != 0 || ftruncate(fileno(m_file), static_cast<off_t>(m_answerStart)) ||
      std::fseek(m_file, static_cast<long>(m_answerStart), SEEK_SET) != 0)
    m_failed = true;
  m_flushed = m_answerStart;
}

void AnswerWriter::Flush() {
  if (!m_file || m_buffer.empty()) return;
  if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size()) m_failed = true;
  m_flushed += m_buffer.size();
  m_buffer.clear();
}

bool AnswerWriter::Finish() {
  Flush();
  if (m_file) {
    if (std::fclose(m_file) != 0) m_failed = true;
    m_file = nullptr;
  }
  return !m_failed;
}

// --- Answers ---

int AnswerFormula(const AnswerContext& context, const std::string& formula, int task) {
  if (formula.empty()) return kBatchOk;
  const CheckResult checked = CheckFormula(formula, context.check);
  if (!checked.passed) return kBatchOk;
  const CompiledFormula compiled(checked.upperText, checked.variables);
  switch (task) {
    case 1:
      return WriteTruthTable(context, compiled, checked.variables);
    case 2:
      return WritePerfectForm(context, compiled, checked.variables, FormKind::Conjunctive);
    case 3:
      return WritePerfectForm(context, compiled, checked.variables, FormKind::Disjunctive);
    case 9:
      return WriteMinimalForms(context, checked.upperText, MinimizeKind::Cnf);
    case 10:
      return WriteMinimalForms(context, checked.upperText, MinimizeKind::Dnf);
    default:
      return kBatchOk;
  }
}

int AnswerVerdict(const AnswerContext& context, const std::string& composed,
                  std::string_view positive, std::string_view negative) {
  const CheckResult checked = CheckFormula(composed, context.check);
  if (!checked.passed) return kBatchOk;
  const CompiledFormula compiled(checked.upperText, checked.variables);
  const bool holds = IsTautology(compiled).value_or(false);
  context.writer.Line(Translated(context, holds ? positive : negative));
  return kBatchOk;
}

int AnswerSystem(const AnswerContext& context, const std::vector<std::string>& equations) {
  const SolveResult result = SolveSystem(equations, context.check);
  if (!result.Completed()) return kBatchOk;
  if (result.outcome == SolveOutcome::Solutions) return WriteSolutionLines(context, result);
  // A verdict ends the answer without a line end.
  context.writer.Text(Utf8ToCp1251(SolveVerdict(result, context.translate)));
  return kBatchOk;
}

int AnswerTable(const AnswerContext& context, std::string_view header, std::string_view values,
                int task) {
  // Text after the last "|" names nothing. (The value line, which may be long, is read in place.)
  std::vector<std::string> names = ParseTruthTableLines(header, {}).titles;
  std::string functionName;
  if (!names.empty()) {
    functionName = std::move(names.back());
    names.pop_back();
  }
  const std::string prefix = FormPrefix(functionName, names);
  if (task != 4 && task != 5) {
    if (!WithinBound(context, prefix.size())) return kBatchTooLarge;
    context.writer.Text(prefix);
    return kBatchOk;
  }
  const char taken = task == 4 ? '0' : '1';
  const size_t n = names.size();
  const uint64_t tableRows = n >= 64 ? UINT64_MAX : uint64_t{1} << n;
  const uint64_t rows = std::min<uint64_t>(tableRows, values.size());
  const TableClauses clauses = MeasureTableClauses(names, values, taken, rows, tableRows);
  const bool claimsMissing = clauses.count == 0 && clauses.firstUndefined == UINT64_MAX;
  const std::string missing = claimsMissing ? MissingFormSentence(context, taken) : "";
  if (!WithinBound(context, prefix.size() + clauses.length + missing.size() + 2))
    return kBatchTooLarge;
  context.writer.Text(prefix);
  if (clauses.count > 0) {
    WriteTableClauses(context, names, values, taken, rows);
  } else if (!claimsMissing) {
    // Rows without a value leave the function undefined there: no class can be claimed.
    context.report("Не відоме значення функції в наборі %1: форму не побудовано",
                   {AssignmentText(clauses.firstUndefined, n)});
  }
  context.writer.Text(missing);
  context.writer.Text(kLineEnd);
  return kBatchOk;
}

std::string QuotedExcerpt(std::string_view text) {
  if (text.size() <= kExcerptBytes) return Cp1251ToUtf8(text);
  return Cp1251ToUtf8(text.substr(0, kExcerptBytes)) + "…";
}

}  // namespace truvex::batch
