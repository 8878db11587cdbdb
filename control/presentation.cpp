/*
 * Turns task `number` of the task table into a TaskPresentation. PresentTask finds the marked
 * cell, sets the prompt and the flags of the controls to show, then fills the contents through one
 * helper per input: a formula's truth table, a given table, or an equation system. The prompt is
 * kept both untranslated and translated. TruthTableCell later derives each table cell from the
 * stored columns and rows, and CorrectSolutionTable renders the system that was solved while
 * presenting.
 */
#include "control/presentation.h"

#include "engine/check.h"
#include "engine/errors.h"
#include "engine/evaluate.h"
#include "engine/truth_table_text.h"
#include "tasks/data_kind.h"

namespace truvex {

namespace {

// A truth-table window shows every row up to three variables, else the header and 8 rows.
int VisibleRows(int variableCount, uint64_t rows) {
  // Up to three variables every row fits with the header (2 variables: 4 rows, 5 visible); from
  // four variables on the window shows the header and 8 rows and scrolls.
  return variableCount <= 3 ? static_cast<int>(rows) + 1 : 9;
}

std::vector<std::string> Lines(std::string_view dataText) {
  std::vector<std::string> lines;
  // Lines are upper-cased like EditT1, so formulas from the data text and from the description
  // reach the judges in the same case.
  for (std::string_view line : SplitDataLines(dataText)) lines.emplace_back(ToUpperLatin(line));
  return lines;
}

void PresentFormulaTable(TaskPresentation& task) {
  const ExtractResult extracted = ExtractVariables(task.editT1);
  task.variables = extracted.variables;
  // The header is the formula's variables in extracted order, then the function column "F"; with 3
  // variables there are 8 rows.
  for (int k = 0; k < task.variables.count; ++k) task.tableColumns.push_back(task.variables[k]);
  task.tableColumns.push_back("F");
  task.tableRows = uint64_t{1} << task.variables.count;
  task.visibleTableRows = VisibleRows(task.variables.count, task.tableRows);
}

void PresentGivenTable(TaskPresentation& task, std::string_view dataText) {
  TruthTableText table = ParseTruthTableText(dataText);
  task.functionValues = std::move(table.values);
  // The function values stay as the file's raw characters, one per row, and are not checked
  // against the row count here.
  for (const std::string& title : table.titles) task.tableColumns.push_back(ToUpperLatin(title));
  // A titles line that lost its last "|" still names its function.
  if (!table.unended.empty()) task.tableColumns.push_back(ToUpperLatin(table.unended));
  // The last header cell names the function, so the variable count is the column count minus one,
  // kept within 0 to kMaxVariables: titles X, Y, F give 2 variables and 4 rows, a lone function
  // title gives 0 variables and 1 row.
  const int variables = std::min<int>(
      kMaxVariables, std::max<int>(0, static_cast<int>(task.tableColumns.size()) - 1));
  task.tableRows = uint64_t{1} << variables;
  task.visibleTableRows = VisibleRows(variables, task.tableRows);
}

void PresentEquations(TaskPresentation& task) {
  // Solved with a silent context so a faulty system opens no error window; only a completed solve
  // is kept, otherwise `solution` stays null and TableT2 gets no header.
  CheckContext context = SilentContext();
  auto solved = std::make_shared<SolveResult>(SolveSystem(task.listLines, context));
  if (solved->Completed()) {
    for (int k = 0; k < solved->variables.count; ++k)
      task.solutionColumns.push_back(solved->variables[k]);
    // A system without variables still gets one empty column, so TableT2 has a column to type
    // into.
    if (task.solutionColumns.empty()) task.solutionColumns.emplace_back();
    task.solution = std::move(solved);
  }
}

const char* PerfectFormPrompt(bool fromTable, bool conjunctive) {
  if (fromTable)
    return conjunctive ? "За даною таблицею істинності побудувати ДКНФ\r\n(Якщо "
                         "ДКНФ не існує, натисніть кнопку 'Не існує')"
                       : "За даною таблицею істинності побудувати ДДНФ\r\n(Якщо "
                         "ДДНФ не існує, натисніть кнопку 'Не існує')";
  return conjunctive ? "За даною формулою побудувати ДКНФ\r\n(Якщо ДКНФ "
                       "не існує, натисніть кнопку 'Не існує')"
                     : "За даною формулою побудувати ДДНФ\r\n(Якщо ДДНФ "
                       "не існує, натисніть кнопку 'Не існує')";
}

}  // namespace

TaskPresentation PresentTask(const TaskTable& table, int number, const Translate& translate) {
  TaskPresentation task;
  task.number = number;
  const auto cell = table.FindTask(number);
  // No marked cell carries the number: the task keeps kind 0 and every control stays hidden.
  if (!cell) return task;
  const auto [row, kind] = *cell;
  const TaskRow& data = table.Row(row);
  task.row = row;
  task.kind = kind;
  task.settings = data.Settings(kind);
  // Both the source and its translation are stored, so a change of language can translate the
  // source again.
  const auto prompt = [&](const char* source) {
    task.promptSource = source;
    task.prompt = TranslateText(translate, source);
  };

  switch (kind) {
    case task_kind::TruthTable:
      prompt("За даною формулою побудувати таблицю істинності");
      task.editT1 = ToUpperLatin(data.description);
      PresentFormulaTable(task);
      task.showEditT1 = task.showTableT1 = task.tableT1HasHeader = task.showOk = true;
      break;
    case task_kind::FormulaCnf:
    case task_kind::FormulaDnf:
      prompt(PerfectFormPrompt(false, kind == task_kind::FormulaCnf));
      task.editT1 = ToUpperLatin(data.description);
      task.variables = ExtractVariables(task.editT1).variables;
      task.showEditT1 = task.showEditT2 = task.showNoFormButton = task.showOk = true;
      break;
    case task_kind::TableCnf:
    case task_kind::TableDnf:
      prompt(PerfectFormPrompt(true, kind == task_kind::TableCnf));
      PresentGivenTable(task, data.dataText);
      task.showTableT1 = task.tableT1HasHeader = task.showEditT2 = true;
      task.showNoFormButton = task.showOk = true;
      break;
    case task_kind::Equivalence: {
      prompt("З'ясувати, чи є дві формули рівносильними");
      const std::vector<std::string> lines = Lines(data.dataText);
      // Missing lines give empty formulas rather than a failure.
      task.editT1 = lines.size() > 0 ? lines[0] : std::string();
      task.editT2 = lines.size() > 1 ? lines[1] : std::string();
      task.showEditT1 = task.showEditT2 = task.editT2ReadOnly = task.showYesNo = true;
      break;
    }
    case task_kind::Consequence: {
      std::vector<std::string> lines = Lines(data.dataText);
      const std::string twoFormulas = KindWord(kTwoFormulasWord, translate);
      // The kind word, translated into the interface language, marks a premise and conclusion
      // given as two formulas: the premise goes to EditT1 and the conclusion to a read-only
      // EditT2.
      if (data.description.find(twoFormulas) != std::string::npos) {
        prompt("З'ясувати, чи є висновок логічним наслідком даної посилки");
        task.editT1 = lines.size() > 0 ? lines[0] : std::string();
        task.editT2 = lines.size() > 1 ? lines[1] : std::string();
        task.showEditT2 = task.editT2ReadOnly = true;
      } else {
        prompt("З'ясувати, чи є висновок логічним наслідком даних посилок");
        // Otherwise the last line is the conclusion in EditT1 and the lines before it are the
        // premises listed in TableT1; empty data leaves both empty.
        if (!lines.empty()) {
          task.editT1 = lines.back();
          lines.pop_back();
        }
        task.listLines = std::move(lines);
        task.showTableT1 = true;
      }
      task.showEditT1 = task.showYesNo = true;
      break;
    }
    case task_kind::Equations:
      prompt(
          "Розв'язати систему булевих рівнянь\r\n(Якщо система не має "
          "розв'язків, натисніть кнопку 'Немає розв'язків')");
      task.listLines = Lines(data.dataText);
      // listLines must be filled first, since PresentEquations solves exactly those lines.
      PresentEquations(task);
      task.showTableT1 = task.showTableT2 = task.showNoSolutionsButton = task.showOk = true;
      break;
    case task_kind::MinimalCnf:
    case task_kind::MinimalDnf:
      prompt(kind == task_kind::MinimalCnf ? "Для даної формули побудувати всі мінімальні КНФ"
                                           : "Для даної формули побудувати всі мінімальні ДНФ");
      task.editT1 = ToUpperLatin(data.description);
      task.variables = ExtractVariables(task.editT1).variables;
      task.showEditT1 = task.showTableT1 = task.tableT1Editable = task.showOk = true;
      break;
    default:
      break;
  }
  return task;
}

std::string TruthTableCell(const TaskPresentation& task, uint64_t row, int column) {
  const int columns = static_cast<int>(task.tableColumns.size());
  // Empty outside the table, including a negative column or a row past 2^variables.
  if (row >= task.tableRows || column < 0 || column >= columns) return {};
  if (column == columns - 1) {
    // The function column stays empty for kind 1, where the examinee fills it, and for rows past
    // the stored values when the file holds fewer values than rows.
    if (task.kind == task_kind::TruthTable || row >= task.functionValues.size()) return {};
    return std::string(1, task.functionValues[row]);
  }
  // With columns X, Y, Z, F (4 columns), X has shift 2, Y shift 1, Z shift 0, so row 5 (binary
  // 101) shows X=1, Y=0, Z=1; the check on `shift` keeps the shift below the width of uint64_t.
  const int shift = columns - 2 - column;  // the first variable is the most significant bit
  return std::string(1, shift < 64 && ((row >> shift) & 1) ? '1' : '0');
}

std::optional<TMyArrayOfString2> CorrectSolutionTable(const TaskPresentation& task,
                                                      const Translate& translate,
                                                      uint64_t maxCells) {
  // No stored solution when the system failed its check or did not complete.
  if (!task.solution) return std::nullopt;
  return SolutionTable(*task.solution, translate, maxCells);
}

std::string TestCaption(std::optional<int> taskNumber, const Translate& translate) {
  // The number is appended untranslated; without a task the caption ends in "?".
  return TranslateText(translate, "Контроль - Завдання №") +
         (taskNumber ? std::to_string(*taskNumber) : std::string("?"));
}

}  // namespace truvex
