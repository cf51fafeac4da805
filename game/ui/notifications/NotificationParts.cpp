/*
 * Decides when a notification badge shows, when it is checked again and what it looks like.
 * Triggers subscribe the controller's OnNotificationChange to game events or hand it a timer
 * period; conditions answer yes or no from the watched clients or the saved game state; views
 * write the result into an icon's text and image. None of these objects keeps state between calls:
 * each works from the controller, the game's shared managers and its own configured fields. The
 * helpers at the top hold what several of them share.
 */
#include "game/ui/notifications/NotificationParts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/PlayerHolder.h"
#include "game/items/Item.h"
#include "game/items/ItemsConfig.h"
#include "game/items/UpgradeData.h"
#include "game/items/UpgradeManager.h"
#include "game/items/ui/ItemsInventoryUI.h"
#include "game/items/ui/ItemsUI.h"
#include "game/ui/heroes/HeroChangeUI.h"
#include "game/ui/notifications/NotificationController.h"
#include "game/ui/notifications/NotificationIcon.h"

namespace varnok {

namespace {

// The lobby's items page inventory, where the equip slots are; null without one.
const ItemsInventoryUI* LobbyInventory() {
  // Pages without an inventory are passed over and the first inventory found is used. No engine or
  // no such page gives null, which the caller must handle.
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr) return nullptr;
  for (const ItemsUI* page : current->scene().FindObjectsOfType<ItemsUI>(true))
    if (const ItemsInventoryUI* inventory = page->Inventory()) return inventory;
  return nullptr;
}

// Empty references in the list are skipped, so with three entries, one empty and one not wanting a
// badge, the count is 1.
int VisibleClients(const NotificationController& nc) {
  int count = 0;
  for (const NotificationClientRef& ref : nc.Follow())
    if (const INotificationClient* client = ref.get(); client != nullptr && client->NotificationVisible()) ++count;
  return count;
}

// Without a `value` the object is only switched and its old text stays. An icon with no text
// reference is left alone.
void SetText(NotificationIcon& icon, bool on, const std::string* value = nullptr) {
  if (engine::Text* text = icon.text.get()) {
    text->gameObject()->SetActive(on);
    if (value != nullptr) text->SetText(*value);
  }
}

// `sprite` points to a shared pointer, so there are two kinds of null: no pointer keeps the
// present sprite, while a pointer to an empty one clears it.
void SetImage(NotificationIcon& icon, bool on, const std::shared_ptr<engine::Sprite>* sprite = nullptr) {
  if (engine::Image* image = icon.icon.get()) {
    image->gameObject()->SetActive(on);
    if (sprite != nullptr) image->sprite = *sprite;
  }
}

// Subscribes the controller's check to `event` for the controller's life.
void Follow(NotificationController& nc, engine::Event<>& event) {
  // The callback holds a Ref instead of `this` or a raw pointer, so a call that comes after the
  // controller is gone finds null and does nothing. This free function adds a subscription; the
  // controller's own Follow() lists the watched clients.
  const engine::Ref<NotificationController> ref(&nc);
  nc.Track(event.Subscribe([ref] {
    if (NotificationController* c = ref.get()) c->OnNotificationChange();
  }));
}

// The same guard as in Follow, but the wallet takes a listener per currency key, so balance
// changes need their own call.
void FollowMeta(NotificationController& nc) {
  const engine::Ref<NotificationController> ref(&nc);
  nc.Track(PlayerHolder::Instance().CurrencyHolder().AddListener(std::string(GameConstants::CurrencyMeta), [ref] {
    if (NotificationController* c = ref.get()) c->OnNotificationChange();
  }));
}

}  // namespace

// Uses the same count as Notification_IconView_Count, so a badge shown by this condition never
// reads "0" at that moment.
bool Notification_Condition_Any::IsAvail(const NotificationController& nc) const { return VisibleClients(nc) > 0; }

bool Notification_Condition_UpgradeAvail::IsAvail(const NotificationController&) const {
  return UpgradeManager::Instance().CanAnyUpgrade(true);
}

bool Notification_Condition_Items_EquipAvail::IsAvail(const NotificationController&) const {
  const ItemsInventoryUI* inventory = LobbyInventory();
  // Free slots are known only to the inventory, so without one nothing counts as equippable.
  if (inventory == nullptr) return false;
  for (const std::shared_ptr<ItemState>& state : Facade::State().PlayerState.ItemStates) {
    if (state == nullptr || state->IsEquip) continue;
    // Create may give no item for a saved state; such an entry is skipped and the search goes on.
    const std::optional<Item> item = Item::Create(state);
    if (item && inventory->IsFreeSlot(item->Info().Slot)) return true;
  }
  return false;
}

bool Notification_Condition_Items_UpgradeAvail::IsAvail(const NotificationController&) const {
  for (const std::shared_ptr<ItemState>& state : Facade::State().PlayerState.ItemStates) {
    // The reverse of the equip check: here only worn items count, so an upgradable item lying in
    // the bag does not raise the badge.
    if (state == nullptr || !state->IsEquip) continue;
    const std::optional<Item> item = Item::Create(state);
    if (item && item->CanUpgradeLevel()) return true;
  }
  return false;
}

bool Notification_Condition_Items_MergeAvail::IsAvail(const NotificationController&) const {
  // Grouped by the (kind, rarity) pair itself; more than two alike is the fixed rule here,
  // also where no merge could take them.
  std::map<std::pair<std::string, std::string>, int> groups;
  // A new pair starts at 0 and is raised before the test, so the third item alike gives 3 > 2 and
  // ends the search; two alike give false. Equipped items are counted as well.
  for (const std::shared_ptr<ItemState>& state : Facade::State().PlayerState.ItemStates)
    if (state != nullptr && ++groups[{state->Guid, state->Rarity}] > 2) return true;
  return false;
}

bool Notification_Condition_AnyHeroAvail::IsAvail(const NotificationController&) const {
  // The local pointer keeps the settings alive while `heroes` refers into them.
  const std::shared_ptr<const GameSettings> settings = GameManager::Settings();
  if (!settings || !settings->CharacterInfos) return false;
  const auto& heroes = settings->CharacterInfos->infos;
  return std::any_of(heroes.begin(), heroes.end(),
                     [](const std::shared_ptr<CharInfo>& hero) { return hero && HeroChangeUI::CanOpenWithTokens(*hero); });
}

void Notification_Trigger_MetaChange::Setup(NotificationController& nc) const { FollowMeta(nc); }

void Notification_Trigger_UpgradeChange::Setup(NotificationController& nc) const {
  UpgradeManager& upgrades = UpgradeManager::Instance();
  // Three separate subscriptions: the upgrade events cover what is owned or unlocked, and the Meta
  // one covers what the player can pay for. An action that raises two of them runs the check
  // twice.
  Follow(nc, upgrades.OnStaticUpgrade);
  Follow(nc, upgrades.OnUnlockUpgrade);
  FollowMeta(nc);
}

void Notification_Trigger_Timer::Setup(NotificationController& nc) const { nc.TimerSetup(timer); }

void Notification_IconView_Simple::Setup(const NotificationController&, NotificationIcon& icon) const {
  SetText(icon, true, &text);
  SetImage(icon, false);
}

void Notification_IconView_Icon::Setup(const NotificationController&, NotificationIcon& icon) const {
  SetText(icon, false);
  SetImage(icon, true, &tex);
}

void Notification_IconView_Count::Setup(const NotificationController& nc, NotificationIcon& icon) const {
  const std::string count = std::to_string(VisibleClients(nc));
  SetText(icon, true, &count);
  SetImage(icon, false);
}

// Counts the rows that are both unlocked and affordable: with five unlocked and two of them
// affordable the text is "2". Without a config the count stays 0 and "0" is written.
void Notification_IconView_UpgradesCount::Setup(const NotificationController&, NotificationIcon& icon) const {
  int count = 0;
  if (const std::shared_ptr<const UpgradesConfig> config = UpgradesConfig::Current())
    for (const UpgradeData& row : config->Upgrades.List())
      if (UpgradeManager::Instance().IsUpgradeUnlocked(row) && row.CanBuyUpgrade(true)) ++count;
  // Sets the text directly, since SetText above would also switch the object on or off.
  if (engine::Text* text = icon.text.get()) text->SetText(std::to_string(count));
}

}  // namespace varnok
