/*
 * Switches the marks on and then starts the bounces when the badge is shown, and switches the
 * marks off when it is hidden; empty references are skipped.
 */
#include "game/ui/lobby/TabNotification.h"

#include "game/ui/widgets/BouncingObject.h"

namespace varnok::Lobby {

void TabNotification::OnShow() {
  for (const auto& mark : notifications)
    if (engine::GameObject* o = mark.get()) o->SetActive(true);
  for (const auto& bouncing : bouncingObjects)
    if (BouncingObject* b = bouncing.get()) b->Bounce(false);
}

void TabNotification::OnHide() {
  for (const auto& mark : notifications)
    if (engine::GameObject* o = mark.get()) o->SetActive(false);
}

}  // namespace varnok::Lobby
