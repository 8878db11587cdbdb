#include "engine/differing_rows.h"

#include <vector>

namespace truvex {

DifferingRows::DifferingRows(std::shared_ptr<const CompiledFormula> first,
                             std::shared_ptr<const CompiledFormula> second)
    : m_first(std::move(first)), m_second(std::move(second)), m_rows(m_first->VariableCount()) {}

bool DifferingRows::Walk(const CancelToken* cancel) {
  const uint64_t chunkWords = m_rows.ChunkWords();
  const uint64_t totalWords = (m_first->RowCount() + 63) / 64;
  std::vector<uint64_t> firstValues(chunkWords);
  std::vector<uint64_t> secondValues(chunkWords);
  for (uint64_t word = 0; word < totalWords; word += chunkWords) {
    if (IsCancelled(cancel)) return false;
    const size_t words = static_cast<size_t>(std::min(chunkWords, totalWords - word));
    m_first->EvaluateWords(word, firstValues.data(), words);
    m_second->EvaluateWords(word, secondValues.data(), words);
    for (size_t w = 0; w < words; ++w) firstValues[w] ^= secondValues[w];
    const std::lock_guard lock(m_mutex);
    m_rows.StoreChunk(word, std::span<const uint64_t>(firstValues.data(), words));
  }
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
