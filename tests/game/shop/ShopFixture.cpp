/*
 * Drives the shop page and the reward popup through the real interface, so that a test acts as a
 * player does. OpenLobby boots the game, sets up the save and steps the first frame, and OpenShop
 * goes on from there to the shop tab; the other helpers need one of them, or another boot, to have
 * run. Taps scroll the page first and then press, while popup helpers look up the live RewardUI on
 * every call. Advert and clock helpers change the fakes that the running game reads. Most failures
 * come back as assertion results, so the calling test decides whether to stop.
 */
#include "tests/game/shop/ShopFixture.h"

#include <fstream>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITree.h"
#include "engine/ui/text/Text.h"
#include "game/core/PlayerHolder.h"
#include "game/services/AdsController.h"
#include "game/services/ServicePlatform.h"
#include "game/shop/rewards/RewardUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok::test {

void ShopFixture::OpenShop(int level, const std::function<void(GameState&)>& prepare) {
  OpenLobby(level, prepare);
  // A failed ASSERT inside OpenLobby returns only from OpenLobby, so it has to be looked for here
  // before going on.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Shop"));
  StepSeconds(1);
}

void ShopFixture::OpenLobby(int level, const std::function<void(GameState&)>& prepare, bool closeOffer) {
  Boot();
  State().LevelsState.Level = level;
  // The level and the reveal flags are written after the boot and before the first Step, so the
  // lobby's first frame already sees them.
  for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
  // The new save's one-time set-up runs first, so what `prepare` puts in the wallet stays.
  PlayerHolder::Instance();
  if (prepare) prepare(State());
  Step();
  ASSERT_TRUE(Visible("LobbyUI"));
  // A new offer greets the player in its window; it is closed as a player would.
  if (StepUntil([&] { return Visible("OfferWindow"); }, 1)) {
    StepSeconds(0.6f);
    // The window is left open for a test that wants to look at the offer itself. When no offer
    // shows within the second, that is no failure and neither branch runs.
    if (!closeOffer) return;
    ASSERT_TRUE(Press("OfferWindow", "Panel/Close"));
    StepSeconds(0.6f);
  }
}

CurrencyHolder& ShopFixture::Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }

// If the page, its ScrollRect or the node's RectTransform is not found, the page stays where it is
// and the press that follows gives the verdict.
void ShopFixture::ScrollIntoView(engine::GameObject& node) {
  engine::GameObject* page = FindUI(*driver, PathOf("LobbyUI", std::string(kPage) + "Scroll"));
  engine::ScrollRect* scroll = page ? page->GetComponent<engine::ScrollRect>() : nullptr;
  auto* target = engine::RectTransform::Of(node.transform());
  if (scroll == nullptr || target == nullptr) return;
  // A player drags until the button is in view; here the drag is a jump along the page.
  for (int step = 0; step <= 20; ++step) {
    // Tries 21 positions from 1 down to 0, 0.05 apart, and stops at the first that shows the
    // node's full height. If none does, the page is left at 0.
    scroll->SetVerticalNormalizedPosition(1.0f - step / 20.0f);
    // The rectangles are read right after the move, so the layout has to be brought up to date
    // first or they could still describe the previous position.
    engine::UITree::Get().EnsureLayout();
    const engine::DrawRect view = scroll->viewRect()->GetWorldRect();
    const engine::DrawRect rect = target->GetWorldRect();
    if (rect.y >= view.y && rect.y + rect.height <= view.y + view.height) return;
  }
}

bool ShopFixture::CanTap(const std::string& node) {
  engine::GameObject* object = FindUI(*driver, PathOf("LobbyUI", At(node)));
  if (object == nullptr || !object->activeInHierarchy()) return false;
  ScrollIntoView(*object);
  return Pressable("LobbyUI", At(node));
}

::testing::AssertionResult ShopFixture::Tap(const std::string& node) {
  // A node that is not found skips the scroll but still goes to Press, whose result the test gets.
  if (engine::GameObject* object = FindUI(*driver, PathOf("LobbyUI", At(node)))) ScrollIntoView(*object);
  return Press("LobbyUI", At(node));
}

::testing::AssertionResult ShopFixture::TapNode(engine::GameObject* node) {
  ScrollIntoView(*node);
  return PressNode(node);
}

::testing::AssertionResult ShopFixture::RevealEnds() {
  auto* popup = UIMain::main() ? UIMain::main()->Get<RewardUI>() : nullptr;
  if (popup == nullptr) return ::testing::AssertionFailure() << "no reward popup";
  if (!StepUntil([&] { return popup->IsVisible() && popup->IsClaimable(); }, 20))
    return ::testing::AssertionFailure() << "the reward popup's reveal did not end (shown: " << popup->IsVisible() << ")";
  return ::testing::AssertionSuccess();
}

int ShopFixture::PopupIcons() {
  auto* popup = UIMain::main()->Get<RewardUI>();
  return static_cast<int>(popup->Icons().size());
}

std::vector<std::string> ShopFixture::ExtraLabels() {
  std::vector<std::string> labels;
  for (engine::GameObject* button : ExtraButtons()) {
    const auto* text = button->GetComponentInChildren<engine::Text>(true);
    // A button without text still adds an empty label, so label i belongs to button i of
    // ExtraButtons and PressExtra.
    labels.push_back(text ? text->text : "");
  }
  return labels;
}

std::vector<engine::GameObject*> ShopFixture::ExtraButtons() {
  std::vector<engine::GameObject*> live;
  // Buttons the popup has already destroyed can still hang under the holder until the destruction
  // is carried out; counting them would shift every index after them.
  engine::Transform* holder = UIMain::main()->Get<RewardUI>()->extraButtonHolder.get();
  for (int i = 0; holder && i < holder->childCount(); ++i)
    if (!holder->GetChild(i)->gameObject()->destroyPending()) live.push_back(holder->GetChild(i)->gameObject());
  return live;
}

::testing::AssertionResult ShopFixture::PressNode(engine::GameObject* node) {
  // Takes the node itself and no path, so a test can press a button it collected earlier, and the
  // refusal's reason ends up in the message.
  const engine::PressResult result = driver->engine().Service<engine::UIEventSystem>().TryPress(node);
  if (!result) return ::testing::AssertionFailure() << "cannot press " << node->Path() << ": " << result.reason;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShopFixture::PressExtra(int index) {
  const std::vector<engine::GameObject*> live = ExtraButtons();
  if (index >= static_cast<int>(live.size()))
    return ::testing::AssertionFailure() << "the popup has " << live.size() << " extra buttons";
  return PressNode(live[static_cast<size_t>(index)]);
}

::testing::AssertionResult ShopFixture::Claim() {
  const ::testing::AssertionResult pressed = Press("RewardUI", "Panel/Claim");
  // Time moves on only after a press that worked; a failed one leaves the frame as it was for the
  // test to look at.
  if (pressed) StepSeconds(1);
  return pressed;
}

FakeAdvertisingService& ShopFixture::Ads() {
  auto ads = std::dynamic_pointer_cast<FakeAdvertisingService>(ServicePlatform::Get().advertising());
  EXPECT_NE(ads, nullptr);
  return *ads;
}

::testing::AssertionResult ShopFixture::AdvertReady() {
  if (StepUntil([] { return AdsController::IsRewardedVideoReady(); }, 120)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no advert loaded";
}

// Only sets up the outcome. The advert still has to load, so a test calls AdvertReady before it
// presses the button.
void ShopFixture::ScriptAdvert(FakeAdvertisingService::ShowOutcome outcome) {
  Ads().ScriptShow({outcome, 0.2f, 0.1f});
  Ads().ScriptLoad({});
}

std::vector<nlohmann::json> ShopFixture::AnalyticsEvents(const std::string& name) {
  std::vector<nlohmann::json> events;
  // The log is read from its start on each call, so the result holds earlier events too; a test
  // about one action compares the counts before and after it.
  std::ifstream in(driver->dataDir() / "analytics-json.jsonl");
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions turns a malformed line into a discarded value, which is then
    // skipped.
    const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_discarded() && entry.value("call", "") == "reportEvent" && entry.value("name", "") == name)
      events.push_back(entry["data"]);
  }
  return events;
}

void ShopFixture::ShiftClock(int64_t seconds) {
  engine::FakeCalendar& calendar = driver->calendar();
  // Local and UTC time move by the same amount, so the offset between them stays. Two days back is
  // -172800 seconds on both.
  calendar.Set(calendar.LocalTicks() + seconds * engine::Calendar::kTicksPerSecond, calendar.UtcSeconds() + seconds);
}

}  // namespace varnok::test
