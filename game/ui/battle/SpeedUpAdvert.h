#pragma once
// The speed-up advert shared by the battle screen's button and the speed-up popup: when the
// advert is watched, the battle that asked for it may choose its speed.
#include <functional>

namespace varnok {

// False, changing nothing, when no advert is ready. A reward that arrives after its battle
// has ended (or was replaced by another) unlocks nothing; `onUnlocked` runs only when the
// unlock happened.
bool RequestSpeedUpAdvert(std::function<void()> onUnlocked);

}  // namespace varnok
