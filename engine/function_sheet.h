#pragma once
// A Boolean function being typed as its truth table: the header (variable names, then the
// function's name), the rows under it and the function's value on each row ('0', '1', or not
// yet known). The table window edits one; the same sheet, read-only, shows a stored table.
// The variable digits are never stored: they come from the row number.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/perfect_form.h"
#include "engine/truth_table_text.h"

namespace truvex {

class FunctionSheet {
 public:
  // An unknown value.
  static constexpr char kUnknown = ' ';

  // A header error of the switch to value editing: its number (12, 13 or 14), the column to
  // make current, and the header the sentence names (12 and 14).
  struct HeaderError {
    int number = 0;
    int column = 0;
    std::string header;
    bool operator==(const HeaderError&) const = default;
  };

  // One empty variable column, the function "F", one row with an unknown value.
  FunctionSheet();

  // --- Shape
  // Variable columns, then the function column.
  int ColumnCount() const { return static_cast<int>(m_titles.size()); }
  int VariableColumnCount() const { return ColumnCount() - 1; }
  int FunctionColumn() const { return ColumnCount() - 1; }
  // Rows under the header.
  uint64_t RowCount() const { return m_values.size(); }
  // Variable columns whose name is not empty (the status line's count).
  int NamedVariableCount() const;
  // Whether the rows are the 2^n assignments of the n variable columns.
  bool RowsAreAssignments() const;

  // --- Cells
  const std::string& Title(int column) const { return m_titles[static_cast<size_t>(column)]; }
  const std::vector<std::string>& Titles() const { return m_titles; }
  void SetTitle(int column, std::string title);
  // The function's value on `row` (0-based): '0', '1' or kUnknown.
  char Value(uint64_t row) const { return m_values[row]; }
  // Sets a value to '0', '1' or kUnknown; anything else is ignored.
  void SetValue(uint64_t row, char value);
  // The digit of a variable column on a row ('0'/'1'), or 0 while the rows are not the
  // assignments of the columns (a column was inserted or deleted since the last switch).
  char Digit(uint64_t row, int column) const;
  // The row's assignment, one digit per variable column ("" when the rows are not assignments).
  std::string Assignment(uint64_t row) const;
  // The whole values line (kUnknown for the unknown ones).
  const std::string& Values() const { return m_values; }

  // --- Columns (variable editing)
  // Whether another variable column may be inserted (at most kMaxTableVariables).
  bool CanInsertColumn() const { return VariableColumnCount() < kMaxTableVariables; }
  // Inserts an empty variable column after `current` (before the function column when that
  // is current); returns the new column, or -1 at the bound.
  int InsertColumn(int current);
  // Removes variable column `current`; false for the function column or the last variable.
  bool DeleteColumn(int current);

  // --- The switch to value editing
  // The header's first fault in this order: a single unnamed variable column (13), a header
  // that breaks the name rule (12), a header equal to an earlier one in upper case (14, the
  // later column), no named variable at all (13). Nothing when the header is sound.
  std::optional<HeaderError> CheckHeader() const;
  // For a header that passed CheckHeader: the function gets "F" when unnamed, the unnamed
  // variable columns go, and the rows become the 2^n assignments; the values are kept when the
  // row count was 2^n already, else every value becomes unknown. Returns whether they were kept.
  bool SettleHeader();

  // --- Values (value editing)
  // Sets every unknown value to `value`; returns whether any was unknown.
  bool FillUnknown(char value);
  // Makes every value unknown.
  void ClearValues();
  // The first row whose value is unknown.
  std::optional<uint64_t> FirstUnknownRow() const;

  // --- Text and forms
  // The data text "X|Y|F|" CR LF "0110" of a settled sheet.
  std::string DataText() const { return FormatTruthTableText(m_titles, m_values); }
  // The function of a settled sheet whose values are all known.
  FunctionTable ToFunctionTable() const;

  // Fills the sheet from a stored data text: false (the sheet unchanged) with `error` set to
  // a UTF-8 source sentence when the text is no truth table of 1 to kMaxTableVariables
  // variables with a value for every row.
  bool Load(const TruthTableText& text, std::string* error = nullptr);

 private:
  std::vector<std::string> m_titles;
  std::string m_values;
};

// The sentence of a table with more than kMaxTableVariables variables (UTF-8 source text).
std::string TooManyTableVariablesText();

}  // namespace truvex
