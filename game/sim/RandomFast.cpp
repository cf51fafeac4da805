/*
 * Supplies the simulator's ranged and spatial draws and the seeds that start its sequences. Every
 * draw advances the state by one step, so the number and order of draws in a method are part of a
 * battle's repeatable outcome. The seed sources differ in kind: Derive is a pure function of its
 * arguments, while the others read the clock or the random device.
 */
#include "game/sim/RandomFast.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>

#include "game/core/RandomSource.h"
#include "game/core/Saturate.h"

namespace varnok {

static_assert(RandomSource<RandomFast>);

RandomFast::RandomFast() { NewSeed(RandomSeed::Crypto()); }

void RandomFast::NewSeed() { NewSeed(RandomSeed::Crypto()); }

int RandomFast::Range(int min, int max) {
  // The difference is taken in 64 bits because max - min can overflow an int. Range(2, 6) with a
  // draw of 0.5 gives 0.5 * 4 + 2 = 4.
  const int width = SaturateToInt(static_cast<double>(int64_t(max) - int64_t(min)));
  return SaturateToInt(Draw() * static_cast<double>(width) + static_cast<double>(min));
}

engine::Vector2 RandomFast::GetInsideCircle(float radius) {
  // One draw per axis, x first; swapping them would change the points a given seed produces.
  const double u1 = Draw();
  const double u2 = Draw();
  return {static_cast<float>(2 * u1 - 1) * radius, static_cast<float>(2 * u2 - 1) * radius};
}

engine::Vector3 RandomFast::GetInsideSphere(float radius) {
  const double ux = Draw();
  const double uy = Draw();
  const double uz = Draw();
  return {static_cast<float>(2 * ux - 1) * radius, static_cast<float>(2 * uy - 1) * radius,
          static_cast<float>(2 * uz - 1) * radius};
}

namespace {

// std::random_device is not guaranteed to be safe to share between threads.
std::mutex& CryptoMutex() {
  static std::mutex mutex;
  return mutex;
}

int FromLittleEndian(const unsigned char bytes[4]) {
  const uint32_t bits = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                        uint32_t(bytes[3]) << 24;
  // Copying the bits gives the signed reading directly: four bytes of 0xFF become -1.
  int value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

int RandomSeed::Crypto() {
  std::lock_guard lock(CryptoMutex());
  static std::random_device device;
  const uint32_t word = device();
  const unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                  static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
  return FromLittleEndian(bytes);
}

int RandomSeed::Time() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  const auto hash = std::hash<int64_t>{}(static_cast<int64_t>(ticks));
  // Folds the upper half of the hash into the lower, so the bits cut off by the narrowing still
  // count.
  return static_cast<int>(static_cast<uint32_t>(hash ^ (hash >> 32)));
}

int RandomSeed::Guid() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  const uint64_t bits = (uint64_t(uint32_t(Crypto())) << 32) | uint32_t(Crypto());
  const auto hash = std::hash<uint64_t>{}(bits);
  return static_cast<int>(static_cast<uint32_t>(ms) ^ static_cast<uint32_t>(hash ^ (hash >> 32)));
}

int RandomSeed::Derive(int seed, int id) {
  // SplitMix64's finaliser over both numbers.
  uint64_t z = (uint64_t(uint32_t(seed)) << 32 | uint32_t(id)) + 0x9E3779B97F4A7C15ull;
  // Each step can be undone, so different pairs stay different in 64 bits; only the final cut to
  // 32 bits can make two of them meet.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return int(uint32_t(z));
}

}  // namespace varnok
