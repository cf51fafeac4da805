/*
 * Boots the game through a GameDriver, edits its live save, and plays it by pressing nodes found
 * by path. Boot creates the driver and the starting state, the test's own setup follows, and
 * EnterLobby runs the first frame, so the lobby opens on the finished save. Give and SetWallet
 * change the same state and wallet the screens use. The lookups by path, Warnings and OnDisk go
 * through the driver and need Boot first. OnDisk alone reads the stored file instead of the game's
 * memory.
 */
#include "tests/game/items/ui/ItemScreensFixture.h"

#include <iostream>

#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/core/Facade.h"
#include "game/core/GameStateJson.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/core/SaveManager.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ui/ItemIcon.h"
#include "game/ui/flytext/FlyText.h"
#include "game/ui/shell/UIMain.h"

namespace varnok::test {

// Globals outlive a test, so they are reset on both sides of it. The log is captured from here on,
// which includes the messages of booting.
ItemScreensFixture::ItemScreensFixture() {
  ResetGameGlobals();
  log = std::make_unique<engine::LogCapture>();
}

ItemScreensFixture::~ItemScreensFixture() {
  // Only a failed test prints its log, and only warnings and worse.
  if (HasFailure())
    for (const auto& record : log->Records())
      if (record.level >= engine::LogLevel::Warning) std::cerr << "  log: " << record.text << "\n";
  // The game is torn down explicitly, while its globals and the log capture still exist.
  driver.reset();
  ResetGameGlobals();
}

void ItemScreensFixture::Boot() {
  driver = std::make_unique<GameDriver>();
  ASSERT_TRUE(driver->booted());
  // Past the first levels, where the items tab opens, with every tab's reveal seen.
  State().LevelsState.Level = 3;
  State().TutorialState.IsDone = true;
  // Creates the missing records for Tab0 to Tab4, so no reveal comes between a test and its taps.
  for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
}

void ItemScreensFixture::EnterLobby() {
  Step();
  ASSERT_TRUE(Visible("LobbyUI"));
}

void ItemScreensFixture::BootIntoLobby(const std::function<void()>& prepare) {
  Boot();
  // Calling an empty std::function throws, and the default argument is empty.
  if (prepare) prepare();
  EnterLobby();
}

GameState& ItemScreensFixture::State() { return Facade::State(); }

// The returned record is the saved one, not a copy, so a test can hold it and watch the screens
// change it.
std::shared_ptr<ItemState> ItemScreensFixture::Give(const std::string& id, int level, const std::string& rarity,
                                                    bool equipped) {
  const auto content = ItemContent::Current();
  const auto info = content->ItemsConfig->Find(id);
  // EXPECT rather than ASSERT, since ASSERT needs a function returning void. An unknown id fails
  // the test and gives null.
  EXPECT_NE(info, nullptr) << id;
  if (info == nullptr) return nullptr;
  const ItemRarityData* at = rarity.empty() ? nullptr : content->ItemRarityConfig->FindRarityData(rarity);
  // Without a rarity the overload that picks the kind's own starting one is used.
  auto state = at ? ItemStateManager::CreateAndAddToSave(*info, *at) : ItemStateManager::CreateAndAddToSave(*info);
  // Level and equipped mark are written directly: nothing is paid, and no other item is taken out
  // of the slot here. Levels count from 0, so 3 shows as Level 4.
  state->UpgradeLevel = level;
  state->IsEquip = equipped;
  return state;
}

std::vector<std::shared_ptr<ItemState>>& ItemScreensFixture::Saved() { return State().PlayerState.ItemStates; }

double ItemScreensFixture::Wallet(const std::string& currency) {
  return PlayerHolder::Instance().CurrencyHolder().GetValue(currency);
}

void ItemScreensFixture::SetWallet(const std::string& currency, double amount) {
  CurrencyHolder& wallet = PlayerHolder::Instance().CurrencyHolder();
  // The amount is reached by adding the difference: going from 30 to 10 adds -20.
  wallet.Add(currency, amount - wallet.GetValue(currency));
}

std::string ItemScreensFixture::TextOf(const std::string& path) {
  engine::GameObject* object = FindUI(*driver, path);
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no text at " + path + ">";
}

bool ItemScreensFixture::Shown(const std::string& path) {
  const engine::GameObject* object = FindUI(*driver, path);
  return object != nullptr && object->activeInHierarchy();
}

::testing::AssertionResult ItemScreensFixture::Press(const std::string& path) {
  // The qualified name is needed because the member Press hides the free function.
  const engine::PressResult result = test::Press(*driver, path);
  if (result) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cannot press " << path << ": " << result.reason;
}

::testing::AssertionResult ItemScreensFixture::Tap(const std::string& path) {
  ::testing::AssertionResult result = Press(path);
  // Runs after a refused press too; the result is returned unchanged.
  Settle();
  return result;
}

bool ItemScreensFixture::Visible(const std::string& screenType) {
  UIMain* root = UIMain::main();
  const UIComponent* screen = root ? root->Get(screenType) : nullptr;
  return screen != nullptr && screen->IsVisible();
}

void ItemScreensFixture::OpenItemsTab() {
  ASSERT_TRUE(Press(std::string(kHolder) + "LobbyUI/Tabs/Items"));
  Settle();
  // The first cell being shown tells that the page has really opened.
  ASSERT_TRUE(Shown(PageCell(0)));
}

std::optional<Item> ItemScreensFixture::PageCellItem(int n) {
  engine::GameObject* object = FindUI(*driver, PageCell(n));
  // A cell that is hidden, missing or without an icon yields no item, whatever it held before.
  const ItemIcon* icon = object && object->activeInHierarchy() ? object->GetComponent<ItemIcon>() : nullptr;
  return icon ? icon->GetItem() : std::nullopt;
}

int ItemScreensFixture::ShownPageCells() {
  int shown = 0;
  while (Shown(PageCell(shown))) ++shown;
  // Counts from Cell0 to the first cell not shown. A path past the last cell is not shown either,
  // so the loop ends.
  return shown;
}

std::vector<std::string> ItemScreensFixture::Warnings() {
  std::vector<std::string> texts;
  // Collects the labels present in the scene at this moment, skipping those with no text attached.
  for (const FlyText* label : driver->engine().scene().FindObjectsOfType<FlyText>())
    if (const engine::Text* text = label->text.get()) texts.push_back(text->text);
  return texts;
}

std::unique_ptr<GameState> ItemScreensFixture::OnDisk() {
  // A second Preferences on the same folder sees only what was written to disk, not changes still
  // in memory. Each call parses a new document, so pointers into an earlier one last only as long
  // as its owner.
  engine::Preferences disk(driver->dataDir(), "prefs.json", &driver->calendar());
  disk.Load();
  // No save yet gives null, which callers check before use.
  if (!disk.HasKey(std::string(SaveManager::GameStateSaveKey))) return nullptr;
  return ParseGameState(disk.GetString(std::string(SaveManager::GameStateSaveKey)));
}

}  // namespace varnok::test
