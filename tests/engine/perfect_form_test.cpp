/*
 * Checks the perfect normal forms built from compiled formulas and from function tables, the
 * measured, cut and streamed variants of that builder, formula classification, and the recognisers
 * that judge a typed answer's shape. Each formula first passes the checker. Its upper-cased text
 * and variable list feed CompiledFormula, and the same variable list is passed again to the form
 * builder, so both come from one CheckResult. Expected texts are written in UTF-8 and converted
 * with Cp before comparison.
 */
#include "engine/perfect_form.h"

#include <gtest/gtest.h>

#include "cp.h"
#include "engine/check.h"

namespace truvex {
namespace {

using testing::Cp;

// Keeps the check result beside the formula because the form builders need its variable list as
// well as the compiled formula.
struct Compiled {
  CheckResult checked;
  CompiledFormula formula;
};

// A text that fails the check fails the current test but still returns, with the formula built
// from the failed result's fields.
Compiled Compile(const std::string& utf8) {
  CheckContext context = SilentContext();
  CheckResult checked = CheckFormula(Cp(utf8), context);
  EXPECT_TRUE(checked.passed) << utf8;
  CompiledFormula formula(checked.upperText, checked.variables);
  return {checked, formula};
}

// The form's text, or "-" when it does not exist.
std::string Form(FormKind kind, const std::string& utf8) {
  const Compiled c = Compile(utf8);
  const std::optional<PerfectForm> form = BuildPerfectForm(kind, c.formula, c.checked.variables);
  return form->exists ? form->text : "-";
}

TEST(PerfectForm, FromFormulas) {
  struct Case {
    std::string formula, conjunctive, disjunctive;
  };
  // A conjunctive form has one clause per false row and a disjunctive form one clause per true
  // row. "-" marks a form with no such rows, and a formula without variables yields a bare
  // constant. For example, "AТB" gets three conjunctive clauses and one disjunctive clause, four
  // in all, one per row of its two-variable table. "AB" in the last case is a single name of its
  // own.
  const std::vector<Case> cases = {
      {"AУB", "F(A,B)=(AУB)", "F(A,B)=(СAТB)У(AТСB)У(AТB)"},
      {"AТB", "F(A,B)=(AУB)Т(AУСB)Т(СAУB)", "F(A,B)=(AТB)"},
      {"AУСA", "-", "F(A)=(СA)У(A)"},
      {"AТСA", "F(A)=(A)Т(СA)", "-"},
      {"1Ф0", "0", "-"},
      {"0Ф0", "-", "1"},
      {"BХAB", "F(B,AB)=(BУСAB)Т(СBУAB)", "F(B,AB)=(СBТСAB)У(BТAB)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Form(FormKind::Conjunctive, c.formula), Cp(c.conjunctive)) << c.formula;
    EXPECT_EQ(Form(FormKind::Disjunctive, c.formula), Cp(c.disjunctive)) << c.formula;
  }
}

TEST(PerfectForm, FromATable) {
  FunctionTable table;
  table.variableNames = {"X", "Y"};
  table.functionName = "G";
  // Rows 1 and 2 are set, so with X as the high bit the true rows X=0,Y=1 and X=1,Y=0 give (СXТY)
  // and (XТСY). The false rows 0 and 3 give (XУY) and (СXУСY).
  table.values = TruthTable::Zero(2);
  table.values.Set(1, true);
  table.values.Set(2, true);
  EXPECT_EQ(BuildPerfectForm(FormKind::Disjunctive, table)->text, Cp("G(X,Y)=(СXТY)У(XТСY)"));
  EXPECT_EQ(BuildPerfectForm(FormKind::Conjunctive, table)->text, Cp("G(X,Y)=(XУY)Т(СXУСY)"));
  // BuildPerfectClauses gives the same clauses without the "G(X,Y)=" head.
  EXPECT_EQ(BuildPerfectClauses(FormKind::Conjunctive, table)->text, Cp("(XУY)Т(СXУСY)"));
}

TEST(PerfectForm, LongFormsAreCutAtWholeClausesButMeasuredWhole) {
  // Twenty variables make a form longer than the 1000-character limit used below, as the truncated
  // flag confirms.
  const Compiled c = Compile("AШBШCШDШEШFШGШHШIШJШKШLШMШNШOШPШQШRШSШT");
  const std::optional<PerfectForm> whole =
      BuildPerfectForm(FormKind::Disjunctive, c.formula, c.checked.variables);
  const std::optional<PerfectForm> cut =
      BuildPerfectForm(FormKind::Disjunctive, c.formula, c.checked.variables, nullptr, 1000);
  EXPECT_EQ(whole->length, whole->text.size());
  EXPECT_FALSE(whole->truncated);
  EXPECT_TRUE(cut->truncated);
  // length reports the whole form's size even when the text is cut. The kept text is a prefix
  // ending on a closing parenthesis, so no clause is split.
  EXPECT_EQ(cut->length, whole->length);
  EXPECT_LE(cut->text.size(), 1000u);
  EXPECT_EQ(whole->text.substr(0, cut->text.size()), cut->text);
  EXPECT_EQ(cut->text.back(), ')');
}

// The batch mode measures a form without keeping it, then streams it: both must agree with
// the form built whole, for either kind, with and without negations, across pieces.
TEST(PerfectForm, MeasuredAndStreamedFormsAgreeWithTheBuiltOne) {
  for (const char* formula :
       {"AШBШCШDШEШFШGШHШIШJШKШLШMШNШOШP", "(AФB)ТСC", "X2УСY", "AУСA", "AТСA", "(AТBТC)УСD"}) {
    const Compiled c = Compile(formula);
    for (FormKind kind : {FormKind::Conjunctive, FormKind::Disjunctive}) {
      SCOPED_TRACE(std::string(formula) + (kind == FormKind::Conjunctive ? " ДКНФ" : " ДДНФ"));
      const auto built = BuildPerfectForm(kind, c.formula, c.checked.variables);
      // With a limit of 0, only the length is compared, against the size of the text built whole.
      const auto measured = BuildPerfectForm(kind, c.formula, c.checked.variables, nullptr, 0);
      std::string streamed;
      size_t pieces = 0;
      // StreamPerfectForm hands the text over in pieces through the callback and returns whether
      // the form exists. Joined, the pieces must equal the built text, and a missing form sends no
      // piece at all.
      const auto exists =
          StreamPerfectForm(kind, c.formula, c.checked.variables, [&](std::string_view piece) {
            streamed += piece;
            ++pieces;
          });
      ASSERT_TRUE(built && measured && exists);
      EXPECT_EQ(*exists, built->exists);
      EXPECT_EQ(measured->exists, built->exists);
      EXPECT_EQ(streamed, built->text);
      if (built->exists) {
        EXPECT_EQ(measured->length, built->text.size());
      } else {
        EXPECT_EQ(pieces, 0u);
      }
    }
  }
}

TEST(PerfectForm, CancelledWalkGivesNothing) {
  const Compiled c = Compile("AУBУCУDУEУFУGУHУIУJУKУLУMУNУOУPУQУR");
  CancelToken cancel;
  // Cancelling before the call makes both walks return an empty optional rather than a partial
  // form or class.
  cancel.Cancel();
  EXPECT_FALSE(BuildPerfectForm(FormKind::Conjunctive, c.formula, c.checked.variables, &cancel));
  EXPECT_FALSE(FormulaClass(c.formula, &cancel));
}

// An identically true formula, identically false ones (one of them a constant without variables),
// and a satisfiable one that is neither.
TEST(FormulaClass, ThreeClasses) {
  EXPECT_EQ(FormulaClass(Compile("AУСA").formula), FormulaClassKind::IdenticallyTrue);
  EXPECT_EQ(FormulaClass(Compile("AТСA").formula), FormulaClassKind::IdenticallyFalse);
  EXPECT_EQ(FormulaClass(Compile("1Ф0").formula), FormulaClassKind::IdenticallyFalse);
  EXPECT_EQ(FormulaClass(Compile("AФB").formula), FormulaClassKind::Satisfiable);
  EXPECT_EQ(FormulaClassText(FormulaClassKind::Satisfiable), "Формула F є виконуваною");
}

TEST(IsPerfectForm, AcceptsAnyClauseOrderAndRefusesRepeatsAndShortClauses) {
  struct Case {
    std::string answer;
    int task;
    bool perfect;
  };
  // The same disjunctive text passes for task 3, and the conjunctive text passes for task 2 but
  // not for task 3, so the task number decides which kind is expected. Clause order and dropped
  // parentheses are accepted. A repeated clause, a clause with fewer names than the others, and
  // the clause with ССB are refused.
  const std::vector<Case> cases = {
      {"(СAТB)У(AТСB)У(AТB)", 3, true},
      {"(AТB)У(СAТB)У(AТСB)", 3, true},
      {"СAТBУAТСBУAТB", 3, true},
      {"(AТB)У(AТB)У(СAТB)У(AТСB)", 3, false},
      {"(AТB)У(СAТB)У(AТСB)У(СA)", 5, false},
      {"(AУB)Т(AУСB)Т(СAУB)", 2, true},
      {"(AУB)Т(AУСB)Т(СAУB)", 3, false},
      {"(AУB)Т(AУССB)Т(СAУB)", 4, false},
      {"(AУB)", 4, true},
      {"AУB", 4, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPerfectForm(Cp(c.answer), c.task), c.perfect) << c.answer;
}

TEST(IsNormalFormShape, ConjunctiveClausesNeedParentheses) {
  struct Case {
    std::string text;
    std::string joiner;
    bool shape;
  };
  // Joined by Т, a clause holding another operator needs parentheses: "AУBТC" fails and "(AУB)ТC"
  // passes. Joined by У, "AТBУC" passes without them. Brackets inside a clause, a negated bracket,
  // a doubled negation, doubly wrapped names, the Ф operator and clauses of the joiner's own kind
  // all break the shape.
  const std::vector<Case> cases = {
      {"AУBТC", "Т", false},   {"(AУB)ТC", "Т", true},    {"AТBУC", "У", true},
      {"AУB", "Т", true},      {"(AУ(B))ТC", "Т", false}, {"С(AУB)ТC", "Т", false},
      {"(AТB)УC", "Т", false}, {"ССAУB", "У", false},     {"AФB", "У", false},
      {"((A))", "У", false},   {"(AТB)У(СC)", "У", true}, {"(AУB)Т(CУD)", "Т", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsNormalFormShape(Cp(c.text), Cp(c.joiner)[0]), c.shape) << c.text << " " << c.joiner;
}

TEST(Recognisers, NameOccurrencesAndSameClauses) {
  // Every occurrence counts, repeats included, and a multi-character name such as X2 counts once:
  // A, B, X2 and A make 4. Constants count nothing.
  EXPECT_EQ(CountNameOccurrences(Cp("(AУСB)Т(X2УA)")), 4);
  EXPECT_EQ(CountNameOccurrences(Cp("1У0")), 0);
  const char conj = Cp("Т")[0];
  // Same lengths and names but other negations still match: the comparison ignores them.
  EXPECT_TRUE(SameNormalForm(Cp("(AУСB)Т(BУC)"), Cp("(BУC)Т(СAУB)"), conj));
  EXPECT_FALSE(SameNormalForm(Cp("(AУB)Т(BУC)"), Cp("(AУB)Т(BУD)"), conj));
  // Not symmetric: every clause of the first must appear in the second, not the reverse.
  EXPECT_TRUE(SameNormalForm(Cp("(AУB)"), Cp("(AУB)Т(CУD)"), conj));
  EXPECT_FALSE(SameNormalForm(Cp("(AУB)Т(CУD)"), Cp("(AУB)"), conj));
}

}  // namespace
}  // namespace truvex
