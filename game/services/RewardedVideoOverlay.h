#pragma once
// What the stand-in advertising service shows in place of a video: a full-screen layer over
// every screen with a countdown of real time and a close button. Closing before the end
// forfeits the reward; at the end the reward is earned and the button closes the advert.
// It also closes by itself a while after the end, so a run with nobody at the screen (the
// headless runner) never waits on it for good.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class RewardedVideoOverlay final : public engine::Component {
 public:
  static constexpr int kSortingOrder = 30000;  // above every screen and popup

  // Builds the overlay as a root canvas of its own. `onVideoEnd` runs when the countdown
  // ends, `onClosed` when the advert closes (then the overlay destroys itself).
  static RewardedVideoOverlay* Open(float videoLength, float autoCloseAfter, std::function<void()> onVideoEnd,
                                    std::function<void()> onClosed);

  void Close();

  bool ended() const { return ended_; }
  engine::Button* closeButton() const { return closeButton_.get(); }
  const std::string& countdownText() const;

  void Update() override;

 private:
  void Refresh();

  float videoLength_ = 0;
  float autoCloseAfter_ = 0;
  double elapsed_ = 0;
  bool ended_ = false;
  bool closed_ = false;
  std::function<void()> onVideoEnd_;
  std::function<void()> onClosed_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Text> closeLabel_;
  engine::Ref<engine::Button> closeButton_;
};

}  // namespace varnok
