#include "engine/evaluate.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace truvex {

namespace {

// 256 bits: four words, 256 consecutive rows. GCC lowers the operators to the widest
// registers the build allows. Declared with word alignment: the allocator does not promise
// 32-byte blocks, and unaligned vector loads cost nothing extra on current processors.
typedef uint64_t Lane __attribute__((vector_size(32), aligned(8), may_alias));
constexpr size_t kWordsPerLane = 4;

// Columns of the six lowest row bits inside one 64-row word.
constexpr uint64_t kLowColumns[6] = {0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull,
                                     0xF0F0F0F0F0F0F0F0ull, 0xFF00FF00FF00FF00ull,
                                     0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};

// Keeps the value stack of a deep formula within a few MiB by shrinking the block.
constexpr size_t kStackBudgetBytes = size_t{8} << 20;
constexpr size_t kMaxBlockWords = 64;

// Fills `lanes` lanes with one word. Takes and returns no vector by value: a vector crossing
// a call would change the calling convention between the AVX2 clone and the default one.
__attribute__((always_inline)) inline void Fill(Lane* target, size_t lanes, uint64_t word) {
  const Lane value = {word, word, word, word};
  for (size_t l = 0; l < lanes; ++l) target[l] = value;
}

}  // namespace

std::string RowAssignment(uint32_t row, int n) {
  std::string assignment(static_cast<size_t>(n), '0');
  for (int k = 0; k < n; ++k)
    if ((row >> (n - 1 - k)) & 1u) assignment[static_cast<size_t>(k)] = '1';
  return assignment;
}

CompiledFormula::CompiledFormula(std::string_view upperText, const VariableList& variables)
    : m_variableCount(variables.count) {
  std::unordered_map<std::string_view, uint32_t> index;
  for (int k = 0; k < variables.count; ++k) index.emplace(variables[k], static_cast<uint32_t>(k));

  // Shunting-yard: negation binds the next operand; binary operators of lower rank bind
  // tighter, and equal ranks group from the left. Iterative, so nesting depth is unlimited.
  std::vector<char> operators;  // '(' , Not, or a binary operator byte
  size_t depth = 0;
  auto emit = [&](Instruction instruction) {
    switch (instruction.code) {
      case Code::Variable:
      case Code::False:
      case Code::True:
        ++depth;
        break;
      case Code::Not:
        if (depth < 1) return;
        // Two negations in a row cancel.
        if (!m_program.empty() && m_program.back().code == Code::Not) {
          m_program.pop_back();
          return;
        }
        break;
      case Code::Binary:
        if (depth < 2) return;
        --depth;
        break;
    }
    m_program.push_back(instruction);
    m_maxDepth = std::max(m_maxDepth, depth);
  };
  auto closeOperand = [&] {
    while (!operators.empty() && operators.back() == op::Not) {
      emit({Code::Not, 0, 0});
      operators.pop_back();
    }
  };
  auto popOperator = [&] {
    const char top = operators.back();
    operators.pop_back();
    if (IsBinaryOperator(top))
      emit({Code::Binary, static_cast<uint8_t>(OperatorRank(top)), 0});
    else if (top == op::Not)
      emit({Code::Not, 0, 0});
  };

  size_t i = 0;
  while (i < upperText.size()) {
    const char c = upperText[i];
    if (IsNameStart(c)) {
      size_t end = i + 1;
      while (end < upperText.size() && IsNameChar(upperText[end])) ++end;
      const auto found = index.find(upperText.substr(i, end - i));
      // A name outside the list breaks the precondition; read it as 1 and go on.
      if (found != index.end())
        emit({Code::Variable, 0, found->second});
      else
        emit({Code::True, 0, 0});
      i = end;
      closeOperand();
      continue;
    }
    if (c == '0' || c == '1') {
      emit({c == '0' ? Code::False : Code::True, 0, 0});
      closeOperand();
    } else if (c == op::Not || c == '(') {
      operators.push_back(c);
    } else if (c == ')') {
      while (!operators.empty() && operators.back() != '(') popOperator();
      if (!operators.empty()) operators.pop_back();
      closeOperand();
    } else if (IsBinaryOperator(c)) {
      const int rank = OperatorRank(c);
      while (!operators.empty() && IsBinaryOperator(operators.back()) &&
             OperatorRank(operators.back()) <= rank)
        popOperator();
      operators.push_back(c);
    }
    ++i;
  }
  while (!operators.empty()) popOperator();
  if (depth == 0) emit({Code::True, 0, 0});

  const size_t lanesPerSlotBudget = kStackBudgetBytes / (m_maxDepth * sizeof(Lane));
  m_blockWords =
      std::clamp<size_t>(lanesPerSlotBudget * kWordsPerLane, kWordsPerLane, kMaxBlockWords);
}

class RowWalker {
 public:
  explicit RowWalker(const CompiledFormula& formula)
      : m_formula(formula),
        m_lanesPerBlock(formula.m_blockWords / kWordsPerLane),
        m_stack(formula.m_maxDepth * m_lanesPerBlock * kWordsPerLane) {}

  // Evaluates `words` (at most one block) words starting at word `firstWord` into out.
  // Compiled for AVX2 too and picked at load time where the processor has it.
  __attribute__((target_clones("avx2", "default"))) void Run(uint64_t firstWord, uint64_t* out,
                                                             size_t words) {
    const size_t lanes = (words + kWordsPerLane - 1) / kWordsPerLane;
    const int n = m_formula.m_variableCount;
    const uint64_t firstRow = firstWord * 64;
    const uint64_t lastRow = (firstWord + lanes * kWordsPerLane) * 64 - 1;
    Lane* top = reinterpret_cast<Lane*>(m_stack.data());  // slot of the next push
    for (const auto& instruction : m_formula.m_program) {
      switch (instruction.code) {
        case CompiledFormula::Code::Variable: {
          const int bit = n - 1 - static_cast<int>(instruction.variable);
          if (bit < 6) {
            Fill(top, lanes, kLowColumns[bit]);
          } else if ((firstRow >> bit) == (lastRow >> bit)) {
            Fill(top, lanes, ((firstRow >> bit) & 1) ? ~uint64_t{0} : 0);
          } else {
            for (size_t l = 0; l < lanes; ++l)
              for (size_t w = 0; w < kWordsPerLane; ++w) {
                const uint64_t row = firstRow + (l * kWordsPerLane + w) * 64;
                top[l][w] = ((row >> bit) & 1) ? ~uint64_t{0} : 0;
              }
          }
          top += m_lanesPerBlock;
          break;
        }
        case CompiledFormula::Code::False:
        case CompiledFormula::Code::True: {
          Fill(top, lanes, instruction.code == CompiledFormula::Code::True ? ~uint64_t{0} : 0);
          top += m_lanesPerBlock;
          break;
        }
        case CompiledFormula::Code::Not: {
          Lane* a = top - m_lanesPerBlock;
          for (size_t l = 0; l < lanes; ++l) a[l] = ~a[l];
          break;
        }
        case CompiledFormula::Code::Binary: {
          Lane* b = top - m_lanesPerBlock;
          Lane* a = b - m_lanesPerBlock;
          ApplyBinaryLanes(instruction.rank, a, b, lanes);
          top = b;
          break;
        }
      }
    }
    std::memcpy(out, m_stack.data(), words * sizeof(uint64_t));
    // Rows past the end of a small table are zero.
    const uint64_t rowCount = m_formula.RowCount();
    if (rowCount < 64 && firstWord == 0) out[0] &= (uint64_t{1} << rowCount) - 1;
  }

 private:
  __attribute__((always_inline)) static void ApplyBinaryLanes(int rank, Lane* a, const Lane* b,
                                                              size_t lanes) {
    switch (rank) {
      case 1:
        for (size_t l = 0; l < lanes; ++l) a[l] = a[l] & b[l];
        break;
      case 2:
        for (size_t l = 0; l < lanes; ++l) a[l] = a[l] | b[l];
        break;
      case 3:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~a[l] | b[l];
        break;
      case 4:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~(a[l] ^ b[l]);
        break;
      case 5:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~(a[l] & b[l]);
        break;
      case 6:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~(a[l] | b[l]);
        break;
      default:
        for (size_t l = 0; l < lanes; ++l) a[l] = a[l] ^ b[l];
        break;
    }
  }

  const CompiledFormula& m_formula;
  size_t m_lanesPerBlock;
  std::vector<uint64_t> m_stack;  // the value stack, m_lanesPerBlock lanes a slot
};

void CompiledFormula::EvaluateWords(uint64_t firstWord, uint64_t* out, size_t words) const {
  RowWalker walker(*this);
  const uint64_t totalWords = (RowCount() + 63) / 64;
  while (words > 0) {
    const size_t chunk = std::min(words, m_blockWords);
    if (firstWord >= totalWords) {
      std::memset(out, 0, chunk * sizeof(uint64_t));
    } else {
      walker.Run(firstWord, out, chunk);
      // Words wholly past the end are zero.
      for (size_t w = 0; w < chunk; ++w)
        if (firstWord + w >= totalWords) out[w] = 0;
    }
    firstWord += chunk;
    out += chunk;
    words -= chunk;
  }
}

bool CompiledFormula::ValueAt(uint64_t row) const {
  uint64_t word = 0;
  EvaluateWords(row >> 6, &word, 1);
  return (word >> (row & 63)) & 1;
}

bool CompiledFormula::Evaluate(std::string_view assignment) const {
  uint64_t row = 0;
  for (int k = 0; k < m_variableCount; ++k)
    row = (row << 1) |
          (static_cast<size_t>(k) < assignment.size() && assignment[static_cast<size_t>(k)] == '1');
  return ValueAt(row);
}

WalkStatus WalkRows(const CompiledFormula& formula, const BlockVisitor& visitor,
                    const CancelToken* cancel) {
  RowWalker walker(formula);
  const uint64_t rowCount = formula.RowCount();
  const uint64_t blockRows = formula.BlockWords() * 64;
  std::vector<uint64_t> block(formula.BlockWords());
  for (uint64_t firstRow = 0; firstRow < rowCount; firstRow += blockRows) {
    if (IsCancelled(cancel)) return WalkStatus::Cancelled;
    const uint64_t rows = std::min(blockRows, rowCount - firstRow);
    const size_t words = static_cast<size_t>((rows + 63) / 64);
    walker.Run(firstRow / 64, block.data(), words);
    if (!visitor(firstRow, std::span<const uint64_t>(block.data(), words), rows))
      return WalkStatus::Stopped;
  }
  return WalkStatus::Finished;
}

TruthTable TruthTable::Zero(int n) {
  TruthTable table;
  table.variableCount = n;
  table.words.assign(static_cast<size_t>(std::max<uint64_t>(1, (uint64_t{1} << n) / 64)), 0);
  return table;
}

std::optional<TruthTable> ComputeTruthTable(const CompiledFormula& formula,
                                            const CancelToken* cancel) {
  TruthTable table = TruthTable::Zero(formula.VariableCount());
  const WalkStatus status = WalkRows(
      formula,
      [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t) {
        std::copy(words.begin(), words.end(), table.words.begin() + firstRow / 64);
        return true;
      },
      cancel);
  if (status == WalkStatus::Cancelled) return std::nullopt;
  return table;
}

char Evaluate(std::string_view upperText, const VariableList& variables, int n,
              std::string_view assignment) {
  VariableList used = variables;
  for (int k = n; k < used.count; ++k) used.names[static_cast<size_t>(k)].clear();
  used.count = std::min(n, variables.count);
  return CompiledFormula(upperText, used).Evaluate(assignment) ? '1' : '0';
}

std::optional<bool> IsTautology(const CompiledFormula& formula, const CancelToken* cancel) {
  bool allTrue = true;
  const WalkStatus status = WalkRows(
      formula,
      [&](uint64_t, std::span<const uint64_t> words, uint64_t rows) {
        for (size_t w = 0; w < words.size(); ++w) {
          const uint64_t inWord = std::min<uint64_t>(64, rows - 64 * w);
          const uint64_t mask = inWord == 64 ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
          if ((words[w] & mask) != mask) {
            allTrue = false;
            return false;
          }
        }
        return true;
      },
      cancel);
  if (status == WalkStatus::Cancelled) return std::nullopt;
  return allTrue;
}

}  // namespace truvex
