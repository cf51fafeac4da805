/*
 * Set tells the listeners first and then switches the overlay, if there is one.
 */
#include "game/ui/widgets/UICog.h"

#include "engine/core/GameObject.h"

namespace varnok {

engine::Event<bool>& UICog::OnCogSet() {
  // Created on first use, so listeners can subscribe before any overlay wakes.
  static engine::Event<bool> event;
  return event;
}

void UICog::Set(bool enable) {
  if (OnCogSet().Count() > 0) OnCogSet().Invoke(enable);
  if (!HasInstance()) return;
  UICog* cog = Instance();
  if (enable) cog->Show();
  else cog->Hide();
}

void UICog::Show() { gameObject()->SetActive(true); }
void UICog::Hide() { gameObject()->SetActive(false); }

void UICog::Awake() {
  // An instance already in place is kept.
  if (!HasInstance()) SetInstance(this);
}

}  // namespace varnok
