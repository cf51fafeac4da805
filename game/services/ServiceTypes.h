#pragma once
// Describes the analytics and advert types to the asset system: their settings assets and
// the components that scene templates may carry. Safe to call more than once.
namespace varnok {

void RegisterServiceTypes();

}  // namespace varnok
