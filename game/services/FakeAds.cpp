/*
 * Ties the popup's two buttons to the callbacks given to Show, and runs at most one of them per
 * showing.
 */
#include "game/services/FakeAds.h"

#include <utility>

#include "engine/ui/Button.h"

namespace varnok {

void FakeAds::Prepare() {
  if (engine::Button* b = acceptButton.get()) Track(b->onClick.AddListener([this] { OnAccept(); }));
  if (engine::Button* b = failButton.get()) Track(b->onClick.AddListener([this] { OnFail(); }));
}

void FakeAds::Show(std::function<void()> onComplete, std::function<void()> onDismiss) {
  UIComponent::Show();
  onComplete_ = std::move(onComplete);
  onDismiss_ = std::move(onDismiss);
}

void FakeAds::OnAccept() { Close(std::exchange(onComplete_, nullptr)); }

void FakeAds::OnFail() { Close(std::exchange(onDismiss_, nullptr)); }

void FakeAds::Close(std::function<void()> callback) {
  // A press with nothing waiting (a second press while the popup closes) does nothing.
  if (!callback && !waiting()) return;
  // The chosen callback was already moved into the parameter. Clearing both before it runs lets it
  // call Show again without losing the new callbacks.
  onComplete_ = nullptr;
  onDismiss_ = nullptr;
  Hide();
  if (callback) callback();
}

}  // namespace varnok
