#pragma once
// The two-button question popup. The caller gives the four texts and what each button
// does; a button runs its action first and then closes the dialog. The actions stay stored
// after the dialog closes, until the next Show replaces them.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class DialogYN : public UIComponent {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> button1Text;
  engine::Ref<engine::Text> button2Text;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::Button> button2;

  std::function<void()> OnButton1Action;
  std::function<void()> OnButton2Action;

  using UIComponent::Show;
  // Opens (animation, on top, OnUIChange), then sets the texts and stores the actions;
  // either action may be empty, and that button just closes.
  void Show(const std::string& titleText, const std::string& bodyText, const std::string& button1Label,
            const std::string& button2Label, std::function<void()> action1, std::function<void()> action2);

  void OnButton1();
  void OnButton2();

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

}  // namespace varnok
