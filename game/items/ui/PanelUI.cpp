/*
 * Forwards text, colour, picture and visibility to the panel's text and image. The colour and
 * visibility setters do nothing while their reference is unset.
 */
#include "game/items/ui/PanelUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

// The prefix is added here, so callers pass the bare number: "+" and "50" give "+50".
void PanelUI::SetText(const std::string& text) { ItemViews::SetLabel(_text, _textPrefix + text); }

void PanelUI::SetTextColor(engine::Color color) {
  if (engine::Text* t = _text.get()) t->color = color;
}

void PanelUI::UpdateTextVisibility(bool visible) {
  if (engine::Text* t = _text.get()) t->gameObject()->SetActive(visible);
}

void PanelWithIconUI::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) { ItemViews::SetSprite(_icon, sprite); }

void PanelWithIconUI::SetIconVisibility(bool visible) {
  if (engine::Image* i = _icon.get()) i->gameObject()->SetActive(visible);
}

}  // namespace varnok
