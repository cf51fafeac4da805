#pragma once
// The purchase settings asset: the limited-time offers in activation order and how many
// may be active at once. An offer's contents are a product (PurchaseAsset); its window is
// the OfferWindow screen whose object is named `sUI`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace varnok {

class Condition;
class PurchaseAsset;

struct OfferData {
  std::string Id;  // unique; the key of its saved state
  std::shared_ptr<Condition> StartCondition;  // may be active only while it holds; null: always
  std::shared_ptr<Condition> EndCondition;    // ends when it holds; null: never
  float Duration = 0;                          // hours after activation; 0 or less: no limit
  bool IsRepeat = false;                       // taking it does not end it
  std::shared_ptr<PurchaseAsset> Asset;        // the contents; null grants nothing
  std::shared_ptr<engine::Sprite> IconTexture;
  std::shared_ptr<engine::Sprite> NotificationIconTexture;
  std::string Title;
  std::string Description;
  std::string sUI;  // the name of the window's scene object

  // Duration in whole seconds, computed in double precision so that 1.5 h is 5400 s.
  int64_t DurationSeconds() const;
};

class PurchaseSettings {
 public:
  int MaxActiveOffers = 3;
  std::vector<std::shared_ptr<OfferData>> OfferDatas;        // in activation priority
  std::vector<std::shared_ptr<OfferData>> DefaultShopDatas;  // not read by the game

  // The definition with that id; null when none.
  std::shared_ptr<const OfferData> Find(std::string_view id) const;
};

}  // namespace varnok
