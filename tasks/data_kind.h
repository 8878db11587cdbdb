#pragma once
// What a data row holds, told from its description, and which tasks it accepts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/translate.h"

namespace truvex {

// The kind words of descriptions (Ukrainian source texts, translated when written).
inline constexpr std::string_view kTruthTableWord = "таблиця істинності";
inline constexpr std::string_view kEquationsWord = "рівняння(нь)";
inline constexpr std::string_view kTwoFormulasWord = "2 формули";
inline constexpr std::string_view kFormulasWord = "формул(и)";

// DataKind codes as files store them: one formula 1, truth table -1, one equation -5,
// otherwise the number N >= 2 of formulas or equations.
inline constexpr int kFormulaKind = 1;
inline constexpr int kTruthTableKind = -1;
inline constexpr int kOneEquationKind = -5;

// The family of a data item; formula lists and equation systems share their DataKind N.
enum class DataFamily { Formula, TruthTable, Formulas, Equations };

// The cells of one data row that describe its data.
struct DataDescription {
  std::string description;  // code page 1251: the formula itself, or spaces, "- ", kind word
  std::string picture;      // picture resource name; empty for a formula
  std::string dataText;     // lines joined by CR LF; empty for a formula
};

// Describes a data item. `lines` are code-page-1251 texts: the formula; the titles line and
// the values line of a truth table; the formulas (conclusion last); or the equations.
// A list of formulas needs at least two lines, every other family at least one.
DataDescription DescribeData(DataFamily family, const std::vector<std::string>& lines,
                             const Translate& translate = Untranslated);

// The DataKind a description stands for: 1 without "- ", -1 for "- " followed by the byte
// 0xF2, otherwise the number after "- " (1 read as -5); 0 when no number stands there.
int DataKindOfDescription(std::string_view description);

// The number of data lines a DataKind has (1, 2 for a truth table, 1, N); 0 for a bad code.
int DataLineCount(int dataKind);

// Which task kinds a row accepts, told by its description's translated kind words; index k
// stands for TaskKind k (index 0 is unused).
std::array<bool, 11> AcceptedTasks(std::string_view description,
                                   const Translate& translate = Untranslated);
// The same for a data item of `family` with `lineCount` data lines (two formulas take
// equivalence and consequence, more formulas consequence only).
std::array<bool, 11> AcceptedTasksOf(DataFamily family, size_t lineCount);

// A kind word in the current language, as code-page-1251 bytes.
std::string KindWord(std::string_view sourceWord, const Translate& translate);

// Splits a data text at its CR LF pairs (an empty text gives no lines).
std::vector<std::string_view> SplitDataLines(std::string_view dataText);
// Joins lines with CR LF between them.
std::string JoinDataLines(const std::vector<std::string>& lines);

// The description with its kind word replaced by the same word in another language; texts
// without a kind word (formulas) are returned unchanged.
std::string RetranslateDescription(std::string_view description, const Translate& from,
                                   const Translate& to);

}  // namespace truvex
