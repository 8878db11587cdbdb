#include "engine/evaluate.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace truvex {

namespace {

// 512 bits: eight words, 512 consecutive rows. GCC lowers the operators to the widest
// registers of each clone: one AVX-512 register, two AVX2 ones, four SSE ones. Declared with
// word alignment: the allocator does not promise 64-byte blocks, and unaligned vector loads
// cost nothing extra on current processors.
typedef uint64_t Lane __attribute__((vector_size(64), aligned(8), may_alias));
constexpr size_t kWordsPerLane = 8;

// Columns of the six lowest row bits inside one 64-row word.
constexpr uint64_t kLowColumns[6] = {0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull,
                                     0xF0F0F0F0F0F0F0F0ull, 0xFF00FF00FF00FF00ull,
                                     0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};

// Keeps the value stack of a deep formula within a few MiB by shrinking the block.
constexpr size_t kStackBudgetBytes = size_t{8} << 20;
constexpr size_t kMaxBlockWords = 128;

// Columns of the row bits 6 .. 12, which pick the word inside a block of kMaxBlockWords words
// starting at a multiple of it: [negated][bit - 6][word]. Read in place by walks, so a variable
// of these bits costs no column to build.
constexpr int kMidBits = 7;
static_assert(size_t{1} << kMidBits == kMaxBlockWords);
struct MidColumns {
  alignas(64) uint64_t words[2][kMidBits][kMaxBlockWords];
};
constexpr MidColumns BuildMidColumns() {
  MidColumns columns{};
  for (int negated = 0; negated < 2; ++negated)
    for (int bit = 0; bit < kMidBits; ++bit)
      for (size_t w = 0; w < kMaxBlockWords; ++w)
        columns.words[negated][bit][w] =
            (((w >> bit) & 1) != 0) != (negated != 0) ? ~uint64_t{0} : 0;
  return columns;
}
constexpr MidColumns kMidColumns = BuildMidColumns();

// Fills `lanes` lanes with one word. Takes and returns no vector by value: a vector crossing
// a call would change the calling convention between the AVX2 clone and the default one.
__attribute__((always_inline)) inline void Fill(Lane* target, size_t lanes, uint64_t word) {
  const Lane value = {word, word, word, word, word, word, word, word};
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
        // A right operand that is a variable or its negation joins the operator.
        if (m_program.back().code == Code::Variable) {
          instruction = {Code::BinaryVariable, instruction.rank, m_program.back().variable, false};
          m_program.pop_back();
        } else if (m_program.back().code == Code::Not && m_program.size() >= 2 &&
                   m_program[m_program.size() - 2].code == Code::Variable) {
          instruction = {Code::BinaryVariable, instruction.rank,
                         m_program[m_program.size() - 2].variable, true};
          m_program.resize(m_program.size() - 2);
        }
        break;
      case Code::BinaryVariable:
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
  // `stack` is the working memory, grown here when it is too small and kept by the caller
  // for the next walker.
  RowWalker(const CompiledFormula& formula, std::vector<uint64_t>& stack)
      : m_formula(formula), m_lanesPerBlock(formula.m_blockWords / kWordsPerLane) {
    const size_t words = formula.m_maxDepth * m_lanesPerBlock * kWordsPerLane;
    if (stack.size() < words) stack.resize(words);
    m_stack = stack.data();
  }

  // Evaluates `words` (at most one block) words starting at word `firstWord` into out.
  // Compiled for AVX-512 and AVX2 too; the widest the processor has is picked at load time.
  __attribute__((target_clones("avx512f", "avx2", "default"))) void Run(uint64_t firstWord,
                                                                        uint64_t* out,
                                                                        size_t words) {
    const size_t lanes = (words + kWordsPerLane - 1) / kWordsPerLane;
    const int n = m_formula.m_variableCount;
    const uint64_t firstRow = firstWord * 64;
    const uint64_t lastRow = (firstWord + lanes * kWordsPerLane) * 64 - 1;
    Lane* top = reinterpret_cast<Lane*>(m_stack);  // slot of the next push
    // Writes a variable's column (negated if asked) into `target`: one word repeated when the
    // column is the same in every word of the block, else word by word.
    auto column = [&](const CompiledFormula::Instruction& instruction, Lane* target, size_t count)
        __attribute__((always_inline)) {
      const int bit = n - 1 - static_cast<int>(instruction.variable);
      const uint64_t negation = instruction.negated ? ~uint64_t{0} : 0;
      if (bit < 6) {
        Fill(target, count, kLowColumns[bit] ^ negation);
        return true;
      }
      if ((firstRow >> bit) == (lastRow >> bit)) {
        Fill(target, count, (((firstRow >> bit) & 1) ? ~uint64_t{0} : 0) ^ negation);
        return true;
      }
      for (size_t l = 0; l < lanes; ++l)
        for (size_t w = 0; w < kWordsPerLane; ++w) {
          const uint64_t row = firstRow + (l * kWordsPerLane + w) * 64;
          target[l][w] = (((row >> bit) & 1) ? ~uint64_t{0} : 0) ^ negation;
        }
      return false;
    };
    // The column of a variable that picks the word inside the block, read in place; null when
    // the variable is another one or the block does not start at a multiple of its size.
    const bool aligned = firstWord % kMaxBlockWords == 0;
    auto midColumn = [&](const CompiledFormula::Instruction& instruction)
                         __attribute__((always_inline))
                             ->const Lane* {
      const int bit = n - 1 - static_cast<int>(instruction.variable);
      if (!aligned || bit < 6 || bit >= 6 + kMidBits) return nullptr;
      return reinterpret_cast<const Lane*>(kMidColumns.words[instruction.negated ? 1 : 0][bit - 6]);
    };
    for (const auto& instruction : m_formula.m_program) {
      switch (instruction.code) {
        case CompiledFormula::Code::Variable: {
          if (const Lane* mid = midColumn(instruction))
            for (size_t l = 0; l < lanes; ++l) top[l] = mid[l];
          else
            column(instruction, top, lanes);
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
          ApplyBinaryLanes<1>(instruction.rank, a, b, lanes);
          top = b;
          break;
        }
        case CompiledFormula::Code::BinaryVariable: {
          // The right operand is a variable: no push, and a column that is one word repeated
          // is read from a single lane in the free slot above the stack.
          Lane* a = top - m_lanesPerBlock;
          if (const Lane* mid = midColumn(instruction)) {
            ApplyBinaryLanes<1>(instruction.rank, a, mid, lanes);
            break;
          }
          if (!column(instruction, top, 1)) {
            ApplyBinaryLanes<1>(instruction.rank, a, top, lanes);
            break;
          }
          // A column constant over the block leaves the left operand as it is, negated, or
          // replaced by a constant: most of the high variables cost nothing.
          const uint64_t operand = top[0][0];
          if (operand == 0 || operand == ~uint64_t{0}) {
            const uint64_t onZero = ApplyBinaryWord(instruction.rank, 0, operand);
            const uint64_t onOne = ApplyBinaryWord(instruction.rank, ~uint64_t{0}, operand);
            if (onZero == 0 && onOne != 0) break;
            if (onZero != 0 && onOne == 0)
              for (size_t l = 0; l < lanes; ++l) a[l] = ~a[l];
            else
              Fill(a, lanes, onZero);
            break;
          }
          ApplyBinaryLanes<0>(instruction.rank, a, top, lanes);
          break;
        }
      }
    }
    std::memcpy(out, m_stack, words * sizeof(uint64_t));
    // Rows past the end of a small table are zero.
    const uint64_t rowCount = m_formula.RowCount();
    if (rowCount < 64 && firstWord == 0) out[0] &= (uint64_t{1} << rowCount) - 1;
  }

 private:
  static uint64_t ApplyBinaryWord(int rank, uint64_t a, uint64_t b) {
    switch (rank) {
      case 1:
        return a & b;
      case 2:
        return a | b;
      case 3:
        return ~a | b;
      case 4:
        return ~(a ^ b);
      case 5:
        return ~(a & b);
      case 6:
        return ~(a | b);
      default:
        return a ^ b;
    }
  }

  // a[l] = a[l] op b[l * kStride]: a stride of 0 applies one lane to every lane of a.
  template <size_t kStride>
  __attribute__((always_inline)) static void ApplyBinaryLanes(int rank, Lane* a, const Lane* b,
                                                              size_t lanes) {
    switch (rank) {
      case 1:
        for (size_t l = 0; l < lanes; ++l) a[l] = a[l] & b[l * kStride];
        break;
      case 2:
        for (size_t l = 0; l < lanes; ++l) a[l] = a[l] | b[l * kStride];
        break;
      case 3:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~a[l] | b[l * kStride];
        break;
      case 4:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~(a[l] ^ b[l * kStride]);
        break;
      case 5:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~(a[l] & b[l * kStride]);
        break;
      case 6:
        for (size_t l = 0; l < lanes; ++l) a[l] = ~(a[l] | b[l * kStride]);
        break;
      default:
        for (size_t l = 0; l < lanes; ++l) a[l] = a[l] ^ b[l * kStride];
        break;
    }
  }

  const CompiledFormula& m_formula;
  size_t m_lanesPerBlock;
  uint64_t* m_stack;  // the value stack, m_lanesPerBlock lanes a slot
};

void CompiledFormula::EvaluateWords(uint64_t firstWord, uint64_t* out, size_t words,
                                    std::vector<uint64_t>* scratch) const {
  std::vector<uint64_t> ownStack;
  RowWalker walker(*this, scratch ? *scratch : ownStack);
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
  const uint64_t rowCount = formula.RowCount();
  const uint64_t blockWords = formula.BlockWords();
  const uint64_t blockRows = blockWords * 64;
  const uint64_t blocks = (rowCount + blockRows - 1) / blockRows;
  // Threads take segments of whole blocks; the visitor still sees every block in order.
  constexpr uint64_t kSegmentWords = 4096;
  const uint64_t blocksPerSegment = std::max<uint64_t>(1, kSegmentWords / blockWords);
  const uint64_t segments = (blocks + blocksPerSegment - 1) / blocksPerSegment;
  const uint64_t totalWords = (rowCount + 63) / 64;
  const OrderedPipeline pipeline(ThreadsForWork(totalWords * formula.ProgramSize(), segments));
  const uint64_t segmentBlocks = pipeline.Threads() == 1 ? 1 : blocksPerSegment;
  const uint64_t items = (blocks + segmentBlocks - 1) / segmentBlocks;

  std::vector<std::vector<uint64_t>> stacks(static_cast<size_t>(pipeline.Threads()));
  std::vector<RowWalker> walkers;
  walkers.reserve(stacks.size());
  for (auto& stack : stacks) walkers.emplace_back(formula, stack);
  std::vector<uint64_t> buffers(pipeline.SlotCount() * segmentBlocks * blockWords);
  auto slotBlock = [&](size_t slot, uint64_t block) {
    return buffers.data() + (slot * segmentBlocks + block) * blockWords;
  };
  // Rows of block `block` of item `item`, and whether that block exists.
  auto blockRowsOf = [&](uint64_t item, uint64_t block) -> uint64_t {
    const uint64_t firstRow = (item * segmentBlocks + block) * blockRows;
    return firstRow < rowCount ? std::min(blockRows, rowCount - firstRow) : 0;
  };

  bool cancelledWithinItem = false;
  const WalkStatus status = pipeline.Run(
      items,
      [&](uint64_t item, size_t slot, int worker) {
        for (uint64_t block = 0; block < segmentBlocks; ++block) {
          const uint64_t rows = blockRowsOf(item, block);
          if (rows == 0) break;
          if (block > 0 && IsCancelled(cancel)) return false;
          walkers[static_cast<size_t>(worker)].Run((item * segmentBlocks + block) * blockWords,
                                                   slotBlock(slot, block), (rows + 63) / 64);
        }
        return true;
      },
      [&](uint64_t item, size_t slot) {
        for (uint64_t block = 0; block < segmentBlocks; ++block) {
          const uint64_t rows = blockRowsOf(item, block);
          if (rows == 0) break;
          if (block > 0 && IsCancelled(cancel)) {
            cancelledWithinItem = true;
            return false;
          }
          const uint64_t words = (rows + 63) / 64;
          if (!visitor((item * segmentBlocks + block) * blockRows,
                       std::span<const uint64_t>(slotBlock(slot, block), words), rows))
            return false;
        }
        return true;
      },
      cancel);
  return cancelledWithinItem ? WalkStatus::Cancelled : status;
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
