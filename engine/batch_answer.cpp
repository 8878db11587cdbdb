#include "engine/batch_answer.h"

#include <algorithm>
#include <bit>

#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/perfect_form.h"
#include "engine/solver.h"
#include "engine/truth_table_text.h"

namespace truvex::batch {

namespace {

constexpr size_t kFlushBytes = size_t{1} << 20;
constexpr std::string_view kLineEnd = "\r\n";

std::string Translated(const AnswerContext& context, std::string_view text) {
  return Utf8ToCp1251(context.translate ? context.translate(text) : std::string(text));
}

// Task 1: the names line and the values line, or "-" and the constant's value.
void WriteTruthTable(const AnswerContext& context, const CompiledFormula& formula,
                     const VariableList& variables) {
  AnswerWriter& writer = context.writer;
  if (variables.count == 0) {
    writer.Line("-");
    writer.Line(formula.ValueAt(0) ? "1" : "0");
    return;
  }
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
}

// Tasks 2 and 3: the perfect form with its prefix, or "-1" / "-0"; nothing for a constant.
void WritePerfectForm(const AnswerContext& context, const CompiledFormula& formula,
                      const VariableList& variables, FormKind kind) {
  if (variables.count == 0) return;
  const auto form = BuildPerfectForm(kind, formula, variables);
  if (!form) return;
  if (form->exists)
    context.writer.Line(form->text);
  else
    context.writer.Line(kind == FormKind::Conjunctive ? "-1" : "-0");
}

// Tasks 9 and 10: the minimal forms, one per line; nothing when minimization fails.
void WriteMinimalForms(const AnswerContext& context, const std::string& formula,
                       MinimizeKind kind) {
  const MinimizeResult result = Minimize(formula, kind);
  if (!result.success) return;
  for (const std::string& form : result.forms) context.writer.Line(form);
}

// The clauses of a perfect form taken from a value line: rows whose character is `taken`,
// a literal plain when its variable's bit equals `taken`.
void WriteTableClauses(const AnswerContext& context, const std::vector<std::string>& names,
                       const std::string& values, char taken) {
  const bool conjunctive = taken == '0';
  const char inner = conjunctive ? op::Or : op::And;
  const char outer = conjunctive ? op::And : op::Or;
  const size_t n = names.size();
  const uint64_t tableRows = n >= 64 ? UINT64_MAX : uint64_t{1} << n;
  const uint64_t rows = std::min<uint64_t>(tableRows, values.size());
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
  if (first)
    writer.Text(Translated(context, conjunctive
                                        ? "ДКНФ не існує, тому що дана формула є тотожно істинною."
                                        : "ДДНФ не існує, тому що дана формула є тотожно хибною."));
  writer.Text(kLineEnd);
}

// One line per variable: its name, "|", its value in every solution in order.
void WriteSolutionLines(AnswerWriter& writer, const SolveResult& result) {
  const int n = result.variables.count;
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

void AnswerWriter::Flush() {
  if (!m_file || m_buffer.empty()) return;
  if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size()) m_failed = true;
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

void AnswerFormula(const AnswerContext& context, const std::string& formula, int task) {
  if (formula.empty()) return;
  const CheckResult checked = CheckFormula(formula, context.check);
  if (!checked.passed) return;
  const CompiledFormula compiled(checked.upperText, checked.variables);
  switch (task) {
    case 1:
      WriteTruthTable(context, compiled, checked.variables);
      break;
    case 2:
      WritePerfectForm(context, compiled, checked.variables, FormKind::Conjunctive);
      break;
    case 3:
      WritePerfectForm(context, compiled, checked.variables, FormKind::Disjunctive);
      break;
    case 9:
      WriteMinimalForms(context, checked.upperText, MinimizeKind::Cnf);
      break;
    case 10:
      WriteMinimalForms(context, checked.upperText, MinimizeKind::Dnf);
      break;
    default:
      break;
  }
}

void AnswerVerdict(const AnswerContext& context, const std::string& composed,
                   std::string_view positive, std::string_view negative) {
  const CheckResult checked = CheckFormula(composed, context.check);
  if (!checked.passed) return;
  const CompiledFormula compiled(checked.upperText, checked.variables);
  const bool holds = IsTautology(compiled).value_or(false);
  context.writer.Line(Translated(context, holds ? positive : negative));
}

void AnswerSystem(const AnswerContext& context, const std::vector<std::string>& equations) {
  const SolveResult result = SolveSystem(equations, context.check);
  if (!result.Completed()) return;
  if (result.outcome == SolveOutcome::Solutions)
    WriteSolutionLines(context.writer, result);
  else  // a verdict ends the answer without a line end
    context.writer.Text(Utf8ToCp1251(SolveVerdict(result, context.translate)));
}

void AnswerTable(const AnswerContext& context, const std::string& header, const std::string& values,
                 int task) {
  // Text after the last "|" names nothing.
  std::vector<std::string> names = ParseTruthTableLines(header, values).titles;
  std::string functionName;
  if (!names.empty()) {
    functionName = std::move(names.back());
    names.pop_back();
  }
  context.writer.Text(FormPrefix(functionName, names));
  if (task == 4) WriteTableClauses(context, names, values, '0');
  if (task == 5) WriteTableClauses(context, names, values, '1');
}

}  // namespace truvex::batch
