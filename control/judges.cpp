/*
 * Judges an examinee's answer to a generated task and turns the verdict into the text the user
 * reads. Judge picks a judge by task kind and by the button pressed. Formula answers go through
 * the silent formula check first and then through the judge's own steps in a fixed order, and the
 * first step that fails decides the explanation. Equivalence and consequence are decided by
 * building one combined formula and testing whether it is a tautology. Truth tables are compared
 * row by row through WalkRows.
 */
#include "control/judges.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <ranges>
#include <span>

#include "control/minimal_answer_key.h"
#include "engine/check.h"
#include "engine/combined_formula.h"
#include "engine/evaluate.h"
#include "engine/minimize.h"
#include "engine/perfect_form.h"

namespace truvex {

namespace {

// Whether a text the judge builds is 1 on every assignment of its own variables; a text that
// does not pass the check (more than 30 names in all) holds nowhere.
bool HoldsEverywhere(const std::string& text, const CancelToken* cancel = nullptr) {
  // An empty result from IsTautology counts as not holding, the same as a failed check.
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(text, context);
  if (!checked.passed) return false;
  return IsTautology(CompiledFormula(checked.upperText, checked.variables), cancel).value_or(false);
}

bool EquivalentTexts(std::string_view first, std::string_view second,
                     const CancelToken* cancel = nullptr) {
  return HoldsEverywhere(EquivalenceFormula(first, second), cancel);
}

// Scans the checked text for the five non-basic operator characters; any other character passes.
bool UsesOnlyBasicOperations(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    return c == op::Implies || c == op::Equivalent || c == op::Sheffer || c == op::Peirce ||
           c == op::Xor;
  });
}

// Covers only the perfect-form kinds; JudgeMinimalForms tests for MinimalCnf by itself.
bool Conjunctive(int kind) {
  return kind == task_kind::FormulaCnf || kind == task_kind::TableCnf;
}

// Steps shared by the perfect-form judges: a formula, of the given variables, with the basic
// operations only. Leaves the checked answer in `checked`.
std::optional<Verdict> CheckPerfectFormAnswer(std::string_view answer,
                                              const VariableList& variables, CheckResult& checked) {
  CheckContext context = SilentContext();
  if (answer.empty()) return Wrong(Explanation::NotAFormula);
  checked = CheckFormula(answer, context);
  if (!checked.passed) return Wrong(Explanation::NotAFormula);
  // The lists must be equal, so the answer must use exactly the task's names, no more and no
  // fewer.
  if (!(checked.variables == variables)) return Wrong(Explanation::WrongVariables);
  if (!UsesOnlyBasicOperations(checked.upperText)) return Wrong(Explanation::NonBasicOperations);
  return std::nullopt;
}

// The perfect form of a function without variables is the constant itself ("0" as a ДКНФ,
// "1" as a ДДНФ); the general recogniser wants n - 1 joiners per clause and cannot take it.
bool IsPerfect(const CheckResult& answer, int kind) {
  if (answer.variables.count == 0) return answer.upperText == (Conjunctive(kind) ? "0" : "1");
  return IsPerfectForm(answer.upperText, kind);
}

Verdict PerfectFormVerdict(const CheckResult& answer, int kind) {
  if (IsPerfect(answer, kind)) return Right();
  return Wrong(Conjunctive(kind) ? Explanation::NotPerfectCnf : Explanation::NotPerfectDnf);
}

// A normal form as its clauses, each its sorted literals, sorted: two rows are the same form
// exactly when these agree, whatever the order of clauses and literals.
std::vector<std::vector<std::string_view>> ClauseSet(std::string_view form, char between) {
  // Example with between = Or: a clause "A and B" and a clause "(B and A)" both become {A, B} once
  // the outer parentheses are dropped and the literals sorted, so the two count as one form.
  const char inside = between == op::And ? op::Or : op::And;
  std::vector<std::vector<std::string_view>> clauses;
  for (std::string_view piece : CutAt(form, between)) {
    if (piece.size() >= 2 && piece.front() == '(' && piece.back() == ')')
      piece = piece.substr(1, piece.size() - 2);
    std::vector<std::string_view> literals = CutAt(piece, inside);
    std::sort(literals.begin(), literals.end());
    clauses.push_back(std::move(literals));
  }
  std::sort(clauses.begin(), clauses.end());
  return clauses;
}

}  // namespace

std::string VerdictText(const Verdict& verdict, const Translate& translate) {
  return TranslateText(translate,
                       verdict.right ? "Відповідь правильна !" : "Відповідь неправильна !");
}

// Row-numbered texts put verdict.answerRow between two translated halves. Every text is its source
// string passed through `translate`.
std::string ExplanationText(const Verdict& verdict, const Translate& translate) {
  const auto text = [&](std::string_view source) { return TranslateText(translate, source); };
  const auto numbered = [&](std::string_view before, std::string_view after) {
    return text(before) + std::to_string(verdict.answerRow) + text(after);
  };
  switch (verdict.explanation) {
    case Explanation::None:
      return {};
    case Explanation::NotAFormula:
      return text("Побудований вираз не є формулою !");
    case Explanation::WrongVariables:
      return text(
          "Побудована формула повинна містити ті і тільки ті змінні,\r\nякі є в даній формулі !");
    case Explanation::NonBasicOperations:
      return text("Побудована формула повинна містити тільки основні логічні операції !");
    case Explanation::NotEquivalent:
      return text("Побудована формула не рівносильна даній формулі !");
    case Explanation::NotPerfectCnf:
      return text("Побудована формула не є ДКНФ !");
    case Explanation::NotPerfectDnf:
      return text("Побудована формула не є ДДНФ !");
    case Explanation::NotMatchingTable:
      return text("Побудована формула не відповідає таблиці істинності !");
    case Explanation::SystemHasSolutions:
      return text("Система має розв'язки !");
    case Explanation::SystemUnfinished:
      return text("Система розв'язана неповно !");
    case Explanation::SystemHasNoSolutions:
      return text("Система не має розв'язків !");
    case Explanation::WrongSolutionCount:
      return text("Кількість відповідей неправильна !");
    case Explanation::WrongSolutionSets:
      return text("Не всі набори в розв'язку правильні !");
    case Explanation::RowNotFormula:
      return numbered("Принаймні вираз ", " не є формулою !");
    case Explanation::NoFormulas:
      return text("Немає побудованих формул !");
    case Explanation::RowNotCnf:
      return numbered("Принаймні формула ", " не є кон'юнктивной нормальной формой !");
    case Explanation::RowNotDnf:
      return numbered("Принаймні формула ", " не є диз'юнктивной нормальной формой !");
    case Explanation::RowNotEquivalent:
      return numbered("Принаймні формула ", " не є рівносильною даній !");
    case Explanation::RowNotMinimal:
      return numbered("Принаймні формула ", " не є мінімальною !");
    case Explanation::RepeatedForms:
      return text("Серед відповідей є мінімальні форми, що повторюються !");
    case Explanation::NotAllForms:
      return text(" Знайдено не всі мінімальні форми !");
  }
  // Reached only for an explanation value outside the enum's listed cases.
  return {};
}

AnswerCells CellsOf(const std::vector<std::string>& cells) {
  // Captures `cells` by reference, so the vector must outlive the returned function. A row past
  // its end reads as empty text, which matches neither "0" nor "1".
  return [&cells](uint64_t row) { return row < cells.size() ? cells[row] : std::string(); };
}

Verdict JudgeTruthTable(const TaskPresentation& task, const AnswerCells& cells) {
  CheckContext context = SilentContext();
  const CheckResult given = CheckFormula(task.editT1, context);
  if (!given.passed) return Wrong();
  bool agrees = true;
  // WalkRows hands over blocks of rows, with row firstRow + i held in bit i % 64 of words[i / 64].
  // Returning false stops the walk, so the first cell that does not match ends it.
  WalkRows(CompiledFormula(given.upperText, given.variables),
           [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t rowCount) {
             for (uint64_t i = 0; i < rowCount && agrees; ++i) {
               const bool value = (words[i / 64] >> (i % 64)) & 1;
               agrees = cells(firstRow + i) == (value ? "1" : "0");
             }
             return agrees;
           });
  return agrees ? Right() : Wrong();
}

Verdict JudgeFormulaPerfectForm(const TaskPresentation& task, std::string_view answer) {
  CheckResult checked;
  if (auto early = CheckPerfectFormAnswer(answer, task.variables, checked)) return *early;
  // Equivalence is tested before the perfect shape, so an inequivalent answer gets NotEquivalent
  // even when its shape is also wrong.
  if (!EquivalentTexts(task.editT1, checked.upperText)) return Wrong(Explanation::NotEquivalent);
  return PerfectFormVerdict(checked, task.kind);
}

Verdict JudgeTablePerfectForm(const TaskPresentation& task, std::string_view answer) {
  // The table's variables may stand in any column order; the answer's list is canonical, so
  // the two are compared as sets and every table row is read in the answer's order.
  const std::vector<std::string> names(
      task.tableColumns.begin(), task.tableColumns.end() - (task.tableColumns.empty() ? 0 : 1));
  // Every column but the last names a variable. More of them than kMaxVariables are refused before
  // any list is built.
  if (names.size() > static_cast<size_t>(kMaxVariables)) return Wrong(Explanation::WrongVariables);
  CheckResult checked;
  if (auto early = CheckPerfectFormAnswer(answer, MakeVariableList(names), checked)) return *early;

  const int n = checked.variables.count;
  if (static_cast<int>(names.size()) != n) return Wrong(Explanation::WrongVariables);
  std::vector<int> shift(names.size());
  bool canonicalColumns = true;
  for (size_t column = 0; column < names.size(); ++column) {
    // shift[column] is the bit of the answer's row number that holds this column's variable.
    // Example: columns B, A against the answer's list A, B give shifts 0 and 1, so table row 2 (B
    // = 1, A = 0) becomes answer row 1.
    shift[column] = n - 1 - checked.variables.IndexOf(names[column]);
    canonicalColumns = canonicalColumns && shift[column] == n - 1 - static_cast<int>(column);
  }
  TruthTable expected = TruthTable::Zero(n);
  for (uint64_t row = 0; row < expected.RowCount(); ++row) {
    // A missing value, or any character other than "0" or "1", counts as a table that does not
    // match; the table must supply all 2^n rows.
    const char value = row < task.functionValues.size() ? task.functionValues[row] : '\0';
    if (value != '0' && value != '1') return Wrong(Explanation::NotMatchingTable);
    uint64_t answerRow = row;
    // When the columns are already in the answer's order, the row number is used as it is and the
    // per-column remap is skipped.
    if (!canonicalColumns) {
      answerRow = 0;
      for (size_t column = 0; column < names.size(); ++column)
        answerRow |= ((row >> (n - 1 - static_cast<int>(column))) & 1) << shift[column];
    }
    expected.Set(answerRow, value == '1');
  }
  bool agrees = true;
  WalkRows(CompiledFormula(checked.upperText, checked.variables),
           [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t rowCount) {
             // Compared a word at a time: firstRow / 64 picks the expected word that holds the
             // block's first row, and the mask keeps only the rows the block has, for example 0xFF
             // for the eight rows of three variables.
             const uint64_t firstWord = firstRow / 64;
             for (size_t w = 0; w < words.size() && agrees; ++w) {
               const uint64_t rowsInWord = std::min<uint64_t>(64, rowCount - 64 * w);
               const uint64_t mask =
                   rowsInWord == 64 ? ~uint64_t{0} : (uint64_t{1} << rowsInWord) - 1;
               agrees = ((words[w] ^ expected.words[firstWord + w]) & mask) == 0;
             }
             return agrees;
           });
  if (!agrees) return Wrong(Explanation::NotMatchingTable);
  return PerfectFormVerdict(checked, task.kind);
}

Verdict JudgeNoPerfectForm(const TaskPresentation& task) {
  const bool conjunctive = Conjunctive(task.kind);
  // Table kinds decide from the stored values alone. A value missing from functionValues within
  // the first tableRows makes the claim wrong.
  if (task.kind == task_kind::TableCnf || task.kind == task_kind::TableDnf) {
    // No ДКНФ when every value is 1, no ДДНФ when every value is 0.
    const char constant = conjunctive ? '1' : '0';
    for (uint64_t row = 0; row < task.tableRows; ++row)
      if (row >= task.functionValues.size() || task.functionValues[row] != constant) return Wrong();
    return Right();
  }
  CheckContext context = SilentContext();
  const CheckResult given = CheckFormula(task.editT1, context);
  if (!given.passed) return Wrong();
  // Formula kinds classify the given formula instead: there is no ДКНФ for an identically true
  // formula and no ДДНФ for an identically false one. A given formula that fails the check makes
  // either claim wrong.
  const auto kind = FormulaClass(CompiledFormula(given.upperText, given.variables));
  const auto wanted =
      conjunctive ? FormulaClassKind::IdenticallyTrue : FormulaClassKind::IdenticallyFalse;
  return kind == wanted ? Right() : Wrong();
}

Verdict JudgeYesNo(const TaskPresentation& task, bool claimsHolds) {
  std::string statement;
  if (task.kind == task_kind::Equivalence)
    statement = EquivalenceFormula(task.editT1, task.editT2);
  else if (!task.showTableT1)
    statement = ConsequenceFormula(std::span(&task.editT1, 1), task.editT2);
  else  // without premises the conclusion follows exactly when it always holds
    statement = ConsequenceFormula(task.listLines, task.editT1);
  // The claim is right when it matches whether the statement is a tautology. A statement that
  // fails the check never holds, so in that case only "No" is right.
  return HoldsEverywhere(statement) == claimsHolds ? Right() : Wrong();
}

Verdict JudgeNoSolutions(const TaskPresentation& task) {
  // A task without a stored solution gives a plain Wrong.
  if (!task.solution) return Wrong();
  if (task.solution->outcome == SolveOutcome::NoSolutions) return Right();
  return Wrong(Explanation::SystemHasSolutions);
}

Verdict JudgeSolutions(const TaskPresentation& task,
                       const std::vector<std::vector<std::string>>& rows) {
  // The grid's last row is the empty entry row. Any text in it means the examinee stopped partway
  // through a row, and that row is not counted among the answers below.
  if (!rows.empty() && std::any_of(rows.back().begin(), rows.back().end(),
                                   [](const std::string& cell) { return !cell.empty(); }))
    return Wrong(Explanation::SystemUnfinished);
  if (!task.solution) return Wrong();
  const SolveResult& solved = *task.solution;
  if (solved.outcome == SolveOutcome::NoSolutions) return Wrong(Explanation::SystemHasNoSolutions);

  const uint64_t answerRows = rows.empty() ? 0 : rows.size() - 1;
  // A system without variables that holds has one "solution", the verdict, which no typed
  // row can spell.
  const uint64_t solutionCount =
      solved.outcome == SolveOutcome::SystemHolds ? 1 : solved.solutions.Count();
  // Counts are compared first. With equal counts, finding every solution among the typed rows
  // proves the typed rows are exactly the solutions, since a skipped, non-binary or repeated row
  // leaves some solution unmatched.
  if (answerRows != solutionCount) return Wrong(Explanation::WrongSolutionCount);
  if (solved.outcome == SolveOutcome::SystemHolds) return Wrong(Explanation::WrongSolutionSets);

  const int n = solved.VariableCount();
  std::vector<uint64_t> typed;
  for (uint64_t r = 0; r < answerRows; ++r) {
    const std::vector<std::string>& cells = rows[r];
    // Rows of the wrong width are skipped rather than refused; the solution check below then
    // reports them.
    if (static_cast<int>(cells.size()) != n) continue;
    uint64_t value = 0;
    bool binary = true;
    for (const std::string& cell : cells) {
      binary = binary && (cell == "0" || cell == "1");
      // The first cell is the highest bit, so cells 1, 0, 1 make 5.
      value = value << 1 | (cell == "1" ? 1 : 0);
    }
    if (binary) typed.push_back(value);
  }
  std::sort(typed.begin(), typed.end());
  for (uint64_t solution : solved.solutions)
    if (!std::binary_search(typed.begin(), typed.end(), solution))
      return Wrong(Explanation::WrongSolutionSets);
  return Right();
}

Verdict JudgeMinimalForms(const TaskPresentation& task, std::vector<std::string> rows,
                          const CancelToken* cancel) {
  const bool conjunctive = task.kind == task_kind::MinimalCnf;
  const char between = conjunctive ? op::And : op::Or;
  // The trailing empty entry row is dropped. A lone empty row stays, is skipped below and leads to
  // NoFormulas.
  if (rows.size() > 1 && rows.back().empty()) rows.pop_back();

  // Empty rows left between answers are no answers; the others keep their grid numbers.
  struct Answer {
    int number;
    std::string text;
  };
  std::vector<Answer> answers;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    CheckContext context = SilentContext();
    const CheckResult checked = CheckFormula(rows[i], context);
    // Numbers count every grid row, empty ones included, so the message points at the row the user
    // sees.
    const int number = static_cast<int>(i) + 1;
    if (!checked.passed) return Wrong(Explanation::RowNotFormula, number);
    answers.push_back({number, checked.upperText});
  }
  if (answers.empty()) return Wrong(Explanation::NoFormulas);

  // All rows are checked as formulas, then all for shape, then each for equivalence. So a syntax
  // error in a late row is reported before a shape error in an early one.
  for (const Answer& answer : answers)
    if (!IsNormalFormShape(answer.text, between))
      return Wrong(conjunctive ? Explanation::RowNotCnf : Explanation::RowNotDnf, answer.number);
  for (const Answer& answer : answers) {
    if (!EquivalentTexts(task.editT1, answer.text, cancel))
      return Wrong(Explanation::RowNotEquivalent, answer.number);
    // A cancel seen after an answer's test ends judging with a plain Wrong.
    if (IsCancelled(cancel)) return Wrong();
  }

  // More forms than answers is all the count must tell.
  const MinimalAnswerKey key = FindMinimalAnswerKey(
      task.editT1, conjunctive ? MinimizeKind::Cnf : MinimizeKind::Dnf, answers.size() + 1, cancel);
  if (key.status != MinimalAnswerKey::Status::Ready) return Wrong();
  // An answer is minimal when its name occurrences equal the key's literalCount; equivalence was
  // already checked above.
  for (const Answer& answer : answers)
    if (static_cast<uint64_t>(CountNameOccurrences(answer.text)) != key.literalCount)
      return Wrong(Explanation::RowNotMinimal, answer.number);

  // Every answer is now a minimal form of F; count the different ones.
  std::vector<std::vector<std::vector<std::string_view>>> seen;
  for (const Answer& answer : answers) {
    auto clauses = ClauseSet(answer.text, between);
    // The linear search keeps the first appearance of each clause set, since equal sets mean the
    // same form written in another order.
    if (std::find(seen.begin(), seen.end(), clauses) == seen.end()) seen.push_back(clauses);
  }
  const size_t distinct = seen.size();
  // Missing forms are reported before repeats. Example: three answers, two of them the same form,
  // give RepeatedForms with a key of two forms and NotAllForms with a key of three.
  if (distinct != key.formCount) return Wrong(Explanation::NotAllForms);
  if (answers.size() != distinct) return Wrong(Explanation::RepeatedForms);
  return Right();
}

Verdict Judge(const TaskPresentation& task, const ExamineeAnswer& answer,
              const CancelToken* cancel) {
  using enum AnswerButton;
  switch (task.kind) {
    case task_kind::TruthTable:
      // A truth-table answer also needs a cell reader; without one it falls through to Wrong.
      if (answer.button == Ok && answer.truthCells) return JudgeTruthTable(task, answer.truthCells);
      break;
    case task_kind::FormulaCnf:
    case task_kind::FormulaDnf:
      if (answer.button == NoForm) return JudgeNoPerfectForm(task);
      if (answer.button == Ok) return JudgeFormulaPerfectForm(task, answer.formula);
      break;
    case task_kind::TableCnf:
    case task_kind::TableDnf:
      if (answer.button == NoForm) return JudgeNoPerfectForm(task);
      if (answer.button == Ok) return JudgeTablePerfectForm(task, answer.formula);
      break;
    case task_kind::Equivalence:
    case task_kind::Consequence:
      if (answer.button == Yes || answer.button == No)
        return JudgeYesNo(task, answer.button == Yes);
      break;
    case task_kind::Equations:
      if (answer.button == NoSolutions) return JudgeNoSolutions(task);
      if (answer.button == Ok) return JudgeSolutions(task, answer.solutionRows);
      break;
    case task_kind::MinimalCnf:
    case task_kind::MinimalDnf:
      // Only minimal-form judging receives the cancel token.
      if (answer.button == Ok) return JudgeMinimalForms(task, answer.formulaRows, cancel);
      break;
    default:
      break;
  }
  // Any button the task kind does not take, and any unknown kind, ends here with no explanation.
  return Wrong();
}

}  // namespace truvex
