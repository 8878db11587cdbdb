#pragma once
// Systems of Boolean equations: checking, exhaustive solving held as a compact bit set,
// and the solution table of strings for the callers that want one.

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancel.h"
#include "engine/check.h"
#include "engine/notation.h"

namespace truvex {

// A two-dimensional table of strings indexed column first: table[column][row].
using TMyArrayOfString2 = std::vector<std::vector<std::string>>;

// Translates a UTF-8 Ukrainian source text into the interface language.
using TranslateHook = std::function<std::string(std::string_view)>;

// The solver's own texts (UTF-8 source texts, translated by the caller's hook).
inline constexpr std::string_view kSystemHoldsText = "Система вірна";
inline constexpr std::string_view kNoSolutionsText = "Немає розв'язків";

// The set of rows (assignments of the system's variables, first variable the most significant
// bit) that satisfy a system. Held in chunks of 65 536 rows; a chunk that is all solutions or
// none takes no memory, so 2^30 rows cost at most 128 MiB and usually far less. Copyable (a
// deep copy) and movable.
class SolutionSet {
 public:
  SolutionSet() = default;
  explicit SolutionSet(int variableCount);

  int VariableCount() const { return m_variableCount; }
  // 2^n rows (1 when there are no variables).
  uint64_t RowCount() const { return uint64_t{1} << m_variableCount; }
  // The number of solutions.
  uint64_t Count() const { return m_count; }
  bool Empty() const { return m_count == 0; }
  bool Contains(uint64_t row) const;
  // The first solution at or after `row`, or RowCount() when there is none.
  uint64_t NextAtOrAfter(uint64_t row) const;
  // The row of the solution with the given zero-based index (index < Count()), for views that
  // show any stretch of solutions; costs a pass over the chunk counts and one chunk's words.
  uint64_t NthSolution(uint64_t index) const;

  // Solutions in ascending row order.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = uint64_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const uint64_t*;
    using reference = uint64_t;
    Iterator() = default;
    Iterator(const SolutionSet* set, uint64_t row) : m_set(set), m_row(row) {}
    uint64_t operator*() const { return m_row; }
    Iterator& operator++() {
      m_row = m_set->NextAtOrAfter(m_row + 1);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return m_row == other.m_row; }

   private:
    const SolutionSet* m_set = nullptr;
    uint64_t m_row = 0;
  };
  Iterator begin() const { return Iterator(this, NextAtOrAfter(0)); }
  Iterator end() const { return Iterator(this, RowCount()); }

  // Words of 64 rows, for the solver: bit i of words[w] is row 64*(firstWord+w)+i. The words
  // must lie within one chunk (firstWord and words aligned to ChunkWords()).
  void StoreChunk(uint64_t firstWord, std::span<const uint64_t> words);
  // Words per chunk (fewer when the whole set is smaller).
  uint64_t ChunkWords() const;

  // Memory held by the chunks that are neither all solutions nor empty.
  uint64_t StoredBytes() const;

 private:
  enum class ChunkState : uint8_t { Empty, Full, Mixed };
  struct Chunk {
    ChunkState state = ChunkState::Empty;
    uint64_t count = 0;           // solutions in the chunk
    std::vector<uint64_t> words;  // only for a mixed chunk
  };
  uint64_t WordAt(uint64_t word) const;

  int m_variableCount = 0;
  uint64_t m_count = 0;
  std::vector<Chunk> m_chunks;
};

// How the solver ended.
enum class SolveOutcome {
  Solutions,    // at least one solution; the system has variables
  NoSolutions,  // no assignment satisfies it (with or without variables)
  SystemHolds,  // no variables and every equation holds ("Система вірна")
  CheckFailed,  // a line failed a check; `failure` tells where
  Cancelled,    // the token was set
};

// Where the caret of the failing line goes.
enum class CaretPlacement {
  Unchanged,    // error 17: only the line becomes current
  At,           // at `caretPos` (zero-based offset in the line)
  NoSelection,  // error 18 on the right side: the caret stays, its selection is dropped
};

struct SolveFailure {
  int line = -1;       // index of the failing line
  FormulaError error;  // 17, 18, or the checker's error of one side
  CaretPlacement caret = CaretPlacement::Unchanged;
  int caretPos = 0;  // valid when caret is At
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::CheckFailed;
  SolveFailure failure;            // valid when outcome is CheckFailed
  VariableList variables;          // the system's variables in canonical order
  SolutionSet solutions;           // valid when outcome is Solutions or NoSolutions
  std::vector<int> equationOrder;  // line indices, most variables first (stable)

  // True when the solver ran to an outcome (solutions, none, or a verdict).
  bool Completed() const {
    return outcome == SolveOutcome::Solutions || outcome == SolveOutcome::NoSolutions ||
           outcome == SolveOutcome::SystemHolds;
  }
  int VariableCount() const { return variables.count; }
};

struct SolveOptions {
  const CancelToken* cancel = nullptr;  // polled per line and per block of rows
  // Called once after the checking pass has succeeded, with the number of variables; the
  // equation window shows it and updates its history here.
  std::function<void(int variableCount)> onChecked;
};

// The checking pass alone, with nothing solved: for windows that check a system on one
// thread and solve it on another, and for adding a system to a task file.
struct SystemCheck {
  bool passed = false;
  SolveFailure failure;            // valid when not passed
  VariableList variables;          // the system's variables when passed
  std::vector<int> equationOrder;  // line indices, most variables first (stable)
};

// Checks every line as SolveSystem does (empty lines are skipped), reporting the same way.
SystemCheck CheckSystem(std::span<const std::string> lines, CheckContext& context);

// Checks every line (empty lines are skipped), then solves the system exhaustively.
// Errors 17 and 18 are reported through `context.reporter` even when `context.silentCheck`
// is on; the checker's errors obey silent checking. More than 30 variables in all is error 3.
SolveResult SolveSystem(std::span<const std::string> lines, CheckContext& context,
                        const SolveOptions& options = {});

// The verdict text of a result without a solution table: "Система вірна" or "Немає
// розв'язків", translated; empty for Solutions and for failed runs.
std::string SolveVerdict(const SolveResult& result, const TranslateHook& translate = {});

// The number of cells the table of a completed result would hold.
uint64_t SolutionTableCells(const SolveResult& result);

// The solution table: column j holds the j-th variable's name, then its value in every solution
// in ascending row order; no solutions give the names with column 0's second cell "Немає
// розв'язків"; a system without variables one column {"", verdict}. Names are formula bytes
// (code page 1251), the verdict cell is what `translate` returns (UTF-8 without a hook).
// Nothing when the run did not complete or the table would hold more than `maxCells` cells.
std::optional<TMyArrayOfString2> SolutionTable(const SolveResult& result,
                                               const TranslateHook& translate = {},
                                               uint64_t maxCells = 1u << 20);

}  // namespace truvex
