// The upgrade buttons as a player presses them: the lobby popup with its tiers and info
// popup, and the battle panel with its three groups, built from the game's own templates.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextTypes.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameConstants.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/items/UpgradeInfoUI.h"
#include "game/items/UpgradeManager.h"
#include "game/items/UpgradesUI.h"
#include "game/ui/UIShellTypes.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

// Wallet calls and price checks in the lobby tests use this one currency. The battle test pays
// with core instead.
const std::string kMeta(GameConstants::CurrencyMeta);
constexpr float kFrame = 1.0f / 16.0f;
// Relative to the root node and ending in a slash, so a test appends the tier and button names
// directly.
const std::string kLobby = "UIHolder/UpgradesUI/Panel/Scroll/Viewport/Content/";

// Builds one canvas with the real upgrade screens for each test. The base fixture supplies the
// wallet, the saved state and the config rows; the helpers here address nodes by path from `root`,
// press them and read them back.
class UpgradeScreens : public ItemsFixture {
 protected:
  // The types are registered before LoadAssets because the templates name their components by
  // `$type`.
  UpgradeScreens() {
    engine::RegisterUITypes();
    engine::RegisterTextTypes();
    RegisterUIShellTypes();
    engine::Camera::SetScreenSize({1080, 1920});
    // The real asset folders are joined by one in-memory template, `root`, whose UIMain refers to
    // the two screens by `$ref`. UIHolder stretches over the whole canvas, and opened screens are
    // found under it.
    Files files = AssetFiles({"upgrades", "items", "ui/sprites"});
    files.emplace_back("root", R"({"$type": "Template", "name": "Root",
      "components": [{"$type": "RectTransform"}, {"$type": "Canvas"},
                     {"$type": "UIMain", "uiHolder": {"$node": "UIHolder"}, "blackImage": {"$node": "BlackImage"},
                      "screens": [{"$ref": "upgrades/screens/upgrades_ui"}, {"$ref": "upgrades/screens/upgrade_info"}]}],
      "children": [
        {"name": "UIHolder", "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
        {"name": "BlackImage", "active": false, "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"$type": "Image", "color": [0, 0, 0, 0]}]}]})");
    db = LoadAssets(files);
    // Instantiate takes only a template's name, so the database has to be set before the first
    // call. The global gets a raw pointer; `db` keeps the ownership.
    engine::SetTemplateDatabase(db.get());
    UpgradesConfig::SetCurrent(db->Get<UpgradesConfig>(UpgradesConfig::kPath));
    // Distinct inline icons, so a price text shows which currency it asks for.
    auto currencies = std::make_shared<CurrencyConfig>();
    for (auto [id, index] : {std::pair{"Core", 7}, {"Meta", 1}}) {
      auto currency = std::make_shared<CurrencyItemConfig>();
      currency->id = id;
      currency->spriteIndex = index;
      currencies->data.push_back(currency);
    }
    // Set before any screen opens, since the price texts take their icon index from here: 1 for
    // Meta gives `<sprite index=1>12`.
    CurrencyConfig::SetCurrent(currencies);
    root = engine::Instantiate("root");
    Step(kFrame);
  }
  // A destructor's body runs before the members are destroyed, so the global pointer is cleared
  // while `db` still exists.
  ~UpgradeScreens() override {
    engine::SetTemplateDatabase(nullptr);
    CurrencyConfig::SetCurrent(nullptr);
  }

  // Returns null when the path leads nowhere. Hidden nodes are found too, which lets a test read
  // the text of a locked row.
  engine::GameObject* Node(const std::string& path) const {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // A missing node or text gives a message holding the path, so a failed comparison prints which
  // path was wrong.
  std::string TextOf(const std::string& path) const {
    engine::GameObject* node = Node(path);
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
  // The frame after the press lets the screen refresh before the test reads it. The result is the
  // press's own, taken before that frame.
  engine::PressResult Press(const std::string& path) {
    engine::PressResult result = engine::UIEventSystem::Get().TryPress(Node(path));
    Step(kFrame);
    return result;
  }
  // Active in the hierarchy means every parent is active too. A path that does not exist also
  // counts as not shown.
  bool Shown(const std::string& path) const {
    engine::GameObject* node = Node(path);
    return node != nullptr && node->activeInHierarchy();
  }

  UpgradesUI& OpenLobby() {
    UpgradesUI* screen = UIMain::main()->ShowScreen<UpgradesUI>();
    Step(kFrame, 10);  // past the opening animation
    return *screen;
  }
  // The static index is the lobby's lasting level; levels bought during a battle are counted by
  // the session index.
  int LobbyLevel(StatType type) { return ProxyUpgrades::GetStaticIndex(Row(type)); }

  // The battle panel on the canvas, as the battle screen holds it.
  UIIngameStatUpgrades& OpenPanel() {
    // Parented to the canvas root rather than UIHolder, so its paths start at
    // `UIIngameStatUpgrades(Clone)`. Sorting the buttons is left to the test, which calls
    // SetupUpgrades itself.
    engine::GameObject* panel = engine::Instantiate("upgrades/ui/battle_panel", root->transform());
    Step(kFrame);
    return *panel->GetComponent<UIIngameStatUpgrades>();
  }

  std::unique_ptr<engine::AssetDatabase> db;
  engine::GameObject* root = nullptr;
};

TEST_F(UpgradeScreens, ALobbyPressBuysOneLevelAtItsExactPriceAndNoMore) {
  // Exactly the price of the first level: the purchase must leave 0, and any other price would
  // show in the balance.
  Wallet().Add(kMeta, 10);
  OpenLobby();
  const std::string damage = kLobby + "Tier0/Damage/";
  EXPECT_EQ(TextOf(damage + "Value"), "3.0");
  EXPECT_FALSE(Shown(damage + "Upgrade/Gray"));

  EXPECT_TRUE(Press(damage + "Upgrade"));
  EXPECT_EQ(LobbyLevel(StatType::BonusDamage), 1);
  EXPECT_EQ(Wallet().GetValue(kMeta), 0);
  EXPECT_EQ(TextOf(damage + "Value"), "4.0");
  EXPECT_EQ(TextOf(damage + "Upgrade/Cost"), "<sprite index=1>12");

  // The next level costs 12: the button greys out and a second press does nothing.
  EXPECT_TRUE(Shown(damage + "Upgrade/Gray"));
  // The level is read again after the refusal, to show that the press was not merely reported as
  // refused but bought nothing.
  EXPECT_EQ(Press(damage + "Upgrade").reason, "not interactable");
  EXPECT_EQ(LobbyLevel(StatType::BonusDamage), 1);
}

TEST_F(UpgradeScreens, TiersUnlockInChainOrder) {
  OpenLobby();
  EXPECT_FALSE(Shown(kLobby + "Tier1/Range"));
  EXPECT_TRUE(Shown(kLobby + "Unlock1"));
  EXPECT_EQ(TextOf(kLobby + "Unlock1/Progress"), "0 / 10");
  EXPECT_FALSE(Shown(kLobby + "Unlock2"));  // its previous tier is still locked
  EXPECT_FALSE(Shown(kLobby + "Unlock3"));

  // Ten damage levels cost 10 + 12 + 14 + 17 + 21 + 25 + 30 + 36 + 43 + 52.
  Wallet().Add(kMeta, 260);
  // The first nine levels cost 208 of the 260, leaving exactly 52 for the tenth. ASSERT stops at
  // the first refused press and prints its index.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(Press(kLobby + "Tier0/Damage/Upgrade")) << i;
  EXPECT_EQ(TextOf(kLobby + "Unlock1/Progress"), "9 / 10");
  ASSERT_TRUE(Press(kLobby + "Tier0/Damage/Upgrade"));

  EXPECT_TRUE(UpgradeManager::Instance().IsUpgradeUnlocked(Row(StatType::Range)));
  EXPECT_TRUE(UpgradeManager::Instance().IsUpgradeUnlocked(Row(StatType::AbsoluteDefense)));
  // WaveCoin sits in Tier2, so opening Tier1 must not carry on down the chain.
  EXPECT_FALSE(UpgradeManager::Instance().IsUpgradeUnlocked(Row(StatType::WaveCoin)));
  EXPECT_TRUE(Shown(kLobby + "Tier1/Range"));
  EXPECT_FALSE(Shown(kLobby + "Unlock1"));
  EXPECT_TRUE(Shown(kLobby + "Unlock2"));
  // The ten levels just bought in Tier0 do not count towards this unlock; it starts from nothing.
  EXPECT_EQ(TextOf(kLobby + "Unlock2/Progress"), "0 / 12");
  EXPECT_FALSE(Shown(kLobby + "Unlock3"));
}

TEST_F(UpgradeScreens, TheInfoPopupShowsTheCapOnlyForACappedRow) {
  OpenLobby();
  ASSERT_TRUE(Press(kLobby + "Tier0/Crit/Info"));
  Step(kFrame, 10);
  UpgradeInfoUI* info = UIMain::main()->Get<UpgradeInfoUI>();
  ASSERT_TRUE(info->IsVisible());
  const std::string panel = "UIHolder/UpgradeInfoUI/Panel/";
  EXPECT_EQ(TextOf(panel + "Title"), "Critical chance");
  EXPECT_EQ(TextOf(panel + "Value/Amount"), "5%");
  EXPECT_TRUE(Shown(panel + "Max"));
  EXPECT_EQ(TextOf(panel + "Max/Amount"), "50%");

  // The capped row is opened first on purpose of order: the same popup must then hide the Max line
  // it has just shown.
  ASSERT_TRUE(Press(panel + "Close"));
  Step(kFrame, 10);
  ASSERT_TRUE(Press(kLobby + "Tier0/Damage/Info"));
  Step(kFrame, 10);
  EXPECT_EQ(TextOf(panel + "Title"), "Damage");
  EXPECT_FALSE(Shown(panel + "Max"));
}

TEST_F(UpgradeScreens, ARowAtItsCapHidesItsUpgradeButtonAndItsRedDot) {
  // Enough for any price here, so a missing red dot cannot come from an empty wallet; the damage
  // row, with the same wallet, shows its dot.
  Wallet().Add(kMeta, 1e6);
  // Written into the saved state before the lobby opens, so the screen starts at the cap. From 5%
  // at level 0, 45 levels reach 50%.
  State().StaticUpgradesState.GetOrCreateState(Row(StatType::CriticalDamageChance).name).Level = 45;  // 50%
  UpgradesUI& lobby = OpenLobby();
  StatUpgrade* crit = Node(kLobby + "Tier0/Crit")->GetComponent<StatUpgrade>();
  StatUpgrade* damage = Node(kLobby + "Tier0/Damage")->GetComponent<StatUpgrade>();
  EXPECT_FALSE(Shown(kLobby + "Tier0/Crit/Upgrade"));
  EXPECT_FALSE(crit->NotificationVisible());
  EXPECT_TRUE(damage->NotificationVisible());
  // The six buttons of Tier0; the rows of the locked tiers are not in the list.
  EXPECT_EQ(lobby.StatUpgrades().size(), 6u);
}

TEST_F(UpgradeScreens, AScaledRowShowsItsValueTimesDisplayMod) {
  State().StaticUpgradesState.GetOrCreateState(Row(StatType::CoreCurrencyMultiplier).name).Level = 1;  // 0.05
  OpenLobby();
  // The text is filled in even while the tier is locked. The stored 0.05 appears as 5, a factor of
  // 100.
  EXPECT_EQ(TextOf(kLobby + "Tier2/BonusCoin/Value"), "+5%");
  EXPECT_FALSE(Shown(kLobby + "Tier2/BonusCoin"));  // locked: hidden
}

// Every button of the lobby shows its row's own format of the level-0 value.
TEST_F(UpgradeScreens, EachLobbyButtonShowsItsRowsFormat) {
  // Signs, units and decimals differ by row: the two multipliers, for example, show x1.00 and
  // x1.5. BonusCoin is left to the test above.
  const std::pair<const char*, const char*> shown[] = {
      {"Tier0/Damage", "3.0"},   {"Tier0/Speed", "x1.00"},    {"Tier0/HP", "100"},
      {"Tier0/HPRegen", "0.50/s"}, {"Tier0/Crit", "5%"},      {"Tier0/CritMult", "x1.5"},
      {"Tier1/Range", "9.00"},   {"Tier1/RangeDamage", "+0.0%"}, {"Tier1/DefMult", "0%"},
      {"Tier2/WaveCoin", "+0"},  {"Tier3/FreeAttack", "0%"},
  };
  OpenLobby();
  for (const auto& [button, text] : shown) EXPECT_EQ(TextOf(kLobby + button + "/Value"), text) << button;
}

TEST_F(UpgradeScreens, TheTutorialLockDisablesTheButton) {
  // More than the first level costs, so the tutorial lock alone can be what refuses the press.
  Wallet().Add(kMeta, 100);
  OpenLobby();
  StatUpgrade* speed = Node(kLobby + "Tier0/Speed")->GetComponent<StatUpgrade>();
  speed->LockUpgradeButtonByTutorial(true);
  EXPECT_EQ(Press(kLobby + "Tier0/Speed/Upgrade").reason, "not interactable");
  speed->LockUpgradeButtonByTutorial(false);
  EXPECT_TRUE(Press(kLobby + "Tier0/Speed/Upgrade"));
  // One level after two presses: the locked press bought nothing.
  EXPECT_EQ(LobbyLevel(StatType::AttackSpeed), 1);
}

TEST_F(UpgradeScreens, TheBattlePanelSortsUnlockedButtonsIntoGroupsAndBuysWithCore) {
  FakeBattle& b = StartBattle();
  // The panel shows the hero's stats, so they are calculated before it is opened.
  UpgradeManager::Instance().CalculateHeroStats();
  UIIngameStatUpgrades& panel = OpenPanel();
  panel.SetupUpgrades();
  // Names are compared in list order, so the order of the buttons within a group is checked as
  // well.
  auto names = [](const std::vector<StatUpgrade*>& buttons) {
    std::vector<std::string> out;
    for (StatUpgrade* b : buttons) out.push_back(b->gameObject()->name());
    return out;
  };
  EXPECT_EQ(names(panel.AttackUpgrades()), (std::vector<std::string>{"Damage", "Speed", "Crit", "CritMult"}));
  EXPECT_EQ(names(panel.DefenseUpgrades()), (std::vector<std::string>{"HP", "HPRegen"}));
  // No economy row is unlocked at the start, and an empty group is a valid result.
  EXPECT_TRUE(panel.EconomyUpgrades().empty());
  EXPECT_TRUE(panel.IsInit());

  const std::string damage = "UIIngameStatUpgrades(Clone)/Attack/Buttons/Damage/";
  EXPECT_FALSE(Shown("UIIngameStatUpgrades(Clone)/Attack/Buttons/Range"));
  EXPECT_EQ(TextOf(damage + "Value"), "3.0");
  b.SetCoreCurrency(10);
  ASSERT_TRUE(Press(damage + "Upgrade"));
  // The purchase counts in the session index, and the hero's stat follows without the test
  // recalculating it: 3 becomes 4.
  EXPECT_EQ(ProxyUpgrades::GetSessionIndex(Row(StatType::BonusDamage)), 1);
  EXPECT_EQ(b.core, 0);
  EXPECT_FLOAT_EQ(b.hero->CurrentStats.BonusDamage(), 4);
  EXPECT_EQ(TextOf(damage + "Value"), "4.0");  // the hero's whole value
  // Index 7 is the core icon. The second level costs 13 core here, against 12 Meta in the lobby.
  EXPECT_EQ(TextOf(damage + "Upgrade/Cost"), "<sprite index=7>13");
  EXPECT_EQ(Press(damage + "Upgrade").reason, "not interactable");
}

// No battle is started, so there is no hero to read; the row formats 0 with its usual one decimal.
TEST_F(UpgradeScreens, OutsideABattleTheBattleValueIsTheFormatOfZero) {
  OpenPanel();
  EXPECT_EQ(TextOf("UIIngameStatUpgrades(Clone)/Attack/Buttons/Damage/Value"), "0.0");
}

}  // namespace
}  // namespace varnok::test
