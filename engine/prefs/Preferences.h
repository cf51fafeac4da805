#pragma once
// The key-value preferences store: strings, ints and floats held in memory and kept in one
// JSON file in the data directory. Reads and writes are cheap (memory only); Save flushes the
// whole store atomically, so a crash leaves either the old file or the new one, never a torn one.
// The file holds one member a line, each value written compactly.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

class Preferences {
 public:
  enum class LoadResult {
    Loaded,       // the file was read
    NoFile,       // first run: nothing stored yet
    KeptCorrupt,  // the file could not be parsed; it was renamed aside and the store starts empty
    Failed,       // the file exists but could not be read; the store starts empty
  };

  // `$XDG_DATA_HOME/varnok` when that is set and non-empty, else `$HOME/.local/share/varnok`.
  static std::filesystem::path DefaultDataDir();

  // `calendar` stamps the name of a corrupt file kept aside; null means the system calendar.
  // The calendar must outlive the store.
  explicit Preferences(std::filesystem::path dataDir, std::string fileName = "prefs.json",
                       Calendar* calendar = nullptr);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Whether the data directory can hold the store: empty when it can, otherwise why not, in
  // words for the player. For writing, a missing directory is made and the temp file that
  // Save writes is created and removed again, so a folder the game could never save into is
  // found before anything is played. For reading, a missing directory is fine (nothing is
  // stored yet), but a path that names something other than a directory is not.
  std::string CheckDataDir(bool forWriting) const;

  // Replaces the store's contents with the file's. A missing file gives an empty store. A
  // read-only store never moves an unusable file aside: it reports Failed and starts empty.
  LoadResult Load();
  // Why the latest Load found the file unusable; empty after a good load.
  const std::string& LoadError() const { return loadError_; }

  // Writes the whole store: a temp file beside the real one, flushed to disk, then renamed over
  // it. On failure the error is logged, false is returned and the previous file is untouched.
  // Never throws.
  bool Save();

  // A tool that reads the player's progress but must never change it (the simulator's
  // command line): Save then writes nothing and reports success.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool IsReadOnly() const { return readOnly_; }

  // Save's first step alone: writes and syncs the temp file without renaming it. Tests use it
  // to stand for a crash between the write and the rename.
  bool WriteTempFile();

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // A value of another type reads as `defaultValue`, except that an int reads as a float.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  // NaN and infinities are stored as 0 (with a warning): the file never holds them.
  void SetFloat(const std::string& key, float value);

  // True when the store holds changes that Save has not written yet.
  bool IsDirty() const { return dirty_; }

  // The file that the latest Load found corrupt and renamed aside, for the UI to report.
  std::optional<std::filesystem::path> KeptCorruptFile() const { return keptCorruptFile_; }

  std::filesystem::path FilePath() const { return dataDir_ / fileName_; }
  std::filesystem::path TempFilePath() const { return dataDir_ / (fileName_ + ".tmp"); }

 private:
  void Set(const std::string& key, nlohmann::ordered_json value);
  void KeepCorruptFileAside();
  std::filesystem::path CorruptFileBaseName() const;

  std::filesystem::path dataDir_;
  std::string fileName_;
  std::unique_ptr<Calendar> ownedCalendar_;
  Calendar* calendar_ = nullptr;
  nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
  bool dirty_ = false;
  bool readOnly_ = false;
  std::optional<std::filesystem::path> keptCorruptFile_;
  std::string loadError_;
  // A corrupt file that could not be moved aside must not be replaced by a Save either.
  bool corruptFileStuck_ = false;
};

}  // namespace engine
