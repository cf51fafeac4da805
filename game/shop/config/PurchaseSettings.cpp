#include "game/shop/config/PurchaseSettings.h"

#include <cmath>

namespace varnok {

int64_t OfferData::DurationSeconds() const {
  // Single precision cannot hold a Unix time to the second, so the sum is never formed in
  // float: the hours become whole seconds first and are added as integers.
  return static_cast<int64_t>(std::trunc(static_cast<double>(Duration) * 3600.0));
}

std::shared_ptr<const OfferData> PurchaseSettings::Find(std::string_view id) const {
  for (const auto& data : OfferDatas)
    if (data && data->Id == id) return data;
  return nullptr;
}

}  // namespace varnok
