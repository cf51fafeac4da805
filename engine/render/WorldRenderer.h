#pragma once
// The world as seen from above, as draw commands on the ground plane in world units
// (world x → x, world z → y): every visible look (its label shrunk, if need be, to fit
// inside it), ordered by sortingOrder, then the aim of every animator whose IK pass holds a
// weapon (a line from the body to the right hand), then every playing effect drawn simply
// (lines as segments, rings as rings or discs, particles as a few circles). The window
// projects the commands through the main camera.
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"

namespace engine {

// Appends to `out`; the caller clears it between frames.
void BuildWorldDrawList(Scene& scene, DrawList& out);

}  // namespace engine
