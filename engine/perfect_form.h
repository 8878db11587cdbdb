#pragma once
// Perfect normal forms (ДКНФ, ДДНФ) and the class of a formula.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancel.h"
#include "engine/evaluate.h"

namespace truvex {

enum class FormKind { Conjunctive = 1, Disjunctive = 2 };  // ДКНФ, ДДНФ

// A function by its table: the variable names in column order, the function's name and
// its values in row-number order (first column the most significant bit).
struct FunctionTable {
  std::vector<std::string> variableNames;
  std::string functionName = "F";
  TruthTable values;
};

struct PerfectForm {
  bool exists = false;
  std::string text;     // prefix and clauses (or "0"/"1" for a constant formula), or a prefix
                        // of it when `truncated`
  uint64_t length = 0;  // length of the whole text even when truncated
  bool truncated = false;
};

// "name(A,B,...)=": the prefix of a form.
std::string FormPrefix(const std::string& functionName, const std::vector<std::string>& names);

// Only the clauses, joined (no prefix): for callers that write the prefix themselves.
// Stops keeping text after `maxLength` bytes but still counts. Nothing when cancelled.
std::optional<PerfectForm> BuildPerfectClauses(FormKind kind, const FunctionTable& table,
                                               const CancelToken* cancel = nullptr,
                                               uint64_t maxLength = UINT64_MAX);

// The perfect form of a function table with the prefix. Nothing when cancelled.
std::optional<PerfectForm> BuildPerfectForm(FormKind kind, const FunctionTable& table,
                                            const CancelToken* cancel = nullptr,
                                            uint64_t maxLength = UINT64_MAX);

// The perfect form of a checked formula (function name "F", its list as the columns);
// a formula without variables gives "0" (ДКНФ of value 0) or "1" (ДДНФ of value 1) with no
// prefix, and no form otherwise. Nothing when cancelled.
std::optional<PerfectForm> BuildPerfectForm(FormKind kind, const CompiledFormula& formula,
                                            const VariableList& variables,
                                            const CancelToken* cancel = nullptr,
                                            uint64_t maxLength = UINT64_MAX);

// Receives a long text piece by piece, in order.
using TextSink = std::function<void(std::string_view piece)>;

// The perfect form of a checked formula with at least one variable, as BuildPerfectForm
// gives it, handed to the sink in pieces of about a megabyte as the rows are walked: memory
// stays flat whatever the form's length (a form of 30 variables can run to 160 GB). Whether
// the form exists (nothing is sent when it does not); nothing when cancelled.
std::optional<bool> StreamPerfectForm(FormKind kind, const CompiledFormula& formula,
                                      const VariableList& variables, const TextSink& sink,
                                      const CancelToken* cancel = nullptr);

enum class FormulaClassKind { IdenticallyTrue, IdenticallyFalse, Satisfiable };

// The class, stopping at the first row that differs from row 0. Nothing when cancelled.
std::optional<FormulaClassKind> FormulaClass(const CompiledFormula& formula,
                                             const CancelToken* cancel = nullptr);
// "Формула F є тотожно істинною" etc. (UTF-8 source texts).
std::string FormulaClassText(FormulaClassKind kind);

// --- Recognisers of an examinee's forms (texts are code-page-1251 bytes) ---

// Whether an answer (checked, only "С" "Т" "У", same list as the function and equivalent to
// it) is a perfect form for TaskKind 2..5.
bool IsPerfectForm(std::string_view answer, int taskKind);
// Whether a text has the shape of a normal form whose clauses are joined by `joiner`.
bool IsNormalFormShape(std::string_view text, char joiner);
// The pieces of a text between the joiners, left to right (empty pieces included).
std::vector<std::string_view> CutAt(std::string_view text, char joiner);
// The number of maximal runs of name characters.
int CountNameOccurrences(std::string_view text);
// Whether every clause of x finds a clause of y of the same length, name count and list.
bool SameNormalForm(std::string_view x, std::string_view y, char joiner);

}  // namespace truvex
