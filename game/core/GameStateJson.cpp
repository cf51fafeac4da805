/*
 * Turns the progress tree into a JSON document and back. Each record has a Members table that
 * hands its fields, with their stored names, to a visitor; Writer and Reader are the two sources
 * of such visitors and recurse through overloads chosen by each field's type. Both keep a
 * DocumentPath in step with the recursion, so a message can say where a value stands. A value that
 * does not fit is logged, counted and passed over, and reading goes on with the next one. The four
 * functions at the end wrap this for a JSON tree and for text.
 */
#include "game/core/GameStateJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/StoredJson.h"

namespace varnok {

namespace {

// The member tables: each record's members with their stored names, in document order.
// Writing and reading walk the same table, so names and order cannot drift apart.

template <class S, class T>
concept Of = std::is_same_v<std::remove_const_t<S>, T>;

// The constraint ignores const, so one table serves both the writer, which passes const records,
// and the reader, which passes mutable ones. The quoted names are the stored format: after a
// rename, the value under the old name is no longer found, and the field keeps its default without
// a warning.
void Members(auto& v, Of<GeneralState> auto& s) { v("CurrentSaveVersion", s.CurrentSaveVersion); }

void Members(auto& v, Of<TutorialState> auto& s) {
  v("IsDone", s.IsDone);
  v("CompletedSteps", s.CompletedSteps);
}

void Members(auto& v, Of<UpgradeState> auto& s) {
  v("Level", s.Level);
  v("IsUnlocked", s.IsUnlocked);
}

void Members(auto& v, Of<UITabItemState> auto& s) { v("IsOpenUIShowed", s.IsOpenUIShowed); }

void Members(auto& v, Of<CurrenciesState> auto& s) { v("CurrencyDictionary", s.CurrencyDictionary); }

void Members(auto& v, Of<BattleSessionState> auto& s) {
  v("UpgradesState", s.UpgradesState);
  v("Perks", s.Perks);
  v("CurrenciesState", s.CurrenciesState);
  v("Timer", s.Timer);
  v("BattleWaveTimer", s.BattleWaveTimer);
  v("CurrentLevel", s.CurrentLevel);
  v("TotalExp", s.TotalExp);
  v("CoreCurrency", s.CoreCurrency);
  v("BossSpawned", s.BossSpawned);
  v("BossKilled", s.BossKilled);
  v("KilledEnemy", s.KilledEnemy);
  v("WaveKilledEnemy", s.WaveKilledEnemy);
  v("WaveMetaCurrencyCollected", s.WaveMetaCurrencyCollected);
  v("WinWaves", s.WinWaves);
  v("IsSpeedUpAdShowed", s.IsSpeedUpAdShowed);
  v("FreePerkRerollLeft", s.FreePerkRerollLeft);
  v("FlyButtonSpawned", s.FlyButtonSpawned);
}

void Members(auto& v, Of<ItemState> auto& s) {
  v("Guid", s.Guid);
  v("IsEquip", s.IsEquip);
  v("IsNew", s.IsNew);
  v("Level", s.Level);
  v("Stage", s.Stage);
  v("UpgradeLevel", s.UpgradeLevel);
  v("Rarity", s.Rarity);
}

void Members(auto& v, Of<PlayerState> auto& s) {
  v("WasInit", s.WasInit);
  v("TimerRecord", s.TimerRecord);
  v("CurrenciesState", s.CurrenciesState);
  v("CurrentCharacter", s.CurrentCharacter);
  v("SessionsCount", s.SessionsCount);
  v("LoseSessionsCount", s.LoseSessionsCount);
  v("LevelAttemptCount", s.LevelAttemptCount);
  v("GlobalCurrencyExpMultiplier", s.GlobalCurrencyExpMultiplier);
  v("GlobalCoreCurrencyMultiplier", s.GlobalCoreCurrencyMultiplier);
  v("GlobalMetaCurrencyMultiplier", s.GlobalMetaCurrencyMultiplier);
  v("BuyStaticUpgradeCount", s.BuyStaticUpgradeCount);
  v("OpenHeroes", s.OpenHeroes);
  v("ItemStates", s.ItemStates);
}

void Members(auto& v, Of<PurchasesState> auto& s) {
  v("GeneralCompletePurchases", s.GeneralCompletePurchases);
  v("Subscribe_rewardDate", s.Subscribe_rewardDate);
}

void Members(auto& v, Of<AdsState> auto& s) {
  v("IsAdsDisabled", s.IsAdsDisabled);
  v("LastRewardedShowTime", s.LastRewardedShowTime);
}

void Members(auto& v, Of<OfferState> auto& s) {
  v("Id", s.Id);
  v("StartTime", s.StartTime);
}

void Members(auto& v, Of<OffersState> auto& s) {
  v("ActiveOffers", s.ActiveOffers);
  v("EndOffers", s.EndOffers);
}

void Members(auto& v, Of<ShopState> auto& s) {
  v("LastHardForAD", s.LastHardForAD);
  v("LastMetaForAD", s.LastMetaForAD);
  v("MetaForHardStage", s.MetaForHardStage);
  v("MetaForHardResetDays", s.MetaForHardResetDays);
  v("ChestSimpleOpenLeft", s.ChestSimpleOpenLeft);
  v("ChestSuperOpenLeft", s.ChestSuperOpenLeft);
  v("ChestPartOpenLeft", s.ChestPartOpenLeft);
  v("LastChestSimpleAD", s.LastChestSimpleAD);
  v("LastChestSuperAD", s.LastChestSuperAD);
  v("LastChestPartAD", s.LastChestPartAD);
  v("GuaranteedPeriodCounter", s.GuaranteedPeriodCounter);
  v("GuaranteedSuperPeriodCounter1", s.GuaranteedSuperPeriodCounter1);
  v("GuaranteedSuperPeriodCounter2", s.GuaranteedSuperPeriodCounter2);
  v("AnyKeyGained", s.AnyKeyGained);
  v("ChapterPacksSold", s.ChapterPacksSold);
}

void Members(auto& v, Of<LevelsState> auto& s) {
  v("Level", s.Level);
  v("LevelReward_Open", s.LevelReward_Open);
  v("LevelReward_Taken", s.LevelReward_Taken);
}

void Members(auto& v, Of<GameState> auto& s) {
  v("GeneralState", s.GeneralState);
  v("TutorialState", s.TutorialState);
  v("StaticUpgradesState", s.StaticUpgradesState);
  v("UITabItemsState", s.UITabItemsState);
  // Held by pointer: no running battle is stored as null and reads back as a null pointer, not as
  // a battle with default values.
  v("BattleSessionState", s.BattleSessionState);
  v("PlayerState", s.PlayerState);
  v("PurchasesState", s.PurchasesState);
  v("AdsState", s.AdsState);
  v("OffersState", s.OffersState);
  v("ShopState", s.ShopState);
  v("LevelsState", s.LevelsState);
}

// True for a type that has a Members table. Only the call's signature is tested; the tables return
// plain void, so their bodies are not instantiated and the int sink need not fit the fields.
template <class T>
concept Record = requires(T& s, void (*sink)(const char*, int&)) { Members(sink, s); };

// Keeps the SaveStates wrappers out of the generic record overloads, since theirs also deal with
// the derived IsEmpty member.
template <class T>
struct IsSaveStates : std::false_type {};
template <class T>
struct IsSaveStates<SaveStates<T>> : std::true_type {};

// Where in the document the codec is, kept as cheap views and turned into a JSON pointer
// only when something is reported.
class DocumentPath {
 public:
  // The name is not copied, so its text must outlive the segment. Table names are literals, and
  // keys belong to the map or document being walked.
  void Push(std::string_view name) { segments_.push_back({name, 0, false}); }
  void Push(size_t index) { segments_.push_back({{}, index, true}); }
  void Pop() { segments_.pop_back(); }

  // Item 2's level, for example, gives "/PlayerState/ItemStates/2/Level".
  std::string Text() const {
    if (segments_.empty()) return "/";
    std::string out;
    for (const Segment& s : segments_) {
      out += '/';
      if (s.isIndex) {
        out += std::to_string(s.index);
        continue;
      }
      // JSON Pointer reserves both characters, so the id "a/b~c" becomes "a~1b~0c" and is not
      // taken for two segments.
      for (char c : s.name) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
      }
    }
    return out;
  }

 private:
  struct Segment {
    std::string_view name;
    size_t index;
    bool isIndex;
  };
  std::vector<Segment> segments_;
};

// Ties one path segment to a block, so each early return or exception still removes it. A copy
// would pop twice, hence the deleted copying.
template <class K>
class PathScope {
 public:
  PathScope(DocumentPath& path, K key) : path_(path) { path_.Push(key); }
  ~PathScope() { path_.Pop(); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

 private:
  DocumentPath& path_;
};

class Writer {
 public:
  SaveJson Write(bool value) { return value; }
  SaveJson Write(int value) { return value; }
  SaveJson Write(int64_t value) { return value; }
  SaveJson Write(const std::string& value) { return value; }

  SaveJson Write(float value) {
    // Must come first: the formatted text of a NaN or infinity would be parsed straight back into
    // one, and JSON has no such numbers.
    if (!std::isfinite(value)) return NonFinite(value);
    // The shortest text that reads back as this float, widened to a double, so the document
    // shows 0.1 rather than the float's double noise digits.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
  }
  SaveJson Write(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return value;
  }

  template <class T>
  SaveJson Write(const std::vector<T>& list) {
    SaveJson out = SaveJson::array();
    out.get_ref<SaveJson::array_t&>().reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      PathScope at(path_, i);
      out.push_back(Write(list[i]));
    }
    return out;
  }

  template <class T>
  SaveJson Write(const SaveMap<T>& map) {
    SaveJson out = SaveJson::object();
    // The ordered object is a vector of pairs, so appending to it directly keeps the map's order
    // in the document.
    auto& members = out.get_ref<SaveJson::object_t&>();
    for (const auto& [key, value] : map) {
      PathScope at(path_, std::string_view(key));
      // Keys are unique in the map, so the linear duplicate check of emplace is not needed.
      members.push_back({key, Write(value)});
    }
    return out;
  }

  template <class T>
  SaveJson Write(const std::shared_ptr<T>& record) {
    return record ? Write(*record) : SaveJson(nullptr);
  }

  template <class T>
  SaveJson Write(const SaveStates<T>& states) {
    SaveJson out = SaveJson::object();
    auto& members = out.get_ref<SaveJson::object_t&>();
    {
      // The inner block ends the "States" segment before IsEmpty is written beside it.
      PathScope at(path_, std::string_view("States"));
      members.push_back({"States", Write(states.States)});
    }
    members.push_back({"IsEmpty", states.IsEmpty()});
    return out;
  }

  template <Record T>
    requires(!IsSaveStates<T>::value)
  SaveJson Write(const T& record) {
    SaveJson out = SaveJson::object();
    auto& members = out.get_ref<SaveJson::object_t&>();
    // Appends without a duplicate check, so a name may appear only once in a record's table.
    auto member = [&](const char* name, const auto& value) {
      PathScope at(path_, std::string_view(name));
      members.push_back({name, Write(value)});
    };
    Members(member, record);
    return out;
  }

 private:
  // The integer 0 is fine for a float or double field, because the reader takes any JSON number
  // there.
  SaveJson NonFinite(double value) {
    engine::LogError("Saved game: {} is {}; written as 0", path_.Text(), value);
    return 0;
  }

  DocumentPath path_;
};

// Reads one document: the path and the count of ignored values run on through the whole recursion,
// so a second document needs a new Reader for its own count.
class Reader {
 public:
  // Values of the document that were left out: of the wrong type, or null list entries.
  int ignored = 0;

  // Each Read returns true when it took the value; on false `out` is as it was.
  bool Read(const SaveJson& json, bool& out) {
    if (!json.is_boolean()) return Mismatch("true or false", json);
    out = json.get<bool>();
    return true;
  }

  bool Read(const SaveJson& json, int& out) {
    const std::optional<int64_t> value = Integer(json);
    // Compared in 64 bits before narrowing: 3000000000 is above 2147483647, so it is refused
    // instead of turning into some other int.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
      return Mismatch("a 32-bit integer", json);
    out = static_cast<int>(*value);
    return true;
  }

  bool Read(const SaveJson& json, int64_t& out) {
    const std::optional<int64_t> value = Integer(json);
    if (!value) return Mismatch("a 64-bit integer", json);
    out = *value;
    return true;
  }

  bool Read(const SaveJson& json, float& out) {
    if (!json.is_number()) return Mismatch("a number", json);
    const double value = json.get<double>();
    // Written as a negated "within range" so that a NaN fails too. A value such as 1e39 is beyond
    // float's range, about 3.4e38, and casting it would be undefined.
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max()))) return Mismatch("a float", json);
    out = static_cast<float>(value);
    return true;
  }

  bool Read(const SaveJson& json, double& out) {
    if (!json.is_number()) return Mismatch("a number", json);
    out = json.get<double>();
    return true;
  }

  bool Read(const SaveJson& json, std::string& out) {
    if (!json.is_string()) return Mismatch("a string", json);
    out = json.get_ref<const std::string&>();
    return true;
  }

  template <class T>
  bool Read(const SaveJson& json, std::vector<T>& out) {
    // A list the document leaves null is simply empty: every reader expects a list.
    if (json.is_null()) {
      out.clear();
      return true;
    }
    if (!json.is_array()) return Mismatch("a list", json);
    // Cleared only once the type is known to be right, so a mismatch leaves the old list in place.
    out.clear();
    out.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      PathScope at(path_, i);
      const SaveJson& element = json[i];
      // A null entry stands for nothing; an item or offer made up of defaults would be a
      // record the player never had.
      if (element.is_null()) {
        Skipped("a null entry");
        continue;
      }
      T value{};
      // An element that does not fit is dropped and later ones move up: [1, "x", 3] read as
      // integers gives 1, 3 and one ignored value. For the item list this also means no null
      // pointer gets in.
      if (Read(element, value)) out.push_back(std::move(value));
    }
    return true;
  }

  template <class T>
  bool Read(const SaveJson& json, SaveMap<T>& out) {
    if (json.is_null()) {
      out.Clear();
      return true;
    }
    if (!json.is_object()) return Mismatch("an object keyed by id", json);
    out.Clear();
    for (const auto& [key, element] : json.items()) {
      PathScope at(path_, std::string_view(key));
      T value{};
      // An entry that does not fit loses only its own key. A null entry depends on T: a record is
      // stored with its defaults, while a number refuses null and is left out.
      if (Read(element, value)) out.Set(key, std::move(value));
    }
    return true;
  }

  // An element of the item list: null entries never get here.
  template <class T>
  bool Read(const SaveJson& json, std::shared_ptr<T>& out) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    if (!json.is_object()) return Mismatch("an object or null", json);
    // Filled as a new object and then swapped in, so anyone still holding the previous record does
    // not see it change.
    auto record = std::make_shared<T>();
    Read(json, *record);
    out = std::move(record);
    return true;
  }

  template <class T>
  bool Read(const SaveJson& json, SaveStates<T>& out) {
    if (json.is_null()) {
      out = SaveStates<T>{};
      return true;
    }
    if (!json.is_object()) return Mismatch("an object", json);
    // IsEmpty is derived from States, so whatever the document says of it is ignored.
    if (const auto it = json.find("States"); it != json.end()) {
      PathScope at(path_, std::string_view("States"));
      // The result can be dropped: a mismatch has already been counted and leaves States as it
      // was.
      Read(*it, out.States);
    }
    return true;
  }

  template <Record T>
    requires(!IsSaveStates<T>::value)
  bool Read(const SaveJson& json, T& out) {
    if (json.is_null()) {
      out = T{};
      return true;
    }
    if (!json.is_object()) return Mismatch("an object", json);
    auto member = [&](const char* name, auto& value) {
      const auto it = json.find(name);
      // A missing member is not an error and is not counted; the field keeps what it had, which is
      // how a document without a newer field still loads.
      if (it == json.end()) return;
      PathScope at(path_, std::string_view(name));
      // One bad member does not stop the others; the loss shows only in the count and the log.
      Read(*it, value);
    };
    Members(member, out);
    return true;
  }

 private:
  static std::optional<int64_t> Integer(const SaveJson& json) {
    // Tested first because is_number_integer is also true for unsigned numbers, and a value above
    // the int64 maximum would otherwise come out negative.
    if (json.is_number_unsigned()) {
      const uint64_t value = json.get<uint64_t>();
      if (value > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
      return int64_t(value);
    }
    if (json.is_number_integer()) return json.get<int64_t>();
    // Another writer may have put a whole number in floating form (3.0).
    if (json.is_number_float()) {
      const double value = json.get<double>();
      // The bounds are -2^63 and 2^63. The upper one is exclusive because the largest int64 has no
      // exact double and rounds up to 2^63, which would overflow the cast. 3.5 fails the trunc
      // test, and an infinity fails the bounds.
      if (value == std::trunc(value) && value >= -9.2233720368547758e18 && value < 9.2233720368547758e18)
        return static_cast<int64_t>(value);
    }
    return std::nullopt;
  }

  // Returns false so that a Read can report and refuse in one statement. The found value is dumped
  // with replacement characters, as a strict dump could throw on bad UTF-8, and cut to 40 bytes to
  // keep the log line short.
  bool Mismatch(const char* expected, const SaveJson& found) {
    ++ignored;
    engine::LogWarning("Saved game: {}: expected {}, found {} {}; ignored", path_.Text(), expected,
                       found.type_name(), found.dump(-1, ' ', false, SaveJson::error_handler_t::replace).substr(0, 40));
    return false;
  }
  void Skipped(const char* what) {
    ++ignored;
    engine::LogWarning("Saved game: {}: {} skipped", path_.Text(), what);
  }

  DocumentPath path_;
};

}  // namespace

SaveJson WriteGameState(const GameState& state) {
  Writer writer;
  return writer.Write(state);
}

// A record of the wrong type counts as one ignored value, however many members it should have
// held.
int ReadGameState(const SaveJson& json, GameState& state) {
  Reader reader;
  reader.Read(json, state);
  return reader.ignored;
}

std::string SerializeGameState(const GameState& state) {
  const SaveJson json = WriteGameState(state);
  try {
    // The strict dump throws on invalid UTF-8, which is how the bad text is noticed; the replacing
    // dump would alter it without any sign.
    return json.dump();
  } catch (const SaveJson::type_error&) {
    engine::LogWarning("Saved game: a text is not valid UTF-8; writing it with replacement characters");
    return json.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
  }
}

std::unique_ptr<GameState> ParseGameState(std::string_view text, std::string* error, int* ignored) {
  std::optional<SaveJson> json = engine::ParseStoredJson(text, error);
  if (!json) return nullptr;
  // Needed before reading: a text of just "null" is valid JSON, and the record reader would accept
  // it as a tree of defaults with nothing ignored.
  if (!json->is_object()) {
    if (error) *error = fmt::format("the document is {}, not an object", json->type_name());
    return nullptr;
  }
  auto state = std::make_unique<GameState>();
  const int left = ReadGameState(*json, *state);
  // Set only on success; when null is returned, the caller's count is untouched.
  if (ignored) *ignored = left;
  return state;
}

}  // namespace varnok
