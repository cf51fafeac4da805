/*
 * Open builds the whole layer in code, stores the callbacks and hooks the close button to Close.
 * From then on Update adds up real time, fires onVideoEnd_ once when the length is reached and
 * refreshes the labels. Both the button and the automatic timeout end in Close, which fires
 * onClosed_ and destroys the root object. An advert played through therefore reports its end
 * before its closing; one skipped early reports only the closing.
 */
#include "game/services/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

namespace varnok {

namespace {

// Needs a current engine. A null parent makes the object a root of the scene.
engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
  return engine::Engine::Current()->scene().CreateObject(name, parent, std::make_unique<engine::RectTransform>());
}

// The cast is unchecked and holds for objects made by Node, which gives them a RectTransform.
engine::RectTransform* Rect(engine::GameObject* node) { return static_cast<engine::RectTransform*>(node->transform()); }

// Anchors at opposite corners plus a zero size delta make the node fill its parent and follow its
// size.
void Stretch(engine::GameObject* node) {
  Rect(node)->SetAnchors({0, 0}, {1, 1});
  Rect(node)->SetSizeDelta({0, 0});
}

// Text is no raycast target, so the label on the close button does not take presses meant for the
// button.
engine::Text* Label(engine::GameObject* node, const std::string& text, float size) {
  auto* label = node->AddComponent<engine::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->raycastTarget = false;
  return label;
}

}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Open(float videoLength, float autoCloseAfter,
                                                 std::function<void()> onVideoEnd, std::function<void()> onClosed) {
  engine::GameObject* root = Node("Rewarded Video Overlay", nullptr);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;

  // Opaque enough to read as "the game is behind an advert", and a hit target everywhere
  // so no press reaches the screens below.
  engine::GameObject* backdrop = Node("Backdrop", root->transform());
  Stretch(backdrop);
  backdrop->AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.96f};

  engine::GameObject* title = Node("Title", root->transform());
  Rect(title)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  Rect(title)->SetSizeDelta({900, 120});
  Rect(title)->SetAnchoredPosition({0, 200});
  Label(title, "Advert", 72);

  engine::GameObject* countdown = Node("Countdown", root->transform());
  Rect(countdown)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  Rect(countdown)->SetSizeDelta({900, 100});

  engine::GameObject* close = Node("Close", root->transform());
  // Anchor and pivot share the corner (1, 1), so the negative position below moves the button 40
  // and 60 units in from it.
  Rect(close)->SetAnchors({1, 1}, {1, 1});
  Rect(close)->SetPivot({1, 1});
  Rect(close)->SetSizeDelta({220, 120});
  Rect(close)->SetAnchoredPosition({-40, -60});
  close->AddComponent<engine::Image>()->color = {0.25f, 0.25f, 0.3f, 1};
  auto* button = close->AddComponent<engine::Button>();
  engine::GameObject* closeText = Node("Label", close->transform());
  Stretch(closeText);

  auto* overlay = root->AddComponent<RewardedVideoOverlay>();
  overlay->videoLength_ = videoLength;
  overlay->autoCloseAfter_ = autoCloseAfter;
  overlay->onVideoEnd_ = std::move(onVideoEnd);
  overlay->onClosed_ = std::move(onClosed);
  overlay->countdown_ = Label(countdown, "", 56);
  overlay->closeLabel_ = Label(closeText, "", 44);
  overlay->closeButton_ = button;
  // The listener tests a Ref instead of holding a bare pointer, so a click does nothing once the
  // reference is empty.
  engine::Ref<RewardedVideoOverlay> self(overlay);
  overlay->Track(button->onClick.AddListener([self] {
    if (self) self->Close();
  }));
  // Fills the labels, created empty above, without waiting for the first Update.
  overlay->Refresh();
  return overlay;
}

const std::string& RewardedVideoOverlay::countdownText() const {
  static const std::string kNone;
  return countdown_ ? countdown_->text : kNone;
}

void RewardedVideoOverlay::Refresh() {
  // Only on a change: a new text asks for a layout pass.
  auto set = [](engine::Text* label, const std::string& text) {
    if (label != nullptr && label->text != text) label->SetText(text);
  };
  // Rounded up so the display never reads 0 while time remains: with a length of 30 and 29.1
  // elapsed, 0.9 s shows as 1. The lower bound covers elapsed time running past the length.
  const int left = static_cast<int>(std::ceil(std::max(0.0, videoLength_ - elapsed_)));
  set(countdown_.get(), ended_ ? "Reward earned" : "Reward in " + std::to_string(left) + " s");
  set(closeLabel_.get(), ended_ ? "Close" : "Skip");
}

void RewardedVideoOverlay::Update() {
  if (closed_) return;
  // Real time: the advert plays on while the game stands at time scale 0.
  elapsed_ += engine::Time::unscaledDeltaTime();
  // The small tolerance lets a sum of frame times that falls just short of the length still count
  // as the end. The flag is set before the callback, so the callback runs once and already sees
  // ended() as true.
  if (!ended_ && elapsed_ + 1e-6 >= videoLength_) {
    ended_ = true;
    if (onVideoEnd_) onVideoEnd_();
  }
  Refresh();
  // Zero or a negative value turns automatic closing off. A length of 5 with a delay of 3 closes
  // at 8 seconds elapsed. If onVideoEnd_ has already closed the overlay, Close returns at once.
  if (ended_ && autoCloseAfter_ > 0 && elapsed_ + 1e-6 >= videoLength_ + autoCloseAfter_) Close();
}

// The flag goes up before the callback, so a repeated or nested Close cannot run onClosed_ twice.
// The object is destroyed after the callback has returned.
void RewardedVideoOverlay::Close() {
  if (closed_) return;
  closed_ = true;
  if (onClosed_) onClosed_();
  engine::Destroy(gameObject());
}

}  // namespace varnok
