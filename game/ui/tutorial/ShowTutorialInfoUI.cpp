/*
 * Connects the popup's buttons to hiding it or skipping the tutorial, and puts the given text on
 * its label.
 */
#include "game/ui/tutorial/ShowTutorialInfoUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok {

void ShowTutorialInfoUI::Prepare() {
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
  if (engine::Button* button = skipButton.get())
    Track(button->onClick.AddListener([this] {
      // Hiding comes first and does not depend on the controller, so the popup closes even without
      // one.
      Hide();
      if (TutorialController* tutorial = TutorialController::Instance()) tutorial->SkipTutorialClick();
    }));
}

void ShowTutorialInfoUI::SendData(const std::string& text) {
  if (engine::Text* label = _text.get()) label->SetText(text);
}

}  // namespace varnok
