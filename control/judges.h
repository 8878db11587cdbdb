#pragma once
// Answer judges of a running test: one per kind of task, each deciding right or wrong and,
// for some wrong answers, what is wrong. Answer formulas are checked silently, so a faulty
// answer is a wrong verdict and never an error window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "control/presentation.h"
#include "engine/cancel.h"
#include "tasks/translate.h"

namespace truvex {

// What a wrong verdict explains (None: no explanation).
enum class Explanation {
  None,
  NotAFormula,         // "Побудований вираз не є формулою !"
  WrongVariables,      // the answer's variables differ from the given ones
  NonBasicOperations,  // an operation other than negation, conjunction, disjunction
  NotEquivalent,  // "Побудована формула не рівносильна даній формулі !"
  NotPerfectCnf,     // "Побудована формула не є ДКНФ !"
  NotPerfectDnf,     // "Побудована формула не є ДДНФ !"
  NotMatchingTable,  // "Побудована формула не відповідає таблиці істинності !"
  SystemHasSolutions,    // "Система має розв'язки !"
  SystemUnfinished,      // "Система розв'язана неповно !"
  SystemHasNoSolutions,  // "Система не має розв'язків !"
  WrongSolutionCount,    // "Кількість відповідей неправильна !"
  WrongSolutionSets,     // "Не всі набори в розв'язку правильні !"
  RowNotFormula,         // "Принаймні вираз " n " не є формулою !"
  NoFormulas,            // "Немає побудованих формул !"
  RowNotCnf,  // "Принаймні формула " n " не є кон'юнктивной нормальной формой !"
  RowNotDnf,  // "Принаймні формула " n " не є диз'юнктивной нормальной формой !"
  RowNotEquivalent,  // "Принаймні формула " n " не є рівносильною даній !"
  RowNotMinimal,  // "Принаймні формула " n " не є мінімальною !"
  RepeatedForms,  // "Серед відповідей є мінімальні форми, що повторюються !"
  NotAllForms,    // " Знайдено не всі мінімальні форми !"
};

struct Verdict {
  bool right = false;
  Explanation explanation = Explanation::None;
  int answerRow = 0;  // the row (from 1) an explanation names

  bool operator==(const Verdict&) const = default;
};

inline Verdict Right() {
  return {true, Explanation::None, 0};
}
inline Verdict Wrong(Explanation explanation = Explanation::None, int row = 0) {
  return {false, explanation, row};
}

// "Відповідь правильна !" or "Відповідь неправильна !", translated (UTF-8).
std::string VerdictText(const Verdict& verdict, const Translate& translate = Untranslated);
// The explanation, translated (UTF-8); empty for None.
std::string ExplanationText(const Verdict& verdict, const Translate& translate = Untranslated);

// Reads the examinee's cell of a truth table's function column for row 0, 1, ... (an empty
// text for a cell left empty).
using AnswerCells = std::function<std::string(uint64_t row)>;
// The cells of a vector; rows past its end are empty.
AnswerCells CellsOf(const std::vector<std::string>& cells);

// Kind 1: every row's cell must hold the formula's value on that row.
Verdict JudgeTruthTable(const TaskPresentation& task, const AnswerCells& cells);

// Kinds 2, 3: the answer (EditT2) as a perfect form of the given formula.
Verdict JudgeFormulaPerfectForm(const TaskPresentation& task, std::string_view answer);

// Kinds 4, 5: the answer as a perfect form of the given table.
Verdict JudgeTablePerfectForm(const TaskPresentation& task, std::string_view answer);

// Kinds 2 to 5, "Не існує": the form asked for does not exist.
Verdict JudgeNoPerfectForm(const TaskPresentation& task);

// Kinds 6, 7: "Так" (`claimsHolds`) or "Ні" on the equivalence or consequence.
Verdict JudgeYesNo(const TaskPresentation& task, bool claimsHolds);

// Kind 8, "Немає розв'язків".
Verdict JudgeNoSolutions(const TaskPresentation& task);
// Kind 8, Ok: the rows of TableT2 below its header, the last one (kept empty by typing)
// included; each row holds one cell per column.
Verdict JudgeSolutions(const TaskPresentation& task,
                       const std::vector<std::vector<std::string>>& rows);

// Kinds 9, 10: the rows of TableT1, numbered from 1. The walks and the minimization stop soon
// after `cancel` is set; the verdict then means nothing.
Verdict JudgeMinimalForms(const TaskPresentation& task, std::vector<std::string> rows,
                          const CancelToken* cancel = nullptr);

// The button the examinee pressed and what the inputs held.
enum class AnswerButton { Ok, NoForm, NoSolutions, Yes, No };
struct ExamineeAnswer {
  AnswerButton button = AnswerButton::Ok;
  std::string formula;                                 // EditT2 (kinds 2 to 5)
  AnswerCells truthCells;                              // function column (kind 1)
  std::vector<std::string> formulaRows;                // TableT1 (kinds 9, 10)
  std::vector<std::vector<std::string>> solutionRows;  // TableT2 below the header (kind 8)
};
// The judge of the task's kind and the button; a button the task does not offer is wrong.
// A set `cancel` stops the long judges (minimal forms) early, with a verdict that means nothing.
Verdict Judge(const TaskPresentation& task, const ExamineeAnswer& answer,
              const CancelToken* cancel = nullptr);

}  // namespace truvex
