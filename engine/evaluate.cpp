#include "engine/evaluate.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace truvex {

namespace {

// Columns of the six lowest row bits inside one 64-row word.
constexpr uint64_t kLowColumns[6] = {0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull,
                                     0xF0F0F0F0F0F0F0F0ull, 0xFF00FF00FF00FF00ull,
                                     0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};

// Keeps the value stack of a deep formula within a few MiB by narrowing the group.
constexpr size_t kStackBudgetBytes = size_t{8} << 20;

// Columns of a formula being compiled, kTableWords words each: those of the variables that
// pick the word inside a block, their negations, and values worked out once.
class ColumnStore {
 public:
  explicit ColumnStore(std::vector<uint64_t>& words) : m_words(words) {}

  // Whether another column may be added: a formula keeps at most about a MiB of them.
  bool HasRoom() const { return m_complement.size() + 2 <= kMaxColumns; }

  uint16_t Variable(int bit, bool negated) {
    int& index = m_variables[negated ? 1 : 0][bit - kTableBitLow];
    if (index < 0) index = Add(TableColumn(bit, negated));
    return static_cast<uint16_t>(index);
  }

  uint16_t Add(const uint64_t* words) {
    m_words.insert(m_words.end(), words, words + kTableWords);
    m_complement.push_back(-1);
    return static_cast<uint16_t>(m_complement.size() - 1);
  }

  uint16_t Complement(uint16_t column) {
    if (m_complement[column] < 0) {
      uint64_t negated[kTableWords];
      for (size_t w = 0; w < kTableWords; ++w) negated[w] = ~m_words[column * kTableWords + w];
      const uint16_t added = Add(negated);
      m_complement[column] = added;
      m_complement[added] = column;
    }
    return static_cast<uint16_t>(m_complement[column]);
  }

 private:
  static constexpr size_t kMaxColumns = 1024;
  std::vector<uint64_t>& m_words;
  std::vector<int> m_complement;
  int m_variables[2][kTableBits] = {{-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1}};
};

// The step that pushes the column of row bit `bit`.
EvalStep PushVariable(int bit, ColumnStore& columns) {
  EvalStep push;
  if (bit < kTableBitLow) {
    push.base = kLowColumns[bit];
  } else if (bit < kTableBitLow + kTableBits) {
    push.code = step::Push;
    push.column = columns.Variable(bit, false);
  } else {
    push.mask = ~uint64_t{0};
    push.shift = static_cast<uint8_t>(bit - kTableBitLow);
  }
  return push;
}

EvalStep PushConstant(bool value) {
  EvalStep push;
  push.base = value ? ~uint64_t{0} : 0;
  return push;
}

EvalStep Binary(uint8_t kind, int rank) {
  EvalStep binary;
  binary.code = static_cast<uint8_t>(kind + rank - 1);
  return binary;
}

// Rank of the operator with its operands swapped.
int SwappedRank(int rank) {
  return rank == 3 ? 8 : rank == 8 ? 3 : rank;
}

// Rank of the negation of a binary operator, or 0 when it has none among the seven.
int NegatedRank(int rank) {
  switch (rank) {
    case 1:
      return 5;  // and, nand
    case 2:
      return 6;  // or, nor
    case 4:
      return 7;  // equivalence, exclusive or
    case 5:
      return 1;
    case 6:
      return 2;
    case 7:
      return 4;
    default:
      return 0;  // the negation of an implication is no operator of the list
  }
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
  // Steps are joined as they come: a negation goes into the operand or operator before it,
  // and an operand pushed just before a binary operator becomes the operator's operand.
  std::vector<EvalStep> steps;
  std::vector<char> operators;  // '(' , Not, or a binary operator byte
  ColumnStore columns(m_columns);
  // A value on the stack: whether it is uniform, whether it depends on a row bit above the
  // block's, and its first step.
  struct Value {
    bool uniform;
    bool high;
    size_t start;
  };
  std::vector<Value> values;
  auto push = [&](const EvalStep& push) {
    values.push_back({push.code == step::UniformPush, push.mask != 0, steps.size()});
    steps.push_back(push);
  };
  auto negate = [&] {
    if (values.empty()) return;
    EvalStep& last = steps.back();
    if (last.code == step::UniformNot || last.code == step::Not) {
      steps.pop_back();  // two negations in a row cancel
    } else if (last.code == step::UniformPush) {
      last.base = ~last.base;
    } else if (last.code == step::Push && columns.HasRoom()) {
      last.column = columns.Complement(last.column);
    } else if (last.IsBinary() && NegatedRank(step::BinaryRank(last.code)) != 0) {
      last.code =
          Binary(step::BinaryKind(last.code), NegatedRank(step::BinaryRank(last.code))).code;
    } else {
      steps.push_back(EvalStep{values.back().uniform ? step::UniformNot : step::Not});
    }
  };
  // A value the same in every block (made of no variable of a row bit above the block's) is
  // worked out once, as a column, when it
  // meets one that is not: the binary step takes it as a table operand.
  auto blockOnly = [](const Value& value) { return !value.uniform && !value.high; };
  auto hoisted = [&](const Value& value, size_t end) {
    if (end - value.start == 1 && steps[value.start].code == step::Push) {
      const uint16_t column = steps[value.start].column;
      steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(value.start));
      return column;
    }
    const std::vector<uint64_t> block = EvaluateBlock(steps, value.start, end, m_columns);
    return columns.Add(block.data());
  };
  auto binary = [&](int rank) {
    if (values.size() < 2) return;
    const Value right = values.back();
    values.pop_back();
    const Value left = values.back();
    values.pop_back();
    values.push_back({left.uniform && right.uniform, left.high || right.high, left.start});
    const bool singlePush = right.start + 1 == steps.size() && steps.back().code == step::Push;
    if (values.back().high && columns.HasRoom() && blockOnly(right) && !singlePush) {
      EvalStep binary = Binary(left.uniform ? step::UniformTable : step::Table, rank);
      binary.column = hoisted(right, steps.size());
      steps.push_back(binary);
      return;
    }
    if (values.back().high && columns.HasRoom() && blockOnly(left)) {
      EvalStep binary = Binary(right.uniform ? step::UniformTable : step::Table, SwappedRank(rank));
      binary.column = hoisted(left, right.start);
      steps.push_back(binary);
      return;
    }
    EvalStep& last = steps.back();
    if (last.code == step::UniformPush) {
      last.code = static_cast<uint8_t>((left.uniform ? step::UniformWord : step::Word) + rank - 1);
    } else if (last.code == step::Push) {
      last.code =
          static_cast<uint8_t>((left.uniform ? step::UniformTable : step::Table) + rank - 1);
    } else if (left.uniform == right.uniform) {
      steps.push_back(Binary(left.uniform ? step::UniformStack : step::Stack, rank));
    } else {
      // One word and one group: the word is the right operand.
      steps.push_back(Binary(step::Uniform, left.uniform ? SwappedRank(rank) : rank));
    }
  };
  auto closeOperand = [&] {
    while (!operators.empty() && operators.back() == op::Not) {
      negate();
      operators.pop_back();
    }
  };
  auto popOperator = [&] {
    const char top = operators.back();
    operators.pop_back();
    if (IsBinaryOperator(top))
      binary(OperatorRank(top));
    else if (top == op::Not)
      negate();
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
        push(PushVariable(m_variableCount - 1 - static_cast<int>(found->second), columns));
      else
        push(PushConstant(true));
      i = end;
      closeOperand();
      continue;
    }
    if (c == '0' || c == '1') {
      push(PushConstant(c == '1'));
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
  if (values.empty()) push(PushConstant(true));
  // The result goes out as a group.
  if (values.back().uniform) steps.push_back(EvalStep{step::PushUniform});
  Finish(steps);
}

void CompiledFormula::Finish(const std::vector<EvalStep>& steps) {
  // The uniform steps go to the word program, which hands each word that a group step takes on
  // to the group program, in the order the group program takes them.
  size_t groupDepth = 0;
  size_t wordDepth = 0;
  for (const EvalStep& s : steps) {
    const uint8_t kind = s.IsBinary() ? step::BinaryKind(s.code) : s.code;
    if (kind == step::UniformPush) ++wordDepth;
    if (kind == step::UniformStack || kind == step::PushUniform || kind == step::Uniform ||
        kind == step::UniformTable)
      --wordDepth;
    if (kind == step::Push || kind == step::PushUniform || kind == step::UniformTable) ++groupDepth;
    if (kind == step::Stack) --groupDepth;
    m_maxDepth = std::max(m_maxDepth, groupDepth);
    m_maxWordDepth = std::max(m_maxWordDepth, wordDepth);
    if (kind == step::UniformPush || kind == step::UniformNot || kind == step::UniformStack ||
        kind == step::UniformWord) {
      m_wordSteps.push_back(s);
      continue;
    }
    if (kind == step::PushUniform || kind == step::Uniform || kind == step::UniformTable) {
      m_wordSteps.push_back(EvalStep{step::Emit});
      ++m_emitCount;
    }
    m_groupSteps.push_back(s);
  }
}

std::vector<uint64_t> CompiledFormula::EvaluateBlock(std::vector<EvalStep>& steps, size_t first,
                                                     size_t end, std::vector<uint64_t>& columns) {
  CompiledFormula part;
  part.m_variableCount = kTableBitLow + kTableBits;
  part.Finish(std::vector<EvalStep>(steps.begin() + static_cast<std::ptrdiff_t>(first),
                                    steps.begin() + static_cast<std::ptrdiff_t>(end)));
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(first),
              steps.begin() + static_cast<std::ptrdiff_t>(end));
  // The columns are lent for the evaluation, not copied.
  part.m_columns.swap(columns);
  std::vector<uint64_t> block(kTableWords);
  part.EvaluateWords(0, block.data(), kTableWords);
  part.m_columns.swap(columns);
  return block;
}

class RowWalker {
 public:
  // `memory` is the working memory, grown here when it is too small and kept by the caller
  // for the next walker. A walker for fewer words than a wide group evaluates narrow groups.
  RowWalker(const CompiledFormula& formula, std::vector<uint64_t>& memory,
            uint64_t wordsWanted = UINT64_MAX)
      : m_formula(formula),
        m_width(EvaluatorWidth()),
        m_narrow(wordsWanted < GroupWords(m_width, false) ||
                 formula.m_maxDepth * GroupWords(m_width, false) * sizeof(uint64_t) >
                     kStackBudgetBytes),
        m_groupWords(GroupWords(m_width, m_narrow)),
        m_batch(wordsWanted < kBatch * m_groupWords ||
                        (formula.m_maxWordDepth + 1 + formula.m_emitCount) * kBatch *
                                sizeof(uint64_t) >
                            kStackBudgetBytes
                    ? 1
                    : kBatch) {
    // The group stack, one spare group that holds a group the caller wants in part, the word
    // stack with its spare value, and the words handed on.
    const size_t groupStack = formula.m_maxDepth * m_groupWords;
    const size_t wordStack = (formula.m_maxWordDepth + 1) * m_batch;
    const size_t words = groupStack + m_groupWords + wordStack + formula.m_emitCount * m_batch;
    if (memory.size() < words) memory.resize(words);
    m_stack = memory.data();
    m_spare = m_stack + groupStack;
    m_wordStack = m_spare + m_groupWords;
    m_emitted = m_wordStack + wordStack;
  }

  // Evaluates words firstWord .. firstWord + words - 1 into out, group by group; a group
  // that reaches past either end is evaluated aside and copied in part.
  void Run(uint64_t firstWord, uint64_t* out, size_t words) {
    const uint64_t end = firstWord + words;
    uint64_t group = firstWord & ~uint64_t{m_groupWords - 1};
    while (group < end) {
      if (group >= firstWord && group + m_groupWords <= end) {
        const size_t whole = static_cast<size_t>((end - group) >> m_groupShift);
        Evaluate(group, whole, out + (group - firstWord));
        group += whole * m_groupWords;
        continue;
      }
      Evaluate(group, 1, m_spare);
      const uint64_t from = std::max(group, firstWord);
      const uint64_t to = std::min(group + m_groupWords, end);
      std::memcpy(out + (from - firstWord), m_spare + (from - group),
                  static_cast<size_t>(to - from) * sizeof(uint64_t));
      group += m_groupWords;
    }
    // Rows past the end of a small table are zero.
    const uint64_t rowCount = m_formula.RowCount();
    if (rowCount < 64 && firstWord == 0) out[0] &= (uint64_t{1} << rowCount) - 1;
  }

 private:
  // Groups evaluated together by the word program: their uniform words fill some cache lines.
  static constexpr size_t kBatch = 32;

  // Evaluates `groups` whole groups from word `firstWord`, working out the uniform words of
  // each batch of groups once.
  void Evaluate(uint64_t firstWord, size_t groups, uint64_t* out) {
    while (groups > 0) {
      const uint64_t group = firstWord >> m_groupShift;
      const uint64_t batch = group >> m_batchShift;
      if (batch != m_batchDone && !m_formula.m_wordSteps.empty()) {
        EvaluateWordBatch(m_formula.m_wordSteps.data(), m_formula.m_wordSteps.size(),
                          batch * m_batch * m_groupWords, m_groupWords, m_batch, m_wordStack,
                          m_emitted);
        m_batchDone = batch;
      }
      const size_t first = static_cast<size_t>(group & (m_batch - 1));
      const size_t count = std::min(groups, m_batch - first);
      EvaluateGroups(m_width, m_narrow, m_formula.m_groupSteps.data(),
                     m_formula.m_groupSteps.size(), m_formula.m_columns.data(), firstWord, count,
                     m_stack, m_emitted + first, m_batch, out);
      firstWord += count * m_groupWords;
      out += count * m_groupWords;
      groups -= count;
    }
  }

  const CompiledFormula& m_formula;
  EvalWidth m_width;
  bool m_narrow;
  size_t m_groupWords;  // a power of two, as is m_batch: no division on the way
  int m_groupShift = std::countr_zero(m_groupWords);
  size_t m_batch;  // groups a word program run covers
  int m_batchShift = std::countr_zero(m_batch);
  uint64_t m_batchDone = UINT64_MAX;  // the batch whose words m_emitted holds
  uint64_t* m_stack;                  // the group stack below the top, one group a slot
  uint64_t* m_spare;                  // one group
  uint64_t* m_wordStack;              // the word stack, one batch of words a value
  uint64_t* m_emitted;                // the words handed on, one batch of words each
};

void CompiledFormula::EvaluateWords(uint64_t firstWord, uint64_t* out, size_t words,
                                    std::vector<uint64_t>* scratch) const {
  std::vector<uint64_t> ownStack;
  RowWalker walker(*this, scratch ? *scratch : ownStack, words);
  const uint64_t totalWords = (RowCount() + 63) / 64;
  while (words > 0) {
    const size_t chunk = std::min(words, BlockWords());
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
