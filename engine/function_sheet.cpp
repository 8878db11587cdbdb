/*
 * Keeps a truth table being typed as column titles (variable names, then the function's name last)
 * and one value character per row, with each variable digit worked out from the row number. Column
 * edits change only the titles, so the rows stop being assignments until SettleHeader drops
 * unnamed columns and resizes the values. CheckHeader is meant to pass before SettleHeader runs.
 * ToFunctionTable and Load carry a settled sheet to and from other table forms.
 */
#include "engine/function_sheet.h"

#include <algorithm>

#include "engine/notation.h"

namespace truvex {

// One variable column and one row: 1 is not 2^1, so RowsAreAssignments is false until the header
// is settled.
FunctionSheet::FunctionSheet() : m_titles{"", "F"}, m_values(1, kUnknown) {}

int FunctionSheet::NamedVariableCount() const {
  // The end()-1 leaves out the function's title.
  return static_cast<int>(std::count_if(m_titles.begin(), m_titles.end() - 1,
                                        [](const auto& t) { return !t.empty(); }));
}

bool FunctionSheet::RowsAreAssignments() const {
  const int n = VariableColumnCount();
  // n is checked against the bound before the shift, which keeps the shift within 64 bits. With 3
  // columns and 8 rows this is true; after an insert (4 columns, still 8 rows) it is false.
  return n <= kMaxTableVariables && RowCount() == (uint64_t{1} << n);
}

void FunctionSheet::SetTitle(int column, std::string title) {
  if (column < 0 || column >= ColumnCount()) return;
  m_titles[static_cast<size_t>(column)] = std::move(title);
}

void FunctionSheet::SetValue(uint64_t row, char value) {
  // An out-of-range row or any other character is dropped without a report.
  if (row >= RowCount() || (value != '0' && value != '1' && value != kUnknown)) return;
  m_values[row] = value;
}

char FunctionSheet::Digit(uint64_t row, int column) const {
  if (column < 0 || column >= VariableColumnCount() || row >= RowCount() || !RowsAreAssignments())
    return 0;
  // With 3 columns on row 5 (binary 101): column 0 shifts by 2 and gives '1', and column 1 shifts
  // by 1 and gives '0'.
  const int shift = VariableColumnCount() - 1 - column;  // the first column is the high digit
  return (row >> shift) & 1 ? '1' : '0';
}

std::string FunctionSheet::Assignment(uint64_t row) const {
  std::string digits;
  if (!RowsAreAssignments()) return digits;
  for (int column = 0; column < VariableColumnCount(); ++column) digits += Digit(row, column);
  return digits;
}

int FunctionSheet::InsertColumn(int current) {
  if (!CanInsertColumn()) return -1;
  // A negative current, or the function column, inserts just before the function column. Otherwise
  // the new column goes after current: with X,Y,F and current 0 the titles become X,"",Y,F. Values
  // are untouched.
  const int place = current < 0 || current >= FunctionColumn() ? FunctionColumn() : current + 1;
  m_titles.insert(m_titles.begin() + place, std::string());
  return place;
}

bool FunctionSheet::DeleteColumn(int current) {
  if (current < 0 || current >= FunctionColumn() || VariableColumnCount() <= 1) return false;
  m_titles.erase(m_titles.begin() + current);
  return true;
}

std::optional<FunctionSheet::HeaderError> FunctionSheet::CheckHeader() const {
  // Run in order, so a lone unnamed column reports 13 before any name check.
  if (VariableColumnCount() == 1 && m_titles[0].empty()) return HeaderError{13, 0, {}};
  for (int column = 0; column < ColumnCount(); ++column) {
    if (!IsValidName(Title(column))) return HeaderError{12, column, Title(column)};
  }
  // Names are compared after ToUpperLatin. Empty titles are skipped, so several unnamed columns
  // are not duplicates.
  for (int later = 1; later < ColumnCount(); ++later) {
    const std::string name = ToUpperLatin(Title(later));
    if (name.empty()) continue;
    for (int earlier = 0; earlier < later; ++earlier) {
      if (ToUpperLatin(Title(earlier)) == name) return HeaderError{14, later, Title(later)};
    }
  }
  if (NamedVariableCount() == 0) return HeaderError{13, 0, {}};
  return std::nullopt;
}

bool FunctionSheet::SettleHeader() {
  // The function is named before the unnamed titles are dropped, so its column always survives.
  if (m_titles.back().empty()) m_titles.back() = "F";
  std::vector<std::string> kept;
  for (const std::string& title : m_titles) {
    if (!title.empty()) kept.push_back(ToUpperLatin(title));
  }
  m_titles = std::move(kept);
  // For example, three named variables give 8 rows; a sheet that already had 8 keeps its values.
  const uint64_t rows = uint64_t{1} << VariableColumnCount();
  if (RowCount() == rows) return true;
  m_values.assign(rows, kUnknown);
  return false;
}

bool FunctionSheet::FillUnknown(char value) {
  bool any = false;
  for (char& cell : m_values) {
    if (cell != kUnknown) continue;
    cell = value;
    any = true;
  }
  return any;
}

void FunctionSheet::ClearValues() {
  std::fill(m_values.begin(), m_values.end(), kUnknown);
}

std::optional<uint64_t> FunctionSheet::FirstUnknownRow() const {
  // A row's position in the string is its row number.
  const size_t row = m_values.find(kUnknown);
  if (row == std::string::npos) return std::nullopt;
  return row;
}

FunctionTable FunctionSheet::ToFunctionTable() const {
  FunctionTable table;
  table.variableNames.assign(m_titles.begin(), m_titles.end() - 1);
  table.functionName = m_titles.back();
  table.values = TruthTable::Zero(VariableColumnCount());
  for (uint64_t row = 0; row < RowCount() && row < table.values.RowCount(); ++row)
    table.values.Set(row, m_values[row] == '1');
  return table;
}

bool FunctionSheet::Load(const TruthTableText& text, std::string* error) {
  // Writes the sentence only when a target was given, and always yields false.
  const auto fail = [error](std::string sentence) {
    if (error) *error = std::move(sentence);
    return false;
  };
  const int n = text.VariableCount();
  if (n < 1 || !text.unended.empty())
    return fail("Дані не є таблицею істинності: рядок заголовків пошкоджено.");
  if (n > kMaxTableVariables) return fail(TooManyTableVariablesText());
  // A stored table needs exactly 2^n values, each '0' or '1', with no unknowns.
  if (text.values.size() != (uint64_t{1} << n) ||
      text.values.find_first_not_of("01") != std::string::npos)
    return fail("Дані не є таблицею істинності: рядок значень функції пошкоджено.");
  // State changes only after every check has passed, so a failed load leaves the sheet as it was.
  m_titles = text.titles;
  m_values = text.values;
  return true;
}

std::string TooManyTableVariablesText() {
  // Ties the number written in the sentence to the constant.
  static_assert(kMaxTableVariables == 20, "the sentence names the bound");
  return "Таблиця істинності може мати не більше ніж 20 змінних.";
}

}  // namespace truvex
