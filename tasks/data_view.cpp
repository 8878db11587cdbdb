/*
 * Plans what the data view shows for a cell of the task table: the heading, the task lines, the
 * data names, the formulas or list lines, and the gaps. PlanDataView first takes the row's family
 * from the tasks its description accepts. It then collects the tasks to show: every marked task
 * for the data column, or the clicked task column. One Plan helper per family fills the plan,
 * passing Ukrainian source texts through the translator. Out-of-range cells and unmarked task
 * cells give a default plan.
 */
#include "tasks/data_view.h"

#include <algorithm>

namespace truvex {

namespace {

// The task texts of a formula row's columns.
const char* FormulaTaskText(int kind) {
  // Kind 10, and any kind not listed, falls to the default minimal-DNF text.
  switch (kind) {
    case 1:
      return "таблицю істинності за формулою";
    case 2:
      return "ДКНФ за формулою";
    case 3:
      return "ДДНФ за формулою";
    case 9:
      return "мінімальні КНФ";
    default:
      return "мінімальні ДНФ";
  }
}

const char* TableTaskText(int kind) {
  // Kind 4 gives the CNF text; every other kind gives the DNF text.
  return kind == 4 ? "ДКНФ за таблицею істинності" : "ДДНФ за таблицею істинності";
}

constexpr const char* kEquivalenceTask = "З'ясувати, чи є дві формули рівносильними";
constexpr const char* kOnePremiseTask = "З'ясувати, чи є висновок логічним наслідком даної посилки";

// The views from SplitDataLines are copied into strings so that the plan does not point into the
// row.
std::vector<std::string> DataLines(const TaskRow& row) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitDataLines(row.dataText)) lines.emplace_back(line);
  return lines;
}

std::string Line(const std::vector<std::string>& lines, size_t index) {
  // A missing line gives an empty string, so a row with fewer lines than expected still produces a
  // plan.
  return index < lines.size() ? lines[index] : std::string();
}

// Numbered lines "1) …", "2) …" for several tasks, "- …" for one.
void ListTasks(DataViewPlan& plan, const std::vector<std::string>& texts, bool numbered) {
  // Two texts with numbering give "1) text" and "2) text"; without numbering, each line starts
  // with "- ".
  for (size_t k = 0; k < texts.size(); ++k)
    plan.taskLines.push_back((numbered ? std::to_string(k + 1) + ") " : std::string("- ")) +
                             texts[k]);
}

// `single` means a task column was clicked: its one task is shown unnumbered under "Формула". The
// data column numbers its tasks even when there is only one.
void PlanFormula(DataViewPlan& plan, const TaskRow& row, const std::vector<int>& kinds, bool single,
                 const Translate& translate) {
  plan.body = DataViewPlan::Body::Formula;
  plan.heading = TranslateText(translate, "Побудовати");
  std::vector<std::string> texts;
  for (int kind : kinds) texts.push_back(TranslateText(translate, FormulaTaskText(kind)));
  ListTasks(plan, texts, !single);
  plan.dataName = TranslateText(translate, single ? "Формула" : "формула");
  // A formula row's description holds the formula itself, so it is shown as given.
  plan.firstFormula = row.description;
}

void PlanTable(DataViewPlan& plan, const TaskRow& row, const std::vector<int>& kinds,
               const Translate& translate) {
  plan.body = DataViewPlan::Body::TruthTable;
  plan.heading = TranslateText(translate, "Побудовати");
  std::vector<std::string> texts;
  for (int kind : kinds) texts.push_back(TranslateText(translate, TableTaskText(kind)));
  // Numbering is used only when more than one table task is shown.
  ListTasks(plan, texts, texts.size() > 1);
  plan.dataName = TranslateText(translate, "Таблиця істинності");
  plan.tableText = row.dataText;
}

void PlanTwoFormulas(DataViewPlan& plan, const TaskRow& row, bool equivalence, bool consequence,
                     const Translate& translate) {
  plan.body = DataViewPlan::Body::Formula;
  plan.gapBeforeData = 7;
  plan.gapBeforeFirst = 5;
  // With both tasks, the heading carries task 1 and the task lines carry task 2.
  if (equivalence && consequence) {
    plan.heading = "1) " + TranslateText(translate, kEquivalenceTask);
    plan.taskLines.push_back("2) " + TranslateText(translate, kOnePremiseTask));
    plan.dataName = TranslateText(translate, "1-а формула (посилка)");
    plan.secondName = TranslateText(translate, "2-а формула (висновок)");
  } else if (equivalence) {
    plan.heading = TranslateText(translate, kEquivalenceTask);
    plan.dataName = TranslateText(translate, "1-а формула");
    plan.secondName = TranslateText(translate, "2-а формула");
  } else {
    plan.heading = TranslateText(translate, kOnePremiseTask);
    plan.dataName = TranslateText(translate, "Посилка");
    plan.secondName = TranslateText(translate, "Висновок");
  }
  const std::vector<std::string> lines = DataLines(row);
  plan.firstFormula = Line(lines, 0);
  plan.secondFormula = Line(lines, 1);
}

// The marked kinds are not consulted, so every cell of such a row gives the same plan.
void PlanSeveralFormulas(DataViewPlan& plan, const TaskRow& row, const Translate& translate) {
  plan.body = DataViewPlan::Body::List;
  plan.heading =
      TranslateText(translate, "З'ясувати, чи є висновок логічним наслідком даних посилок");
  plan.dataName = TranslateText(translate, "Посилки");
  plan.secondName = TranslateText(translate, "Висновок");
  plan.gapBeforeData = plan.gapBeforeFirst = 7;
  std::vector<std::string> lines = DataLines(row);
  // The last line is the conclusion and the lines before it are the premises; an empty data text
  // leaves both empty.
  if (!lines.empty()) {
    plan.secondFormula = lines.back();
    lines.pop_back();
  }
  plan.listLines = std::move(lines);
}

void PlanEquations(DataViewPlan& plan, const TaskRow& row, const Translate& translate) {
  plan.body = DataViewPlan::Body::List;
  plan.heading = TranslateText(translate, "Розв'язати систему булевих рівнянь");
  plan.dataName = TranslateText(translate, "Система рівнянь");
  plan.gapBeforeData = plan.gapBeforeFirst = 7;
  plan.listLines = DataLines(row);
}

}  // namespace

DataViewPlan PlanDataView(const TaskTable& table, int row, int column, const Translate& translate) {
  DataViewPlan plan;
  // Column 0 is the data cell and columns 1..kTaskKinds are task cells; anything outside these
  // gives the default plan.
  if (row < 0 || row >= table.DataRowCount() || column < 0 || column > kTaskKinds) return plan;
  const TaskRow& data = table.Row(row);
  // Clicking an unmarked task cell shows nothing.
  if (column > 0 && !data.Mark(column)) return plan;
  const auto accepted = AcceptedTasks(data.description, translate);
  // Accepting consequence without equivalence marks a list of more than two formulas.
  const bool several = accepted[7] && !accepted[6];
  // The tasks to show: the marked ones of the row, or the one clicked.
  std::vector<int> kinds;
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    // For the data column, any mark value counts as marked.
    if (column == 0 ? data.Mark(kind).has_value() : kind == column) kinds.push_back(kind);
  }
  const auto marked = [&kinds](int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  };
  // The truth table family is checked first, then two formulas, several formulas and equations; a
  // formula is the fallback.
  if (accepted[4]) {
    PlanTable(plan, data, kinds, translate);
  } else if (accepted[6]) {
    PlanTwoFormulas(plan, data, marked(6), marked(7), translate);
  } else if (several) {
    PlanSeveralFormulas(plan, data, translate);
  } else if (accepted[8]) {
    PlanEquations(plan, data, translate);
  } else {
    PlanFormula(plan, data, kinds, column != 0, translate);
  }
  return plan;
}

}  // namespace truvex
