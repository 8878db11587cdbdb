#pragma once
// The inner loop of the evaluator: a compiled program run over groups of consecutive words,
// with the value on top of the stack held in vector registers.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace truvex {

// Operation codes of an EvalStep. A value that is the same word in every word of a group (a
// constant, or made of variables of row bits 0 .. 5 and 13 and above) is uniform: it lives on
// a stack of single words and costs one word operation a step. The others live on a stack of
// groups whose top is held in vector registers.
namespace step {
inline constexpr uint8_t UniformPush = 0;  // push the word operand on the word stack
inline constexpr uint8_t UniformNot = 1;
inline constexpr uint8_t Push = 2;  // push the table operand
inline constexpr uint8_t Not = 3;
inline constexpr uint8_t PushUniform = 4;  // move the top word to the group stack
// A binary code is its kind plus the operator's rank less one; rank 8 is the implication
// with its operands swapped, a | ~b.
inline constexpr uint8_t UniformStack = 8;   // word below op top word, one popped
inline constexpr uint8_t UniformWord = 16;   // top word op word operand
inline constexpr uint8_t Stack = 24;         // group below op top group, one popped
inline constexpr uint8_t Word = 32;          // top group op word operand
inline constexpr uint8_t Table = 40;         // top group op table operand
inline constexpr uint8_t Uniform = 48;       // top group op top word, the word popped
inline constexpr uint8_t UniformTable = 56;  // top word, popped, op table operand, pushed
inline constexpr uint8_t Count = 64;
inline constexpr uint8_t BinaryKind(uint8_t code) {
  return code & ~uint8_t{7};
}
inline constexpr int BinaryRank(uint8_t code) {
  return (code & 7) + 1;
}
}  // namespace step

// Row bits 6 .. 12 pick the word inside a block of kTableWords words; their columns are read
// from a constant table.
inline constexpr int kTableBitLow = 6;
inline constexpr int kTableBits = 7;
inline constexpr size_t kTableWords = size_t{1} << kTableBits;

// One instruction with its operand, a variable's column (negated or not) or a constant.
// A word operand of a group starting at word `first` is base ^ (mask & -((first >> shift) & 1)):
// a constant or a low variable (row bits 0 .. 5) has mask 0; a variable of row bit 13 or above
// is the same across a group and has mask ~0 and shift bit - 6. A table operand is row bit
// `bit` (6 .. 12) of the words of the group.
struct EvalStep {
  uint8_t code = step::UniformPush;
  uint8_t shift = 0;
  uint8_t bit = 0;
  bool negated = false;
  uint64_t base = 0;
  uint64_t mask = 0;

  bool IsBinary() const { return code >= step::UniformStack; }
};

// Vector widths the evaluator is compiled for; the widest the processor has is used unless
// SetEvaluatorWidth asks for a narrower one.
enum class EvalWidth { Plain, Avx2, Avx512 };

// The widest width this processor runs.
EvalWidth WidestEvaluatorWidth();
// The width in use.
EvalWidth EvaluatorWidth();
// Asks for `width` (clamped to the widest this processor runs) for the rest of the process, for
// tests and benchmarks that compare the widths; the widest when nothing is given.
void SetEvaluatorWidth(std::optional<EvalWidth> width);

// Words of one group: the evaluator keeps a group's top of stack in registers. A group is
// narrow (8 words) when a program's stack would not fit in the memory budget otherwise.
size_t GroupWords(EvalWidth width, bool narrow);

// Evaluates `groups` consecutive groups of GroupWords(width, narrow) words, the first starting
// at word `firstWord` (a multiple of the group size), into out. The program must leave one
// value on the group stack. `stack` holds the program's deepest group stack, `words` its
// deepest word stack.
void EvaluateGroups(EvalWidth width, bool narrow, const EvalStep* steps, size_t stepCount,
                    uint64_t firstWord, size_t groups, uint64_t* stack, uint64_t* words,
                    uint64_t* out);

}  // namespace truvex
