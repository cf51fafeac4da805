#pragma once
// The social network's SDK as the game uses it: an asynchronous start, a test of whether it
// is ready, the "app activated" report, and its visibility callback (the SDK covers the game
// with its own screens and says when the game is shown again).
#include <functional>

namespace varnok {

class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the SDK. `onInitComplete` comes later on the main thread whether the start worked
  // or not (IsInitialized tells); `onVisibility` comes with false when the SDK hides the game
  // and true when the game is shown again.
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onVisibility) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace varnok
