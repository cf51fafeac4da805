#pragma once
// Describes the road mode's components and abilities and the aim IK for templates, with the
// checks that keep a road from being laid for ever: at least one piece, each with two joints
// apart from each other.
namespace varnok {

void RegisterRoadTypes();

}  // namespace varnok
