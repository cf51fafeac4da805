#pragma once
// The tutorial's text popup: it shows one text until the player closes it. A step that
// shows it listens to the close button beside the popup's own listener. Its optional skip
// button ends the whole tutorial.
#include <string>

#include "engine/core/Object.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class ShowTutorialInfoUI : public UIComponent {
 public:
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> skipButton;  // optional

  engine::Button* CloseButton() const { return closeButton.get(); }
  void SendData(const std::string& text);

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

}  // namespace varnok
