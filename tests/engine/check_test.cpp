/*
 * Tests CheckFormula, the routine that accepts a formula or returns the first fault as an error
 * number, an optional offending symbol and a caret position. Test formulas are written in UTF-8
 * and converted with Cp to the code page 1251 bytes the checker reads. The tests also cover the
 * reporter callback and silentCheck, the limit on the number of names, the texts ErrorSentence
 * builds, the code page round trip, and a random-input run whose passing texts must evaluate
 * through the oracle.
 */
#include "engine/check.h"

#include <gtest/gtest.h>

#include <random>

#include "cp.h"
#include "oracle.h"

namespace truvex {
namespace {

using testing::Cp;

struct CheckCase {
  std::string formula;  // UTF-8, converted to code page 1251
  int error;            // 0 when the check passes
  std::string symbol;   // UTF-8; empty for none
  int caret;            // expected caret after the check (-1: unchanged from 77)
};

TEST(CheckFormula, ReportsTheFirstFaultWithSymbolAndCaret) {
  const std::vector<CheckCase> cases = {
      {"(A)(B)", 8, "(", 3},
      {"()A", 4, "", -1},
      {"(A", 4, "", -1},
      {"A)", 4, "", -1},
      {"((A))", 0, "", -1},
      {"(())", 4, "", -1},
      {")(A", 4, "", -1},
      {"ТA", 9, "Т", 0},
      {"2A", 9, "2", 0},
      {"AB", 0, "", -1},
      {"0A", 5, "", 1},
      {"A0", 5, "0", 1},
      {"A(", 4, "", -1},
      {"СТA", 6, "Т", 1},
      {"AТТB", 7, "Т", 2},
      {"AТ", 10, "Т", 1},
      {"С", 10, "С", 0},
      {"%", 10, "%", 0},
      {"%A", 9, "%", 0},
      {"(AB)CD", 8, "@", 4},
      {"AB(C)", 5, "(", 2},
      {"ССA", 0, "", -1},
      {"aтb", 5, "т", 1},
      {"A Т B", 5, " ", 1},
      {"XY+*ТZ9", 0, "", -1},
      {"AТ*", 7, "*", 2},
      // A typed "@" is outside the notation wherever it stands.
      {"@", 10, "@", 0},
      {"@ТA", 9, "@", 0},
      {"AТ@", 7, "@", 2},
      {"A@", 5, "@", 1},
      {"(@)", 7, "@", 1},
      {"С@", 6, "@", 1},
      {"A=B", 5, "=", 1},
  };
  for (const CheckCase& c : cases) {
    CheckContext context = SilentContext();
    // 77 lies past the end of every formula in the table, so any caret the check sets shows up as
    // a change.
    context.errorCaretPos = 77;
    const CheckResult result = CheckFormula(Cp(c.formula), context);
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(result.passed, c.error == 0);
    EXPECT_EQ(result.error.number, c.error);
    // An empty expected symbol requires the error to carry no symbol at all, rather than a NUL.
    // value_or keeps the comparison defined if a symbol is unexpectedly absent.
    if (c.symbol.empty())
      EXPECT_FALSE(result.error.symbol.has_value());
    else
      EXPECT_EQ(std::string(1, result.error.symbol.value_or('\0')), Cp(c.symbol));
    EXPECT_EQ(context.errorCaretPos, c.caret < 0 ? 77 : c.caret);
  }
}

// The reporter is called once with error 10. After silentCheck is set, the same failure adds no
// report but still moves the caret from 0 to 1, so silencing suppresses only the report.
TEST(CheckFormula, ReportsOnceThroughTheReporterUnlessSilent) {
  std::vector<FormulaError> reported;
  CheckContext context;
  context.reporter = [&](const FormulaError& e) { reported.push_back(e); };
  EXPECT_FALSE(CheckFormula(Cp("AТ"), context).passed);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].number, 10);
  EXPECT_EQ(context.errorCaretPos, 1);

  context.silentCheck = true;
  context.errorCaretPos = 0;
  EXPECT_FALSE(CheckFormula(Cp("AТ"), context).passed);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(context.errorCaretPos, 1);
}

TEST(CheckFormula, ThirtyOneNamesFailWithErrorThreeAndKeepTheCaret) {
  std::string formula;
  for (int k = 0; k < 31; ++k)
    formula += std::string(k ? "\xD3" : "") + "V" + char('A' + k % 26) + char('A' + k / 26);
  CheckContext context = SilentContext();
  context.errorCaretPos = 5;
  const CheckResult result = CheckFormula(formula, context);
  EXPECT_EQ(result.error.number, 3);
  // Error 3 leaves the caret where it was, unlike the positional errors in the table above.
  EXPECT_EQ(context.errorCaretPos, 5);
}

// The three overloads are a number alone, a FormulaError whose symbol changes the sentence for
// error 5, and a number with a detail text. Error 2 yields an empty sentence.
TEST(ErrorSentence, AssemblesTheSentencesThatCarryDetails) {
  EXPECT_EQ(ErrorSentence(4), "Навчиться розташовувати дужки !");
  EXPECT_EQ(ErrorSentence(FormulaError{5, std::nullopt}),
            "Ім'я змінної не може стояти після константи !");
  EXPECT_EQ(ErrorSentence(FormulaError{5, '0'}),
            "  не може стояти після імені змінної або константи !");
  EXPECT_EQ(ErrorSentence(12, "2A"), "Неправильне ім'я змінної  2A");
  EXPECT_EQ(ErrorSentence(14, "X"), "Змінна з ім'ям  X  вже існує");
  EXPECT_EQ(ErrorSentence(15, "010"), " В наборі   010\r не відоме значення функції");
  EXPECT_EQ(ErrorSentence(20), "Немає жодної функції !");
  EXPECT_EQ(ErrorSentence(2), "");
}

TEST(Cp1251, RoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != 0x98) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
  EXPECT_EQ(Cp1251ToUtf8("\xB3\xBF\xBA\xB4"), "іїєґ");
}

// Any byte string ends in a pass or a numbered error; whatever passes reduces to one value.
TEST(CheckFormula, RandomBytesNeverCrashAndWhatPassesEvaluates) {
  // The fixed seed makes every run draw the same 200000 texts.
  std::mt19937 random(12345);
  const std::string alphabet = "ABXY*+2901()=@ %\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD1\xD1\xF2";
  int passed = 0;
  for (int round = 0; round < 200000; ++round) {
    std::string text(std::uniform_int_distribution<size_t>(0, 12)(random), ' ');
    for (char& c : text)
      c = (round % 7 == 0)
              ? static_cast<char>(random())
              : alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    CheckContext context = SilentContext();
    const CheckResult result = CheckFormula(text, context);
    if (!result.passed) {
      // Any rejected text must map to a numbered error in 3..10, the range of checker errors these
      // tests observe.
      EXPECT_TRUE(result.error.number >= 3 && result.error.number <= 10) << text;
      continue;
    }
    ++passed;
    const int n = result.variables.count;
    const std::string assignment(static_cast<size_t>(n), '1');
    // Each passing text is evaluated with every variable set to 1. The oracle's '?' means the text
    // did not reduce to a single value.
    EXPECT_NE(testing::OracleEvaluate(result.upperText, result.variables, n, assignment), '?')
        << text;
  }
  // At least 1000 passes shows the run exercises evaluation and not only rejection.
  EXPECT_GT(passed, 1000);
}

}  // namespace
}  // namespace truvex
