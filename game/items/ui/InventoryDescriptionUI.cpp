/*
 * Shows a title and text in a bubble with one of three pointers and moves the bubble to its
 * anchor, once on Show and again on each Update.
 */
#include "game/items/ui/InventoryDescriptionUI.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void InventoryDescriptionUI::Show(const std::string& title, const std::string& desc, engine::GameObject* holder,
                                  UIDirection dir) {
  // Checked before anything changes, so a bad direction leaves the bubble as it was.
  if (dir != UIDirection::Left && dir != UIDirection::Middle && dir != UIDirection::Right)
    throw std::invalid_argument("direction");
  UIComponent::Show();
  for (const auto& text : titleTexts) ItemViews::SetLabel(text, title);
  for (const auto& text : descTexts) ItemViews::SetLabel(text, desc);
  ItemViews::SetActive(leftGO, dir == UIDirection::Left);
  ItemViews::SetActive(middleGO, dir == UIDirection::Middle);
  ItemViews::SetActive(rightGO, dir == UIDirection::Right);
  _currentGO = dir == UIDirection::Left ? leftGO : dir == UIDirection::Middle ? middleGO : rightGO;
  _holder = holder;
  // Places the bubble right away instead of leaving it at the previous anchor until the next
  // Update.
  FollowHolder();
}

void InventoryDescriptionUI::Update() { FollowHolder(); }

void InventoryDescriptionUI::FollowHolder() {
  engine::GameObject* anchor = _holder.get();
  engine::RectTransform* bubble = rectTransform.get();
  // Without an anchor the bubble keeps its last position.
  if (anchor == nullptr || bubble == nullptr) return;
  bubble->SetPosition(anchor->transform()->position());
}

}  // namespace varnok
