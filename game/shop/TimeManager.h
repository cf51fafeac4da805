#pragma once
// The shop's clocks, all read through the engine's calendar: whole UTC seconds since 1970
// for the offers, local 100-nanosecond ticks for the advert cool-downs, and local
// midnights for the daily claims. The fake calendar of the tests moves them all.
#include <cstdint>
#include <string>

namespace varnok {

struct TimeManager {
  // Whole UTC seconds since 1970-01-01; 0 without an engine.
  static int64_t Timestamp();
  // Local ticks of now; 0 without an engine.
  static int64_t LocalTicks();
  // Local ticks of today's midnight.
  static int64_t Today();
};

// The cool-down after an advert claim, from the local ticks of its start. A start in the
// future (the device clock set back since) counts as now, so no wait is ever longer than
// the cool-down itself.
struct AdvertCooldown {
  // Moves a start in the future back to `now`.
  static void Clamp(int64_t& lastTicks, int64_t now);
  // The cool-down of `seconds` after `lastTicks` has run out before `now`.
  static bool IsReady(int64_t lastTicks, int seconds, int64_t now);
  // Whole seconds left, at least 0.
  static int64_t SecondsLeft(int64_t lastTicks, int seconds, int64_t now);
  // "Free in 4m:9s" while it runs; empty once it has run out.
  static std::string FreeInText(int64_t lastTicks, int seconds, int64_t now);
};

}  // namespace varnok
