/*
 * Turns a table cell into load steps. Families lists each family with its task columns in a fixed
 * order, and PlanLoad walks that list, gathering for each family the columns to switch on and the
 * data DataOf takes from the row. A family with nothing to switch on gives no step.
 */
#include "tasks/load_plan.h"

#include <algorithm>

namespace truvex {

namespace {

struct FamilyColumns {
  LoadFamily family;
  std::vector<int> columns;
};

const std::vector<FamilyColumns>& Families() {
  // The order of this list is the order of the steps, so Minimization comes before TruthTable.
  static const std::vector<FamilyColumns> families = {
      {LoadFamily::Formula, {1, 2, 3}}, {LoadFamily::Minimization, {9, 10}},
      {LoadFamily::TruthTable, {4, 5}}, {LoadFamily::Equivalence, {6}},
      {LoadFamily::Consequence, {7}},   {LoadFamily::Equations, {8}},
  };
  return families;
}

std::vector<std::string> DataOf(LoadFamily family, const TaskRow& row) {
  switch (family) {
    case LoadFamily::Formula:
    case LoadFamily::Minimization:
      return {row.description};
    case LoadFamily::TruthTable:
      return {row.dataText};
    // Equivalence, Consequence and Equations receive the data text split into lines.
    default: {
      std::vector<std::string> lines;
      for (std::string_view line : SplitDataLines(row.dataText)) lines.emplace_back(line);
      return lines;
    }
  }
}

}  // namespace

std::vector<LoadStep> PlanLoad(const TaskTable& table, int row, int column) {
  std::vector<LoadStep> steps;
  if (row < 0 || row >= table.DataRowCount() || column < 0 || column > kTaskKinds) return steps;
  const TaskRow& data = table.Row(row);
  if (column > 0 && !data.Mark(column)) return steps;
  for (const FamilyColumns& family : Families()) {
    LoadStep step;
    step.family = family.family;
    for (int kind : family.columns) {
      // Column 0 picks every marked kind of the family; a mark column picks only itself, which the
      // check above has shown to be marked.
      const bool wanted = column == 0 ? data.Mark(kind).has_value() : kind == column;
      if (wanted) step.switchOn.push_back(kind);
    }
    if (step.switchOn.empty()) continue;
    // True only for a cell in column 6, 7 or 8; column 0 gives false even for those families.
    step.onlyWhenClosed = column >= 6 && column <= 8;
    step.data = DataOf(family.family, data);
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace truvex
