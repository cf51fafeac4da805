/*
 * Runs the key and advert sides of a chest panel around two saved values, OpenLeft and LastAD.
 * UpdateContent is the hub: the per-second routine, the wallet listener and the advert path all
 * call it, and it puts the saved pair in order before UpdateButtons reads it. Key opens pay
 * through the price given to OpenChest, while advert opens pass an empty price and count the
 * window down in a callback.
 */
#include "game/shop/chests/Shop_KeyChest.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/services/AdsController.h"
#include "game/shop/ShopRoutines.h"
#include "game/shop/ShopServices.h"
#include "game/shop/TimeManager.h"

namespace varnok {

void Shop_KeyChest::Start() {
  Shop_Chest::Start();
  if (engine::Button* button = buttonKey.get()) Track(button->onClick.AddListener([this] { OnButton_Key(); }));
  if (engine::Button* button = buttonAD.get()) Track(button->onClick.AddListener([this] { OnButton_AD(); }));
  StartRoutine(ShopRoutines::EverySecond([this] { UpdateContent(); }));
  Track(ShopServices::Wallet().AddListener(KeyId(), [this] { UpdateContent(); }));
  UpdateContent();
  SetupInfoPanel();
}

// Returns a reference into the saved state itself, picked by the kind's pointer to member, so
// assigning to it or decrementing it changes the saved value.
int& Shop_KeyChest::OpenLeft() const { return Facade::State().ShopState.*Kind().openLeft; }
int64_t& Shop_KeyChest::LastAD() const { return Facade::State().ShopState.*Kind().lastAD; }

int Shop_KeyChest::Keys() const {
  // Rounds down, so a balance of 2.9 opens two chests and 0.9 none.
  return static_cast<int>(std::floor(ShopServices::Wallet().GetValue(KeyId())));
}

int Shop_KeyChest::KeySprite() const {
  const CurrencyItemConfig* key = CurrencyConfig::Find(KeyId());
  return key != nullptr ? key->spriteIndex : 0;
}

std::string Shop_KeyChest::KeyText(int keys) const {
  return engine::FormatComposite("<sprite index={0}>{1}/1", KeySprite(), keys);
}

bool Shop_KeyChest::IsADReady() const { return AdvertCooldown::IsReady(LastAD(), timerAD, TimeManager::LocalTicks()); }

void Shop_KeyChest::UpdateContent() {
  const int64_t now = TimeManager::LocalTicks();
  // A clock set back, or a save edited by hand, must not lock the adverts out for longer
  // than one cool-down or leave a window with a negative count.
  AdvertCooldown::Clamp(LastAD(), now);
  OpenLeft() = std::max(OpenLeft(), 0);
  // Both conditions matter. LastAD moves only on a window's last open, so a half-used window still
  // counts as ready; with an openCount of 3 and 1 left, it must stay at 1 and not go back to 3.
  // The lower bound of 1 keeps a setting of 0 from granting an empty window.
  if (IsADReady() && OpenLeft() == 0) OpenLeft() = std::max(openCount, 1);
  UpdateButtons(Keys());
}

void Shop_KeyChest::ShowBadge(bool shown) {
  if (engine::GameObject* badge = buttonNotification.get()) badge->SetActive(shown);
  if (engine::Text* text = buttonNotificationText.get()) text->SetText(std::to_string(OpenLeft()));
}

void Shop_KeyChest::SetRemainText(bool shown) {
  engine::Text* text = adRemainText.get();
  if (text == nullptr) return;
  text->gameObject()->SetActive(shown);
  text->SetText(AdvertCooldown::FreeInText(LastAD(), timerAD, TimeManager::LocalTicks()));
}

void Shop_KeyChest::UpdateButtons(int keys) {
  const bool ready = IsADReady();
  ShowBadge(OpenLeft() > 0);
  if (engine::Button* ad = buttonAD.get()) ad->interactable = ready;
  if (engine::Button* key = buttonKey.get()) key->interactable = keys >= 1;
  if (engine::Text* text = buttonKeyText.get()) text->SetText(KeyText(keys));
  SetRemainText(true);
  SetNotificationVisible(ready || keys >= 1);
}

void Shop_KeyChest::OnButton_Key() { OpenChest(1, CurrencyItemsData{{KeyId(), 1}}); }

void Shop_KeyChest::OnButton_AD() {
  // The last refresh may be up to a second old, so a cool-down that has just ended is taken into
  // account before the count is tested.
  UpdateContent();
  if (OpenLeft() <= 0) return;
  // The panel may be gone by the time the advert finishes, so the callback holds a Ref and looks
  // it up again.
  const engine::Ref<Shop_KeyChest> self(this);
  AdsController::ActivateWithRewardedVideo(
      [self] {
        Shop_KeyChest* chest = self.get();
        // A window used up meanwhile (another advert of this panel) opens nothing more.
        if (chest == nullptr || chest->OpenLeft() <= 0) return;
        const auto records = chest->Open(1, {}, [chest] {
          // Runs inside Open after the plan has succeeded, so a chest that cannot be made uses up
          // no advert open, and the lower count is saved along with the reward.
          if (--chest->OpenLeft() == 0) chest->LastAD() = TimeManager::LocalTicks();
        });
        chest->UpdateContent();
        if (records) chest->Present(*records, nullptr);
      },
      Kind().placement);
}

int Shop_KeyChest::ExtraButtons_Count() { return Keys() >= 1 ? 2 : 0; }

void Shop_KeyChest::ExtraButton_Setup(int id, engine::Button& button, engine::Text* text, RewardUI& ui) {
  const int keys = Keys();
  // With a cap of 12, 5 keys give 5 and the "Open all" label, while 20 keys give 12 and "Open
  // x12".
  const int count = id == 0 ? 1 : std::min(keys, Kind().extraCap);
  std::string label;
  if (id == 0) label = engine::FormatComposite("Open next\n<sprite index={0}>1", KeySprite());
  else if (count == keys) label = engine::FormatComposite("Open all\n<sprite index={0}>{1}", KeySprite(), count);
  else label = engine::FormatComposite("Open x{0}\n<sprite index={1}>{2}", count, KeySprite(), count);
  if (text != nullptr) text->SetText(label);
  BindExtraButton(button, ui, count, CurrencyItemsData{{KeyId(), count}});
}

}  // namespace varnok
