#pragma once
// Progress routines that drive most animations: the callback gets 0 first, then rising
// fractions of `time`, and exactly 1 last, once per frame. The caller starts the routine
// on the scene object it animates, so it ends with that object.
//
// g++ 12 destroys what a lambda written inside a co_await expression captured once too often:
// a callback that captures anything with a destructor of its own (a shared_ptr, a string) is
// made as a named std::function first and moved in (LevelProgressItemUI::FlipCrt).
#include <functional>

#include "engine/core/Routine.h"

namespace varnok::Helper {

// On scaled time: stands still while the game is paused (time scale 0). A `time` of 0 or
// less calls func(1) at once and ends within StartRoutine.
engine::Routine Crt(float time, std::function<void(float)> func);

// On real time: runs on while the game is paused; for screens and popups.
engine::Routine CrtRT(float time, std::function<void(float)> func);

}  // namespace varnok::Helper
