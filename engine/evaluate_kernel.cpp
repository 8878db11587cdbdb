/*
 * Evaluates a compiled postfix program of bitwise steps over consecutive 64-row words of a truth
 * table. EvaluateWordBatch runs the word program: it works out the values that are the same word
 * across a whole group, for a batch of groups at once, and writes each Emit into `emitted`.
 * EvaluateGroups then picks the kernel for the chosen vector width and runs the group program over
 * each group. That program keeps the top of its stack in vector registers, reads table columns and
 * takes the handed-on words in the order they were emitted. The width comes from CPU detection
 * once and can be lowered through an atomic request.
 */
#include "engine/evaluate_kernel.h"

#include <algorithm>
#include <atomic>

namespace truvex {

namespace {

// Vectors of the three widths, each compiled only into the kernel of its width so that it
// lives in registers. Declared with word alignment: unaligned vector loads cost nothing extra
// on current processors, and the buffers are vectors of words.
// A template takes the width in bytes, not the type: a type argument would lose the attributes.
template <size_t kBytes>
struct VectorOf {
  // may_alias lets these vectors read and write the uint64_t buffers; aligned(8) means a word
  // pointer at any word offset may be cast to a vector pointer.
  typedef uint64_t Type __attribute__((vector_size(kBytes), aligned(8), may_alias));
};

// Vectors of a group kept in registers: as many as leave room for operands and temporaries.
constexpr size_t kAvx512Vectors = 16;  // 16 of the 32 512-bit registers: 128 words
constexpr size_t kAvx2Vectors = 8;     // 8 of the 16 256-bit registers: 32 words
constexpr size_t kPlainVectors = 8;    // 8 of the 16 128-bit registers: 16 words
// A widest group of 128 words must fit in one table block, so that TableOperand never reads past
// the end of a column.
static_assert(kAvx512Vectors * 8 <= kTableWords);

// Columns of the row bits kTableBitLow .. kTableBitLow + kTableBits - 1 over a block of
// kTableWords words starting at a multiple of it: [negated][bit - 6][word].
struct TableColumns {
  // Each column is 128 words (1024 bytes), so alignas(64) puts every column on a 64-byte boundary.
  alignas(64) uint64_t words[2][kTableBits][kTableWords];
};
// Built at compile time: 2 * 7 * 128 words, 14 KiB in all.
constexpr TableColumns BuildTableColumns() {
  TableColumns columns{};
  // Word w of a block covers rows 64*w .. 64*w+63, so row bit 6+bit is bit `bit` of w. For
  // example, for bit 0 and w = 3 the column is all ones, and with negated set it is zero.
  for (int negated = 0; negated < 2; ++negated)
    for (int bit = 0; bit < kTableBits; ++bit)
      for (size_t w = 0; w < kTableWords; ++w)
        columns.words[negated][bit][w] =
            (((w >> bit) & 1) != 0) != (negated != 0) ? ~uint64_t{0} : 0;
  return columns;
}
constexpr TableColumns kTableColumns = BuildTableColumns();

__attribute__((always_inline)) inline uint64_t WordOperand(const EvalStep& step, uint64_t first) {
  // Subtracting the chosen bit from zero gives ~0 when it is 1 and 0 otherwise. For example, row
  // bit 13 has shift 7, and a group at word 128 has (128>>7)&1 = 1, so the operand is base ^ mask.
  // With mask 0 the operand is base alone.
  return step.base ^ (step.mask & (uint64_t{0} - ((first >> step.shift) & 1)));
}

__attribute__((always_inline)) inline const uint64_t* TableOperand(const EvalStep& step,
                                                                   const uint64_t* columns,
                                                                   uint64_t first) {
  // Group sizes (128, 32, 16, 8, 4 or 2 words) all divide kTableWords, so a group's slice at first
  // % kTableWords stays inside the column.
  return columns + step.column * kTableWords + first % kTableWords;
}

// result = a op b for the operator of rank kRank (8: a | ~b). Vectors pass by reference: a
// vector passed by value would change the calling convention between the widths.
template <int kRank, typename Value>
__attribute__((always_inline)) inline void Apply(Value& result, const Value& a, const Value& b) {
  if constexpr (kRank == 1) result = a & b;
  if constexpr (kRank == 2) result = a | b;
  if constexpr (kRank == 3) result = ~a | b;
  if constexpr (kRank == 4) result = ~(a ^ b);
  if constexpr (kRank == 5) result = ~(a & b);
  if constexpr (kRank == 6) result = ~(a | b);
  if constexpr (kRank == 7) result = a ^ b;
  if constexpr (kRank == 8) result = a | ~b;
}

// One word in every word of a vector.
#define TRUVEX_SPLAT(word) (V{} + (word))

// Runs the program over each group. The top of the group stack lives in `top`, a local array
// that the compiler keeps in registers: only a push stores it and only a binary step of two
// groups reads the stack below it.
template <size_t kBytes, size_t kVectors>
__attribute__((always_inline)) inline void RunGroups(const EvalStep* steps, size_t stepCount,
                                                     const uint64_t* columns, uint64_t firstWord,
                                                     size_t groups, uint64_t* stackWords,
                                                     const uint64_t* emitted, size_t batch,
                                                     uint64_t* outWords) {
  using V = typename VectorOf<kBytes>::Type;
  // For example, AVX2 with 8 vectors of 32 bytes gives 32 words per group.
  constexpr size_t kGroupWords = kVectors * kBytes / sizeof(uint64_t);
  V* const stackBase = reinterpret_cast<V*>(stackWords);
  V* const out = reinterpret_cast<V*>(outWords);
  for (size_t g = 0; g < groups; ++g) {
    const uint64_t first = firstWord + g * kGroupWords;
    V top[kVectors];
#pragma GCC unroll 16
    // Gives top a defined value before the first push stores it.
    for (size_t l = 0; l < kVectors; ++l) top[l] = V{};
    V* stack = stackBase;
    // The k-th handed-on word of group g sits at emitted[k*batch+g], the layout EvaluateWordBatch
    // writes. The batch passed here must therefore match that call.
    const uint64_t* handedOn = emitted + g;  // the next word handed on to this group
    auto push = [&]() __attribute__((always_inline)) {
#pragma GCC unroll 16
      // stackWords needs kVectors vectors for every level the program pushes.
      for (size_t l = 0; l < kVectors; ++l) stack[l] = top[l];
      stack += kVectors;
    };
    for (const EvalStep* s = steps; s != steps + stepCount; ++s) {
      switch (s->code) {
        case step::Push: {
          push();
          // The new top is the group's slice of one column; the old top was saved by push.
          const V* column = reinterpret_cast<const V*>(TableOperand(*s, columns, first));
#pragma GCC unroll 16
          for (size_t l = 0; l < kVectors; ++l) top[l] = column[l];
          break;
        }
        case step::Not:
#pragma GCC unroll 16
          for (size_t l = 0; l < kVectors; ++l) top[l] = ~top[l];
          break;
        case step::PushUniform: {
          push();
          const V value = TRUVEX_SPLAT(*handedOn);
          handedOn += batch;
#pragma GCC unroll 16
          for (size_t l = 0; l < kVectors; ++l) top[l] = value;
          break;
        }
// Each case label is a binary kind plus rank-1, the encoding decoded by step::BinaryKind and
// step::BinaryRank. Stack pops the saved group and computes below op top. UniformTable first saves
// the top, then replaces it with handed-on word op column.
#define TRUVEX_BINARY_CASES(rank)                                                    \
  case step::Stack + (rank)-1:                                                       \
    stack -= kVectors;                                                               \
    _Pragma("GCC unroll 16") for (size_t l = 0; l < kVectors; ++l)                   \
        Apply<rank>(top[l], stack[l], top[l]);                                       \
    break;                                                                           \
  case step::Word + (rank)-1: {                                                      \
    const V operand = TRUVEX_SPLAT(WordOperand(*s, first));                          \
    _Pragma("GCC unroll 16") for (size_t l = 0; l < kVectors; ++l)                   \
        Apply<rank>(top[l], top[l], operand);                                        \
    break;                                                                           \
  }                                                                                  \
  case step::Table + (rank)-1: {                                                     \
    const V* operand = reinterpret_cast<const V*>(TableOperand(*s, columns, first)); \
    _Pragma("GCC unroll 16") for (size_t l = 0; l < kVectors; ++l)                   \
        Apply<rank>(top[l], top[l], operand[l]);                                     \
    break;                                                                           \
  }                                                                                  \
  case step::Uniform + (rank)-1: {                                                   \
    const V operand = TRUVEX_SPLAT(*handedOn);                                       \
    handedOn += batch;                                                               \
    _Pragma("GCC unroll 16") for (size_t l = 0; l < kVectors; ++l)                   \
        Apply<rank>(top[l], top[l], operand);                                        \
    break;                                                                           \
  }                                                                                  \
  case step::UniformTable + (rank)-1: {                                              \
    push();                                                                          \
    const V left = TRUVEX_SPLAT(*handedOn);                                          \
    handedOn += batch;                                                               \
    const V* operand = reinterpret_cast<const V*>(TableOperand(*s, columns, first)); \
    _Pragma("GCC unroll 16") for (size_t l = 0; l < kVectors; ++l)                   \
        Apply<rank>(top[l], left, operand[l]);                                       \
    break;                                                                           \
  }
          // Eight ranks times five kinds give forty case labels.
          TRUVEX_BINARY_CASES(1)
          TRUVEX_BINARY_CASES(2)
          TRUVEX_BINARY_CASES(3)
          TRUVEX_BINARY_CASES(4)
          TRUVEX_BINARY_CASES(5)
          TRUVEX_BINARY_CASES(6)
          TRUVEX_BINARY_CASES(7)
          TRUVEX_BINARY_CASES(8)
#undef TRUVEX_BINARY_CASES
        default:
          // Word-program codes (UniformPush, UniformNot, Emit and the uniform binary kinds) have
          // no label here and fall through to this default.
          break;
      }
    }
    // Group g writes its kGroupWords words at out[g*kGroupWords].
    V* target = out + g * kVectors;
#pragma GCC unroll 16
    for (size_t l = 0; l < kVectors; ++l) target[l] = top[l];
  }
}

// Each kernel carries its own target attribute, so its vector width is compiled only into it.
// narrow runs one vector per group instead of the full count.
#define TRUVEX_KERNEL(name, attributes, bytes, vectors)                                         \
  attributes void name(bool narrow, const EvalStep* steps, size_t stepCount,                    \
                       const uint64_t* columns, uint64_t firstWord, size_t groups,              \
                       uint64_t* stack, const uint64_t* emitted, size_t batch, uint64_t* out) { \
    if (narrow)                                                                                 \
      RunGroups<bytes, 1>(steps, stepCount, columns, firstWord, groups, stack, emitted, batch,  \
                          out);                                                                 \
    else                                                                                        \
      RunGroups<bytes, vectors>(steps, stepCount, columns, firstWord, groups, stack, emitted,   \
                                batch, out);                                                    \
  }

TRUVEX_KERNEL(RunAvx512, __attribute__((target("avx512f"))), 64, kAvx512Vectors)
TRUVEX_KERNEL(RunAvx2, __attribute__((target("avx2"))), 32, kAvx2Vectors)
TRUVEX_KERNEL(RunPlain, , 16, kPlainVectors)
#undef TRUVEX_KERNEL
#undef TRUVEX_SPLAT

// result[e] = a[e] op b[e] for e below n.
template <int kRank>
__attribute__((always_inline)) inline void ApplyWords(uint64_t* result, const uint64_t* a,
                                                      const uint64_t* b, size_t n) {
  // Scalar form of Apply over n words, used by the word program.
  for (size_t e = 0; e < n; ++e) Apply<kRank>(result[e], a[e], b[e]);
}

// Ranks outside 1..7 are handled as rank 8.
__attribute__((always_inline)) inline void ApplyWords(int rank, uint64_t* result, const uint64_t* a,
                                                      const uint64_t* b, size_t n) {
  switch (rank) {
    case 1:
      return ApplyWords<1>(result, a, b, n);
    case 2:
      return ApplyWords<2>(result, a, b, n);
    case 3:
      return ApplyWords<3>(result, a, b, n);
    case 4:
      return ApplyWords<4>(result, a, b, n);
    case 5:
      return ApplyWords<5>(result, a, b, n);
    case 6:
      return ApplyWords<6>(result, a, b, n);
    case 7:
      return ApplyWords<7>(result, a, b, n);
    default:
      return ApplyWords<8>(result, a, b, n);
  }
}

}  // namespace

// One array of `batch` words per value: the top array is followed by one spare array that
// holds a word operand for every group.
__attribute__((target_clones("avx512f", "avx2", "default"))) void EvaluateWordBatch(
    const EvalStep* steps, size_t stepCount, uint64_t firstWord, size_t groupWords, size_t batch,
    uint64_t* stack, uint64_t* emitted) {
  // Starting one array below the stack makes the first UniformPush land at stack[0..batch). The
  // array just above top is the spare one that UniformWord fills.
  uint64_t* top = stack - batch;  // no value yet
  auto operand = [&](const EvalStep& step, uint64_t* into) __attribute__((always_inline)) {
    // Group e of the batch starts at word firstWord + e*groupWords, which is where its word
    // operand is read.
    for (size_t e = 0; e < batch; ++e) into[e] = WordOperand(step, firstWord + e * groupWords);
  };
  for (const EvalStep* s = steps; s != steps + stepCount; ++s) {
    // Codes 0..7 have kind 0, which matches neither binary test below. Group-program codes match
    // no branch and are skipped.
    const uint8_t kind = step::BinaryKind(s->code);
    if (s->code == step::UniformPush) {
      top += batch;
      operand(*s, top);
    } else if (s->code == step::UniformNot) {
      for (size_t e = 0; e < batch; ++e) top[e] = ~top[e];
    } else if (s->code == step::Emit) {
      // The k-th Emit fills emitted[k*batch .. k*batch+batch), then pops the top.
      for (size_t e = 0; e < batch; ++e) emitted[e] = top[e];
      emitted += batch;
      top -= batch;
    } else if (kind == step::UniformStack) {
      top -= batch;
      // The lower array receives below op top, keeping the operand order of the postfix program.
      ApplyWords(step::BinaryRank(s->code), top, top, top + batch, batch);
    } else if (kind == step::UniformWord) {
      operand(*s, top + batch);
      ApplyWords(step::BinaryRank(s->code), top, top, top + batch, batch);
    }
  }
}

namespace {

EvalWidth DetectWidest() {
  // Fills in the CPU data that __builtin_cpu_supports reads.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return EvalWidth::Avx512;
  if (__builtin_cpu_supports("avx2")) return EvalWidth::Avx2;
  return EvalWidth::Plain;
}

// The width a test or benchmark asked for; -1 when none.
std::atomic<int> g_requestedWidth{-1};

}  // namespace

const uint64_t* TableColumn(int bit, bool negated) {
  // Row bits 6..12 map to column indices 0..6.
  return kTableColumns.words[negated ? 1 : 0][bit - kTableBitLow];
}

EvalWidth WidestEvaluatorWidth() {
  // Detected once; static local initialisation is thread-safe.
  static const EvalWidth widest = DetectWidest();
  return widest;
}

EvalWidth EvaluatorWidth() {
  const int requested = g_requestedWidth.load(std::memory_order_relaxed);
  // std::min relies on the enum order Plain < Avx2 < Avx512. For example, a request for Avx512 on
  // an AVX2-only processor yields Avx2.
  return requested < 0 ? WidestEvaluatorWidth()
                       : std::min(static_cast<EvalWidth>(requested), WidestEvaluatorWidth());
}

void SetEvaluatorWidth(std::optional<EvalWidth> width) {
  // Relaxed order is enough because no other memory is published together with the value.
  g_requestedWidth.store(width ? static_cast<int>(*width) : -1, std::memory_order_relaxed);
}

size_t GroupWords(EvalWidth width, bool narrow) {
  // 1 when narrow, and 0 to mean the full register count of the width. For example, AVX2 gives 32
  // words, or 4 when narrow.
  const size_t vectors = narrow ? 1 : 0;
  switch (width) {
    case EvalWidth::Avx512:
      return (vectors ? vectors : kAvx512Vectors) * 64 / sizeof(uint64_t);
    case EvalWidth::Avx2:
      return (vectors ? vectors : kAvx2Vectors) * 32 / sizeof(uint64_t);
    case EvalWidth::Plain:
      break;
  }
  // Plain gives 16 words, or 2 when narrow.
  return (vectors ? vectors : kPlainVectors) * 16 / sizeof(uint64_t);
}

// The group size the kernel uses is GroupWords(width, narrow), so the caller's firstWord, stack
// and out must be laid out for that same pair.
void EvaluateGroups(EvalWidth width, bool narrow, const EvalStep* steps, size_t stepCount,
                    const uint64_t* columns, uint64_t firstWord, size_t groups, uint64_t* stack,
                    const uint64_t* emitted, size_t batch, uint64_t* out) {
  switch (width) {
    case EvalWidth::Avx512:
      RunAvx512(narrow, steps, stepCount, columns, firstWord, groups, stack, emitted, batch, out);
      return;
    case EvalWidth::Avx2:
      RunAvx2(narrow, steps, stepCount, columns, firstWord, groups, stack, emitted, batch, out);
      return;
    case EvalWidth::Plain:
      break;
  }
  RunPlain(narrow, steps, stepCount, columns, firstWord, groups, stack, emitted, batch, out);
}

}  // namespace truvex
