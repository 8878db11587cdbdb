/*
 * Tests the judges that grade a control-test answer. Each case builds a table with one marked data
 * row, presents task 1 through PresentTask, and hands an answer to the judge for that task's kind.
 * Answers are written in UTF-8 and passed through Cp, because judges read code-page-1251 bytes.
 * The first tests fix the verdict texts and the window ReportVerdict builds. Then come one test
 * group per answer type, and finally Judge, which picks the judge from the button pressed.
 */
#include "control/judges.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "benchmark_function.h"
#include "control/test_start.h"
#include "control/verdict_report.h"
#include "control_test_support.h"
#include "engine/errors.h"
#include "engine/minimize.h"
#include "engine/perfect_form.h"

namespace truvex {
namespace {

using testing_support::ControlTableBuilder;
using testing_support::Cp;

// The presentation of the one task of a table built around one data row.
TaskPresentation Present(DataFamily family, const std::vector<std::string>& lines, int kind) {
  // A fresh builder on every call, so the only marked row is always task number 1.
  ControlTableBuilder builder;
  builder.Task(builder.Row(family, lines), kind);
  return PresentTask(builder.Table(), 1);
}
TaskPresentation PresentFormula(const std::string& formula, int kind) {
  return Present(DataFamily::Formula, {formula}, kind);
}

TEST(JudgeTextsTest, VerdictsAndExplanationsReadAsShown) {
  // A Wrong without an explanation has an empty ExplanationText. Numbered explanations carry their
  // 1-based row.
  EXPECT_EQ(VerdictText(Right()), "Відповідь правильна !");
  EXPECT_EQ(VerdictText(Wrong()), "Відповідь неправильна !");
  EXPECT_EQ(ExplanationText(Wrong()), "");
  EXPECT_EQ(ExplanationText(Wrong(Explanation::WrongVariables)),
            "Побудована формула повинна містити ті і тільки ті змінні,\r\nякі є в даній формулі !");
  EXPECT_EQ(ExplanationText(Wrong(Explanation::RowNotFormula, 2)),
            "Принаймні вираз 2 не є формулою !");
  EXPECT_EQ(ExplanationText(Wrong(Explanation::RowNotCnf, 3)),
            "Принаймні формула 3 не є кон'юнктивной нормальной формой !");
  EXPECT_EQ(ExplanationText(Wrong(Explanation::NotAllForms)),
            " Знайдено не всі мінімальні форми !");
  // Numbered texts are translated around the number.
  const Translate upper = [](std::string_view text) { return "<" + std::string(text) + ">"; };
  // The hook wraps its input in angle brackets, so the expected text shows two translated pieces
  // with the number 12 left untranslated between them.
  EXPECT_EQ(ExplanationText(Wrong(Explanation::RowNotMinimal, 12), upper),
            "<Принаймні формула >12< не є мінімальною !>");
}

TEST(ReportVerdictTest, WindowAndTextFollowTheSettings) {
  struct Case {
    Verdict verdict;
    bool showAnswer;
    bool correctness;
    bool shown;
    std::string text;
  };
  // With both flags off nothing is shown. With showAnswer, the verdict and explanation are joined
  // by "\r\n" even when the explanation is empty. With correctness alone, only the verdict line
  // appears. Every case expects the Error sound, including Right.
  const std::vector<Case> cases = {
      {Wrong(Explanation::NotEquivalent), false, false, false, ""},
      {Right(), true, false, true, "Відповідь правильна !\r\n"},
      {Wrong(Explanation::NotEquivalent), true, false, true,
       "Відповідь неправильна !\r\nПобудована формула не рівносильна даній формулі !"},
      {Wrong(Explanation::NotEquivalent), false, true, true, "Відповідь неправильна !"},
      {Wrong(), true, true, true, "Відповідь неправильна !\r\n"},
  };
  for (const Case& c : cases) {
    const VerdictWindow window = ReportVerdict(c.verdict, c.showAnswer, c.correctness);
    EXPECT_EQ(window.show, c.shown) << c.text;
    EXPECT_EQ(window.text, c.text);
    EXPECT_EQ(window.sound, ReportSound::Error);
  }
}

TEST(JudgeTruthTableTest, EveryRowMustHoldTheFormulasValue) {
  // Reading the expected column 1101 over rows 00, 01, 10, 11, Ф is false only where A is 1 and B
  // is 0. Every row must be filled and correct; an empty cell or a missing fourth value is Wrong.
  const TaskPresentation task = PresentFormula("AФB", 1);
  EXPECT_EQ(JudgeTruthTable(task, CellsOf({"1", "1", "0", "1"})), Right());
  EXPECT_EQ(JudgeTruthTable(task, CellsOf({"1", "1", "1", "1"})), Wrong());
  EXPECT_EQ(JudgeTruthTable(task, CellsOf({"1", "", "0", "1"})), Wrong());  // an empty cell
  EXPECT_EQ(JudgeTruthTable(task, CellsOf({"1", "1", "0"})), Wrong());      // the last row empty
  // A formula without variables has one row.
  EXPECT_EQ(JudgeTruthTable(PresentFormula("1Ф0", 1), CellsOf({"0"})), Right());
}

TEST(JudgeFormulaPerfectFormTest, ChecksComeInOrder) {
  struct Case {
    const char* formula;
    int kind;
    const char* answer;
    Verdict expected;
  };
  // The cases fix the order of checks: parsing, then the variable set, then the operations used,
  // then equivalence, then the perfect shape. So "СAФB" is reported for its Ф although it matches
  // AУB. Kind 3 is graded against the disjunctive form and kind 2 against the conjunctive one. A
  // repeated clause, as in the four-clause answer, already breaks the perfect form.
  const std::vector<Case> cases = {
      {"AУB", 3, "(СAТB)У(AТСB)У(AТB)", Right()},
      {"AУB", 3, "(aТb)У(СaТb)У(aТСb)", Right()},  // read in upper case
      {"AУB", 2, "AУB", Right()},
      {"AУB", 3, "", Wrong(Explanation::NotAFormula)},
      {"AУB", 3, "(AУB", Wrong(Explanation::NotAFormula)},
      {"AУB", 3, "AУC", Wrong(Explanation::WrongVariables)},
      {"AТB", 2, "A", Wrong(Explanation::WrongVariables)},         // before equivalence
      {"AУB", 2, "СAФB", Wrong(Explanation::NonBasicOperations)},  // equivalent, but "Ф"
      {"AУB", 2, "AТB", Wrong(Explanation::NotEquivalent)},
      {"AУB", 3, "AУB", Wrong(Explanation::NotPerfectDnf)},
      {"AТB", 2, "(AУB)Т(AУСB)", Wrong(Explanation::NotEquivalent)},
      {"AУB", 3, "(AТB)У(AТB)У(СAТB)У(AТСB)", Wrong(Explanation::NotPerfectDnf)},
      {"AТB", 2, "AТB", Wrong(Explanation::NotPerfectCnf)},
      // A formula without variables: its ДКНФ is the constant 0 itself.
      {"1Ф0", 2, "0", Right()},
      {"1Ф0", 3, "0", Wrong(Explanation::NotPerfectDnf)},
  };
  for (const Case& c : cases) {
    const TaskPresentation task = PresentFormula(c.formula, c.kind);
    EXPECT_EQ(JudgeFormulaPerfectForm(task, Cp(c.answer)), c.expected)
        << c.formula << " kind " << c.kind << " answer " << c.answer;
  }
}

TEST(JudgeTablePerfectFormTest, AnswerMustMatchTheTable) {
  // "X|Y|F|" names the columns, and "0110" gives F on rows 00, 01, 10, 11, so F is true exactly on
  // 01 and 10. "X" alone lacks Y and fails on variables. "(СXТY)" covers only row 01 and fails the
  // table.
  const std::vector<std::string> table = {"X|Y|F|", "0110"};
  struct Case {
    int kind;
    const char* answer;
    Verdict expected;
  };
  const std::vector<Case> cases = {
      {5, "(СXТY)У(XТСY)", Right()},
      {4, "(XУY)Т(СXУСY)", Right()},
      {5, "XШY", Wrong(Explanation::NonBasicOperations)},
      {5, "XУZ", Wrong(Explanation::WrongVariables)},
      {5, "X", Wrong(Explanation::WrongVariables)},
      {5, "(СXТY)", Wrong(Explanation::NotMatchingTable)},
      {4, "(СXТY)У(XТСY)", Wrong(Explanation::NotPerfectCnf)},
      {5, "ТX", Wrong(Explanation::NotAFormula)},
  };
  for (const Case& c : cases) {
    const TaskPresentation task = Present(DataFamily::TruthTable, table, c.kind);
    EXPECT_EQ(JudgeTablePerfectForm(task, Cp(c.answer)), c.expected) << c.answer;
  }
}

TEST(JudgeTablePerfectFormTest, ColumnsOutOfNameOrderAreReadByName) {
  // Y is the first column: the rows are (Y, X) = 00, 01, 10, 11 and the function is СY and X.
  const TaskPresentation task = Present(DataFamily::TruthTable, {"Y|X|G|", "0100"}, 5);
  // Reading the columns by name, G is 1 only at Y = 0, X = 1, so XТСY matches and its mirror does
  // not.
  EXPECT_EQ(JudgeTablePerfectForm(task, Cp("XТСY")), Right());
  EXPECT_EQ(JudgeTablePerfectForm(task, Cp("СXТY")), Wrong(Explanation::NotMatchingTable));
}

TEST(JudgeNoPerfectFormTest, RightOnlyWhenTheFormCannotExist) {
  struct Case {
    DataFamily family;
    std::vector<std::string> lines;
    int kind;
    bool right;
  };
  // A perfect form is absent only for a constant function. "AУСA" and "1" are always 1, so they
  // have no conjunctive form (kind 2) but do have a disjunctive one (kind 3). "AТСA" is always 0
  // and has no disjunctive form. The tables "11" and "0000" are the same two cases for kinds 4 and
  // 5.
  const std::vector<Case> cases = {
      {DataFamily::Formula, {"AУСA"}, 2, true},
      {DataFamily::Formula, {"AУB"}, 2, false},
      {DataFamily::Formula, {"AУСA"}, 3, false},
      {DataFamily::Formula, {"AТСA"}, 3, true},
      {DataFamily::Formula, {"1"}, 2, true},
      {DataFamily::TruthTable, {"A|F|", "11"}, 4, true},
      {DataFamily::TruthTable, {"A|F|", "10"}, 4, false},
      {DataFamily::TruthTable, {"A|B|F|", "0000"}, 5, true},
      {DataFamily::TruthTable, {"A|B|F|", "0001"}, 5, false},
  };
  for (const Case& c : cases) {
    const Verdict verdict = JudgeNoPerfectForm(Present(c.family, c.lines, c.kind));
    EXPECT_EQ(verdict, c.right ? Right() : Wrong()) << c.lines.front() << " kind " << c.kind;
  }
}

TEST(JudgeYesNoTest, TheButtonMustAgreeWithTheStatement) {
  struct Case {
    DataFamily family;
    std::vector<std::string> lines;
    int kind;
    bool holds;
  };
  // Kind 6 holds when the two formulas agree on every row. For kind 7 the last line is the
  // conclusion and all earlier lines are premises. Each case is judged with both buttons, so
  // exactly one of Yes and No is Right.
  const std::vector<Case> cases = {
      {DataFamily::Formulas, {"AФB", "СAУB"}, 6, true},
      {DataFamily::Formulas, {"AФB", "BФA"}, 6, false},
      {DataFamily::Formulas, {"AТB", "A"}, 7, true},
      {DataFamily::Formulas, {"AУB", "A"}, 7, false},
      {DataFamily::Formulas, {"AФB", "A", "B"}, 7, true},  // premises, then the conclusion
      {DataFamily::Formulas, {"AФB", "B", "A"}, 7, false},
      {DataFamily::Formulas, {"AУB", "СA", "BУC", "B"}, 7, true},
  };
  for (const Case& c : cases) {
    const TaskPresentation task = Present(c.family, c.lines, c.kind);
    EXPECT_EQ(JudgeYesNo(task, true), c.holds ? Right() : Wrong()) << c.lines.front();
    EXPECT_EQ(JudgeYesNo(task, false), c.holds ? Wrong() : Right()) << c.lines.front();
  }
}

TEST(JudgeSolutionsTest, SolutionsInAnyOrderEveryOneOnce) {
  using Rows = std::vector<std::vector<std::string>>;
  // Solutions (A, B): 01 and 10.
  const TaskPresentation task = Present(DataFamily::Equations, {"AУB=1", "AТB=0"}, 8);
  // Presenting the system solves it; the rows judged below are compared with that stored solution.
  ASSERT_TRUE(task.solution);
  EXPECT_EQ(task.solutionColumns, (std::vector<std::string>{"A", "B"}));
  struct Case {
    Rows rows;
    Verdict expected;
  };
  // Filled rows may come in any order, and empty rows are not counted. A repeated row or a
  // non-solution gives WrongSolutionSets. A half-filled row gives SystemUnfinished. One or no
  // filled row against the two solutions gives WrongSolutionCount.
  const std::vector<Case> cases = {
      {{{"1", "0"}, {"0", "1"}, {"", ""}}, Right()},
      {{{"0", "1"}, {"1", "0"}, {"", ""}}, Right()},
      {{{"0", "1"}, {"0", "1"}, {"", ""}}, Wrong(Explanation::WrongSolutionSets)},
      {{{"0", "1"}, {"1", "1"}, {"", ""}}, Wrong(Explanation::WrongSolutionSets)},
      {{{"0", "1"}, {"1", ""}}, Wrong(Explanation::SystemUnfinished)},
      {{{"0", "1"}, {"", ""}}, Wrong(Explanation::WrongSolutionCount)},
      {{{"", ""}}, Wrong(Explanation::WrongSolutionCount)},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeSolutions(task, c.rows), c.expected);
  // The no-solutions button is Wrong because this system has two solutions.
  EXPECT_EQ(JudgeNoSolutions(task), Wrong(Explanation::SystemHasSolutions));
}

TEST(JudgeSolutionsTest, SystemsWithoutSolutionsAndWithoutVariables) {
  using Rows = std::vector<std::vector<std::string>>;
  // AТСA is never 1, so the system has no solution. The no-solutions button is Right, and any
  // table answer is Wrong.
  const TaskPresentation none = Present(DataFamily::Equations, {"AТСA=1"}, 8);
  EXPECT_EQ(JudgeNoSolutions(none), Right());
  EXPECT_EQ(JudgeSolutions(none, Rows{{""}}), Wrong(Explanation::SystemHasNoSolutions));
  EXPECT_EQ(JudgeSolutions(none, Rows{{"1"}}), Wrong(Explanation::SystemUnfinished));

  // Without variables the solution table holds a verdict instead of solutions.
  const TaskPresentation holds = Present(DataFamily::Equations, {"1=1"}, 8);
  ASSERT_TRUE(holds.solution);
  EXPECT_EQ(holds.solutionColumns, (std::vector<std::string>{""}));
  // With no variables the single column has an empty name. Here the row "1" followed by an empty
  // row is WrongSolutionSets, and an all-empty table is WrongSolutionCount. "0=1" never holds, so
  // for it the no-solutions button is Right.
  EXPECT_EQ(JudgeSolutions(holds, Rows{{"1"}, {""}}), Wrong(Explanation::WrongSolutionSets));
  EXPECT_EQ(JudgeSolutions(holds, Rows{{""}}), Wrong(Explanation::WrongSolutionCount));
  EXPECT_EQ(JudgeNoSolutions(holds), Wrong(Explanation::SystemHasSolutions));
  EXPECT_EQ(JudgeNoSolutions(Present(DataFamily::Equations, {"0=1"}, 8)), Right());
}

// "Not all equal": two minimal DNFs whose clauses differ only in their negations.
const char* kNotAllEqual = "С((AХB)Т(BХC))";
const char* kFirstForm = "(AТСB)У(BТСC)У(СAТC)";
const char* kSecondForm = "(СAТB)У(СBТC)У(AТСC)";

TEST(JudgeMinimalFormsTest, AllFormsInAnyOrderAreRight) {
  const TaskPresentation task = PresentFormula(kNotAllEqual, 10);
  // The cases below rely on Minimize finding exactly these two DNFs; asserting the count first
  // stops them from passing or failing for another reason.
  ASSERT_EQ(Minimize(task.editT1, MinimizeKind::Dnf).forms.size(), 2u);
  // Compared by clause lengths and names only, the two forms look alike; the judge tells them
  // apart by their literals.
  ASSERT_TRUE(SameNormalForm(Cp(kSecondForm), Cp(kFirstForm), op::Or));
  struct Case {
    std::vector<std::string> rows;
    Verdict expected;
  };
  // Empty rows are skipped wherever they stand, and clause order inside a form does not matter.
  // The same form given twice, even with its clauses reordered, is RepeatedForms. Row errors name
  // the first bad row, 1-based: "AУ" in row 2 does not parse, "(AУB)ТC" is no DNF, "AТBУC" is a
  // DNF of another function. The four-clause row is equivalent but longer, so it is not minimal.
  const std::vector<Case> cases = {
      {{kFirstForm, kSecondForm}, Right()},
      {{kSecondForm, kFirstForm, ""}, Right()},          // the empty last row
      {{kSecondForm, "", kFirstForm}, Right()},          // an empty row between
      {{"(СCТB)У(AТСB)У(CТСA)", kSecondForm}, Right()},  // clauses reordered
      {{kFirstForm}, Wrong(Explanation::NotAllForms)},
      {{kFirstForm, kSecondForm, kFirstForm}, Wrong(Explanation::RepeatedForms)},
      {{kFirstForm, "(BТСC)У(AТСB)У(СAТC)", kSecondForm}, Wrong(Explanation::RepeatedForms)},
      {{kFirstForm, "AУ", "Т"}, Wrong(Explanation::RowNotFormula, 2)},
      {{""}, Wrong(Explanation::NoFormulas)},
      {{"", ""}, Wrong(Explanation::NoFormulas)},
      {{kFirstForm, "(AУB)ТC"}, Wrong(Explanation::RowNotDnf, 2)},
      {{kFirstForm, "AТBУC"}, Wrong(Explanation::RowNotEquivalent, 2)},
      {{"(AТСB)У(BТСC)У(СAТC)У(AТСC)"}, Wrong(Explanation::RowNotMinimal, 1)},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows;
    for (const std::string& row : c.rows) rows.push_back(Cp(row));
    EXPECT_EQ(JudgeMinimalForms(task, rows), c.expected) << ::testing::PrintToString(c.rows);
  }
}

TEST(JudgeMinimalFormsTest, ConjunctiveFormsAndThreeMinimalForms) {
  const TaskPresentation cnf = PresentFormula("AТ(BУC)", 9);
  // Kind 9 asks for the minimal CNFs: the swapped clause order is accepted, while "AТBУC" is not a
  // CNF.
  EXPECT_EQ(JudgeMinimalForms(cnf, {Cp("(BУC)ТA")}), Right());
  EXPECT_EQ(JudgeMinimalForms(cnf, {Cp("AТBУC")}), Wrong(Explanation::RowNotCnf, 1));

  // Exactly one of A, B, C, or none of the four: the last clause has three minimal covers.
  const std::string oneOfThree = "(СAТСBТC)У(СAТBТСC)У(AТСBТСC)У";
  const TaskPresentation task = PresentFormula(oneOfThree + "(СAТСBТСCТСD)", 10);
  const std::vector<std::string> forms = {
      Cp(oneOfThree + "(СAТСBТСD)"), Cp(oneOfThree + "(СAТСCТСD)"), Cp(oneOfThree + "(СBТСCТСD)")};
  // All three forms in any order are Right. Two of them give NotAllForms. All three plus a repeat
  // give RepeatedForms.
  EXPECT_EQ(JudgeMinimalForms(task, {forms[2], forms[0], forms[1]}), Right());
  EXPECT_EQ(JudgeMinimalForms(task, {forms[1], forms[2]}), Wrong(Explanation::NotAllForms));
  EXPECT_EQ(JudgeMinimalForms(task, {forms[1], forms[2], forms[1], forms[0]}),
            Wrong(Explanation::RepeatedForms));
}

// Beyond eight variables the judge reads the literal count and the number of forms from their
// count. Three copies of a function with two minimal DNFs on disjoint variables have 2^3.
TEST(JudgeMinimalFormsTest, NineVariablesAreJudgedFromTheCountOfForms) {
  // For each part, index 0 holds the three clauses written into the formula and index 1 the other
  // minimal cover of the same function. The parts use the disjoint variables A–C, D–F and G–I,
  // nine in all.
  const char* parts[3][2][3] = {
      {{"(СAТСB)", "(BТСC)", "(AТC)"}, {"(СAТСC)", "(СBТC)", "(AТB)"}},
      {{"(СDТСE)", "(EТСF)", "(DТF)"}, {"(СDТСF)", "(СEТF)", "(DТE)"}},
      {{"(СGТСH)", "(HТСI)", "(GТI)"}, {"(СGТСI)", "(СHТI)", "(GТH)"}},
  };
  std::string formula;
  for (const auto& part : parts) {
    formula += formula.empty() ? "" : "У";
    formula += "(" + std::string(part[0][0]) + "У" + part[0][1] + "У" + part[0][2] + ")";
  }
  std::vector<std::string> forms;
  // Bit k of choice picks the cover of part k, so choices 0 to 7 give the 2^3 = 8 forms. For
  // example, choice 5 (binary 101) takes the second cover of parts 0 and 2 and the first of part
  // 1.
  for (int choice = 0; choice < 8; ++choice) {
    std::string form;
    for (int part = 0; part < 3; ++part)
      for (const char* term : parts[part][(choice >> part) & 1])
        form += (form.empty() ? "" : "У") + std::string(term);
    forms.push_back(Cp(form));
  }
  const TaskPresentation task = PresentFormula(formula, 10);
  std::reverse(forms.begin(), forms.end());  // any order
  EXPECT_EQ(JudgeMinimalForms(task, forms), Right());
  // Dropping the last form leaves seven; appending the first again gives nine with one repeated.
  const std::vector<std::string> seven(forms.begin(), forms.end() - 1);
  EXPECT_EQ(JudgeMinimalForms(task, seven), Wrong(Explanation::NotAllForms));
  forms.push_back(forms.front());
  EXPECT_EQ(JudgeMinimalForms(task, forms), Wrong(Explanation::RepeatedForms));
}

// A function of nine variables with 13 934 592 minimal DNFs: too many to list, yet an answer
// is judged (its own perfect form is no minimal one), and a test with it may start.
TEST(JudgeMinimalFormsTest, FormsTooManyToListAreJudgedFromTheirCount) {
  // BenchmarkFunction yields code-page-1251 bytes and is converted to UTF-8 because PresentFormula
  // and Cp take UTF-8. Answering with that disjunction of true rows is judged RowNotMinimal for
  // row 1, and the table with this task may still start a test.
  const std::string formula = Cp1251ToUtf8(testing_functions::BenchmarkFunction(9, 0));
  const TaskPresentation task = PresentFormula(formula, 10);
  EXPECT_EQ(JudgeMinimalForms(task, {Cp(formula)}), Wrong(Explanation::RowNotMinimal, 1));
  ControlTableBuilder builder;
  builder.Task(builder.Formula(formula), 10);
  EXPECT_TRUE(CheckTestStart(builder.Table()).Allowed());
}

TEST(JudgeDispatchTest, EachKindTakesItsButtons) {
  const TaskPresentation formula = PresentFormula("AУСA", 2);
  // "AУСA" is always 1, so for kind 2 the no-form button is Right and Yes is Wrong. For kind 1,
  // the truth table 0, 1 of "A" is passed as the answer's third field with Ok.
  EXPECT_EQ(Judge(formula, {AnswerButton::NoForm, {}, {}, {}, {}}), Right());
  EXPECT_EQ(Judge(formula, {AnswerButton::Yes, {}, {}, {}, {}}), Wrong());
  const TaskPresentation table = PresentFormula("A", 1);
  const std::vector<std::string> cells = {"0", "1"};
  EXPECT_EQ(Judge(table, {AnswerButton::Ok, {}, CellsOf(cells), {}, {}}), Right());
}

}  // namespace
}  // namespace truvex
