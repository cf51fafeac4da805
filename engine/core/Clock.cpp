/*
 * Reads the steady clock for frame timing, which changes to the system date cannot move, and the
 * system clock for calendar time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemCalendar::UtcSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemCalendar::LocalTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, daylight saving included: at UTC+2 it is 7200, which adds 72,000,000,000
  // ticks.
  const int64_t offset = local.tm_gmtoff;
  const int64_t sinceEpoch100ns = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  return kUnixEpochTicks + sinceEpoch100ns + offset * kTicksPerSecond;
}

}  // namespace engine
