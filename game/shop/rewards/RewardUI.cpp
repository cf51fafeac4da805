/*
 * Adds the opener's extra buttons to the shared reveal. Show stores the callback and the listener,
 * and the reveal then calls back into this class: OnRevealStart clears the previous buttons and
 * OnRevealEnd asks the listener how many to make and lets it set up each one.
 */
#include "game/shop/rewards/RewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"

namespace varnok {

void RewardUI::Show(const std::vector<TRewardData>& rewards, std::function<void()> take,
                    IRewardExtraButtonListener* listener) {
  UIComponent::Show();
  // The callback and the listener are stored before ShowRewards because the reveal it starts reads
  // the listener at its end, and a claim runs `onTake`.
  onTake = std::move(take);
  extraButtonListener_ = listener;
  listenerObject_ = dynamic_cast<engine::Object*>(listener);
  ShowRewards(rewards);
}

IRewardExtraButtonListener* RewardUI::ExtraButtonListener() const {
  if (extraButtonListener_ == nullptr) return nullptr;
  // A listener that lives in the scene may have gone since it opened the popup.
  if (dynamic_cast<engine::Object*>(extraButtonListener_) != nullptr && !listenerObject_) return nullptr;
  return extraButtonListener_;
}

void RewardUI::OnRevealStart() {
  engine::Transform* parent = extraButtonHolder.get();
  if (parent == nullptr) return;
  // Clearing at the start of each reveal keeps the buttons of one batch from piling up when the
  // next batch is shown in the same open popup.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
}

void RewardUI::OnRevealEnd() {
  IRewardExtraButtonListener* listener = ExtraButtonListener();
  if (listener == nullptr) return;
  if (!extraButtonTemplate) {
    engine::LogError("RewardUI {}: extra buttons asked for without a template", DebugPath());
    return;
  }
  const int count = listener->ExtraButtons_Count();
  // Ids run from 0 to count - 1 and are not renumbered: if the button for id 1 cannot be made, the
  // next one still gets id 2. The listener can rely on an id meaning the same choice.
  for (int id = 0; id < count; ++id) {
    engine::GameObject* object = engine::Instantiate(*extraButtonTemplate, extraButtonHolder.get());
    if (object == nullptr) continue;
    engine::Button* button = object->GetComponentInChildren<engine::Button>(true);
    if (button == nullptr) {
      engine::LogError("RewardUI {}: the extra button template has no Button", DebugPath());
      engine::Destroy(object);
      continue;
    }
    // The Button is known to exist here, but the Text may be null when the template has none, so
    // the listener has to allow for that.
    listener->ExtraButton_Setup(id, *button, object->GetComponentInChildren<engine::Text>(true), *this);
  }
}

}  // namespace varnok
