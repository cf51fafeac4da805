#include "engine/prefs/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/StoredJson.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

// "YYYYMMDD-HHMMSS" of a local tick count.
std::string TimestampText(int64_t ticks) {
  using namespace std::chrono;
  if (ticks < 0) ticks = 0;
  const int64_t daysSinceYearOne = ticks / Calendar::kTicksPerDay;
  const int64_t daysSince1970 = daysSinceYearOne - Calendar::kUnixEpochTicks / Calendar::kTicksPerDay;
  const year_month_day date{sys_days{days{daysSince1970}}};
  const int64_t secondOfDay = (ticks % Calendar::kTicksPerDay) / Calendar::kTicksPerSecond;
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
}

// Renames without ever replacing an existing `to`. Returns false with errno EEXIST when `to`
// is taken. The kernel's no-replace rename closes the gap between a check and a rename; file
// systems without it fall back to that check.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  std::error_code ec;
  if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Makes a finished rename durable; a failure here loses nothing that is already written.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// One member a line, each value written compactly: the file stays easy to read, and its
// size follows the values' own size whatever their depth (an indented write grows with the
// square of the depth).
std::string Dump(const Json& values, Json::error_handler_t onBadText) {
  if (values.empty()) return "{}";
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values.items()) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += Json(key).dump(-1, ' ', false, onBadText);
    out += ": ";
    out += value.dump(-1, ' ', false, onBadText);
  }
  out += "\n}";
  return out;
}

std::string Serialise(const Json& values) {
  try {
    return Dump(values, Json::error_handler_t::strict);
  } catch (const Json::type_error&) {
    // Only a string that is not UTF-8 gets here. Writing it with replacement characters keeps
    // every other value saved rather than blocking all saves on one bad string.
    LogWarning("Preferences: a string value is not valid UTF-8; writing it with replacements");
    return Dump(values, Json::error_handler_t::replace);
  }
}

std::optional<int64_t> AsInteger(const Json& v) {
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return int64_t(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  return std::nullopt;
}

}  // namespace

fs::path Preferences::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "varnok";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".local" / "share" / "varnok";
}

Preferences::Preferences(fs::path dataDir, std::string fileName, Calendar* calendar)
    : dataDir_(std::move(dataDir)), fileName_(std::move(fileName)), calendar_(calendar) {
  if (!calendar_) {
    ownedCalendar_ = std::make_unique<SystemCalendar>();
    calendar_ = ownedCalendar_.get();
  }
}

Preferences::LoadResult Preferences::Load() {
  values_ = Json::object();
  dirty_ = false;
  keptCorruptFile_.reset();
  loadError_.clear();
  corruptFileStuck_ = false;

  const fs::path path = FilePath();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return LoadResult::NoFile;

  std::string reason;
  if (ec) {
    reason = ec.message();
  } else if (status.type() != fs::file_type::regular) {
    reason = "not a regular file";
  } else {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
      reason = "cannot be read";
    } else if (std::optional<Json> parsed = ParseStoredJson(text.str(), &reason)) {
      if (parsed->is_object()) {
        values_ = std::move(*parsed);
        return LoadResult::Loaded;
      }
      reason = "not a JSON object";
    }
  }
  loadError_ = reason;

  if (readOnly_) {
    // A tool that only reads leaves the player's file where it is; the game sets it aside.
    LogError("Preferences file {} is unusable ({}); left as it is", path.string(), reason);
    return LoadResult::Failed;
  }
  KeepCorruptFileAside();
  if (keptCorruptFile_) {
    LogError("Preferences file {} is unusable ({}); kept it as {} and started fresh", path.string(),
             reason, keptCorruptFile_->string());
    return LoadResult::KeptCorrupt;
  }
  LogError("Preferences file {} is unusable ({}) and could not be moved aside; it will not be "
           "replaced",
           path.string(), reason);
  return LoadResult::Failed;
}

std::string Preferences::CheckDataDir(bool forWriting) const {
  std::error_code ec;
  const fs::file_status status = fs::status(dataDir_, ec);
  if (status.type() == fs::file_type::not_found) {
    if (!forWriting) return {};
  } else if (ec) {
    return ec.message();
  } else if (status.type() != fs::file_type::directory) {
    return "it is not a folder";
  }
  if (!forWriting) return {};

  fs::create_directories(dataDir_, ec);
  if (ec) return ec.message();
  // What Save needs is exactly this: to create the temp file beside the real one (and to
  // rename it, which the same permission allows). A temp file left by a crash is garbage.
  const fs::path probe = TempFilePath();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return ErrnoText(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

fs::path Preferences::CorruptFileBaseName() const {
  return dataDir_ / fmt::format("{}.corrupt-{}", fileName_, TimestampText(calendar_->LocalTicks()));
}

void Preferences::KeepCorruptFileAside() {
  const fs::path base = CorruptFileBaseName();
  // A kept file is the player's only copy of whatever was in it, so a name already taken
  // (two failures within one second, or an old one) gets a counter instead of being replaced.
  for (int counter = 1; counter < 1000; ++counter) {
    fs::path target = base;
    if (counter > 1) target += fmt::format("-{}", counter);
    if (RenameNoReplace(FilePath(), target)) {
      keptCorruptFile_ = target;
      return;
    }
    if (errno != EEXIST) {
      LogError("Preferences: cannot rename {} to {}: {}", FilePath().string(), target.string(),
               ErrnoText(errno));
      break;
    }
  }
  corruptFileStuck_ = true;
}

bool Preferences::WriteTempFile() {
  const fs::path temp = TempFilePath();
  try {
    const std::string text = Serialise(values_);

    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec) {
      LogError("Preferences: cannot create data directory {}: {}", dataDir_.string(), ec.message());
      return false;
    }

    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
      LogError("Preferences: cannot create {}: {}", temp.string(), ErrnoText(errno));
      return false;
    }
    // The data must be on disk before the rename makes it the real file; otherwise a power
    // cut could leave the new name pointing at an empty file.
    errno = 0;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
              std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    int err = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
      ok = false;
      err = errno;
    }
    if (!ok) {
      LogError("Preferences: cannot write {}: {}", temp.string(), err ? ErrnoText(err) : "short write");
      fs::remove(temp, ec);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    LogError("Preferences: cannot write {}: {}", temp.string(), e.what());
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
}

bool Preferences::Save() {
  if (readOnly_) return true;
  if (corruptFileStuck_) {
    LogError("Preferences: not saving, {} is unusable and could not be moved aside",
             FilePath().string());
    return false;
  }
  if (!WriteTempFile()) return false;
  const fs::path temp = TempFilePath();
  if (::rename(temp.c_str(), FilePath().c_str()) != 0) {
    LogError("Preferences: cannot replace {}: {}", FilePath().string(), ErrnoText(errno));
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  SyncDirectory(dataDir_);
  dirty_ = false;
  return true;
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
  if (values_.empty()) return;
  values_ = Json::object();
  dirty_ = true;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return defaultValue;
  return it->get<std::string>();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A float is not truncated into an int: that would hide a key read with the wrong type.
  const std::optional<int64_t> v = AsInteger(*it);
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
    return defaultValue;
  return int(*v);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::optional<int64_t> v = AsInteger(*it)) return float(*v);
  if (!it->is_number_float()) return defaultValue;
  const double d = it->get<double>();
  // A hand-edited file may hold a number no float can carry.
  if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) return defaultValue;
  return float(d);
}

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    LogWarning("Preferences: {} for key '{}' stored as 0", value, key);
    value = 0.0f;
  }
  // Held as the float's exact double, which the file writes in a form that reads back to it.
  Set(key, double(value));
}

void Preferences::Set(const std::string& key, Json value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
    dirty_ = true;
    return;
  }
  // Writing the same value every frame (the play-time counter does) must not dirty the store;
  // floats compare by bits so that -0 replaces 0.
  const bool same = it->type() == value.type() &&
                    (value.is_number_float()
                         ? std::bit_cast<uint64_t>(it->get<double>()) == std::bit_cast<uint64_t>(value.get<double>())
                         : *it == value);
  if (same) return;
  *it = std::move(value);
  dirty_ = true;
}

}  // namespace engine
