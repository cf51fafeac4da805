// The whole game played by a player who presses whatever can be pressed, at random: a
// seeded generator picks one of the buttons a press would reach now, a few frames pass,
// and now and then many seconds, so battles are won and lost, levels rise, perks are
// offered and popups come and go; between sessions the player stays away for hours or
// quits and starts the game again. After every turn nothing may have been logged as an
// error, no amount of any currency may be below zero, and the game may not sit for long
// with nothing left to press. At the end the game is started again on the same data and
// must read the save it wrote, whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITree.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/road/RoadLevel.h"
#include "game/battle/road/RoadPart.h"
#include "game/core/AutoSaveController.h"
#include "game/core/GameStateJson.h"
#include "game/core/GameStateManager.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/ui/tutorial/TutorialFixture.h"

namespace varnok::test {
namespace {

struct RandomPlayCase {
  uint32_t seed;
  bool tutorial;
  int turns;
  // 0 is a new player; a later level is a player who got there with a full purse, so the
  // shop, the items and the heroes are in play.
  int level = 0;
  // Out of a hundred turns, how many also press one of the developer keys of the desktop
  // build.
  int keys = 0;
};

std::ostream& operator<<(std::ostream& out, const RandomPlayCase& c) {
  out << "seed " << c.seed << (c.tutorial ? " with the tutorial" : "");
  if (c.level > 0) out << " from level " << c.level;
  if (c.keys > 0) out << " pressing developer keys";
  return out;
}

class RandomPlayTest : public TutorialFixture, public ::testing::WithParamInterface<RandomPlayCase> {
 protected:
  // The longest stretch of real time a player may be left with nothing to press: an advert
  // plays for a few seconds and a popup takes every press while it opens.
  static constexpr float kLongestWait = 30;

  // The node that would take a click landing on `hit`: the nearest one at or above it with
  // a click handler.
  static engine::GameObject* ClickTarget(engine::GameObject* hit) {
    for (engine::GameObject* o = hit; o != nullptr; o = o->parent())
      for (const auto& c : o->components())
        if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) != nullptr) return o;
    return nullptr;
  }

  // The click handlers switched on now.
  std::vector<engine::Component*> ClickHandlers() {
    std::vector<engine::Component*> out;
    for (engine::Component* c : driver->engine().scene().FindObjectsOfType<engine::Component>())
      if (dynamic_cast<engine::IPointerClickHandler*>(c) != nullptr && c->isActiveAndEnabled()) out.push_back(c);
    return out;
  }

  // Why a press at the centre of the handler's node would not click it now; "" when it would.
  std::string WhyNotPressable(const engine::Component& handler) {
    if (const auto* s = dynamic_cast<const engine::Selectable*>(&handler); s != nullptr && !s->IsInteractable())
      return "not interactable";
    engine::GameObject* node = handler.gameObject();
    const engine::RectTransform* rect = engine::RectTransform::Of(node->transform());
    if (rect == nullptr) return "no rect";
    const engine::Vector2 centre = rect->GetWorldRect().center();
    if (!engine::CanvasScaler::OnCanvas(centre)) return "off the canvas";
    engine::GameObject* hit = driver->engine().Service<engine::UIEventSystem>().Raycast(centre);
    if (ClickTarget(hit) != node) return "covered by " + (hit ? hit->Path() : std::string("nothing"));
    return "";
  }

  // Every node a player's press at its centre would click now.
  std::vector<engine::GameObject*> Pressable() {
    engine::UITree::Get().EnsureLayout();
    std::vector<engine::GameObject*> out;
    for (engine::Component* c : ClickHandlers()) {
      engine::GameObject* node = c->gameObject();
      if (WhyNotPressable(*c).empty() && (out.empty() || out.back() != node)) out.push_back(node);
    }
    return out;
  }

  // What is wrong with the amounts of a wallet, "" when nothing.
  static std::string BadAmounts(const char* wallet, const CurrenciesState& state) {
    std::string bad;
    for (const auto& [id, amount] : state.CurrencyDictionary)
      if (!std::isfinite(amount) || amount < 0) bad += std::string(wallet) + " " + id + " = " + std::to_string(amount) + "; ";
    return bad;
  }

  std::string BadAmountsNow() {
    std::string bad = BadAmounts("wallet", State().PlayerState.CurrenciesState);
    if (GameManager* gm = GameManager::Instance(); gm != nullptr && gm->Session) {
      BattleSessionState& battle = gm->Session->State();
      bad += BadAmounts("battle", battle.CurrenciesState);
      if (battle.CoreCurrency < 0) bad += "battle Core = " + std::to_string(battle.CoreCurrency) + "; ";
      if (battle.TotalExp < 0) bad += "battle exp = " + std::to_string(battle.TotalExp) + "; ";
    }
    return bad;
  }

  // A tutorial step whose button the player has made pointless (the item it shows was
  // recycled, the hero it opens was opened) reports it and lets the player go on: that one
  // is expected of a player who goes their own way.
  static bool Expected(const std::string& error) {
    static const std::string kGivenUp = "; the step counts as complete";
    return error.starts_with("Tutorial step ") && error.ends_with(kGivenUp);
  }

  std::string ErrorsLogged() {
    std::string errors;
    for (const auto& record : log->Records())
      if (record.level >= engine::LogLevel::Error && !Expected(record.text)) errors += "\n  " + record.text;
    return errors;
  }

  // What the player sees when nothing can be pressed: the screens up, and why each button
  // switched on takes no press.
  std::string OnScreen() {
    std::string out = "\nscreens up:";
    if (const UIMain* root = UIMain::main())
      for (const auto& screen : root->Screens())
        if (screen && screen->IsVisible()) out += " " + screen->gameObject()->name();
    out += "\nbuttons:";
    for (engine::Component* c : ClickHandlers()) {
      const std::string why = WhyNotPressable(*c);
      out += "\n  " + c->gameObject()->Path() + ": " + (why.empty() ? "pressable" : why);
    }
    return out;
  }

  // The keys of saved games the game set aside as unreadable, "" when none.
  static std::string SetAside(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "prefs.json");
    if (!in) return "";
    const nlohmann::json prefs = nlohmann::json::parse(in);
    std::string keys;
    for (const auto& [key, value] : prefs.items())
      if (key.rfind(GameStateManager::kCorruptKeyPrefix, 0) == 0) keys += key + " ";
    return keys;
  }

  std::string Recent() const {
    std::string out;
    for (const std::string& line : history_) out += "\n  " + line;
    return out;
  }

  void Remember(std::string line) {
    history_.push_back(std::move(line));
    if (history_.size() > 12) history_.pop_front();
  }

  // The keys a desktop player can press: the cheats and the reveal's replay. The
  // simulator's key is left out: its battles run on worker threads, and the moment they
  // finish changes what can be pressed next, so a seed would not replay the same game.
  static constexpr engine::KeyCode kDeveloperKeys[] = {
      engine::KeyCode::E, engine::KeyCode::Z, engine::KeyCode::I, engine::KeyCode::Q,
      engine::KeyCode::W, engine::KeyCode::T, engine::KeyCode::P, engine::KeyCode::KeypadPlus,
      engine::KeyCode::KeypadMinus, engine::KeyCode::Y, engine::KeyCode::L, engine::KeyCode::H,
      engine::KeyCode::X};

  void PressAKey(std::mt19937& rng, int turn) {
    const engine::KeyCode key = kDeveloperKeys[rng() % std::size(kDeveloperKeys)];
    Remember(std::to_string(turn) + " key " + std::string(engine::KeyCodeName(key)));
    PressKey(*driver, key, kFrame);
  }

  void Tap(engine::Vector2 at, int turn) {
    Remember(std::to_string(turn) + " tap " + std::to_string(static_cast<int>(at.x)) + "," +
             std::to_string(static_cast<int>(at.y)));
    PointerDown(*driver, at, kFrame);
    PointerUp(*driver, at, kFrame);
  }

  void Swipe(engine::Vector2 from, engine::Vector2 to, int turn) {
    Remember(std::to_string(turn) + " swipe from " + std::to_string(static_cast<int>(from.x)) + "," +
             std::to_string(static_cast<int>(from.y)) + " to " + std::to_string(static_cast<int>(to.x)) + "," +
             std::to_string(static_cast<int>(to.y)));
    PointerDown(*driver, from, kFrame);
    for (int i = 1; i <= 4; ++i) PointerMove(*driver, from + (to - from) * (static_cast<float>(i) / 4), kFrame);
    PointerUp(*driver, to, kFrame);
  }

  // The player watches for a while: the battle plays on, popups open and time out.
  void Watch(std::mt19937& rng, int turn) {
    const float seconds = 2.0f + static_cast<float>(rng() % 40);
    Remember(std::to_string(turn) + " watch " + std::to_string(static_cast<int>(seconds)) + " s");
    StepSeconds(seconds);
  }

  // The player quits and starts the game again, which must read its save whole.
  void Restart(const TempDir& dir, int turn) {
    Remember(std::to_string(turn) + " quit and start again");
    ShutDown();
    Boot();
    Step();
    ASSERT_EQ(SetAside(dir.path()), "") << "at turn " << turn << " after:" << Recent();
  }

  // After every turn: nothing logged as an error, no amount below zero.
  void CheckTurn(int turn) {
    ASSERT_EQ(ErrorsLogged(), "") << "at turn " << turn << " after:" << Recent();
    ASSERT_EQ(BadAmountsNow(), "") << "at turn " << turn << " after:" << Recent();
  }

  // Boots the player of `c` on `scene`, its save in `dir`.
  void BootAs(const RandomPlayCase& c, const TempDir& dir, const char* scene) {
    driverOptions.dataDir = dir.path();
    driverOptions.tutorial = c.tutorial;
    driverOptions.seed = c.seed;
    driverOptions.mainScene = scene;
    Boot();
  }

  std::deque<std::string> history_;
};

TEST_P(RandomPlayTest, NothingBreaksAndTheSaveLoadsAgain) {
  const RandomPlayCase& c = GetParam();
  TempDir dir("varnok-random-play");
  BootAs(c, dir, "scenes/main");
  if (c.level > 0) {
    State().LevelsState.Level = c.level;
    driver->SeeOpenTabReveals();
    SaveMap<double>& purse = State().PlayerState.CurrenciesState.CurrencyDictionary;
    purse["Meta"] = 20000;
    for (const char* id : {"KeySilver", "KeyGold"}) purse[id] = 10;
    purse["KeyPart"] = 40;
    for (const char* id : {"TokenWeapon", "TokenArmor", "TokenAccesory", "TokenHelmet", "TokenBackpack", "TokenBoots"})
      purse[id] = 30;
  }
  Step();

  std::mt19937 rng(c.seed);
  // What happens between sessions is drawn apart, so the presses of a seed stay as they are.
  std::mt19937 life(c.seed + 1);
  const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  float waiting = 0;  // real seconds with nothing to press
  for (int turn = 0; turn < c.turns; ++turn) {
    if (c.keys > 0 && chance(c.keys)) PressAKey(rng, turn);
    const std::vector<engine::GameObject*> buttons = Pressable();
    if (!buttons.empty() && chance(4)) {
      // A swipe: the lobby's pages turn, a scrolled list moves.
      const engine::Vector2 from{static_cast<float>(100 + rng() % 880), static_cast<float>(200 + rng() % 1500)};
      const bool across = chance(50);
      const float reach = static_cast<float>(static_cast<int>(rng() % 1200) - 600);
      Swipe(from, across ? engine::Vector2{from.x + reach, from.y} : engine::Vector2{from.x, from.y + reach}, turn);
    } else if (buttons.empty() || chance(5)) {
      // With no button to press, and now and then anyway, the player taps somewhere: a
      // reveal closes on a tap anywhere.
      const engine::Vector2 at{static_cast<float>(rng() % 1080), static_cast<float>(rng() % 1920)};
      Tap(at, turn);
      if (buttons.empty()) {
        StepSeconds(0.5f);
        waiting += 0.5f + 2 * kFrame;
        ASSERT_LE(waiting, kLongestWait) << "nothing to press at turn " << turn << " after:" << Recent() << OnScreen();
      }
    } else {
      waiting = 0;
      engine::GameObject* pick = buttons[rng() % buttons.size()];
      const std::string path = pick->Path();
      const engine::PressResult pressed = driver->engine().Service<engine::UIEventSystem>().TryPress(pick);
      ASSERT_TRUE(pressed) << path << ": " << pressed.reason;
      Remember(std::to_string(turn) + " " + path);
      Step(1 + static_cast<int>(rng() % 8));
    }
    // Now and then the player puts the game away for hours, or quits and starts it again.
    if (life() % 100 == 0) {
      const int hours = 1 + static_cast<int>(life() % 48);
      Remember(std::to_string(turn) + " away " + std::to_string(hours) + " h");
      driver->calendar().AdvanceSeconds(hours * 3600.0);
    }
    if (life() % 500 == 0) ASSERT_NO_FATAL_FAILURE(Restart(dir, turn));
    if (chance(8)) Watch(rng, turn);
    ASSERT_NO_FATAL_FAILURE(CheckTurn(turn));
  }
  ASSERT_TRUE(AutoSaveController::TrySave(true));
  ShutDown();
  const nlohmann::json prefs = [&] {
    std::ifstream in(dir.path() / "prefs.json");
    return nlohmann::json::parse(in);
  }();
  const std::string saved = prefs.value("game_state_save", std::string());
  ASSERT_FALSE(saved.empty());

  log->Clear();
  Boot();
  // The tree the game reads back is the one it wrote, and nothing was set aside.
  EXPECT_EQ(SerializeGameState(State()), saved);
  EXPECT_EQ(SetAside(dir.path()), "");
  Step(2);
  EXPECT_EQ(ErrorsLogged(), "");
}

// A handful of players: new ones, with the tutorial and without, and one further on. The
// fourth lets a level-up interrupt a tutorial step that points at the upgrade panel; the
// last presses the developer keys as it goes.
const RandomPlayCase kCases[] = {
    {1, true, 600},
    {2, false, 600},
    {3, false, 600, 4},
    {3013, true, 300},
    {7, false, 500, 4, 15},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::ValuesIn(kCases));

// The road mode played the same way: it has no buttons of its own, so the player taps,
// swipes, presses the developer keys and watches, and now and then quits and starts it
// again. Nothing may be logged as an error, and the main scene started afterwards on the
// same data reads its save whole.
using RoadRandomPlayTest = RandomPlayTest;

TEST_P(RoadRandomPlayTest, NothingBreaksAndTheSaveLoadsAgain) {
  const RandomPlayCase& c = GetParam();
  TempDir dir("varnok-random-road");
  BootAs(c, dir, "scenes/road");
  Step();

  std::mt19937 rng(c.seed);
  const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  for (int turn = 0; turn < c.turns; ++turn) {
    if (chance(c.keys)) PressAKey(rng, turn);
    const std::vector<engine::GameObject*> buttons = Pressable();
    if (!buttons.empty() && chance(50)) {
      engine::GameObject* pick = buttons[rng() % buttons.size()];
      Remember(std::to_string(turn) + " " + pick->Path());
      driver->engine().Service<engine::UIEventSystem>().TryPress(pick);
      Step(1 + static_cast<int>(rng() % 8));
    } else if (chance(10)) {
      const engine::Vector2 from{static_cast<float>(100 + rng() % 880), static_cast<float>(200 + rng() % 1500)};
      const engine::Vector2 to{static_cast<float>(rng() % 1080), static_cast<float>(rng() % 1920)};
      Swipe(from, to, turn);
    } else {
      const engine::Vector2 at{static_cast<float>(rng() % 1080), static_cast<float>(rng() % 1920)};
      Tap(at, turn);
      Step(1 + static_cast<int>(rng() % 8));
    }
    if (chance(8)) Watch(rng, turn);
    if (rng() % 100 == 0) ASSERT_NO_FATAL_FAILURE(Restart(dir, turn));
    ASSERT_NO_FATAL_FAILURE(CheckTurn(turn));
    // The road goes on, and the pieces that left the screen go.
    const RoadLevel* road = driver->engine().scene().FindObjectOfType<RoadLevel>();
    ASSERT_NE(road, nullptr);
    ASSERT_FALSE(road->parts.empty()) << "at turn " << turn << " after:" << Recent();
    ASSERT_LE(driver->engine().scene().FindObjectsOfType<RoadPart>().size(), road->parts.size() + road->PartsWaitingToGo())
        << "at turn " << turn << " after:" << Recent();
  }
  ShutDown();

  log->Clear();
  driverOptions.mainScene = "scenes/main";
  Boot();
  Step(2);
  EXPECT_EQ(SetAside(dir.path()), "");
  EXPECT_EQ(ErrorsLogged(), "");
  EXPECT_EQ(BadAmountsNow(), "");
}

const RandomPlayCase kRoadCases[] = {
    {11, false, 600, 0, 10},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RoadRandomPlayTest, ::testing::ValuesIn(kRoadCases));

}  // namespace
}  // namespace varnok::test
