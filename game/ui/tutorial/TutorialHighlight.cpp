/*
 * Ties one tutorial button to the shared backdrop. Begin stores the button and sets it up, Update
 * checks it again each frame, and End undoes both. All three go through ShowBackdrop, which acts
 * only when the wanted state changes.
 */
#include "game/ui/tutorial/TutorialHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/TutorialBackground.h"

namespace varnok {

void TutorialHighlight::Begin(TutorialButton& button, std::function<void()> onClick, bool block, bool dark) {
  button_ = &button;
  block_ = block;
  dark_ = dark;
  button.Setup(std::move(onClick));
  ShowBackdrop(block_ && IsPressable(button) && IsInSight(button));
}

bool TutorialHighlight::Update() {
  TutorialButton* button = button_.get();
  if (button == nullptr) {
    ShowBackdrop(false);
    return false;
  }
  if (button->gameObject()->activeInHierarchy() && !button->WasSetTutorialOrder()) button->SetTutorialOrder();
  ShowBackdrop(block_ && IsPressable(*button) && IsInSight(*button));
  return true;
}

bool TutorialHighlight::IsPressable(const TutorialButton& button) {
  const engine::Button* press = button.Button();
  return button.gameObject()->activeInHierarchy() && press != nullptr && press->IsInteractable();
}

// A button without a RectTransform counts as in sight; otherwise only the centre matters, so a
// partly hidden button may still pass.
bool TutorialHighlight::IsInSight(const TutorialButton& button) {
  const engine::RectTransform* rect = engine::RectTransform::Of(button.transform());
  return rect == nullptr || engine::CanvasScaler::OnCanvas(rect->GetWorldRect().center());
}

// Without a button or a shown backdrop this does nothing, so it may follow a step's Setup that
// never reached Begin.
void TutorialHighlight::End() {
  if (TutorialButton* button = button_.get()) button->Complete();
  button_ = nullptr;
  ShowBackdrop(false);
}

void TutorialHighlight::ShowBackdrop(bool on) {
  if (on == backdropShown_) return;
  backdropShown_ = on;
  TutorialBackground* backdrop = TutorialBackground::Shared();
  if (backdrop == nullptr) return;
  if (on) {
    // The dark or clear look is set before the backdrop appears.
    backdrop->SetContent(dark_);
    backdrop->Show();
  } else {
    backdrop->Hide();
  }
}

}  // namespace varnok
