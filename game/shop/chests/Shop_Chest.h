#pragma once
// The base of the four chest panels of the shop. An open is planned first (every draw made,
// pity counters on a copy), then paid, then granted and saved, so a price is never taken
// for a chest that cannot be made and a failed payment changes nothing. The results show
// in the reward popup, whose extra buttons (the panel is its listener) open more chests
// in place; of the buttons of one reveal only the first click counts, so a double click
// cannot open twice on one stale price.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/flow/TRewardData.h"
#include "game/core/CurrencyItemsData.h"
#include "game/shop/chests/ChestDrop.h"
#include "game/shop/rewards/IRewardExtraButtonListener.h"

namespace varnok {

class Shop_Chest_InfoPanel;

class Shop_Chest : public engine::Component, public IRewardExtraButtonListener {
 public:
  engine::Ref<Shop_Chest_InfoPanel> infoPanel;
  engine::Ref<engine::Button> buttonInfo;  // opens the odds

  void OnButton_Info();
  // Opens `count` chests for `price` (empty: free) in a new reward popup; false, with
  // nothing taken or granted, when the price is not held or the chests cannot be made.
  bool OpenChest(int count, const CurrencyItemsData& price = {});
  // The same without the popup: the records of what was granted; empty when nothing was.
  std::vector<TRewardData> CreateRewards(int count, const CurrencyItemsData& price = {});

 protected:
  void Start() override;

  // What a batch will give, drawn but not granted. The counters are the panel's pity
  // counters after the batch.
  struct Plan {
    std::vector<ChestItem> items;
    std::vector<TRewardData> currencies;
    std::array<int, 2> counters{};
  };
  virtual std::optional<Plan> MakePlan(int count) = 0;
  virtual void StoreCounters(const std::array<int, 2>& /*counters*/) {}
  // After every granted batch (the guarantee texts).
  virtual void AfterBatch() {}

  // Plan, pay, `beforeGrant` (the advert window's bookkeeping), grant, save.
  std::optional<std::vector<TRewardData>> Open(int count, const CurrencyItemsData& price,
                                                const std::function<void()>& beforeGrant = {});
  // The first popup of a series, or the next batch in the open one.
  void Present(const std::vector<TRewardData>& records, RewardUI* openPopup);
  // Binds an extra button of the current reveal: `open` runs on its first click, unless
  // another button of the same reveal was clicked first; it shows its batch in `ui`.
  void BindExtraButton(engine::Button& button, RewardUI& ui, int count, CurrencyItemsData price);

 private:
  int reveal_ = 0;  // counts reveals; an extra button acts only within its own
};

}  // namespace varnok
