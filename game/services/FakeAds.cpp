#include "game/services/FakeAds.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace varnok {

void FakeAds::Show(std::function<void()> onComplete, std::function<void()> onDismiss) {
  onComplete_ = std::move(onComplete);
  onDismiss_ = std::move(onDismiss);
  gameObject()->SetActive(true);
}

void FakeAds::OnAccept() { Close(std::exchange(onComplete_, nullptr)); }

void FakeAds::OnFail() { Close(std::exchange(onDismiss_, nullptr)); }

void FakeAds::Close(std::function<void()> callback) {
  onComplete_ = nullptr;
  onDismiss_ = nullptr;
  gameObject()->SetActive(false);
  if (callback) callback();
}

}  // namespace varnok
