/*
 * Boots the game for the battle screen tests on a temporary, edited copy of the assets. SetUp
 * describes the types and clears the static game state; this must come before Boot, because the
 * copy keeps only files whose types are already described. Boot then creates the driver, puts in a
 * scripted advert service, fills in the test perks, sets the level and steps the first frames. The
 * accessors look up live game objects on each call, and TearDown destroys the driver before it
 * resets the shared state.
 */
#include "tests/game/ui/battle/BattleScreensFixture.h"

#include "game/ui/battle/BattleRewards.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"
#include "game/GameModule.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/core/Facade.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/services/ServicePlatform.h"
#include "game/ui/battle/BattleScreenTypes.h"
#include "game/ui/battle/PerkIcon.h"
#include "tests/support/TempDir.h"

namespace varnok::test {

namespace {

using Json = nlohmann::ordered_json;

// A missing or malformed file makes parse throw, so a bad asset stops the test instead of reading
// as empty. The ordered JSON type keeps the keys in file order when a file is written back.
Json Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  return Json::parse(in);
}

// An existing file is replaced. The temporary stream closes at the end of its statement, so the
// content is complete on disk before the next Read.
void Write(const std::filesystem::path& path, const Json& json) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << json.dump(2);
}

// Two battle lines (a: three levels, b: one), two economy lines and an ultimate after b.
const std::vector<std::pair<std::string, std::string>> kTestPerks = {
    {"a0", ""}, {"a1", "a0"}, {"a2", "a1"}, {"b0", ""}, {"e0", ""}, {"f0", ""}, {"u0", "b0"}};

// Searches the whole tree, so a single undescribed type at any depth rejects the file. The answer
// depends on which types are registered at the time of the call.
bool AllTypesKnown(const Json& json) {
  if (json.is_object()) {
    if (const auto type = json.find("$type"); type != json.end() && type->is_string()) {
      // "Template" is accepted without a lookup, and a "$type" that is not a string is treated as
      // ordinary data.
      const std::string name = type->get<std::string>();
      if (name != "Template" && engine::FindType(name) == nullptr) return false;
    }
    for (const auto& [key, value] : json.items())
      if (!AllTypesKnown(value)) return false;
  } else if (json.is_array()) {
    for (const Json& value : json)
      if (!AllTypesKnown(value)) return false;
  }
  return true;
}

// Drops {"$ref"} entries of arrays that name an asset no longer in the copy.
void DropRefsTo(Json& json, const std::set<std::string>& gone) {
  if (json.is_array()) {
    Json kept = Json::array();
    for (Json& value : json) {
      // Only array elements are dropped. A reference held directly by an object member stays, even
      // if its asset is gone.
      if (value.is_object() && value.contains("$ref") && gone.contains(value["$ref"].get<std::string>())) continue;
      DropRefsTo(value, gone);
      kept.push_back(value);
    }
    json = kept;
  } else if (json.is_object()) {
    for (auto& [key, value] : json.items()) DropRefsTo(value, gone);
  }
}

// A copy of the real assets with only what the described types can read: content whose
// code is still being written elsewhere stays out, so these tests boot whatever state it
// is in.
const std::filesystem::path& AssetsCopy() {
  // The copy is made once per process and shared by all tests that boot from it, so a test must
  // not change files in it. The directory lives until the process ends.
  static TempDir dir("varnok-battle-ui-assets");
  static bool made = false;
  if (made) return dir.path();
  const std::filesystem::path root = dir.path();
  std::filesystem::copy(VARNOK_ASSETS_DIR, root, std::filesystem::copy_options::recursive);
  std::set<std::string> gone;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    if (AllTypesKnown(Read(entry.path()))) continue;
    std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
    // Names are stored the way references spell them, relative to the root, with forward slashes
    // and no extension: root/ui/battle/ingame.json becomes "ui/battle/ingame".
    gone.insert(relative.replace_extension().generic_string());
  }
  // The lobby and the end popups are tested with their own screens; here the battle screens
  // meet the flow's stand-ins for them.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "ui" / "lobby"))
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
      gone.insert(relative.replace_extension().generic_string());
    }
  // Files are removed only after both walks have ended, since a directory iterator does not
  // specify whether it sees changes made during its walk.
  for (const std::string& asset : gone) std::filesystem::remove(root / (asset + ".json"));

  Json refs = Json::array();
  for (const auto& [name, follow] : kTestPerks) {
    Json perk = {{"$type", "BattleUITestPerk"}};
    // The link is written only for perks that follow another: a1 refers to perks_test/a0, while a0
    // gets no followPerk member at all.
    if (!follow.empty()) perk["followPerk"] = {{"$ref", "perks_test/" + follow}};
    Write(root / "perks_test" / (name + ".json"), perk);
    refs.push_back({{"$ref", "perks_test/" + name}});
  }
  // This walk only overwrites files that already exist, so the set of directory entries stays the
  // same while it runs. It also visits the perk files just written.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    Json json = Read(entry.path());
    DropRefsTo(json, gone);
    if (entry.path().filename() == "Settings.json") json["Perks"] = refs;
    // Every level offers the test perks, and no hero brings perks of its own.
    if (json.contains("infos") && json["infos"].is_array())
      for (Json& hero : json["infos"])
        if (hero.contains("perks")) hero["perks"] = Json::array();
    if (json.contains("components"))
      for (Json& component : json["components"])
        if (component.value("$type", "") == "Level") {
          component["_perks"] = refs;
          component["_conditionPerks"] = Json::array();
        }
    Write(entry.path(), json);
  }
  // The battle screens and their installer, whatever state the shared scene file is in.
  const std::filesystem::path scenePath = root / "scenes" / "main.json";
  // Read after the pass above, so the references dropped there stay dropped when the scene is
  // written back.
  Json scene = Read(scenePath);
  for (Json& child : scene["children"]) {
    if (child.value("name", "") != "Canvas") continue;
    bool installer = false;
    for (Json& component : child["components"]) {
      installer = installer || component.value("$type", "") == "BattleScreensInstaller";
      if (component.value("$type", "") != "UIMain") continue;
      for (const char* screen : {"ui/battle/ingame", "ui/battle/ingame_trial", "ui/battle/perk_change"}) {
        const Json entry = {{"$ref", screen}};
        Json& screens = component["screens"];
        // Entries are compared as whole objects, so a screen the scene already lists is not added
        // twice.
        if (std::find(screens.begin(), screens.end(), entry) == screens.end()) screens.push_back(entry);
      }
    }
    // Appended only after the loop over the components has finished, because growing the array
    // inside it would invalidate the loop's iterators.
    if (!installer) child["components"].push_back({{"$type", "BattleScreensInstaller"}});
  }
  Write(scenePath, scene);
  // The second level keeps only its first wave: the progress bar of a one-wave level.
  Json levels = Read(root / "battle" / "levels.json");
  for (Json& info : levels["Levels"])
    if (info.value("LevelName", "") == "Level_01") info["WaveDatas"] = Json::array({info["WaveDatas"][0]});
  Write(root / "battle" / "levels.json", levels);
  made = true;
  return dir.path();
}

}  // namespace

void BattleScreensTest::SetUp() {
  RegisterGameTypes();
  RegisterBattleScreenTypes();
  engine::Describe<BattleUITestPerk>("BattleUITestPerk").Base<APerk>();
  // Makes perk offers read level, group and ultimate flag straight from the perk's fields, which
  // Boot fills in. TearDown takes the reader out again.
  PerkOffer::SetTraitsReader(
      [](const APerk& perk) { return PerkTraits{perk.levelReq, perk.group.value, perk.ultimate}; });
  // These objects are static and outlive a test, so whatever an earlier test left behind is
  // cleared before the game boots.
  GameStateManager::Unload();
  PlayerHolder::Reset();
  AssetsManager::Reset();
  // Capturing starts here so that messages logged during Boot are included.
  log = std::make_unique<engine::LogCapture>();
}

void BattleScreensTest::TearDown() {
  // The driver goes first, so the game it owns is destroyed before the shared objects are reset.
  driver.reset();
  BattleScreens::Install(nullptr);
  PerkOffer::SetTraitsReader(nullptr);
  GameStateManager::Unload();
  PlayerHolder::Reset();
  AssetsManager::Reset();
  // A battle can end at speed 3 or frozen at 0, and the time scale is global, so it would carry
  // over into the next test.
  engine::Time::SetTimeScale(1);
}

// A failed ASSERT in here ends Boot, not the test that called it.
void BattleScreensTest::Boot(int level, const std::function<void()>& beforeFirstFrame) {
  DriverOptions options;
  options.assetsDir = AssetsCopy();
  driver = std::make_unique<GameDriver>(options);
  ASSERT_TRUE(driver->booted());
  // Rewards are taken at once, as without the reward popup.
  BattleRewards::Current() = BattleRewards{};
  FakeAdsSettings adSettings;
  // With no delays, no random load failures and no overlay, the outcome of an advert is decided by
  // what a test passes to ScriptShow.
  adSettings.initDelay = 0;
  adSettings.loadDelay = 0;
  adSettings.loadFailRate = 0;
  adSettings.showOverlay = false;
  ads = std::make_shared<FakeAdvertisingService>(adSettings);
  ServicePlatform::Get().SetAdvertising(ads);
  // The perks' traits: a and b fight, e and f earn, u is the ultimate of line b.
  for (const auto& [name, follow] : kTestPerks) {
    std::shared_ptr<APerk> perk = Perk(name);
    perk->title = "Perk " + name;
    perk->info = "About " + name;
    // The first letter of the name decides: e0 and f0 become "Economy", while a0, b0 and u0 become
    // "Battle", and only u0 is also marked as ultimate.
    perk->group.value = name[0] == 'e' || name[0] == 'f' ? "Economy" : "Battle";
    perk->ultimate = name[0] == 'u';
  }
  ASSERT_NE(UIMain::main(), nullptr);
  ASSERT_NE(UIMain::main()->Get<Ingame>(), nullptr);
  ASSERT_NE(UIMain::main()->Get<PerkChangeUI>(), nullptr);
  State().LevelsState.Level = level;
  // Runs after the level is set, so the callback can still override it, and before the first
  // frame, so the game starts from the edited state.
  if (beforeFirstFrame) beforeFirstFrame();
  Step();
  if (level > 0) {
    // A null hero asks for the normal battle; passing a character starts a hero trial instead.
    Gm().ToGame(nullptr);
    Step();
  }
  Step();
}

GameState& BattleScreensTest::State() { return Facade::State(); }
// Needs a running session, so call it only while a battle exists.
BattleSessionState& BattleScreensTest::Battle() { return Gm().Session->State(); }
// The lookup result is dereferenced unchecked here and in Choice; Boot asserts that both screens
// are registered.
Ingame& BattleScreensTest::Screen() { return *UIMain::main()->Get<Ingame>(); }
PerkChangeUI& BattleScreensTest::Choice() { return *UIMain::main()->Get<PerkChangeUI>(); }

std::shared_ptr<APerk> BattleScreensTest::Perk(const std::string& name) {
  return driver->game().assets().Get<APerk>("perks_test/" + name);
}

// Reads the text shown on the cards rather than the perks behind them, so a0 appears as "Perk a0".
std::vector<std::string> BattleScreensTest::CardTitles() {
  std::vector<std::string> titles;
  for (PerkIcon* card : Choice().Cards()) titles.push_back(card->title->text);
  return titles;
}

void BattleScreensTest::Tap(const std::string& path) {
  const engine::PressResult result = Press(*driver, path);
  // A press that does not land fails the test with the path and the reason, but the test carries
  // on.
  EXPECT_TRUE(result.pressed) << path << ": " << result.reason;
}

}  // namespace varnok::test
