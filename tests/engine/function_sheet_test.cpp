/*
 * Tests for reading and writing the truth-table text (titles split by bars, then a CR LF, then one
 * value character per row), and for the FunctionSheet editor. The sheet tests follow its order of
 * calls: shape the header with InsertColumn, SetTitle and DeleteColumn, check it with CheckHeader,
 * apply it with SettleHeader, then edit values and export them as text, a FunctionTable, or
 * perfect forms.
 */
#include "engine/function_sheet.h"

#include <gtest/gtest.h>

#include "cp.h"

namespace truvex {
namespace {

using testing::Cp;

TEST(TruthTableText, ParseAndFormatRoundTrip) {
  const TruthTableText text = ParseTruthTableText("X|Y|F|\r\n0110");
  EXPECT_EQ(text.titles, (std::vector<std::string>{"X", "Y", "F"}));
  EXPECT_EQ(text.unended, "");
  EXPECT_EQ(text.values, "0110");
  // The count is the titles less the function's own, so three titles give two variables.
  EXPECT_EQ(text.VariableCount(), 2);
  EXPECT_EQ(FormatTruthTableText(text.titles, text.values), "X|Y|F|\r\n0110");
}

TEST(TruthTableText, ShapesThatAreNotWellFormed) {
  struct Case {
    const char* data;
    std::vector<std::string> titles;
    const char* unended;
    const char* values;
  };
  // Titles are the pieces closed by a bar before the first CR LF. Text after the last bar goes to
  // unended, and everything after that CR LF is values, taken as it stands.
  const Case cases[] = {
      {"A|B|F", {"A", "B"}, "F", ""},                         // no final bar, no line end
      {"", {}, "", ""},                                       // nothing at all
      {"A||F|\r\n01\r\n11", {"A", "", "F"}, "", "01\r\n11"},  // only the first CR LF splits
      {"A|F|\n01", {"A", "F"}, "\n01", ""},                   // a bare LF is no line end
  };
  for (const Case& c : cases) {
    const TruthTableText text = ParseTruthTableText(c.data);
    EXPECT_EQ(text.titles, c.titles) << c.data;
    EXPECT_EQ(text.unended, c.unended) << c.data;
    EXPECT_EQ(text.values, c.values) << c.data;
  }
}

// A sheet whose header is typed as `titles` (variables, then the function).
FunctionSheet Typed(const std::vector<std::string>& titles) {
  FunctionSheet sheet;
  // A new sheet already has two columns, so each title past the second needs one more inserted
  // column. Two titles insert none.
  for (size_t k = 2; k < titles.size(); ++k) sheet.InsertColumn(0);
  for (size_t k = 0; k < titles.size(); ++k) sheet.SetTitle(static_cast<int>(k), titles[k]);
  return sheet;
}

TEST(FunctionSheet, StartsWithOneUnnamedColumnAndOneUnknownRow) {
  const FunctionSheet sheet;
  EXPECT_EQ(sheet.Titles(), (std::vector<std::string>{"", "F"}));
  EXPECT_EQ(sheet.RowCount(), 1u);
  EXPECT_EQ(sheet.Value(0), FunctionSheet::kUnknown);
  // The digit is the char 0, not '0', because a fresh sheet's one row carries no assignment.
  EXPECT_EQ(sheet.Digit(0, 0), 0) << "one row is no table of one variable";
  EXPECT_EQ(sheet.NamedVariableCount(), 0);
}

TEST(FunctionSheet, HeaderErrorsInTheirOrder) {
  struct Case {
    std::vector<std::string> titles;
    std::optional<FunctionSheet::HeaderError> error;
  };
  // The test pairs number 12 with a name made of the wrong characters, 13 with an unnamed variable
  // column, and 14 with two names equal once upper-cased, each reported at its column.
  const Case cases[] = {
      {{"", "F"}, FunctionSheet::HeaderError{13, 0, ""}},
      {{"", "", "F"}, FunctionSheet::HeaderError{13, 0, ""}},  // found last, after the names
      {{"X", "*A", "F"}, FunctionSheet::HeaderError{12, 1, "*A"}},
      {{"X", "2", "F"}, FunctionSheet::HeaderError{12, 1, "2"}},
      {{"X", "Y", "+"}, FunctionSheet::HeaderError{12, 2, "+"}},  // the function's name too
      {{"X", "x", "F"}, FunctionSheet::HeaderError{14, 1, "x"}},  // upper case compares
      {{"X", "Y", "y"}, FunctionSheet::HeaderError{14, 2, "y"}},  // against the function
      {{"", "", "X"}, FunctionSheet::HeaderError{13, 0, ""}},
      {{"X", "", "Y", ""}, std::nullopt},  // an unnamed function becomes F
      {{"A+", "B*", "G"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const FunctionSheet sheet = Typed(c.titles);
    EXPECT_EQ(sheet.CheckHeader(), c.error) << ::testing::PrintToString(c.titles);
  }
}

TEST(FunctionSheet, SettlingDropsUnnamedColumnsAndMakesTheAssignments) {
  FunctionSheet sheet = Typed({"x", "", "y", ""});
  ASSERT_FALSE(sheet.CheckHeader());
  // The variable count goes from one to two, so it returns false and the values restart as
  // unknown. Unnamed columns are dropped and names are upper-cased.
  EXPECT_FALSE(sheet.SettleHeader());
  EXPECT_EQ(sheet.Titles(), (std::vector<std::string>{"X", "Y", "F"}));
  ASSERT_EQ(sheet.RowCount(), 4u);
  // The first variable is the high bit: row 2 is X=1, Y=0.
  EXPECT_EQ(sheet.Assignment(2), "10");
  EXPECT_EQ(sheet.Digit(1, 0), '0');
  EXPECT_EQ(sheet.Digit(1, 1), '1');
  EXPECT_EQ(sheet.FirstUnknownRow(), 0u);
}

TEST(FunctionSheet, RenamingKeepsTheValuesAndAChangedCountClearsThem) {
  FunctionSheet sheet = Typed({"X", "Y", "F"});
  sheet.SettleHeader();
  for (uint64_t row = 0; row < 4; ++row) sheet.SetValue(row, "0110"[row]);
  sheet.SetTitle(0, "A");
  ASSERT_FALSE(sheet.CheckHeader());
  // A rename keeps two variables, so it returns true and the four values survive.
  EXPECT_TRUE(sheet.SettleHeader());
  EXPECT_EQ(sheet.Values(), "0110");

  sheet.InsertColumn(1);
  EXPECT_EQ(sheet.Digit(0, 0), 0) << "the digits wait for the next switch";
  sheet.SetTitle(2, "Z");
  EXPECT_FALSE(sheet.SettleHeader());
  EXPECT_EQ(sheet.RowCount(), 8u);
  EXPECT_EQ(sheet.Values(), std::string(8, FunctionSheet::kUnknown));

  // Deleting Z brings the count back to two, so the next settle again reports a change (false) and
  // shrinks the table to four rows.
  ASSERT_TRUE(sheet.DeleteColumn(2));
  EXPECT_FALSE(sheet.SettleHeader());
  EXPECT_EQ(sheet.RowCount(), 4u);
}

TEST(FunctionSheet, ColumnsInsertWhereTheyShouldAndStopAtTheBound) {
  FunctionSheet sheet = Typed({"A", "B", "F"});
  // InsertColumn returns the index of the new column. Inserting at 0 places it after A, at 1, and
  // the function moves to 3.
  EXPECT_EQ(sheet.InsertColumn(0), 1);                       // after the current variable
  EXPECT_EQ(sheet.InsertColumn(sheet.FunctionColumn()), 3);  // before the function
  EXPECT_EQ(sheet.Titles(), (std::vector<std::string>{"A", "", "B", "", "F"}));
  EXPECT_FALSE(sheet.DeleteColumn(sheet.FunctionColumn()));
  while (sheet.CanInsertColumn()) sheet.InsertColumn(0);
  // The loop above stopped at the bound, so a further insert returns -1.
  EXPECT_EQ(sheet.VariableColumnCount(), kMaxTableVariables);
  EXPECT_EQ(sheet.InsertColumn(0), -1);
  FunctionSheet single;
  EXPECT_FALSE(single.DeleteColumn(0)) << "the last variable column stays";
}

TEST(FunctionSheet, FillAndClearOnlyTouchWhatTheySay) {
  FunctionSheet sheet = Typed({"X", "Y", "F"});
  sheet.SettleHeader();
  sheet.SetValue(1, '1');
  // Only '0' and '1' are taken, so the value stays unknown. The fill then sets rows 0, 2 and 3 and
  // leaves row 1 as it was.
  sheet.SetValue(2, 'x');  // ignored
  EXPECT_TRUE(sheet.FillUnknown('0'));
  EXPECT_EQ(sheet.Values(), "0100");
  EXPECT_FALSE(sheet.FillUnknown('1')) << "nothing was unknown";
  sheet.ClearValues();
  EXPECT_EQ(sheet.FirstUnknownRow(), 0u);
  EXPECT_TRUE(sheet.FillUnknown('1'));
  EXPECT_FALSE(sheet.FirstUnknownRow());
}

TEST(FunctionSheet, BuildsThePerfectFormsOfItsTable) {
  FunctionSheet sheet = Typed({"X", "Y", "F"});
  sheet.SettleHeader();
  for (uint64_t row = 0; row < 4; ++row) sheet.SetValue(row, "0110"[row]);
  EXPECT_EQ(sheet.DataText(), "X|Y|F|\r\n0110");
  const FunctionTable table = sheet.ToFunctionTable();
  // The conjunctive form has one clause for each row valued 0 (rows 0 and 3). The disjunctive form
  // has one term for each row valued 1 (rows 1 and 2).
  EXPECT_EQ(BuildPerfectForm(FormKind::Conjunctive, table)->text, Cp("F(X,Y)=(XУY)Т(СXУСY)"));
  EXPECT_EQ(BuildPerfectForm(FormKind::Disjunctive, table)->text, Cp("F(X,Y)=(СXТY)У(XТСY)"));
  sheet.ClearValues();
  sheet.FillUnknown('1');
  // A table with no 0 row has no conjunctive perfect form, and one with no 1 row has no
  // disjunctive perfect form.
  EXPECT_FALSE(BuildPerfectForm(FormKind::Conjunctive, sheet.ToFunctionTable())->exists);
  sheet.ClearValues();
  sheet.FillUnknown('0');
  EXPECT_FALSE(BuildPerfectForm(FormKind::Disjunctive, sheet.ToFunctionTable())->exists);
}

TEST(FunctionSheet, LoadsOnlyWholeTablesWithinTheBound) {
  struct Case {
    std::string data;
    bool loads;
  };
  // The row count matches the title count here, with kMaxTableVariables + 1 variables, so only the
  // bound rejects it.
  const std::string wide = [] {
    std::string titles;
    for (int k = 0; k <= kMaxTableVariables; ++k) titles += "V" + std::to_string(k + 2) + "|";
    return titles + "F|\r\n" + std::string(size_t{1} << (kMaxTableVariables + 1), '0');
  }();
  const Case cases[] = {
      {"X|Y|F|\r\n0110", true},   {"A|F|\r\n10", true},
      {"X|Y|F|\r\n011", false},                        // a row without value
      {"X|Y|F|\r\n01101", false},                      // a value without row
      {"X|Y|F|\r\n01?0", false},  {"F|\r\n1", false},  // no variable
      {"X|Y|F\r\n0110", false},   {wide, false},
  };
  for (const Case& c : cases) {
    FunctionSheet sheet;
    std::string error;
    EXPECT_EQ(sheet.Load(ParseTruthTableText(c.data), &error), c.loads) << c.data.substr(0, 40);
    EXPECT_EQ(error.empty(), c.loads);
    if (!c.loads) {
      // A failed load leaves the sheet as it was built, with one unnamed variable and F.
      EXPECT_EQ(sheet.Titles(), (std::vector<std::string>{"", "F"}));
    }
  }
  FunctionSheet sheet;
  std::string error;
  // For the wide table, the error text is the one for too many variables, not a shape error.
  sheet.Load(ParseTruthTableText(wide), &error);
  EXPECT_EQ(error, TooManyTableVariablesText());
}

}  // namespace
}  // namespace truvex
