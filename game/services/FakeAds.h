#pragma once
// The development substitute for a real advert: a registered popup that stands for the
// video, with an accept button (the reward was earned) and a fail button (the viewer left
// early). Being a popup of the screen registry it opens and closes with the popup
// animation and counts for IsAnyPopups, so a battle stands still under it as it would
// under any other popup.
#include <functional>

#include "engine/core/Object.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class FakeAds final : public UIComponent {
 public:
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> failButton;

  bool IsPopup() const override { return true; }
  void Prepare() override;

  using UIComponent::Show;
  // Shows the popup and keeps both callbacks until one of the buttons is pressed.
  void Show(std::function<void()> onComplete, std::function<void()> onDismiss);
  // Start closing the popup, then run one callback; the other is dropped, so a second
  // press does nothing.
  void OnAccept();
  void OnFail();

  bool waiting() const { return onComplete_ || onDismiss_; }

 private:
  void Close(std::function<void()> callback);

  std::function<void()> onComplete_;
  std::function<void()> onDismiss_;
};

}  // namespace varnok
