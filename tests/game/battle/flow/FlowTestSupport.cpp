/*
 * Prepares and drives whole battles for the flow tests. A trimmed copy of the assets is made on
 * first use and shared by later tests, while `SetUp` resets the process-wide state for each one.
 * `Boot` then starts the game on that copy and installs the analytics recorder, so helpers that
 * read the game or its events need `Boot` first. During play the game calls `PlayerScreens`, which
 * answers by calling back into `GameManager` and its level.
 */
#include "tests/game/battle/flow/FlowTestSupport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/assets/TypeDescription.h"
#include "engine/random/Random.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleServices.h"
#include "game/battle/flow/FlowTypes.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/battle/units/UnitTypes.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/CoreTypes.h"
#include "game/core/Facade.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/services/AnalyticsHub.h"
#include "game/services/ServiceTypes.h"

namespace varnok::test {

// One list for the whole process, created on first use; `SetUp` empties it so that entries do not
// leak between tests.
std::vector<std::string>& FlowTestPerk::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void FlowTestPerk::OnApply() {
  ++applied;
  Journal().push_back("apply " + title);
}

void FlowTestPerk::OnRemove() {
  ++removed;
  Journal().push_back("remove " + title);
}

void PlayerScreens::ShowPerkChoice(const std::vector<std::shared_ptr<APerk>>& perks) {
  // The offer is stored and marked open before the automatic pick, because `PickPerk` ignores a
  // closed choice and takes its card from the last offer.
  offers.push_back(perks);
  perkChoiceOpen = true;
  if (autoPick) PickPerk(0);
}

void PlayerScreens::PickPerk(size_t index) {
  if (!perkChoiceOpen || offers.empty()) return;
  // Closed before the perk is added, so that if adding it leads to a new offer, that offer's open
  // flag is not wiped. An index past the last card closes the choice and takes nothing.
  perkChoiceOpen = false;
  const auto& offer = offers.back();
  if (index < offer.size())
    if (GameManager* gm = GameManager::Instance()) gm->AddPerk(offer[index]);
}

void PlayerScreens::ShowWaveWin() {
  ++waveWin;
  // The next-wave button, pressed at once.
  if (GameManager* gm = GameManager::Instance())
    if (Level* level = gm->Level.get()) level->UpdateCurrentWaveData();
}

// Half a second of real time, about ten frames at `kDt`.
engine::Routine PlayerScreens::StartWaveBanner() { co_await engine::WaitForSecondsRealtime(0.5f); }

engine::Routine PlayerScreens::EndWaveBanner() { co_await engine::WaitForSecondsRealtime(0.5f); }

void RegisterAllTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreStateTypes();
  RegisterCoreTypes();
  RegisterServiceTypes();
  RegisterBattleUnitTypes();
  RegisterBattleFlowTypes();
  // No fields are added here, since those written by `WriteTestPerks` belong to the base. The name
  // must match the `$type` in those files.
  engine::Describe<FlowTestPerk>("FlowTestPerk")
      .Base<APerk>();
}

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // An output stream does not create missing directories, so they are made first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Two battle lines (a: three levels, b: one), an economy line, an ultimate that follows b.
void WriteTestPerks(const std::filesystem::path& root) {
  // Writes one perk file. An empty `follow` leaves the field out, which makes the perk the start
  // of its line. The strings go into the JSON unescaped, so names and groups must not contain
  // quotes or backslashes.
  const auto perk = [&](const std::string& name, const std::string& follow, const std::string& group, int levelReq,
                        bool ultimate) {
    std::string text = "{\"$type\": \"FlowTestPerk\", \"title\": \"" + name + "\", \"group\": \"" + group +
                       "\", \"levelReq\": " + std::to_string(levelReq) + ", \"ultimate\": " +
                       (ultimate ? "true" : "false");
    if (!follow.empty()) text += ", \"followPerk\": {\"$ref\": \"perks_test/" + follow + "\"}";
    WriteFile(root / "perks_test" / (name + ".json"), text + "}");
  };
  perk("a0", "", "Battle", 0, false);
  perk("a1", "a0", "Battle", 0, false);
  perk("a2", "a1", "Battle", 0, false);
  perk("b0", "", "Battle", 0, false);
  perk("e0", "", "Economy", 0, false);
  perk("u0", "b0", "Battle", 0, true);
}

// The settings list every perk a battle may take; a resumed battle finds its perks there.
void ListTestPerks(const std::filesystem::path& settingsPath) {
  std::ifstream in(settingsPath);
  nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
  // The same file is opened for writing below, so the reader is closed first.
  in.close();
  for (const char* name : {"a0", "a1", "a2", "b0", "e0", "u0"})
    settings["Perks"].push_back({{"$ref", std::string("perks_test/") + name}});
  std::ofstream(settingsPath) << settings.dump(2);
}

// The main scene with only what a battle needs: the camera, the world, the lobby scenery
// and the game-flow manager, as the real scene has them.
void KeepBattleScene(const std::filesystem::path& path) {
  std::ifstream in(path);
  nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
  in.close();
  nlohmann::ordered_json kept = nlohmann::ordered_json::array();
  for (const auto& child : scene["children"]) {
    // A child without a name reads as an empty string and is dropped.
    const std::string name = child.value("name", std::string());
    if (name == "Main Camera" || name == "World" || name == "RoadLevel" || name == "GameManager") kept.push_back(child);
  }
  // Only the list of children is replaced; the scene's other fields are written back as they were.
  scene["children"] = kept;
  std::ofstream(path) << scene.dump(2);
}

}  // namespace

const std::filesystem::path& TestAssetsDir() {
  // Both statics last for the process, so later calls return the same directory without copying
  // again, and a test that changed a file in it would affect the tests after it.
  static TempDir dir("varnok-flow-assets");
  static bool made = false;
  if (!made) {
    // The parts of the content a battle plays on; the other subsystems' assets stay out,
    // so these tests boot whatever state their types are in.
    const std::filesystem::path source = VARNOK_ASSETS_DIR;
    std::filesystem::copy(source / "Settings.json", dir.path() / "Settings.json");
    for (const char* part : {"battle", "units", "services", "shop", "scenes", "items", "upgrades", "ui", "perks"})
      std::filesystem::copy(source / part, dir.path() / part, std::filesystem::copy_options::recursive);
    // The screens stay out: the battle talks to them through the screens seam.
    std::filesystem::remove_all(dir.path() / "ui" / "lobby");
    // Removed after the copy because `ui` is copied whole.
    std::filesystem::remove_all(dir.path() / "ui" / "battle");
    std::filesystem::remove_all(dir.path() / "ui" / "shop");
    KeepBattleScene(dir.path() / "scenes" / "main.json");
    // The test perks get a directory of their own, apart from the real `perks`, and are listed in
    // the copied settings, not in the source assets.
    WriteTestPerks(dir.path());
    ListTestPerks(dir.path() / "Settings.json");
    made = true;
  }
  return dir.path();
}

void FlowTest::SetUp() {
  RegisterAllTypes();
  // Offers get their traits from the test perk's fields; any other perk gets the default traits.
  PerkOffer::SetTraitsReader([](const APerk& perk) {
    const auto* test = dynamic_cast<const FlowTestPerk*>(&perk);
    return test ? PerkTraits{test->levelReq, test->group.value, test->ultimate} : PerkTraits{};
  });
  FlowTestPerk::Journal().clear();
  GameStateManager::Unload();
  PlayerHolder::Reset();
  AssetsManager::Reset();
  BattleServices::Current() = BattleServices{};
  // The fixture keeps its own reference, so a test can read the counters and pick cards while the
  // game uses the same object.
  screens = std::make_shared<PlayerScreens>();
  BattleScreens::Install(screens);
  // Starts before `Boot`, so messages logged while the game boots are captured too.
  log = std::make_unique<engine::LogCapture>();
}

void FlowTest::TearDown() {
  // The game is destroyed first, while the screens and managers it uses are still in place.
  driver.reset();
  BattleScreens::Install(nullptr);
  PerkOffer::SetTraitsReader(nullptr);
  GameStateManager::Unload();
  PlayerHolder::Reset();
  AssetsManager::Reset();
}

void FlowTest::Boot(uint32_t seed) {
  DriverOptions options;
  options.seed = seed;
  options.assetsDir = TestAssetsDir();
  driver = std::make_unique<GameDriver>(options);
  ASSERT_TRUE(driver->booted());
  auto recorder = std::make_unique<RecordingAnalytics>();
  // The list is shared with the recorder and has to be taken before the recorder is moved into the
  // hub. Events sent earlier in the boot are not in it.
  events = recorder->events;
  AnalyticsHub::Get()->Install(std::move(recorder));
  // The settings reach the wallet before anything reads the saved game.
  ASSERT_NE(AssetsManager::Settings(), nullptr);
}

GameState& FlowTest::State() { return Facade::State(); }

GameManager& FlowTest::Gm() {
  GameManager* gm = GameManager::Instance();
  EXPECT_NE(gm, nullptr);
  return *gm;
}

BattleSessionState& FlowTest::Battle() { return Gm().Session->State(); }

bool FlowTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // The number of frames is rounded down: 1 second gives 20, and less than 0.05 gives none. The
  // condition is tested before each frame and once more after the last, so it is always checked at
  // least once.
  const int frames = static_cast<int>(seconds / kDt);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    driver->Step(kDt);
  }
  return done();
}

int FlowTest::EventCount(const std::string& name) const {
  int count = 0;
  for (const auto& e : *events) count += e.name == name ? 1 : 0;
  return count;
}

// Searches from the newest event back and gives null if there is none. The pointer leads into the
// event list, so use it before the game runs on: a newly recorded event may move the list's
// contents.
const AnalyticsData* FlowTest::LastEvent(const std::string& name) const {
  for (auto it = events->rbegin(); it != events->rend(); ++it)
    if (it->name == name) return &it->data;
  return nullptr;
}

// Takes the short name: "a1" loads "perks_test/a1".
std::shared_ptr<APerk> FlowTest::Perk(const std::string& path) {
  return driver->game().assets().Get<APerk>("perks_test/" + path);
}

}  // namespace varnok::test
