#pragma once
// An append-only file of JSON lines, one object per line, flushed after every line so a
// crash loses nothing already reported. Opened on the first write; an empty path writes
// nowhere (a run without a data directory).
#include <filesystem>
#include <fstream>

#include "engine/assets/Json.h"

namespace varnok {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

  void Write(const engine::Json& line);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  bool failed_ = false;  // reported once, then writes are dropped
};

}  // namespace varnok
