#pragma once
// The record of the advert being shown: who asked (placement, source, item, value, for the
// log and analytics) and the callback that grants the caller's reward.
#include <functional>
#include <string>

namespace varnok {

struct AdsData {
  std::string Place;
  std::string Source;
  std::string ItemId;
  double Value = 0;
  std::function<void()> OnSuccessfully;

  void Clear() {
    Place.clear();
    Source.clear();
    ItemId.clear();
    Value = 0;
    OnSuccessfully = nullptr;
  }
};

}  // namespace varnok
