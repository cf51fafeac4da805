#pragma once
// The shop panels' own timers: a refresh every second of real time, the first one second
// after the start, for as long as the panel lives.
#include <functional>

#include "engine/core/Routine.h"

namespace varnok::ShopRoutines {

engine::Routine EverySecond(std::function<void()> tick);

}  // namespace varnok::ShopRoutines
