#pragma once
// The two-button question popup. The caller gives the four texts and what each button
// does; a button runs its action first and then closes the dialog. The actions stay stored
// after the dialog closes, until the next Show replaces them. The caller also says which
// answer is the safe one: that button wears the inviting colour, the other the warning one,
// so a player who taps the bright button never loses anything by it.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class DialogYN : public UIComponent {
 public:
  enum class Choice { Button1, Button2 };

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> button1Text;
  engine::Ref<engine::Text> button2Text;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::Button> button2;
  engine::Color invitingColor{0.247f, 0.682f, 0.353f, 1};
  engine::Color warningColor{0.761f, 0.275f, 0.243f, 1};

  std::function<void()> OnButton1Action;
  std::function<void()> OnButton2Action;

  using UIComponent::Show;
  // Opens (animation, on top, OnUIChange), then sets the texts, colours the buttons and
  // stores the actions; either action may be empty, and that button just closes.
  void Show(const std::string& titleText, const std::string& bodyText, const std::string& button1Label,
            const std::string& button2Label, std::function<void()> action1, std::function<void()> action2,
            Choice safe = Choice::Button1);

  void OnButton1();
  void OnButton2();

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

}  // namespace varnok
