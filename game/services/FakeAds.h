#pragma once
// The development substitute for a real advert: a popup that stands for the video, with an
// accept button (the reward was earned) and a fail button (the viewer left early).
#include <functional>

#include "engine/core/Component.h"

namespace varnok {

class FakeAds final : public engine::Component {
 public:
  bool IsPopup() const { return true; }

  // Shows the popup and keeps both callbacks until one of the buttons is pressed.
  void Show(std::function<void()> onComplete, std::function<void()> onDismiss);
  // Hide the popup, then run one callback; the other is dropped, so a second press does nothing.
  void OnAccept();
  void OnFail();

  bool waiting() const { return onComplete_ || onDismiss_; }

 private:
  void Close(std::function<void()> callback);

  std::function<void()> onComplete_;
  std::function<void()> onDismiss_;
};

}  // namespace varnok
