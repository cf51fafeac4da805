#pragma once
// The chests opened with a key or for a rewarded advert: the simple, super and parts
// chests. A key opens one chest; adverts open `openCount` chests per window, and the last
// of them starts a cool-down of `timerAD` seconds on the local clock, after which the next
// refresh grants `openCount` again. The panel refreshes every second and whenever its key
// changes, and wants a red dot while it can open a chest. In the reward popup it offers
// "Open next" and "Open all" (at most its kind's cap of keys at once) while a key is held.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shop/ShopNotification.h"
#include "game/shop/chests/Shop_Chest.h"

namespace engine {
class Text;
}  // namespace engine

namespace varnok {

struct ShopState;

// What tells the three key chests apart besides their drop: the key, the advert placement,
// the saved pair of their advert window and the most keys one "Open all" takes.
struct KeyChestKind {
  std::string key;
  std::string placement;
  int ShopState::*openLeft;
  int64_t ShopState::*lastAD;
  int extraCap;
};

class Shop_KeyChest : public Shop_Chest, public ShopNotification {
 public:
  int timerAD = 0;    // seconds of cool-down after a window's last advert open
  int openCount = 1;  // advert opens per window
  engine::Ref<engine::Button> buttonAD;
  engine::Ref<engine::Button> buttonKey;
  engine::Ref<engine::Text> buttonKeyText;
  engine::Ref<engine::Text> adRemainText;
  engine::Ref<engine::GameObject> buttonNotification;  // the badge on the advert button
  engine::Ref<engine::Text> buttonNotificationText;

  // Spends one key and opens one chest.
  void OnButton_Key();
  // Opens one chest for a rewarded advert, when the window has an open left.
  void OnButton_AD();
  // The cool-down since the window's last advert open has run out.
  bool IsADReady() const;
  // Refills the window when it is ready and used up, then the buttons and texts.
  void UpdateContent();

  virtual const KeyChestKind& Kind() const = 0;
  const std::string& KeyId() const { return Kind().key; }

  int ExtraButtons_Count() override;
  void ExtraButton_Setup(int id, engine::Button& button, engine::Text* text, RewardUI& ui) override;

 protected:
  void Start() override;

  // The saved pair of this panel's advert window.
  int& OpenLeft() const;
  int64_t& LastAD() const;
  // Shows the buttons: both stay up, the advert one usable while the window is ready and
  // the key one while a key is held; the red dot follows either. The simple chest lays
  // them out its own way.
  virtual void UpdateButtons(int keys);
  virtual void SetupInfoPanel() = 0;

  // Keys held, whole.
  int Keys() const;
  // "<sprite index=N>k/1".
  std::string KeyText(int keys) const;
  int KeySprite() const;
  void ShowBadge(bool shown);
  void SetRemainText(bool shown);
};

}  // namespace varnok
