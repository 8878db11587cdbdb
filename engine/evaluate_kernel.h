#pragma once
// The inner loop of the evaluator: a compiled program run over groups of consecutive words,
// with the value on top of the stack held in vector registers.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace truvex {

// Operation codes of an EvalStep. A value that is the same word in every word of a group (a
// constant, or made of variables of row bits 0 .. 5 and 13 and above) is uniform: the word
// program works such values out for a batch of groups at once and hands each word that the
// group program needs on to it. The group program keeps the others on a stack of groups whose
// top is held in vector registers.
namespace step {
inline constexpr uint8_t UniformPush = 0;  // push the word operand on the word stack
inline constexpr uint8_t UniformNot = 1;
inline constexpr uint8_t Push = 2;  // push the table operand
inline constexpr uint8_t Not = 3;
inline constexpr uint8_t PushUniform = 4;  // push the next word handed on
inline constexpr uint8_t Emit = 5;         // hand the top word on to the group program, popped
// A binary code is its kind plus the operator's rank less one; rank 8 is the implication
// with its operands swapped, a | ~b.
inline constexpr uint8_t UniformStack = 8;   // word below op top word, one popped
inline constexpr uint8_t UniformWord = 16;   // top word op word operand
inline constexpr uint8_t Stack = 24;         // group below op top group, one popped
inline constexpr uint8_t Word = 32;          // top group op word operand
inline constexpr uint8_t Table = 40;         // top group op table operand
inline constexpr uint8_t Uniform = 48;       // top group op next word handed on
inline constexpr uint8_t UniformTable = 56;  // next word handed on op table operand, pushed
inline constexpr uint8_t Count = 64;
inline constexpr uint8_t BinaryKind(uint8_t code) {
  return code & ~uint8_t{7};
}
inline constexpr int BinaryRank(uint8_t code) {
  return (code & 7) + 1;
}
}  // namespace step

// Row bits 6 .. 12 pick the word inside a block of kTableWords words; their columns are read
// from a table.
inline constexpr int kTableBitLow = 6;
inline constexpr int kTableBits = 7;
inline constexpr size_t kTableWords = size_t{1} << kTableBits;

// One instruction with its operand, a word or a column.
// A word operand of a group starting at word `first` is base ^ (mask & -((first >> shift) & 1)):
// a constant or a low variable (row bits 0 .. 5) has mask 0; a variable of row bit 13 or above
// is the same across a group and has mask ~0 and shift bit - 6. A table operand is column
// `column` of the formula's columns, kTableWords words each, read at the group's place in its
// block: the column of a variable of row bits 6 .. 12, or a value worked out once because it
// depends on nothing else.
struct EvalStep {
  uint8_t code = step::UniformPush;
  uint8_t shift = 0;
  uint16_t column = 0;
  uint64_t base = 0;
  uint64_t mask = 0;

  bool IsBinary() const { return code >= step::UniformStack; }
};

// Column `bit` - 6 (of row bits 6 .. 12) over a block, negated or not.
const uint64_t* TableColumn(int bit, bool negated);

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

// Runs the word program (uniform steps and Emit) over `batch` consecutive groups of
// `groupWords` words, the first starting at word `firstWord`: emitted[k * batch + e] receives
// the k-th word handed on for group e. `stack` holds `batch` words per value of the program's
// deepest word stack.
void EvaluateWordBatch(const EvalStep* steps, size_t stepCount, uint64_t firstWord,
                       size_t groupWords, size_t batch, uint64_t* stack, uint64_t* emitted);

// Runs the group program over `groups` consecutive groups of GroupWords(width, narrow) words,
// the first starting at word `firstWord` (a multiple of the group size), into out. Group i reads
// the k-th word handed on to it at emitted[k * batch + i]. `stack` holds the program's deepest
// group stack; `columns` the program's columns.
void EvaluateGroups(EvalWidth width, bool narrow, const EvalStep* steps, size_t stepCount,
                    const uint64_t* columns, uint64_t firstWord, size_t groups, uint64_t* stack,
                    const uint64_t* emitted, size_t batch, uint64_t* out);

}  // namespace truvex
