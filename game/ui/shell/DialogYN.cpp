/*
 * Fills the question popup and connects its two buttons to the caller's actions. Prepare wires the
 * buttons, Show swaps texts, colours and actions, and a click runs whichever action is stored
 * then.
 */
#include "game/ui/shell/DialogYN.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

namespace varnok {

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& value) {
  if (engine::Text* t = label.get()) t->SetText(value);
}

void Paint(const engine::Ref<engine::Button>& button, engine::Color color) {
  if (engine::Button* b = button.get())
    if (engine::Image* image = b->GetComponent<engine::Image>()) image->color = color;
}

}  // namespace

void DialogYN::Prepare() {
  // The listener calls OnButton1, which reads the action at click time, so Show can replace
  // actions without wiring again.
  if (engine::Button* b = button1.get()) Track(b->onClick.AddListener([this] { OnButton1(); }));
  if (engine::Button* b = button2.get()) Track(b->onClick.AddListener([this] { OnButton2(); }));
}

void DialogYN::Show(const std::string& titleText, const std::string& bodyText, const std::string& button1Label,
                    const std::string& button2Label, std::function<void()> action1, std::function<void()> action2,
                    Choice safe) {
  UIComponent::Show();
  SetLabel(title, titleText);
  SetLabel(text, bodyText);
  SetLabel(button1Text, button1Label);
  SetLabel(button2Text, button2Label);
  // With the default `safe` of Button1, button1 gets the inviting colour and button2 the warning
  // one.
  Paint(button1, safe == Choice::Button1 ? invitingColor : warningColor);
  Paint(button2, safe == Choice::Button2 ? invitingColor : warningColor);
  OnButton1Action = std::move(action1);
  OnButton2Action = std::move(action2);
}

void DialogYN::OnButton1() {
  // An empty std::function throws when called, hence the test.
  if (OnButton1Action) OnButton1Action();
  Hide();
}

void DialogYN::OnButton2() {
  if (OnButton2Action) OnButton2Action();
  Hide();
}

}  // namespace varnok
