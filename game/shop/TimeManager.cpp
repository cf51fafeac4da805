/*
 * Reads the current time from the running engine's calendar, and works out cool-downs purely from
 * the ticks it is handed. The caller picks `now` and should pass the same value to Clamp and the
 * tests after it.
 */
#include "game/shop/TimeManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "game/core/HelperFormat.h"

namespace varnok {

int64_t TimeManager::Timestamp() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? current->calendar().UtcSeconds() : 0;
}

int64_t TimeManager::LocalTicks() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? current->calendar().LocalTicks() : 0;
}

int64_t TimeManager::Today() { return engine::Calendar::DayStart(LocalTicks()); }

void AdvertCooldown::Clamp(int64_t& lastTicks, int64_t now) { lastTicks = std::min(lastTicks, now); }

// Strictly less: after exactly 300 of 300 seconds the wait still holds, and one tick later it is
// over. The widening matters, as 300 seconds are 3,000,000,000 ticks, too many for a 32-bit int.
bool AdvertCooldown::IsReady(int64_t lastTicks, int seconds, int64_t now) {
  return lastTicks + int64_t(seconds) * engine::Calendar::kTicksPerSecond < now;
}

int64_t AdvertCooldown::SecondsLeft(int64_t lastTicks, int seconds, int64_t now) {
  const int64_t left = lastTicks + int64_t(seconds) * engine::Calendar::kTicksPerSecond - now;
  // Division drops the fraction, so 9.9 seconds left read as 9.
  return std::max<int64_t>(0, left / engine::Calendar::kTicksPerSecond);
}

std::string AdvertCooldown::FreeInText(int64_t lastTicks, int seconds, int64_t now) {
  if (IsReady(lastTicks, seconds, now)) return {};
  return "Free in " + Helper::FormatTime(std::chrono::seconds(SecondsLeft(lastTicks, seconds, now)));
}

}  // namespace varnok
