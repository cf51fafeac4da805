#pragma once
// The real game booted headless at a saved level past the items tab's opening, with the
// items a test gives it, played through the lobby's items page and the item screens as a
// player taps them. The saved document on disk can be read back to see what was saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/GameState.h"
#include "game/items/Item.h"
#include "tests/support/GameDriver.h"
#include "tests/support/UIDriver.h"

namespace varnok::test {

class ItemScreensFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 16.0f;
  static constexpr const char* kHolder = "Main/Canvas/UIHolder/";
  static constexpr const char* kPage = "Main/Canvas/UIHolder/LobbyUI/Pages/Content/Items/ItemsPage/";
  static constexpr const char* kInfo = "Main/Canvas/UIHolder/ItemInfoUI/Panel/";
  static constexpr const char* kRecycle = "Main/Canvas/UIHolder/RecyclingUI/Panel/";
  static constexpr const char* kMerge = "Main/Canvas/UIHolder/MergeItemsUI/";

  ItemScreensFixture();
  ~ItemScreensFixture() override;

  // Boots with no frame run yet: the saved game can be set up before the lobby opens.
  void Boot();
  // The first frame: the lobby opens.
  void EnterLobby();
  // Boots, and enters the lobby after `prepare` has set the saved game up.
  void BootIntoLobby(const std::function<void()>& prepare = {});

  GameState& State();
  // A new saved record of the configured kind, at a rarity (its kind's start by default)
  // and level, equipped or not.
  std::shared_ptr<ItemState> Give(const std::string& id, int level = 0, const std::string& rarity = "",
                                  bool equipped = false);
  std::vector<std::shared_ptr<ItemState>>& Saved();
  double Wallet(const std::string& currency);
  void SetWallet(const std::string& currency, double amount);

  void Step(int frames = 1) { driver->Step(kFrame, frames); }
  // Long enough for a popup's opening or closing animation.
  void Settle() { driver->StepSeconds(0.7f, kFrame); }

  std::string TextOf(const std::string& path);
  bool Shown(const std::string& path);
  // Presses like a player; the test fails with the reason when the press cannot happen.
  ::testing::AssertionResult Press(const std::string& path);
  // Presses and lets the screens settle.
  ::testing::AssertionResult Tap(const std::string& path);
  bool Visible(const std::string& screenType);

  // The lobby's items tab, opened by its tab button.
  void OpenItemsTab();
  // Grid cell n of the items page / the merge screen.
  static std::string PageCell(int n) { return std::string(kPage) + "Inventory/Viewport/Grid/Cell" + std::to_string(n); }
  static std::string MergeCell(int n) { return std::string(kMerge) + "Grid/Viewport/Cells/Cell" + std::to_string(n); }
  // The item a shown page cell holds; none for an empty or hidden cell.
  std::optional<Item> PageCellItem(int n);
  int ShownPageCells();
  // The texts of the warnings rising on the screen now.
  std::vector<std::string> Warnings();

  // The saved document as the last save wrote it to disk.
  std::unique_ptr<GameState> OnDisk();

  std::unique_ptr<GameDriver> driver;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace varnok::test
