/*
 * Awake turns the configured data into actions once, so entries added to `ActionDatas` later are
 * not played.
 */
#include "game/ui/widgets/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace varnok {

void CustomButton::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
  if (engine::Button* b = _button.get()) Track(b->onClick.AddListener([this] { OnButtonClicked(); }));
  // Null entries are skipped here, and the others keep their order.
  for (const auto& data : ActionDatas)
    if (data != nullptr) _actions.push_back(data->Create());
}

void CustomButton::OnButtonClicked() {
  for (const auto& action : _actions)
    if (action != nullptr) action->Play();
}

}  // namespace varnok
