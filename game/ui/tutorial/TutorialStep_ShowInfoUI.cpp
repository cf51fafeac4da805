/*
 * Shows the step's text in the shared popup and finishes on a press of its close button, which a
 * subscription held from Setup to Complete turns into _wasClick.
 */
#include "game/ui/tutorial/TutorialStep_ShowInfoUI.h"

#include "engine/ui/Button.h"
#include "game/core/Facade.h"
#include "game/ui/tutorial/ShowTutorialInfoUI.h"

namespace varnok {

void TutorialStep_ShowInfoUI::Setup() {
  TutorialStep::Setup();
  _wasClick = false;
  ShowTutorialInfoUI* info = Facade::UIShowTutorialInfo();
  engine::Button* close = info != nullptr ? info->CloseButton() : nullptr;
  if (close == nullptr) {
    TargetMissing(info == nullptr ? "no tutorial info popup" : "the tutorial info popup has no close button");
    return;
  }
  // The listener keeps a Ref and checks it, so a press after the step object is gone changes
  // nothing.
  const engine::Ref<TutorialStep_ShowInfoUI> self(this);
  close_ = close->onClick.AddListener([self] {
    if (TutorialStep_ShowInfoUI* step = self.get()) step->_wasClick = true;
  });
  // The text goes in first, so the popup does not open with an earlier one.
  info->SendData(_text);
  info->Show();
}

void TutorialStep_ShowInfoUI::Complete() {
  TutorialStep::Complete();
  close_.Unsubscribe();
  _wasClick = false;
}

}  // namespace varnok
