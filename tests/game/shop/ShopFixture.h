#pragma once
// The shop as a player reaches it: the real game booted on a saved level at which the shop
// tab is open (its unlock reveals already seen), the shop tab pressed, the page scrolled to
// what the player taps, the reward popup's reveal waited for and its buttons pressed, and
// scripted advert outcomes.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/CurrencyHolder.h"
#include "game/services/FakeAdvertisingService.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {

class ShopFixture : public LobbyFixture {
 protected:
  static constexpr const char* kPage = "Pages/Content/Shop/ShopPage/";
  static constexpr const char* kContent = "Pages/Content/Shop/ShopPage/Scroll/Viewport/Content/";

  // Boots on saved level `level` with the unlock reveals seen; `prepare` may set up the
  // saved game before the first frame. Lands in the lobby, closing the offer window that
  // greets the player when `closeOffer` (OpenShop), then opens the shop tab.
  void OpenLobby(int level, const std::function<void(GameState&)>& prepare = {}, bool closeOffer = true);
  void OpenShop(int level = 3, const std::function<void(GameState&)>& prepare = {});

  CurrencyHolder& Wallet();
  double Held(const std::string& currency) { return Wallet().GetValue(currency); }

  // A node of the page's scrolled content ("Chests/Simple/Key").
  static std::string At(const std::string& node) { return std::string(kContent) + node; }
  // Scrolls the page until the node is in view, then presses it as a player would.
  ::testing::AssertionResult Tap(const std::string& node);
  // The same for a node made at run time (a carousel page's button).
  ::testing::AssertionResult TapNode(engine::GameObject* node);
  bool CanTap(const std::string& node);
  std::string Text(const std::string& node) { return TextOf("LobbyUI", At(node)); }
  bool IsShown(const std::string& node) { return Shown("LobbyUI", At(node)); }
  template <class T>
  T* Panel(const std::string& node) {
    engine::GameObject* object = FindUI(*driver, PathOf("LobbyUI", At(node)));
    return object ? object->GetComponent<T>() : nullptr;
  }

  // The reward popup: waits until its reveal ended; how many icons it shows, and the
  // labels of its extra buttons.
  ::testing::AssertionResult RevealEnds();
  int PopupIcons();
  std::vector<std::string> ExtraLabels();
  ::testing::AssertionResult PressExtra(int index);
  // The live extra buttons, to press one again after the popup moved on in the same frame.
  std::vector<engine::GameObject*> ExtraButtons();
  ::testing::AssertionResult PressNode(engine::GameObject* node);
  ::testing::AssertionResult Claim();

  // The next advert: loaded, shown and ended as scripted.
  FakeAdvertisingService& Ads();
  ::testing::AssertionResult AdvertReady();
  void ScriptAdvert(FakeAdvertisingService::ShowOutcome outcome);

  // The properties of every analytics event of that name the services were sent so far.
  std::vector<nlohmann::json> AnalyticsEvents(const std::string& name);

  // Moves the fake calendar by whole seconds (negative: the device clock set back).
  void ShiftClock(int64_t seconds);

 private:
  void ScrollIntoView(engine::GameObject& node);
};

}  // namespace varnok::test
