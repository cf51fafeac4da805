// The desktop's link opener, played by a script on the PATH that writes down the arguments
// it was started with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/sdl/SdlBrowser.h"
#include "tests/support/TempDir.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Puts `dir` first on the PATH for the test's length.
class PathFirst {
 public:
  explicit PathFirst(const fs::path& dir) {
    const char* path = std::getenv("PATH");
    old_ = path != nullptr ? path : "";
    setenv("PATH", (dir.string() + ":" + old_).c_str(), 1);
  }
  ~PathFirst() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(SdlBrowser, TheLinkReachesTheOpenerAsOneArgumentThatNoShellReads) {
  varnok::test::TempDir dir("varnok-browser");
  const fs::path record = dir.path() / "opened.txt";
  const fs::path opener = dir.path() / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (dir.path() / "partial").string()
                        << "' && mv '" << (dir.path() / "partial").string() << "' '" << record.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const PathFirst path(dir.path());

  const fs::path trap = dir.path() / "ran";
  const std::string url = "https://example.org/privacy?a=1&b=2;touch '" + trap.string() + "'#$(touch '" +
                          trap.string() + "')";
  std::string error;
  ASSERT_TRUE(OpenInBrowser(url, error)) << error;
  // The opener runs on its own: wait for what it wrote.
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(fs::exists(record)) << "the opener never ran";
  std::ifstream in(record);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  EXPECT_FALSE(fs::exists(trap));
}

}  // namespace
}  // namespace engine::sdl
