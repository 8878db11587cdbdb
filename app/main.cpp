// Truvex: batch mode, or the desktop program with its main window.
//
// The batch mode is called once per request by other programs, so it starts without Qt: the
// windows live in a library of their own (libtruvex_windows.so beside the program), loaded
// only when there is no batch switch. Loading the GUI libraries costs several milliseconds,
// far more than answering a one-line request.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/batch.h"

namespace {

constexpr const char* kWindowsLibrary = "libtruvex_windows.so";
constexpr const char* kWindowsEntry = "TruvexWindowsMain";

// The folder of this executable, with a final slash; empty when it cannot be read.
std::string ProgramFolder() {
  std::vector<char> path(PATH_MAX + 1);
  const ssize_t length = readlink("/proc/self/exe", path.data(), PATH_MAX);
  if (length <= 0) return {};
  const std::string program(path.data(), static_cast<size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

// The windows library beside the program (a build), in its installed folder, else wherever
// the loader finds it.
void* LoadWindows() {
  const std::string folder = ProgramFolder();
  for (const std::string& path :
       {folder + kWindowsLibrary, folder + TRUVEX_INSTALLED_WINDOWS_FOLDER + kWindowsLibrary}) {
    if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
  }
  return dlopen(kWindowsLibrary, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

int main(int argc, char** argv) {
  // The parameters as bytes, exactly as the system passed them.
  const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : argc), argv + argc);
  // The batch mode answers its request file without any window (nor a screen).
  if (truvex::HasBatchSwitch(parameters)) return truvex::RunBatchMode(parameters);

  void* windows = LoadWindows();
  using Entry = int (*)(int, char**);
  const auto entry = windows ? reinterpret_cast<Entry>(dlsym(windows, kWindowsEntry)) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "Truvex: %s\n", dlerror());
    return 1;
  }
  return entry(argc, argv);
}
