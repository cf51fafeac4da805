#include "game/shop/ShopTypes.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "game/core/Condition.h"
#include "game/core/PurchaseAsset.h"
#include "game/shop/config/PurchaseSettings.h"
#include "game/shop/config/ShopConfig.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// The crystals panel reads claim stages 0 and 1 of the current shop stage, and a crystal
// pack reads its own button at whichever stage the player is on: a table that lacks one
// of them would leave a button granting nothing, so loading refuses it.
void CheckCrystalTable(const ShopMetaForHardData& table, CheckContext& ctx) {
  if (table.stages.empty()) {
    ctx.Error("/stages", "at least one shop stage", "none");
    return;
  }
  const size_t buttons = table.stages.front().GameStages.empty()
                             ? 0
                             : table.stages.front().GameStages.front().ButtonStages.size();
  if (buttons == 0) ctx.Error("/stages/0/GameStages/0/ButtonStages", "at least one button (the crystals panel's)", "none");
  for (size_t s = 0; s < table.stages.size(); ++s) {
    const auto& claims = table.stages[s].GameStages;
    if (claims.size() != ShopConfig::kClaimStages)
      ctx.Error(fmt::format("/stages/{}/GameStages", s),
                "two claim stages (before and after the day's free claim)", fmt::format("{}", claims.size()));
    for (size_t c = 0; c < claims.size(); ++c)
      if (claims[c].ButtonStages.size() != buttons)
        ctx.Error(fmt::format("/stages/{}/GameStages/{}/ButtonStages", s, c),
                  fmt::format("{} buttons, as every other claim stage", buttons),
                  fmt::format("{}", claims[c].ButtonStages.size()));
  }
}

void DescribeConfig() {
  Describe<ButtonData>("ButtonData")
      .Field("HardValue", &ButtonData::HardValue)
      .Field("MetaValue", &ButtonData::MetaValue).Min(0);
  Describe<ButtonStageData>("ButtonStageData").Field("ButtonStages", &ButtonStageData::ButtonStages);
  Describe<GameStageData>("GameStageData").Field("GameStages", &GameStageData::GameStages);
  Describe<ShopMetaForHardData>("ShopMetaForHardData")
      .Field("stages", &ShopMetaForHardData::stages)
      .Check(CheckCrystalTable);
  Describe<ShopConfig>("ShopConfig").Field("ShopMetaForHardData", &ShopConfig::ShopMetaForHardData);

  Describe<OfferData>("OfferData")
      .Field("Id", &OfferData::Id).Required()
      .Field("StartCondition", &OfferData::StartCondition)
      .Field("EndCondition", &OfferData::EndCondition)
      .Field("Duration", &OfferData::Duration)
      .Field("IsRepeat", &OfferData::IsRepeat)
      .Field("Asset", &OfferData::Asset)
      .Field("IconTexture", &OfferData::IconTexture)
      .Field("NotificationIconTexture", &OfferData::NotificationIconTexture)
      .Field("Title", &OfferData::Title)
      .Field("Description", &OfferData::Description)
      .Field("sUI", &OfferData::sUI)
      .Check([](const OfferData& data, CheckContext& ctx) {
        if (data.Id.empty()) ctx.Error("/Id", "an offer id", "an empty text");
      });
  // The saved states name their offer by id: two definitions of one id would share a state.
  Describe<PurchaseSettings>("PurchaseSettings")
      .Field("MaxActiveOffers", &PurchaseSettings::MaxActiveOffers).Min(0)
      .Field("OfferDatas", &PurchaseSettings::OfferDatas)
      .Field("DefaultShopDatas", &PurchaseSettings::DefaultShopDatas)
      .Check([](const PurchaseSettings& settings, CheckContext& ctx) {
        std::set<std::string> ids;
        for (size_t i = 0; i < settings.OfferDatas.size(); ++i) {
          const auto& data = settings.OfferDatas[i];
          if (data == nullptr) ctx.Error(fmt::format("/OfferDatas/{}", i), "an offer", "null");
          else if (!ids.insert(data->Id).second)
            ctx.Error(fmt::format("/OfferDatas/{}/Id", i), "an id no other offer has", data->Id);
        }
      });
}

}  // namespace

void RegisterShopTypes() { DescribeConfig(); }

}  // namespace varnok
