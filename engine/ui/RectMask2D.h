#pragma once
// Clips the node's subtree to the node's rectangle: graphics below draw only inside it and
// can only be hit inside it. A scroll view clips to its viewport by itself.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
