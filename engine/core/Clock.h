#pragma once
// Where the main loop takes its time from. The window uses the wall clock; tests and the
// headless runner use the fake clock, stepped by a chosen dt. Nothing else reads the wall
// clock: calendar time (local ticks, UTC seconds) comes from the calendar source.
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double Now() = 0;
};

class SystemClock final : public Clock {
 public:
  double Now() override;
};

class FakeClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// 100-nanosecond ticks since 0001-01-01, in local time, and whole UTC seconds since 1970.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual int64_t LocalTicks() = 0;
  virtual int64_t UtcSeconds() = 0;
  // Ticks of 00:00 of the local day that contains `ticks`.
  static int64_t DayStart(int64_t ticks) { return ticks - ticks % kTicksPerDay; }

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
  // Ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t kUnixEpochTicks = 621355968000000000;
};

class SystemCalendar final : public Calendar {
 public:
  int64_t LocalTicks() override;
  int64_t UtcSeconds() override;
};

// A calendar that tests set by hand; it does not move unless told.
class FakeCalendar final : public Calendar {
 public:
  int64_t LocalTicks() override { return localTicks_; }
  int64_t UtcSeconds() override { return utcSeconds_; }
  void Set(int64_t localTicks, int64_t utcSeconds) {
    localTicks_ = localTicks;
    utcSeconds_ = utcSeconds;
  }
  void AdvanceSeconds(double s) {
    localTicks_ += static_cast<int64_t>(s * kTicksPerSecond);
    utcSeconds_ = (localTicks_ - kUnixEpochTicks) / kTicksPerSecond;
  }

 private:
  // 2026-01-01 00:00 local, UTC alike.
  int64_t localTicks_ = kUnixEpochTicks + int64_t(1767225600) * kTicksPerSecond;
  int64_t utcSeconds_ = 1767225600;
};

}  // namespace engine
