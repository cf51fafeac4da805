#pragma once
// The UI's part of a frame's drawing: every active canvas layer in sorting order (sorting
// overrides lifted into their own layers), and within a layer the graphics in hierarchy
// order, each adding its commands in canvas units with its canvas groups' alpha and any
// scroll-view or mask clip. Commands are appended, so world drawing can come first.
#include "engine/render/DrawList.h"

namespace engine {

class Scene;

void BuildUIDrawList(Scene& scene, DrawList& list);

}  // namespace engine
