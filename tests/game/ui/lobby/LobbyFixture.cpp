/*
 * Runs the real game headlessly for one test and gives tests a way to step it, press its buttons
 * and read its screens by path. A test boots first, since the driver does not exist before that,
 * and then reaches the game through its global instances, which are reset before and after each
 * test. Waiting is done in whole frames against a condition, with a limit in seconds. Lookups of
 * missing screens or nodes return null, false, an empty rectangle or a marker text, so tests fail
 * with a message and not a crash.
 */
#include "tests/game/ui/lobby/LobbyFixture.h"

#include <fstream>
#include <iostream>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/GameModule.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/core/Facade.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/perks/PerkTypes.h"
#include "game/perks/PerkTypesB.h"
#include "game/perks/PerkTypesC.h"
#include "game/shop/rewards/RewardTypes.h"
#include "game/ui/battle/BattleScreenTypes.h"
#include "game/ui/lobby/LobbyScreenTypes.h"
#include "game/ui/shell/UIMain.h"

namespace varnok::test {

// Runs from the constructor, so once per test in the same process: registering a type again has to
// be harmless.
void RegisterLobbyTestTypes() {
  RegisterGameTypes();
  // What the game module does not register yet.
  RegisterPerkTypes();
  RegisterPerkTypesB();
  RegisterPerkTypesC();
  RegisterBattleScreenTypes();
  RegisterRewardTypes();
  RegisterLobbyScreenTypes();
}

LobbyFixture::LobbyFixture() {
  RegisterLobbyTestTypes();
  ResetGameGlobals();
  // Capture starts after the reset, so the records belong to this test.
  log = std::make_unique<engine::LogCapture>();
}

LobbyFixture::~LobbyFixture() {
  // A failure is easier to read with what the game reported on the way.
  if (HasFailure())
    for (const auto& record : log->Records())
      if (record.level >= engine::LogLevel::Warning) std::cerr << "  log: " << record.text << "\n";
  // The driver goes first, while the globals the running game relies on are still in place.
  driver.reset();
  ResetGameGlobals();
}

void LobbyFixture::Boot() {
  // The options are read here, so a test that changes them has to do so before booting.
  driver = std::make_unique<GameDriver>(driverOptions);
  ASSERT_TRUE(driver->booted());
}

void LobbyFixture::BootAt(int level) {
  Boot();
  // Written into the live state after booting, not loaded from a save. The step at the end lets
  // the game act on it.
  State().LevelsState.Level = level;
  driver->SeeOpenTabReveals();
  Step();
}

GameState& LobbyFixture::State() { return Facade::State(); }

GameManager& LobbyFixture::Gm() {
  GameManager* gm = GameManager::Instance();
  // EXPECT, because the fatal ASSERT forms can be used only in functions that return void.
  EXPECT_NE(gm, nullptr);
  return *gm;
}

BattleSessionState& LobbyFixture::Battle() { return Gm().Session->State(); }

double LobbyFixture::WalletMeta() { return PlayerHolder::Instance().CurrencyHolder().GetValue("Meta"); }

bool LobbyFixture::StepUntil(const std::function<bool()>& done, float seconds) {
  // The fraction of a frame is cut off. The condition is tested before each step and once more
  // after the last, so one that already holds costs no step, and a limit of 0 still tests it once.
  const int frames = static_cast<int>(seconds / kFrame);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

bool LobbyFixture::PlayUntil(const std::function<bool()>& done, float seconds) {
  return StepUntil(
      [&] {
        // Tested before any press, so a condition can catch one of these popups while it is still
        // open. The false below lets a frame pass, and the condition is judged on its result.
        if (done()) return true;
        if (Pressable("PerkChangeUI", "Panel/Cards/Card0")) (void)Press("PerkChangeUI", "Panel/Cards/Card0");
        if (Pressable("WaveWin", "Panel/NextWave")) (void)Press("WaveWin", "Panel/NextWave");
        return false;
      },
      seconds);
}

UIComponent* LobbyFixture::Screen(const std::string& type) {
  UIMain* root = UIMain::main();
  return root ? root->Get(type) : nullptr;
}

bool LobbyFixture::Visible(const std::string& type) {
  const UIComponent* screen = Screen(type);
  return screen != nullptr && screen->IsVisible();
}

std::string LobbyFixture::PathOf(const std::string& screen, const std::string& node) {
  // For "WaveWin" and "Panel/Title" this gives the holder prefix followed by
  // "WaveWin/Panel/Title". An empty node names the screen itself.
  return std::string(kHolder) + screen + (node.empty() ? "" : "/" + node);
}

std::string LobbyFixture::TextOf(const std::string& screen, const std::string& node) {
  engine::GameObject* object = FindUI(*driver, PathOf(screen, node));
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  // The marker contains the full path, so a failed comparison names the node that was not found.
  return text ? text->text : "<no text at " + PathOf(screen, node) + ">";
}

bool LobbyFixture::Shown(const std::string& screen, const std::string& node) {
  const engine::GameObject* object = FindUI(*driver, PathOf(screen, node));
  // Looks at the whole chain of parents, so an active node on a hidden panel does not count as
  // shown.
  return object != nullptr && object->activeInHierarchy();
}

bool LobbyFixture::Pressable(const std::string& screen, const std::string& node) {
  engine::GameObject* object = FindUI(*driver, PathOf(screen, node));
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const engine::Button* button = object->GetComponent<engine::Button>();
  return button != nullptr && button->IsInteractable();
}

::testing::AssertionResult LobbyFixture::Press(const std::string& screen, const std::string& node) {
  // Qualified, because the plain name would find this method and not the free function.
  const engine::PressResult result = test::Press(*driver, PathOf(screen, node));
  if (result) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cannot press " << PathOf(screen, node) << ": " << result.reason;
}

engine::DrawRect LobbyFixture::RectOf(const std::string& screen, const std::string& node) {
  const engine::GameObject* object = FindUI(*driver, PathOf(screen, node));
  const engine::RectTransform* rect = object ? engine::RectTransform::Of(object->transform()) : nullptr;
  return rect ? rect->GetWorldRect() : engine::DrawRect{};
}

std::vector<std::string> LobbyFixture::Overflowing(const std::string& screen, const std::string& node) {
  std::vector<std::string> outside;
  // Descendants at any depth are measured against this one box, not against their direct parent.
  const engine::DrawRect box = RectOf(screen, node);
  constexpr float kSlack = 0.5f;  // rounding of the layout
  // A std::function, so that the lambda can call itself for the children.
  const std::function<void(const engine::GameObject&, const std::string&)> visit =
      [&](const engine::GameObject& parent, const std::string& path) {
        for (const engine::GameObject* child : parent.children()) {
          // An inactive object is skipped together with everything beneath it.
          if (!child->activeSelf()) continue;
          const std::string here = path + "/" + child->name();
          if (const engine::RectTransform* rect = engine::RectTransform::Of(child->transform())) {
            const engine::DrawRect r = rect->GetWorldRect();
            // With a box from x 100 to 300, a right edge at 300.4 passes and one at 301 is
            // reported. An object without a RectTransform is not measured, but its children still
            // are.
            if (r.x < box.x - kSlack || r.y < box.y - kSlack || r.x + r.width > box.x + box.width + kSlack ||
                r.y + r.height > box.y + box.height + kSlack)
              outside.push_back(here);
          }
          visit(*child, here);
        }
      };
  if (const engine::GameObject* root = FindUI(*driver, PathOf(screen, node))) visit(*root, node);
  return outside;
}

nlohmann::json LobbyFixture::SavedOnDisk() {
  std::ifstream in(driver->dataDir() / "prefs.json");
  if (!in) return {};
  const nlohmann::json prefs = nlohmann::json::parse(in);
  // The save is a JSON text stored as a string inside the prefs, hence the second parse. A missing
  // file gives a null value, a missing key an empty object.
  return nlohmann::json::parse(prefs.value("game_state_save", std::string("{}")));
}

void LobbyFixture::StartBattleFromLobby() {
  ASSERT_TRUE(Visible("LobbyUI"));
  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Battle/StartBattle"));
  Step(2);
  ASSERT_NE(Gm().bc, nullptr);
}

// Repeats its work each frame until the stage changes, since more enemies or a boss may appear in
// between. It also ends when the level or the battle is gone.
void LobbyFixture::EndCurrentWave() {
  const bool ended = StepUntil(
      [&] {
        Level* level = Gm().Level.get();
        if (level == nullptr || !Gm().bc) return true;
        const LevelState stage = level->LevelState();
        if (stage != LevelState::DefaultStage && stage != LevelState::BossStage) return true;
        // Moves the clock forward by what is left: with 12 seconds remaining, a Timer of 40
        // becomes 52.
        if (const float left = level->GetLeftWaveTime(); left > 0) Battle().Timer += left;
        Gm().bc->RemoveAllEnemy();
        // Counts the bosses as killed, because removing them from the field does not do so by
        // itself.
        Battle().BossKilled = Battle().BossSpawned;
        return false;
      },
      30);
  ASSERT_TRUE(ended);
}

void LobbyFixture::SkipToLastWave() {
  Level& level = *Gm().Level;
  // With three waves this sets 2, which makes the third wave current. The wave data must be
  // updated afterwards, as it is chosen from this count.
  Battle().WinWaves = level.WaveCount() - 1;
  level.UpdateCurrentWaveData();
}

}  // namespace varnok::test
