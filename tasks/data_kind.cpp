/*
 * Builds the description cells of data rows and reads them back. A formula row's description is
 * the formula itself; every other family gets a blank prefix, "- ", an optional count and a
 * translated kind word in code page 1251, with its data lines joined by CR LF.
 * DataKindOfDescription reads the number or letter after "- ", while AcceptedTasks and
 * RetranslateDescription search for the kind words in a given translation. A description therefore
 * reads back correctly only with the translation it was written in.
 */
#include "tasks/data_kind.h"

#include <charconv>

#include "engine/errors.h"

namespace truvex {
namespace {

constexpr std::string_view kPrefix = "                - ";  // 16 blanks leave room for a picture
constexpr char kTruthTableLetter = '\xF2';                  // "т", first letter in both languages

// With a count, `middle` carries its own trailing blank, so a list of 3 formulas reads as the
// prefix followed by "3 формул(и)", translated.
std::string Composite(std::string_view middle, std::string_view sourceWord,
                      const Translate& translate) {
  std::string text(kPrefix);
  text += middle;
  text += KindWord(sourceWord, translate);
  return text;
}

}  // namespace

std::string KindWord(std::string_view sourceWord, const Translate& translate) {
  return Utf8ToCp1251(TranslateText(translate, sourceWord));
}

DataDescription DescribeData(DataFamily family, const std::vector<std::string>& lines,
                             const Translate& translate) {
  DataDescription result;
  // The trailing blank lets Composite place the count straight before the kind word; only lists of
  // more than two formulas and equation systems use it.
  const std::string count = std::to_string(lines.size()) + " ";
  switch (family) {
    case DataFamily::Formula:
      // A formula returns early, leaving picture and dataText empty; with no lines, the
      // description is empty too.
      result.description = lines.empty() ? std::string() : lines.front();
      return result;
    case DataFamily::TruthTable:
      result.description = Composite("", kTruthTableWord, translate);
      result.picture = "TABLE";
      break;
    case DataFamily::Formulas:
      // Exactly two formulas take their own word with no count. Untranslated, that word begins
      // with "2", which DataKindOfDescription reads as DataKind 2.
      if (lines.size() == 2) {
        result.description = Composite("", kTwoFormulasWord, translate);
        result.picture = "2FORMULE";
      } else {
        result.description = Composite(count, kFormulasWord, translate);
        result.picture = "2MOREFORMULE";
      }
      break;
    case DataFamily::Equations:
      result.description = Composite(count, kEquationsWord, translate);
      result.picture = "SYSTEMA1";
      break;
  }
  result.dataText = JoinDataLines(lines);
  return result;
}

int DataKindOfDescription(std::string_view description) {
  // A description with no "- " is taken as a bare formula.
  const size_t dash = description.find("- ");
  if (dash == std::string_view::npos) return kFormulaKind;
  std::string_view rest = description.substr(dash + 2);
  // The truth table letter is checked before any number is parsed, because a truth table has no
  // count.
  if (!rest.empty() && rest.front() == kTruthTableLetter) return kTruthTableKind;
  // Only the text up to the next blank is parsed: "- 3 рівняння(нь)" gives "3" and DataKind 3,
  // while "- 1 рівняння(нь)" gives 1, which is returned as -5.
  rest = rest.substr(0, rest.find(' '));
  int count = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
  // Empty text, trailing non-digits or a count below 1 give 0.
  if (error != std::errc() || end != rest.data() + rest.size() || count < 1) return 0;
  return count == 1 ? kOneEquationKind : count;
}

int DataLineCount(int dataKind) {
  if (dataKind == kFormulaKind || dataKind == kOneEquationKind) return 1;
  if (dataKind == kTruthTableKind) return 2;
  // Codes of 2 and above return themselves; 0 and negatives other than -1 and -5 give 0.
  return dataKind >= 2 ? dataKind : 0;
}

// The index matches the TaskKind: a formula takes 1, 2, 3, 9 and 10; a truth table takes 4 and 5;
// two formulas take 6 and 7; more formulas take 7 only; equations take 8.
std::array<bool, 11> AcceptedTasksOf(DataFamily family, size_t lineCount) {
  std::array<bool, 11> accepted{};
  switch (family) {
    case DataFamily::Formula:
      for (int kind : {1, 2, 3, 9, 10}) accepted[static_cast<size_t>(kind)] = true;
      break;
    case DataFamily::TruthTable:
      accepted[4] = accepted[5] = true;
      break;
    case DataFamily::Formulas:
      accepted[6] = lineCount == 2;
      accepted[7] = true;
      break;
    case DataFamily::Equations:
      accepted[8] = true;
      break;
  }
  return accepted;
}

std::array<bool, 11> AcceptedTasks(std::string_view description, const Translate& translate) {
  const auto contains = [&](std::string_view word) {
    return description.find(KindWord(word, translate)) != std::string_view::npos;
  };
  const size_t dash = description.find("- ");
  if (contains(kTwoFormulasWord)) return AcceptedTasksOf(DataFamily::Formulas, 2);
  // The 3 stands for any count other than two, so only consequence is accepted.
  if (contains(kFormulasWord)) return AcceptedTasksOf(DataFamily::Formulas, 3);
  if (contains(kEquationsWord)) return AcceptedTasksOf(DataFamily::Equations, 1);
  // The truth table is recognised by the letter after "- ", not by its kind word; anything
  // unmatched falls back to a formula.
  if (dash != std::string_view::npos && dash + 2 < description.size() &&
      description[dash + 2] == kTruthTableLetter) {
    return AcceptedTasksOf(DataFamily::TruthTable, 2);
  }
  return AcceptedTasksOf(DataFamily::Formula, 1);
}

// "a\r\nb" splits into "a" and "b"; a trailing CR LF yields a final empty line. The views point
// into `dataText`, which must outlive them.
std::vector<std::string_view> SplitDataLines(std::string_view dataText) {
  std::vector<std::string_view> lines;
  if (dataText.empty()) return lines;
  size_t start = 0;
  for (;;) {
    const size_t end = dataText.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(dataText.substr(start));
      return lines;
    }
    lines.push_back(dataText.substr(start, end - start));
    start = end + 2;
  }
}

// An empty vector gives an empty text.
std::string JoinDataLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string RetranslateDescription(std::string_view description, const Translate& from,
                                   const Translate& to) {
  // The words are tried in this order and the first found wins; the prefix and count before it are
  // kept.
  for (std::string_view word : {kEquationsWord, kTwoFormulasWord, kFormulasWord, kTruthTableWord}) {
    const size_t at = description.find(KindWord(word, from));
    if (at != std::string_view::npos) {
      // Whatever follows the word is dropped, which loses nothing for descriptions built by
      // Composite, since the word ends them.
      return std::string(description.substr(0, at)) + KindWord(word, to);
    }
  }
  return std::string(description);
}

}  // namespace truvex
