/*
 * Loops without an exit, waiting before each call of `tick`, which must not be empty.
 */
#include "game/shop/ShopRoutines.h"

namespace varnok::ShopRoutines {

engine::Routine EverySecond(std::function<void()> tick) {
  while (true) {
    co_await engine::WaitForSecondsRealtime(1);
    tick();
  }
}

}  // namespace varnok::ShopRoutines
