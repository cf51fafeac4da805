/*
 * Plays the two result popups as routines. Each Show copies its items into members, stops whatever
 * routine is still running and starts ShowCrt, which hides the tap button, reveals the pictures
 * and brings the button back as its last step. That order keeps the tap button out of reach until
 * the animation has ended.
 */
#include "game/items/ui/MergeItemsResultUI.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Facade.h"
#include "game/items/ui/ItemViews.h"
#include "game/items/ui/MergeItemsUI.h"

namespace varnok {

namespace {

// Closing a result refreshes the merge screen first, so it never shows consumed items.
void CloseResult(UIComponent& popup) {
  if (MergeItemsUI* merge = Facade::UIMergeItems()) merge->UpdateContent();
  popup.Hide();
}

}  // namespace

void MergeItemsResultUI::Prepare() {
  if (engine::Button* b = _tapCloseButton.get()) Track(b->onClick.AddListener([this] { CloseResult(*this); }));
}

void MergeItemsResultUI::Show(const Item& itemPrev, const Item& itemNew) {
  UIComponent::Show();
  // ShowCrt reads these members instead of taking references: a suspended routine could outlive
  // the caller's items. Stopping the old routine first keeps two of them from switching the same
  // objects.
  _previousItem = itemPrev;
  _newItem = itemNew;
  StopAllRoutines();
  StartRoutine(ShowCrt());
}

engine::Routine MergeItemsResultUI::ShowCrt() {
  if (MainMergeItemUI* picture = _mergeItemUI.get()) picture->SetupUnlockTo(*_newItem, false, false);
  // Stays 0 without a bouncing object, so the rows then follow with no bounce to wait for.
  float bounceTime = 0;
  if (BouncingObject* bounce = _bouncingItemUI.get()) {
    bounce->Bounce(false);
    bounceTime = bounce->Time();
  }
  if (MergeStatsUI* stats = _statsUI.get()) stats->gameObject()->SetActive(false);
  ItemViews::SetActive(_tapToCloseButtonGO, false);
  co_await engine::WaitForSeconds{bounceTime};
  if (MergeStatsUI* stats = _statsUI.get()) {
    // Takes the item from before the merge, because the rows work out the next rarity themselves;
    // the product would show one step too far. It must run before ShowAnimation, which counts
    // between the numbers set here.
    stats->UpdateContent(_previousItem);
    stats->gameObject()->SetActive(true);
    co_await stats->ShowAnimation();
  }
  ItemViews::SetActive(_tapToCloseButtonGO, true);
}

void AllMergeItemsResultUI::Prepare() {
  if (engine::Button* b = _tapCloseButton.get()) Track(b->onClick.AddListener([this] { CloseResult(*this); }));
}

void AllMergeItemsResultUI::Show(const std::vector<Item>& items) {
  UIComponent::Show();
  _newItems = items;
  StopAllRoutines();
  StartRoutine(ShowCrt());
}

// Creates the pictures hidden, then reveals them one at a time, waiting out each bounce: three
// bounces of 0.5 seconds bring the button back after 1.5.
engine::Routine AllMergeItemsResultUI::ShowCrt() {
  ItemViews::ClearChildren(_itemParent.get());
  _mergeItems.clear();
  for (const Item& item : _newItems) {
    engine::GameObject* object = _itemTemplate ? engine::Instantiate(*_itemTemplate, _itemParent.get()) : nullptr;
    MainMergeItemUI* picture = object ? object->GetComponent<MainMergeItemUI>() : nullptr;
    if (picture == nullptr) {
      engine::LogError("AllMergeItemsResultUI: the picture template is missing or has no MainMergeItemUI");
      // Leaves the loop, not the routine, so the tap button still appears and the popup can be
      // closed.
      break;
    }
    picture->SetupUnlockTo(item, false, false);
    object->SetActive(false);
    _mergeItems.emplace_back(picture);
  }
  ItemViews::SetActive(_tapToCloseButtonGO, false);
  for (const auto& entry : _mergeItems) {
    MainMergeItemUI* picture = entry.get();
    if (picture == nullptr) continue;
    picture->gameObject()->SetActive(true);
    BouncingObject* bounce = picture->gameObject()->GetComponent<BouncingObject>();
    // A picture without a bounce stays visible and the next one follows at once.
    if (bounce == nullptr) continue;
    bounce->Bounce(false);
    co_await engine::WaitForSeconds{bounce->Time()};
  }
  ItemViews::SetActive(_tapToCloseButtonGO, true);
}

}  // namespace varnok
