#pragma once
// Stand-in for the social network's SDK: its start succeeds or fails after a delay of real
// time, as its settings say, and tests can make it hide and show the game.
#include <functional>
#include <memory>
#include <vector>

#include "game/services/SocialSdk.h"

namespace varnok {

// How the stand-in behaves (an asset, "services/fake_social_sdk").
struct FakeSocialSdkSettings {
  bool initSucceeds = true;
  float initDelay = 0.5f;  // seconds of real time
};

class FakeSocialSdk final : public ISocialSdk {
 public:
  explicit FakeSocialSdk(FakeSocialSdkSettings settings = {}) : settings_(settings) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) override;
  void ActivateApp() override { ++activateCount_; }

  // The SDK covers the game (false) or gives it back (true); delivered on a later frame.
  void SetGameShown(bool shown);

  FakeSocialSdkSettings& settings() { return settings_; }
  int initCount() const { return initCount_; }
  int activateCount() const { return activateCount_; }

 private:
  FakeSocialSdkSettings settings_;
  bool initialized_ = false;
  int initCount_ = 0;
  int activateCount_ = 0;
  // Every caller's, in order: a later Init must not cut off an earlier caller.
  std::vector<std::function<void(bool)>> onVisibility_;
  // Answers still queued when the stand-in goes are dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace varnok
