/*
 * Holds the rows that satisfy a system of equations as a chunked bit set, and runs the solver that
 * fills it. CheckLines validates each "left=right" line in order and gathers the system's
 * variables, ordering the lines by how many distinct variables each has. SolveSystem compiles the
 * non-identical equations over that full variable list. A system without variables is settled at
 * row 0. Otherwise Enumerate evaluates chunks of rows on worker threads and passes each finished
 * chunk to SolutionSet::StoreChunk in chunk order. SolveVerdict and SolutionTable turn a completed
 * result into strings.
 */
#include "engine/solver.h"

#include <algorithm>
#include <bit>

#include "engine/evaluate.h"

namespace truvex {

namespace {

// 1024 words of 64 rows each give 65 536 rows per chunk.
constexpr uint64_t kChunkWordsMax = 1024;  // 65 536 rows per chunk
constexpr uint64_t kBlockWords = 128;      // words evaluated together before a short cut: a whole
                                           // group of the widest evaluator

std::string Translated(const TranslateHook& translate, std::string_view text) {
  return translate ? translate(text) : std::string(text);
}

// Mask of the valid row bits of a word when the whole set is smaller than one word.
uint64_t ValidRowMask(uint64_t rowCount) {
  // Only a set of fewer than 64 rows has a partial word, and then it has just one word. So
  // applying this mask to every word is harmless: with 8 rows it is 0xFF, and with 64 or more it
  // is all ones.
  return rowCount >= 64 ? ~uint64_t{0} : (uint64_t{1} << rowCount) - 1;
}

}  // namespace

// --- SolutionSet ---

SolutionSet::SolutionSet(int variableCount) : m_variableCount(variableCount) {
  // With 3 variables there are 8 rows, 1 word and 1 chunk. With 20 variables there are 16 384
  // words in 16 chunks of 1024 words. Every chunk starts Empty with a count of 0.
  const uint64_t totalWords = (RowCount() + 63) / 64;
  m_chunks.resize((totalWords + ChunkWords() - 1) / ChunkWords());
}

uint64_t SolutionSet::ChunkWords() const {
  return std::min<uint64_t>(kChunkWordsMax, (RowCount() + 63) / 64);
}

// The chunk's old count is taken out of m_count before the new one is added, so storing the same
// chunk again keeps the total right. The words are released first, so that Empty and Full chunks
// hold no memory. A mixed chunk keeps a full ChunkWords() words, and any words past `words` stay
// zero.
void SolutionSet::StoreChunk(uint64_t firstWord, std::span<const uint64_t> words) {
  Chunk& chunk = m_chunks[firstWord / ChunkWords()];
  const uint64_t chunkRows = std::min<uint64_t>(RowCount(), ChunkWords() * 64);
  const uint64_t validMask = ValidRowMask(RowCount());
  uint64_t ones = 0;
  for (uint64_t word : words) ones += std::popcount(word & validMask);
  m_count = m_count - chunk.count + ones;
  chunk.count = ones;
  chunk.words.clear();
  chunk.words.shrink_to_fit();
  if (ones == 0) {
    chunk.state = ChunkState::Empty;
  } else if (ones == chunkRows) {
    chunk.state = ChunkState::Full;
  } else {
    chunk.state = ChunkState::Mixed;
    chunk.words.resize(ChunkWords());
    for (size_t w = 0; w < words.size(); ++w) chunk.words[w] = words[w] & validMask;
  }
}

// A Full chunk answers with the valid-row mask, which is all ones except in a set of fewer than 64
// rows.
uint64_t SolutionSet::WordAt(uint64_t word) const {
  const Chunk& chunk = m_chunks[word / ChunkWords()];
  switch (chunk.state) {
    case ChunkState::Empty:
      return 0;
    case ChunkState::Full:
      return ValidRowMask(RowCount());
    default:
      return chunk.words[word % ChunkWords()];
  }
}

bool SolutionSet::Contains(uint64_t row) const {
  return row < RowCount() && ((WordAt(row / 64) >> (row % 64)) & 1);
}

// A Full chunk answers with `row` itself. In a Mixed chunk the bits below `row` are masked off in
// its word, and the scan goes on only to the chunk's last word. An Empty or exhausted chunk moves
// `row` to the next chunk's start. For example, row 70 begins at word 1 with bits 0 to 5 cleared.
uint64_t SolutionSet::NextAtOrAfter(uint64_t row) const {
  const uint64_t rowCount = RowCount();
  const uint64_t chunkRows = ChunkWords() * 64;
  while (row < rowCount) {
    const Chunk& chunk = m_chunks[row / chunkRows];
    if (chunk.state == ChunkState::Full) return row;
    const uint64_t chunkEnd = std::min(rowCount, (row / chunkRows + 1) * chunkRows);
    if (chunk.state == ChunkState::Mixed) {
      uint64_t word = row / 64;
      // word % ChunkWords() turns the set-wide word index into an index within the chunk.
      uint64_t bits = chunk.words[word % ChunkWords()] & (~uint64_t{0} << (row % 64));
      const uint64_t lastWord = (chunkEnd - 1) / 64;
      while (bits == 0 && word < lastWord) bits = chunk.words[++word % ChunkWords()];
      if (bits != 0) return word * 64 + std::countr_zero(bits);
    }
    row = chunkEnd;
  }
  return rowCount;
}

// Whole chunks are skipped by their stored counts. A Full chunk is one run of rows, so the answer
// there is direct. In a Mixed chunk whole words are skipped by popcount, and then the lowest set
// bit is cleared `index` times. For example, bits 0b10110 with index 1 become 0b10100, which gives
// bit 2.
uint64_t SolutionSet::NthSolution(uint64_t index) const {
  const uint64_t chunkWords = ChunkWords();
  for (size_t c = 0; c < m_chunks.size(); ++c) {
    const Chunk& chunk = m_chunks[c];
    if (index >= chunk.count) {
      index -= chunk.count;
      continue;
    }
    const uint64_t firstRow = c * chunkWords * 64;
    if (chunk.state == ChunkState::Full) return firstRow + index;
    for (uint64_t w = 0; w < chunkWords; ++w) {
      uint64_t bits = chunk.words[w];
      const uint64_t ones = std::popcount(bits);
      if (index >= ones) {
        index -= ones;
        continue;
      }
      for (; index > 0; --index) bits &= bits - 1;  // drop the lower solutions of the word
      return firstRow + w * 64 + std::countr_zero(bits);
    }
  }
  // Reached only when index >= Count().
  return RowCount();
}

uint64_t SolutionSet::StoredBytes() const {
  uint64_t bytes = 0;
  for (const Chunk& chunk : m_chunks)
    if (chunk.state == ChunkState::Mixed) bytes += ChunkWords() * sizeof(uint64_t);
  return bytes;
}

// --- Checking pass ---

namespace {

struct CheckedEquation {
  std::string left;  // upper-case sides
  std::string right;
};

// Reports an error that the system always shows, whatever the silent switch says.
void ReportAlways(const CheckContext& context, const FormulaError& error) {
  // Calls the reporter directly rather than through context.Report, so silent checking does not
  // hold the error back.
  if (context.reporter) context.reporter(error);
}

// Appends the names of `variables` that `names` does not hold yet.
void MergeNames(std::vector<std::string>& names, const VariableList& variables) {
  // Names keep their first-seen order, and a duplicate is ignored.
  for (int k = 0; k < variables.count; ++k)
    if (std::find(names.begin(), names.end(), variables[k]) == names.end())
      names.push_back(variables[k]);
}

// Checks one side that starts at `offset` in its line; on failure fills `failure`.
std::optional<CheckResult> CheckSide(std::string_view side, int offset, int line,
                                     std::vector<std::string>& systemNames, CheckContext& context,
                                     SolveFailure& failure) {
  // Names are merged into the running list for the whole system, so the limit of kMaxVariables
  // counts variables across all lines so far. Going past it turns a passed side into error 3. The
  // caret offset is shifted by `offset` so that it points into the whole line.
  CheckResult checked = CheckFormula(side, context);
  if (checked.passed) {
    MergeNames(systemNames, checked.variables);
    if (systemNames.size() <= static_cast<size_t>(kMaxVariables)) return checked;
    checked.error = FormulaError{3, std::nullopt};
    context.Report(checked.error);
  }
  failure = SolveFailure{line, checked.error, CaretPlacement::At, offset + context.errorCaretPos};
  return std::nullopt;
}

// Inserts (count, line) in front of the first pair whose count is smaller.
void InsertInOrder(std::vector<std::pair<int, int>>& order, int count, int line) {
  // Equal counts go after the ones already there, so the order is descending and stable. For
  // example, inserting (2,3) into [(3,0),(1,1)] gives [(3,0),(2,3),(1,1)].
  auto position =
      std::find_if(order.begin(), order.end(),
                   [count](const std::pair<int, int>& pair) { return pair.first < count; });
  order.insert(position, {count, line});
}

// Solves a system with variables over the sides compiled for the whole list. Chunks are
// evaluated on several threads and stored in order on the calling thread.
SolveOutcome Enumerate(const std::vector<std::pair<CompiledFormula, CompiledFormula>>& equations,
                       SolutionSet& solutions, const CancelToken* cancel) {
  const uint64_t totalWords = (solutions.RowCount() + 63) / 64;
  const uint64_t chunkWords = solutions.ChunkWords();
  const uint64_t chunkCount = (totalWords + chunkWords - 1) / chunkWords;
  const uint64_t blockWords = std::min(kBlockWords, chunkWords);
  const uint64_t validMask = ValidRowMask(solutions.RowCount());
  uint64_t programSize = 0;
  for (const auto& [leftSide, rightSide] : equations)
    programSize += leftSide.ProgramSize() + rightSide.ProgramSize();
  // The thread count is estimated from the rows' words times the total program size of all sides.
  const OrderedPipeline pipeline(ThreadsForWork(totalWords * programSize, chunkCount));
  // One chunk buffer per pipeline slot. Each worker has its own left and right blocks and its own
  // evaluation stack, so workers share no scratch memory.
  std::vector<uint64_t> chunks(pipeline.SlotCount() * chunkWords);
  // Each worker evaluates the two sides into its own pair of blocks.
  std::vector<uint64_t> sides(static_cast<size_t>(pipeline.Threads()) * 2 * blockWords);
  std::vector<std::vector<uint64_t>> stacks(static_cast<size_t>(pipeline.Threads()));

  const WalkStatus status = pipeline.Run(
      chunkCount,
      [&](uint64_t chunkIndex, size_t slot, int worker) {
        if (IsCancelled(cancel)) return false;
        const uint64_t chunkStart = chunkIndex * chunkWords;
        uint64_t* chunk = chunks.data() + slot * chunkWords;
        uint64_t* left = sides.data() + static_cast<size_t>(worker) * 2 * blockWords;
        uint64_t* right = left + blockWords;
        // blockWords is min(128, chunkWords), and both are powers of two, so the blocks tile the
        // chunk exactly.
        for (uint64_t blockStart = 0; blockStart < chunkWords; blockStart += blockWords) {
          uint64_t* block = chunk + blockStart;
          // Every valid row starts as a candidate; in a set of fewer than 64 rows the padding bits
          // start, and stay, at zero.
          std::fill(block, block + blockWords, validMask);
          // The equation with the most variables goes first; the rest only filter, and a
          // block that has lost every row needs no further equation.
          for (const auto& [leftSide, rightSide] : equations) {
            auto& stack = stacks[static_cast<size_t>(worker)];
            leftSide.EvaluateWords(chunkStart + blockStart, left, blockWords, &stack);
            rightSide.EvaluateWords(chunkStart + blockStart, right, blockWords, &stack);
            uint64_t any = 0;
            for (uint64_t w = 0; w < blockWords; ++w) {
              // This keeps the rows where the two sides agree. With left 1010 and right 1100 the
              // sides agree on 1001, so those rows stay.
              block[w] &= ~(left[w] ^ right[w]);
              any |= block[w];
            }
            // Once a block has no rows left, the rest of the equations are skipped. This is why
            // the widest equations come first.
            if (any == 0) break;
          }
        }
        return true;
      },
      [&](uint64_t chunkIndex, size_t slot) {
        // Called in chunk-index order, so StoreChunk never sees two threads at once.
        solutions.StoreChunk(
            chunkIndex * chunkWords,
            std::span<const uint64_t>(chunks.data() + slot * chunkWords, chunkWords));
        return true;
      },
      cancel);
  if (status == WalkStatus::Cancelled) return SolveOutcome::Cancelled;
  return solutions.Empty() ? SolveOutcome::NoSolutions : SolveOutcome::Solutions;
}

}  // namespace

namespace {

// The checking pass: every line in order, the first failure ends it. `checked` receives the
// upper-case sides of each non-empty line.
SystemCheck CheckLines(std::span<const std::string> lines, CheckContext& context,
                       const CancelToken* cancel, bool& cancelled,
                       std::vector<std::optional<CheckedEquation>>& checked) {
  SystemCheck result;
  std::vector<std::string> systemNames;
  std::vector<std::pair<int, int>> order;  // (distinct variables of the line, line index)
  // Each line starts unchecked; empty lines stay nullopt.
  checked.assign(lines.size(), std::nullopt);
  cancelled = false;

  for (size_t index = 0; index < lines.size(); ++index) {
    const int line = static_cast<int>(index);
    // Cancellation is polled once per line and leaves `passed` false.
    if (IsCancelled(cancel)) {
      cancelled = true;
      return result;
    }
    const std::string& text = lines[index];
    if (text.empty()) {
      // Empty lines get count 0, so they sort after every equation.
      InsertInOrder(order, 0, line);
      continue;
    }
    // The first '=' splits the line; any later '=' is left in the right side for the checker.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) {
      result.failure =
          SolveFailure{line, FormulaError{17, std::nullopt}, CaretPlacement::Unchanged, 0};
      ReportAlways(context, result.failure.error);
      return result;
    }
    const std::string_view leftText = std::string_view(text).substr(0, equals);
    const std::string_view rightText = std::string_view(text).substr(equals + 1);
    if (leftText.empty()) {
      result.failure = SolveFailure{line, FormulaError{18, std::nullopt}, CaretPlacement::At, 0};
      ReportAlways(context, result.failure.error);
      return result;
    }
    // The left side is checked before the right side is tested for emptiness, so errors in the
    // left side are reported first.
    auto left = CheckSide(leftText, 0, line, systemNames, context, result.failure);
    if (!left) return result;
    if (rightText.empty()) {
      result.failure =
          SolveFailure{line, FormulaError{18, std::nullopt}, CaretPlacement::NoSelection, 0};
      ReportAlways(context, result.failure.error);
      return result;
    }
    const int rightOffset = static_cast<int>(equals) + 1;
    auto right = CheckSide(rightText, rightOffset, line, systemNames, context, result.failure);
    if (!right) return result;

    std::vector<std::string> lineNames;
    MergeNames(lineNames, left->variables);
    MergeNames(lineNames, right->variables);
    // Counts the distinct variables over both sides of this line, not the system's.
    InsertInOrder(order, static_cast<int>(lineNames.size()), line);
    checked[index] = CheckedEquation{std::move(left->upperText), std::move(right->upperText)};
  }

  result.passed = true;
  result.variables = MakeVariableList(systemNames);
  // The order includes empty lines, at its end.
  for (const auto& [count, line] : order) result.equationOrder.push_back(line);
  return result;
}

}  // namespace

SystemCheck CheckSystem(std::span<const std::string> lines, CheckContext& context) {
  bool cancelled = false;
  std::vector<std::optional<CheckedEquation>> checked;
  // Without a token the pass cannot be cancelled, and the checked sides are thrown away.
  return CheckLines(lines, context, nullptr, cancelled, checked);
}

SolveResult SolveSystem(std::span<const std::string> lines, CheckContext& context,
                        const SolveOptions& options) {
  SolveResult result;
  bool cancelled = false;
  std::vector<std::optional<CheckedEquation>> checked;
  SystemCheck pass = CheckLines(lines, context, options.cancel, cancelled, checked);
  if (cancelled) {
    result.outcome = SolveOutcome::Cancelled;
    return result;
  }
  if (!pass.passed) {
    result.failure = pass.failure;
    return result;
  }
  result.variables = pass.variables;
  result.equationOrder = std::move(pass.equationOrder);
  // Runs before anything is compiled or solved.
  if (options.onChecked) options.onChecked(result.variables.count);

  std::vector<std::pair<CompiledFormula, CompiledFormula>> equations;
  // Compiling in equationOrder lets Enumerate filter with the widest equations first. Identities
  // are found only by equal upper-case text.
  for (int line : result.equationOrder) {
    const auto& equation = checked[static_cast<size_t>(line)];
    // Empty lines, and identities such as F=F, keep every row.
    if (!equation || equation->left == equation->right) continue;
    equations.emplace_back(CompiledFormula(equation->left, result.variables),
                           CompiledFormula(equation->right, result.variables));
  }

  if (result.variables.count == 0) {
    // Each side is a constant, so row 0 decides it. If no equations are left, all_of is true and
    // the system holds.
    const bool holds = std::all_of(equations.begin(), equations.end(), [](const auto& equation) {
      return equation.first.ValueAt(0) == equation.second.ValueAt(0);
    });
    result.outcome = holds ? SolveOutcome::SystemHolds : SolveOutcome::NoSolutions;
    return result;
  }
  result.solutions = SolutionSet(result.variables.count);
  result.outcome = Enumerate(equations, result.solutions, options.cancel);
  // A cancelled run drops any chunks already stored.
  if (result.outcome == SolveOutcome::Cancelled) result.solutions = SolutionSet();
  return result;
}

std::string SolveVerdict(const SolveResult& result, const TranslateHook& translate) {
  switch (result.outcome) {
    case SolveOutcome::SystemHolds:
      return Translated(translate, kSystemHoldsText);
    case SolveOutcome::NoSolutions:
      return Translated(translate, kNoSolutionsText);
    default:
      return {};
  }
}

uint64_t SolutionTableCells(const SolveResult& result) {
  if (result.outcome == SolveOutcome::Solutions)
    return static_cast<uint64_t>(result.variables.count) * (result.solutions.Count() + 1);
  if (result.outcome == SolveOutcome::NoSolutions)
    return static_cast<uint64_t>(std::max(result.variables.count, 1)) + 1;
  return result.outcome == SolveOutcome::SystemHolds ? 2 : 0;
}

std::optional<TMyArrayOfString2> SolutionTable(const SolveResult& result,
                                               const TranslateHook& translate, uint64_t maxCells) {
  // The cell limit is checked before anything is built, so a huge solution set is never turned
  // into strings.
  if (!result.Completed() || SolutionTableCells(result) > maxCells) return std::nullopt;
  const int n = result.variables.count;
  TMyArrayOfString2 table;
  if (n == 0) {
    table.push_back({std::string(), SolveVerdict(result, translate)});
    return table;
  }
  table.resize(static_cast<size_t>(n));
  for (int column = 0; column < n; ++column) table[column].push_back(result.variables[column]);
  // Only column 0 gets the verdict; the other columns hold just their name.
  if (result.outcome == SolveOutcome::NoSolutions) {
    table[0].push_back(SolveVerdict(result, translate));
    return table;
  }
  for (auto& column : table) column.reserve(result.solutions.Count() + 1);
  for (uint64_t row : result.solutions)
    for (int column = 0; column < n; ++column)
      table[column].push_back((row >> (n - 1 - column)) & 1 ? "1" : "0");
  return table;
}

}  // namespace truvex
