#pragma once
// Whole-file reading and writing that never leaves a half-written file behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace truvex {

// Reads a whole regular file of at most `sizeLimit` bytes into `bytes`; on failure (also for a
// larger file, a folder, a device or a pipe) returns false with the reason. Never allocates
// more than the limit, whatever the file claims or turns out to hold.
bool ReadWholeFile(const std::filesystem::path& path, size_t sizeLimit, std::string& bytes,
                   std::string& reason);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. On failure returns false with the system's reason; `path` is then as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& reason);

}  // namespace truvex
