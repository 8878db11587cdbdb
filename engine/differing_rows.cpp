#include "engine/differing_rows.h"

#include <vector>

namespace truvex {

DifferingRows::DifferingRows(std::shared_ptr<const CompiledFormula> first,
                             std::shared_ptr<const CompiledFormula> second,
                             std::shared_ptr<const CompiledFormula> equivalence)
    : m_first(std::move(first)),
      m_second(std::move(second)),
      m_equivalence(std::move(equivalence)),
      m_rows(m_first->VariableCount()) {}

bool DifferingRows::Walk(const CancelToken* cancel) {
  // The walk hands over its blocks in row order; they are gathered into whole chunks of the
  // set, each stored (and so seen by readers) as soon as it is complete.
  const uint64_t chunkWords = m_rows.ChunkWords();
  const uint64_t totalWords = (m_equivalence->RowCount() + 63) / 64;
  std::vector<uint64_t> chunk(chunkWords);
  uint64_t chunkStart = 0;
  uint64_t filled = 0;
  auto store = [&] {
    const std::lock_guard lock(m_mutex);
    m_rows.StoreChunk(chunkStart, std::span<const uint64_t>(chunk.data(), filled));
  };
  const WalkStatus status = WalkRows(
      *m_equivalence,
      [&](uint64_t firstRow, std::span<const uint64_t> words, uint64_t) {
        for (size_t w = 0; w < words.size(); ++w) {
          const uint64_t word = firstRow / 64 + w;
          if (filled == 0) chunkStart = word;
          chunk[filled++] = ~words[w];  // the rows where the two are not equivalent
          if (filled == chunkWords || word + 1 == totalWords) {
            store();
            filled = 0;
          }
        }
        return true;
      },
      cancel);
  if (status != WalkStatus::Finished) return false;
  const std::lock_guard lock(m_mutex);
  m_finished = true;
  return true;
}

uint64_t DifferingRows::Count() const {
  const std::lock_guard lock(m_mutex);
  return m_rows.Count();
}

bool DifferingRows::Finished() const {
  const std::lock_guard lock(m_mutex);
  return m_finished;
}

uint64_t DifferingRows::RowAt(uint64_t index) const {
  const std::lock_guard lock(m_mutex);
  return m_rows.NthSolution(index);
}

uint64_t DifferingRows::StoredBytes() const {
  const std::lock_guard lock(m_mutex);
  return m_rows.StoredBytes();
}

}  // namespace truvex
