/*
 * Reads a whole regular file under a size cap, and writes a file by way of a temporary sibling
 * that is flushed and renamed over the target. ReadWholeFile opens without blocking, uses fstat to
 * refuse anything but a regular file within the limit, then returns to blocking mode and reads in
 * 64 KiB chunks, checking the limit again as the content grows. WriteFileAtomically takes an
 * exclusive temporary from CreateTemporary, copies an existing target's permission bits, writes
 * every byte, syncs, closes and renames; any failure unlinks the temporary. Reason builds each
 * message from the system's text for errno.
 */
#include "tasks/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

namespace truvex {
namespace {

// Gives "what path: system text", for example "cannot open" followed by the path and strerror's
// wording for the error.
std::string Reason(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// A new, exclusively created temporary file in the folder of `path`; -1 on failure.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  std::random_device random;
  // Up to 16 names are tried. Only a name clash (EEXIST) leads to another try; any other open
  // error returns -1 at once with errno set, and 16 clashes in a row return -1 with errno still
  // EEXIST.
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[24];
    // The suffix is a dot, eight hex digits and ".tmp", so "a.tvt" becomes "a.tvt.<8 hex
    // digits>.tmp"; 14 bytes with the terminator fit in 24.
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    temporary = path;
    temporary += suffix;
    // O_EXCL makes the open fail on an existing name instead of reusing that file; 0666 is still
    // reduced by the umask.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, size_t sizeLimit, std::string& bytes,
                   std::string& reason) {
  // Non-blocking, so that a pipe without a writer cannot hold the open up.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    reason = Reason("cannot open", path, errno);
    return false;
  }
  // Each return after a successful open goes through here, so the descriptor is closed on every
  // failure.
  const auto fail = [&](std::string why) {
    reason = std::move(why);
    ::close(descriptor);
    return false;
  };
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return fail(Reason("cannot read", path, errno));
  // Folders, devices, pipes and sockets are turned away here, before any read.
  if (!S_ISREG(status.st_mode)) return fail("not a regular file: " + path.string());
  const auto tooLarge = [&] {
    return fail("larger than " + std::to_string(sizeLimit) + " bytes: " + path.string());
  };
  // The size is checked before allocating, so the reserve below never exceeds sizeLimit.
  if (static_cast<uintmax_t>(status.st_size) > sizeLimit) return tooLarge();
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::string content;
  content.reserve(static_cast<size_t>(status.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(Reason("cannot read", path, errno));
    }
    if (count == 0) break;
    // The file may have grown since it was measured.
    if (static_cast<size_t>(count) > sizeLimit - content.size()) return tooLarge();
    content.append(buffer, static_cast<size_t>(count));
  }
  ::close(descriptor);
  // `bytes` is assigned only on success and is left as it was on every failure.
  bytes = std::move(content);
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& reason) {
  std::filesystem::path temporary;
  const int descriptor = CreateTemporary(path, temporary);
  if (descriptor < 0) {
    reason = Reason("cannot create a temporary file for", path, errno);
    return false;
  }
  // An existing file keeps its permissions.
  struct stat existing {};
  // The 07777 mask keeps the permission, setuid, setgid and sticky bits. With no target yet, the
  // temporary keeps 0666 less the umask; fchmod's result is not checked.
  if (::stat(path.c_str(), &existing) == 0) ::fchmod(descriptor, existing.st_mode & 07777);
  size_t written = 0;
  int error = 0;
  // EINTR simply retries; a write of zero bytes counts as EIO so the loop cannot spin forever.
  while (written < bytes.size() && error == 0) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno != EINTR) error = errno;
    if (count == 0) error = EIO;
    if (count > 0) written += static_cast<size_t>(count);
  }
  // The data is synced before the rename. close still runs after an earlier error, but its own
  // error is kept only when none came before.
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;
  if (::close(descriptor) != 0 && error == 0) error = errno;
  // rename replaces `path` in a single step, so the target holds either its old bytes or all the
  // new ones.
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    reason = Reason("cannot write", path, error);
    return false;
  }
  return true;
}

}  // namespace truvex
