// Recognisers with which an examinee's normal forms are judged. Their rules, asymmetries
// included, are what marking relies on; keep them as they are.
#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

#include "engine/perfect_form.h"

namespace truvex {

namespace {

// Returns true when `part` occurs anywhere in `text`.
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// An empty piece is rejected, and so is a lone "(" because its last character is also its first;
// "()" passes.
bool BeginsAndEndsWithParentheses(std::string_view piece) {
  return !piece.empty() && piece.front() == '(' && piece.back() == ')';
}

// The length of a clause, not counting its parentheses.
size_t ClauseLength(std::string_view piece) {
  // Only the first character is checked, and two are taken off whenever it is '(': "(AB)" and "AB"
  // both give 2.
  return !piece.empty() && piece.front() == '(' ? piece.size() - 2 : piece.size();
}

}  // namespace

// The loop runs to i == text.size() so that the last piece is pushed too. Empty text gives one
// empty piece, and two joiners in a row give an empty piece between them: with '|' as joiner,
// "A||B" gives "A", "", "B".
std::vector<std::string_view> CutAt(std::string_view text, char joiner) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == joiner) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

// Task kinds 2 and 4 are conjunctive (clauses joined by op::And, op::Or inside), every other kind
// disjunctive. The form passes when the number of rows where the function takes the clause value
// (1 for disjunctive, 0 for conjunctive) equals the number of clauses, and each clause names every
// variable once with exactly n-1 inner operators. For example, a disjunctive form of a function
// true on 3 rows needs exactly 3 clauses.
bool IsPerfectForm(std::string_view answerText, int taskKind) {
  const bool conjunctive = taskKind == 2 || taskKind == 4;
  const char between = conjunctive ? op::And : op::Or;
  const char inside = conjunctive ? op::Or : op::And;
  const bool takenValue = !conjunctive;

  const std::string answer = ToUpperLatin(answerText);
  const ExtractResult extracted = ExtractVariables(answer);
  const VariableList& variables = extracted.variables;
  const int n = variables.count;

  uint64_t takenRows = 0;
  WalkRows(CompiledFormula(answer, variables),
           [&](uint64_t, std::span<const uint64_t> words, uint64_t rows) {
             for (size_t w = 0; w < words.size(); ++w) {
               // The table's last word may hold fewer than 64 rows. With 3 variables rows is 8,
               // the mask is 0xFF, and the padding bits are not counted as zeros when the word is
               // inverted for a conjunctive form.
               const uint64_t inWord = std::min<uint64_t>(64, rows - 64 * w);
               const uint64_t mask = inWord == 64 ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
               takenRows += std::popcount((takenValue ? words[w] : ~words[w]) & mask);
             }
             return true;
           });
  const auto joiners = static_cast<uint64_t>(std::count(answer.begin(), answer.end(), between));
  if (takenRows != joiners + 1) return false;

  // One enclosing pair of parentheses is stripped per clause; any parenthesis left over means
  // nesting.
  for (std::string_view piece : CutAt(answer, between)) {
    if (BeginsAndEndsWithParentheses(piece)) piece = piece.substr(1, piece.size() - 2);
    if (Contains(piece, "(") || Contains(piece, ")") || Contains(piece, "\xD1\xD1")) return false;
    if (!(ExtractVariables(piece).variables == variables)) return false;
    if (std::count(piece.begin(), piece.end(), inside) != n - 1) return false;
  }
  return true;
}

// `between` is the outer operator, and the inner one is the other of And and Or. Nested or
// repeated parentheses and the listed operators fail at once.
bool IsNormalFormShape(std::string_view text, char between) {
  const char inside = between == op::And ? op::Or : op::And;
  if (Contains(text, "\xD1\xD1") || Contains(text, "((") || Contains(text, "))")) return false;
  for (char forbidden : {op::Implies, op::Equivalent, op::Sheffer, op::Peirce, op::Xor})
    if (Contains(text, std::string_view(&forbidden, 1))) return false;

  // Every '(' must close before the next one opens, and the text inside may not hold the outer
  // operator. "(A" fails because it has no ')', and "(A(B))" fails because a second '(' opens
  // before the first ')'.
  for (size_t open = text.find('('); open != std::string_view::npos;
       open = text.find('(', open + 1)) {
    const size_t close = text.find(')', open + 1);
    const size_t nextOpen = text.find('(', open + 1);
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close))
      return false;
    if (Contains(text.substr(open, close - open), std::string_view(&between, 1))) return false;
  }
  if (Contains(text, "\xD1(")) return false;

  // A conjunctive form needs its disjunctive clauses in parentheses; "Т" binds tighter
  // than "У", so a disjunctive form needs none.
  if (between == op::And && Contains(text, std::string_view(&between, 1))) {
    for (std::string_view piece : CutAt(text, between))
      if (Contains(piece, std::string_view(&inside, 1)) && !BeginsAndEndsWithParentheses(piece))
        return false;
  }
  return true;
}

// Counts maximal runs of characters that IsNameChar accepts, so a name used twice counts twice.
int CountNameOccurrences(std::string_view text) {
  int runs = 0;
  bool inRun = false;
  for (char c : text) {
    const bool nameChar = IsNameChar(c);
    if (nameChar && !inRun) ++runs;
    inRun = nameChar;
  }
  return runs;
}

// Matching goes one way only: each clause of x needs some clause of y with the same length, name
// count and variable set. A clause of y may match several clauses of x, and clauses of y that
// match nothing are not checked.
bool SameNormalForm(std::string_view x, std::string_view y, char between) {
  const std::string upperX = ToUpperLatin(x);
  const std::string upperY = ToUpperLatin(y);
  const std::vector<std::string_view> piecesY = CutAt(upperY, between);
  for (std::string_view p : CutAt(upperX, between)) {
    const size_t length = ClauseLength(p);
    const int names = CountNameOccurrences(p);
    const VariableList list = ExtractVariables(p).variables;
    const bool found = std::any_of(piecesY.begin(), piecesY.end(), [&](std::string_view q) {
      return ClauseLength(q) == length && CountNameOccurrences(q) == names &&
             ExtractVariables(q).variables == list;
    });
    if (!found) return false;
  }
  return true;
}

}  // namespace truvex
