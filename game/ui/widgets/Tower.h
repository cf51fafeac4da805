#pragma once
// Marks the tower's object in a level template, so code and tools can find it; it has no
// behaviour of its own.
#include "engine/core/Component.h"

namespace varnok {

class Tower : public engine::Component {};

}  // namespace varnok
