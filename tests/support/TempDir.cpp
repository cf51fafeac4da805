/*
 * Builds each path from the tag, process id and a process-wide counter, so parallel test processes
 * and several instances in one process get separate directories.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>

namespace varnok::test {

TempDir::TempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same id may have left files here.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace varnok::test
