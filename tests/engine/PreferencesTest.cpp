/*
 * Exercises the preference store against real files in a temporary folder. Each test sets values,
 * saves, and opens a second store on the same folder to play the part of a restarted program. Save
 * writes a temp file and renames it over prefs.json, so tests that block or tear that temp file
 * show which data survives. A file that cannot be used is moved aside under a name stamped from a
 * fake, unmoving calendar, which makes that name predictable. The last test covers how the default
 * folder is chosen from the environment.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/StoredJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so comparisons are byte for byte; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the caller goes on. Existing contents are replaced.
  std::ofstream(path, std::ios::binary) << text;
}

// 2026-03-07 14:05:09 local, so every field of the kept file's stamp is distinct.
constexpr int64_t kStampTicks =
    Calendar::kUnixEpochTicks + (int64_t(1772892309)) * Calendar::kTicksPerSecond;

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Process id, test name and counter together keep parallel runs and successive tests out of
    // each other's folders.
    dir_ = fs::temp_directory_path() /
           fmt::format("varnok-prefs-{}-{}-{}", ::getpid(), info->name(), ++counter);
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    calendar_.Set(kStampTicks, 1772892309);
  }
  void TearDown() override {
    // With an error code, a failed cleanup does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Gives a new store with nothing loaded, so a test must call Load before it can see what is on
  // disk.
  Preferences Open() { return Preferences(dir_, "prefs.json", &calendar_); }
  fs::path PrefsFile() const { return dir_ / "prefs.json"; }

  fs::path dir_;
  // Stores get a pointer to this calendar, so it has to outlive them; test-local stores are gone
  // before the fixture is.
  FakeCalendar calendar_;
};

TEST_F(PreferencesTest, ValuesAndTheirTypesSurviveAReload) {
  // About two million characters, with quotes inside that must be escaped when the string is
  // stored.
  const std::string bigSave = "{\"version\":3,\"units\":[" + std::string(2'000'000, '7') + "]}";
  // Awkward values for a text format: inexact decimals, a whole number, negative zero, and the
  // smallest and largest magnitudes.
  const float floats[] = {0.1f, 1.0f, -0.0f, std::numeric_limits<float>::denorm_min(), FLT_MAX,
                          -123456.789f};
  {
    Preferences p = Open();
    ASSERT_EQ(p.Load(), Preferences::LoadResult::NoFile);
    p.SetString("game_state_save", bigSave);
    p.SetString("name", "Zo\u00eb \"the\" \\ tower\n");
    p.SetString("empty", "");
    p.SetInt("min", INT_MIN);
    p.SetInt("max", INT_MAX);
    for (size_t i = 0; i < std::size(floats); ++i) p.SetFloat(fmt::format("f{}", i), floats[i]);
    ASSERT_TRUE(p.Save());
  }

  Preferences p = Open();
  ASSERT_EQ(p.Load(), Preferences::LoadResult::Loaded);
  EXPECT_EQ(p.GetString("game_state_save"), bigSave);
  EXPECT_EQ(p.GetString("name"), "Zo\u00eb \"the\" \\ tower\n");
  EXPECT_TRUE(p.HasKey("empty"));
  // A stored empty string is a value of its own, so the default is not used.
  EXPECT_EQ(p.GetString("empty", "default"), "");
  EXPECT_EQ(p.GetInt("min"), INT_MIN);
  EXPECT_EQ(p.GetInt("max"), INT_MAX);
  for (size_t i = 0; i < std::size(floats); ++i) {
    const std::string key = fmt::format("f{}", i);
    // Compares bits because == treats -0.0f and 0.0f as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(p.GetFloat(key)), std::bit_cast<uint32_t>(floats[i])) << key;
  }

  // A float that happens to be whole is still a float; an int reads as a float.
  EXPECT_EQ(p.GetInt("f1", -1), -1);
  // INT_MAX has no exact float, so both sides are 2147483648.
  EXPECT_EQ(p.GetFloat("max"), float(INT_MAX));
  // Reading under the wrong type gives the caller's default, without converting or failing.
  EXPECT_EQ(p.GetString("max", "d"), "d");
  EXPECT_EQ(p.GetInt("name", 7), 7);
  EXPECT_EQ(p.GetFloat("name", 2.5f), 2.5f);
  EXPECT_EQ(p.GetInt("absent", 4), 4);
  EXPECT_FALSE(p.IsDirty());
}

TEST_F(PreferencesTest, FileKeepsInsertionOrderAndIsStableAcrossLoadAndSave) {
  {
    Preferences p = Open();
    p.SetInt("b", 1);
    p.SetFloat("a", 2.5f);
    p.SetString("c", "x");
    p.SetInt("b", 3);  // an update keeps its place
    ASSERT_TRUE(p.Save());
  }
  const std::string first = ReadFile(PrefsFile());
  // The insertion order b, a, c is not alphabetical, so a store that sorted its keys would fail
  // here.
  EXPECT_LT(first.find("\"b\""), first.find("\"a\""));
  EXPECT_LT(first.find("\"a\""), first.find("\"c\""));

  Preferences p = Open();
  ASSERT_EQ(p.Load(), Preferences::LoadResult::Loaded);
  ASSERT_TRUE(p.Save());
  // Byte equality means loading and saving without a change leaves no trace in the file.
  EXPECT_EQ(ReadFile(PrefsFile()), first);
}

TEST_F(PreferencesTest, AReadOnlyStoreReadsTheFileButNeverWritesIt) {
  {
    Preferences p = Open();
    p.SetInt("coins", 5);
    ASSERT_TRUE(p.Save());
  }
  Preferences p = Open();
  p.SetReadOnly(true);
  ASSERT_EQ(p.Load(), Preferences::LoadResult::Loaded);
  EXPECT_EQ(p.GetInt("coins"), 5);
  p.SetInt("coins", 99);
  // Save reports success although nothing is written, so callers need no special case for a
  // read-only store.
  EXPECT_TRUE(p.Save());
  Preferences again = Open();
  again.Load();
  EXPECT_EQ(again.GetInt("coins"), 5);
  EXPECT_FALSE(fs::exists(p.TempFilePath()));
}

TEST_F(PreferencesTest, DeletionsPersist) {
  {
    Preferences p = Open();
    p.SetInt("keep", 1);
    p.SetInt("drop", 2);
    p.DeleteKey("drop");
    // Deleting a key that does not exist is harmless.
    p.DeleteKey("never-there");
    EXPECT_FALSE(p.HasKey("drop"));
    ASSERT_TRUE(p.Save());
  }
  Preferences p = Open();
  p.Load();
  EXPECT_TRUE(p.HasKey("keep"));
  EXPECT_FALSE(p.HasKey("drop"));
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("keep"));
  ASSERT_TRUE(p.Save());

  Preferences reloaded = Open();
  // An emptied store still writes a file, so this is Loaded and not NoFile.
  EXPECT_EQ(reloaded.Load(), Preferences::LoadResult::Loaded);
  EXPECT_FALSE(reloaded.HasKey("keep"));
}

TEST_F(PreferencesTest, NonFiniteFloatsAreStoredAsZeroWithAWarning) {
  const float cases[] = {std::nanf(""), INFINITY, -INFINITY};
  Preferences p = Open();
  LogCapture log;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = fmt::format("bad{}", i);
    p.SetFloat(key, cases[i]);
    // The value is already replaced in memory, before any save. Getting 0 and not the default 9
    // shows that the key exists.
    EXPECT_EQ(p.GetFloat(key, 9.0f), 0.0f) << key;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), std::size(cases));
  ASSERT_TRUE(p.Save());

  const std::string text = ReadFile(PrefsFile());
  for (const char* word : {"nan", "NaN", "inf", "null"}) EXPECT_EQ(text.find(word), std::string::npos) << word;
  Preferences reloaded = Open();
  reloaded.Load();
  EXPECT_EQ(reloaded.GetFloat("bad1", 9.0f), 0.0f);
  EXPECT_EQ(reloaded.GetInt("bad1", -1), -1);  // still a float
}

TEST_F(PreferencesTest, UnusableFileIsKeptAsideAndTheStoreStartsFresh) {
  // In turn: an empty file, a torn object, two valid documents whose top level is not an object,
  // and an object followed by extra text.
  const std::string cases[] = {"", "{\"coins\": 5", "[1, 2]", "\"text\"", "{\"a\": 1} trailing"};
  for (const std::string& contents : cases) {
    SCOPED_TRACE(contents);
    WriteFile(PrefsFile(), contents);
    LogCapture log;
    Preferences p = Open();
    ASSERT_EQ(p.Load(), Preferences::LoadResult::KeptCorrupt);

    // The name holds the fake calendar's local time, 2026-03-07 14:05:09, as date and time digits.
    const fs::path kept = dir_ / "prefs.json.corrupt-20260307-140509";
    ASSERT_EQ(p.KeptCorruptFile(), kept);
    EXPECT_EQ(ReadFile(kept), contents);
    EXPECT_TRUE(log.Contains(kept.string(), LogLevel::Error));
    // The bad file was moved rather than copied, which leaves the normal name free for the next
    // save.
    EXPECT_FALSE(fs::exists(PrefsFile()));
    EXPECT_FALSE(p.HasKey("coins"));
    EXPECT_FALSE(p.HasKey("a"));

    p.SetInt("fresh", 1);
    EXPECT_TRUE(p.Save());
    // The calendar stands still, so the next case would find this name taken and get a numbered
    // one instead of the expected path.
    fs::remove(kept);
  }
}

// Values nested this deep would overflow the stack of every later copy or write (or, a few
// thousand deep, make an indented file of gigabytes): such a file is as unusable as a torn
// one, and the next start after setting it aside is clean.
TEST_F(PreferencesTest, AFileNestedTooDeepIsKeptAsideAndTheNextStartIsClean) {
  for (const int depth : {kMaxStoredJsonDepth + 1, 5'000, 300'000}) {
    SCOPED_TRACE(depth);
    // The brackets sit inside an object, which adds one more level to the nesting.
    const std::string contents = "{\"coins\": 5, \"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    WriteFile(PrefsFile(), contents);
    Preferences p = Open();
    ASSERT_EQ(p.Load(), Preferences::LoadResult::KeptCorrupt);
    ASSERT_TRUE(p.KeptCorruptFile());
    EXPECT_EQ(ReadFile(*p.KeptCorruptFile()), contents);
    EXPECT_FALSE(p.HasKey("coins"));

    p.SetInt("coins", 6);
    ASSERT_TRUE(p.Save());
    Preferences next = Open();
    EXPECT_EQ(next.Load(), Preferences::LoadResult::Loaded);
    EXPECT_EQ(next.GetInt("coins"), 6);
    // Frees the stamped name for the next depth, which would otherwise be kept under a numbered
    // name.
    fs::remove(*p.KeptCorruptFile());
  }
}

// Within the limit a hand-edited value is kept, and written one member a line with the
// value compact, so the file grows with what it holds, not with the square of its depth.
TEST_F(PreferencesTest, DeepValuesWithinTheLimitAreKeptAndWrittenCompactly) {
  // With the enclosing object this makes exactly kMaxStoredJsonDepth levels, the deepest file this
  // test expects to load.
  const int depth = kMaxStoredJsonDepth - 1;
  const std::string nested = std::string(depth, '[') + std::string(depth, ']');
  WriteFile(PrefsFile(), "{\"nested\": " + nested + ", \"coins\": 5}");
  Preferences p = Open();
  ASSERT_EQ(p.Load(), Preferences::LoadResult::Loaded);
  p.SetInt("coins", 7);
  ASSERT_TRUE(p.Save());
  // The array has no matching getter or setter in these tests, yet it survives the rewrite
  // unchanged, and "coins" keeps its second place.
  EXPECT_EQ(ReadFile(PrefsFile()), "{\n  \"nested\": " + nested + ",\n  \"coins\": 7\n}");
}

TEST_F(PreferencesTest, AReadOnlyStoreLeavesAnUnusableFileWhereItIs) {
  WriteFile(PrefsFile(), "{\"coins\": 5");
  Preferences p = Open();
  p.SetReadOnly(true);
  // Setting the file aside would be a write, so a read-only store reports Failed where a writable
  // one reports KeptCorrupt.
  EXPECT_EQ(p.Load(), Preferences::LoadResult::Failed);
  EXPECT_FALSE(p.LoadError().empty());
  EXPECT_EQ(ReadFile(PrefsFile()), "{\"coins\": 5");
  // One entry means that no copy was made next to the original.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A folder the game could never save into is found before anything is played.
TEST_F(PreferencesTest, TheDataDirIsCheckedForWhatTheStoreWillDoWithIt) {
  WriteFile(dir_ / "a-file", "x");
  // A folder with something in it stands where the temp file must go, so it can be neither opened
  // as a file nor replaced by one.
  fs::create_directories(dir_ / "blocked" / "prefs.json.tmp" / "occupied");
  const struct {
    fs::path dir;
    bool readable, writable;
  } cases[] = {
      {dir_ / "a-file", false, false},
      {dir_ / "a-file" / "below", true, false},  // nothing there to read; nothing can be made
      {dir_ / "blocked", true, false},           // Save's temp file cannot be created
      {dir_ / "missing", true, true},
      {dir_, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir.string());
    Preferences p(c.dir, "prefs.json", &calendar_);
    // CheckDataDir returns the reason for a problem, and an empty text means the folder will do.
    EXPECT_EQ(p.CheckDataDir(/*forWriting=*/false).empty(), c.readable);
    EXPECT_EQ(p.CheckDataDir(/*forWriting=*/true).empty(), c.writable);
  }
  EXPECT_EQ(Preferences(dir_ / "a-file", "prefs.json", &calendar_).CheckDataDir(true), "it is not a folder");
  EXPECT_EQ(ReadFile(dir_ / "a-file"), "x");
  EXPECT_TRUE(fs::is_directory(dir_ / "missing")) << "a folder to write into is made";
  // The check may create the folder but must leave no probe file in it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "missing"), fs::directory_iterator()), 0);

  if (::geteuid() != 0) {  // root writes into any folder
    fs::create_directories(dir_ / "locked");
    // The owner may list and enter the folder but not create files in it.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Preferences(dir_ / "locked", "prefs.json", &calendar_).CheckDataDir(true).empty());
    // Gives full rights back before TearDown removes the tree.
    fs::permissions(dir_ / "locked", fs::perms::owner_all);
  }
}

TEST_F(PreferencesTest, KeptCorruptFilesAreNeverOverwritten) {
  // Two failures in the same second: the second gets a counter rather than the first's name.
  WriteFile(PrefsFile(), "first {");
  Preferences p = Open();
  ASSERT_EQ(p.Load(), Preferences::LoadResult::KeptCorrupt);
  const fs::path firstKept = *p.KeptCorruptFile();

  WriteFile(PrefsFile(), "second {");
  // The same store loads again while the calendar shows the same second, so the two kept names
  // would collide.
  ASSERT_EQ(p.Load(), Preferences::LoadResult::KeptCorrupt);
  const fs::path secondKept = *p.KeptCorruptFile();

  EXPECT_EQ(secondKept, dir_ / "prefs.json.corrupt-20260307-140509-2");
  EXPECT_EQ(ReadFile(firstKept), "first {");
  EXPECT_EQ(ReadFile(secondKept), "second {");

  // A clean load afterwards has nothing to report.
  p.SetInt("x", 1);
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(p.Load(), Preferences::LoadResult::Loaded);
  // The path of the kept file describes the latest Load only, so a clean one resets it.
  EXPECT_FALSE(p.KeptCorruptFile());
}

TEST_F(PreferencesTest, CrashBeforeTheRenameLeavesTheOldFileInForce) {
  {
    Preferences p = Open();
    p.SetInt("coins", 10);
    ASSERT_TRUE(p.Save());
    p.SetInt("coins", 99);
    // Does the first half of Save and stops before the rename, so prefs.json still holds 10.
    ASSERT_TRUE(p.WriteTempFile());
  }
  // The process died while writing: what it left in the temp file is torn.
  const fs::path temp = dir_ / "prefs.json.tmp";
  ASSERT_TRUE(fs::exists(temp));
  // Cutting the file in half leaves JSON that cannot be parsed, so the test would fail if Load
  // ever read the temp file.
  fs::resize_file(temp, fs::file_size(temp) / 2);

  Preferences p = Open();
  ASSERT_EQ(p.Load(), Preferences::LoadResult::Loaded);
  EXPECT_EQ(p.GetInt("coins"), 10);
  EXPECT_FALSE(p.KeptCorruptFile());

  p.SetInt("coins", 11);
  ASSERT_TRUE(p.Save());
  // The leftover temp file does not block a later save; the rename then takes it away.
  EXPECT_FALSE(fs::exists(temp));
  Preferences reloaded = Open();
  reloaded.Load();
  EXPECT_EQ(reloaded.GetInt("coins"), 11);
}

TEST_F(PreferencesTest, SaveIntoADirectoryThatCannotExistFails) {
  // A data directory below a regular file cannot be created, even by root.
  WriteFile(dir_ / "blocker", "x");
  Preferences p(dir_ / "blocker" / "varnok", "prefs.json", &calendar_);
  p.SetInt("coins", 1);
  LogCapture log;
  // Starts as true so that a Save which throws, and so never assigns, also fails the check below.
  bool saved = true;
  EXPECT_NO_THROW(saved = p.Save());
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // A failed save keeps the changes marked as unsaved, so a later Save can try again.
  EXPECT_TRUE(p.IsDirty());
  EXPECT_EQ(ReadFile(dir_ / "blocker"), "x");
}

TEST_F(PreferencesTest, FailedSaveLeavesThePreviousFileIntact) {
  Preferences p = Open();
  p.SetInt("coins", 10);
  ASSERT_TRUE(p.Save());
  const std::string before = ReadFile(PrefsFile());

  // A directory where the temp file must go blocks its creation, even for root.
  fs::create_directories(dir_ / "prefs.json.tmp" / "occupied");
  p.SetInt("coins", 20);
  LogCapture log;
  EXPECT_FALSE(p.Save());
  EXPECT_TRUE(log.Contains("prefs.json.tmp", LogLevel::Error));
  EXPECT_TRUE(p.IsDirty());
  EXPECT_EQ(ReadFile(PrefsFile()), before);

  fs::remove_all(dir_ / "prefs.json.tmp");
  // No value is set again: the 20 from before the failure was still pending in memory.
  EXPECT_TRUE(p.Save());
  Preferences reloaded = Open();
  reloaded.Load();
  EXPECT_EQ(reloaded.GetInt("coins"), 20);
}

TEST_F(PreferencesTest, DirtyFlagTracksUnsavedChanges) {
  Preferences p(dir_ / "nested" / "data", "prefs.json", &calendar_);
  EXPECT_EQ(p.Load(), Preferences::LoadResult::NoFile);
  EXPECT_FALSE(p.IsDirty());

  // The key did not exist before, so storing even 0 counts as a change.
  p.SetFloat("playTime", 0.0f);
  EXPECT_TRUE(p.IsDirty());
  ASSERT_TRUE(p.Save());  // creates the missing directories
  EXPECT_FALSE(p.IsDirty());

  p.SetFloat("playTime", 0.0f);
  p.DeleteKey("absent");
  EXPECT_FALSE(p.IsDirty());
  // Equal to 0.0f under ==, but stored differently, so it must count as a change.
  p.SetFloat("playTime", -0.0f);
  EXPECT_TRUE(p.IsDirty());

  ASSERT_TRUE(p.Save());
  EXPECT_TRUE(p.Save());  // nothing changed: still writes
  EXPECT_TRUE(fs::exists(dir_ / "nested" / "data" / "prefs.json"));
}

// Sets or clears an environment variable for the life of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may become invalid when setenv
    // runs below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvGuard() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; the callers here pass string
  // literals.
  const char* name_;
  // Empty when the variable was not set before, in which case the destructor unsets it again.
  std::optional<std::string> old_;
};

TEST(PreferencesDataDirTest, XdgDataHomeWinsWhenSetAndNotEmpty) {
  struct Case { const char* xdg; fs::path expected; };
  const Case cases[] = {
      {"/srv/xdg", "/srv/xdg/varnok"},
      {"", "/home/player/.local/share/varnok"},
      {nullptr, "/home/player/.local/share/varnok"},
  };
  // Fixed for the whole loop, so the expected fallback does not depend on who runs the test.
  EnvGuard home("HOME", "/home/player");
  for (const Case& c : cases) {
    // Restored at the end of each pass, so the cases do not affect one another.
    EnvGuard xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Preferences::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace engine
