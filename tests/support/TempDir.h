#pragma once
// A fresh directory under the system temp folder, removed with everything in it at the end
// of the test.
#include <filesystem>
#include <string>

namespace varnok::test {

class TempDir {
 public:
  explicit TempDir(const std::string& tag = "varnok");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace varnok::test
