#pragma once
// A pressable button. A click reaches `onClick` only when the press began and ended on the
// button and it is interactable then. Listeners are tokens: keep the Subscription to
// remove one (also from inside a click), or clear them all.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ClickEvent : public Event<> {
 public:
  Subscription AddListener(Handler handler) { return Subscribe(std::move(handler)); }
  static void RemoveListener(Subscription& token) { token.Unsubscribe(); }
  void RemoveAllListeners() { Clear(); }
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  ClickEvent onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
