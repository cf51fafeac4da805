/*
 * Appends each line to a file opened on demand; a failed open sets a flag that turns later writes
 * into no-ops.
 */
#include "game/services/JsonLinesFile.h"

#include <system_error>

#include "engine/log/Log.h"

namespace varnok {

void JsonLinesFile::Write(const engine::Json& line) {
  if (path_.empty() || failed_) return;
  if (!out_.is_open()) {
    std::error_code ec;
    // The error code only suppresses the exception; a missing directory surfaces as the failed
    // open.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) {
      failed_ = true;
      engine::LogError("Cannot open {} for writing; its lines are dropped", path_.string());
      return;
    }
  }
  out_ << line.dump() << '\n';
  out_.flush();
}

}  // namespace varnok
