/*
 * Seeds shuffles from the current engine's calendar, or from a system calendar made on the spot
 * when no engine is current.
 */
#include "game/core/HelperRandom.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace varnok::Helper {

uint32_t ShuffleSeed() {
  if (engine::Engine* current = engine::Engine::Current()) return static_cast<uint32_t>(current->calendar().LocalTicks());
  engine::SystemCalendar calendar;
  return static_cast<uint32_t>(calendar.LocalTicks());
}

}  // namespace varnok::Helper
