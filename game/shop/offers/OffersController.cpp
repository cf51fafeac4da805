/*
 * Keeps the live offers in step with the saved offer states, joining each state to its definition
 * in the purchase settings. The list is built on the first ActiveOffers call and changed in place
 * afterwards. Taking an offer leads through TryEndOffer to TryActivateOffers, so a slot that comes
 * free can be filled at once. The badge is looked up in the scene at each use, and its update is
 * skipped when there is none.
 */
#include "game/shop/offers/OffersController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/core/Facade.h"
#include "game/shop/ShopServices.h"
#include "game/shop/offers/OfferNotification.h"
#include "game/shop/offers/OfferWindow.h"
#include "game/shop/offers/PurchaseReward.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok {

namespace {

OfferNotification* Badge() {
  engine::Engine* current = engine::Engine::Current();
  return current ? current->scene().FindObjectOfType<OfferNotification>(true) : nullptr;
}

}  // namespace

const std::vector<Offer>& OffersController::ActiveOffers() {
  // The flag, not an empty list, marks the build as done, so having no offers does not cause a
  // rebuild on each call.
  if (built_) return activeOffers_;
  built_ = true;
  const std::shared_ptr<const PurchaseSettings> settings = Facade::SettingsPurchase();
  auto& saved = Facade::State().OffersState.ActiveOffers;
  for (const OfferState& state : saved)
    if (auto data = settings ? settings->Find(state.Id) : nullptr) activeOffers_.push_back({data, state});
  // States of offers the configuration no longer has would hold a slot for ever.
  std::erase_if(saved, [&](const OfferState& state) { return !settings || settings->Find(state.Id) == nullptr; });
  return activeOffers_;
}

bool OffersController::IsLive(const std::string& id) {
  const auto& live = ActiveOffers();
  return std::any_of(live.begin(), live.end(), [&](const Offer& offer) { return offer.state.Id == id; });
}

bool OffersController::IsMaxActiveOffers() const {
  return static_cast<int>(Facade::State().OffersState.ActiveOffers.size()) >= OfferExtensions::MaxActiveOffers();
}

void OffersController::TryActivateOffers() {
  // The lines below use activeOffers_ directly; unbuilt, it would hold no expired offers to end.
  ActiveOffers();
  std::erase_if(activeOffers_, [](const Offer& offer) { return offer.TryEnd(); });
  bool activated = false;
  // Tested after the expired offers are ended, so a slot they free counts as free in the same
  // call.
  if (!IsMaxActiveOffers()) {
    if (const std::shared_ptr<const PurchaseSettings> settings = Facade::SettingsPurchase())
      for (const auto& data : settings->OfferDatas)
        if (data && OfferExtensions::TryActivate(*data)) {
          activeOffers_.push_back({data, *OfferExtensions::ActiveState(data->Id)});
          activated = true;
        }
    // Called once after the loop, so several activations open one window, for the offer added
    // last.
    if (activated) TryShowActiveOffer();
    TryHideOfferNotification();
  }
  FollowBadge();
}

void OffersController::TryEndOffer(const Offer& offer) {
  const std::string id = offer.state.Id;  // `offer` may be an entry of the live list
  if (offer.TryEnd()) std::erase_if(activeOffers_, [&](const Offer& live) { return live.state.Id == id; });
  TryActivateOffers();
}

void OffersController::TryShowActiveOffer() {
  const auto& live = ActiveOffers();
  if (live.empty() || TutorialController::IsStepRunning()) return;
  ShowOfferWindow(live.back());
  if (OfferNotification* badge = Badge()) badge->SetContent(&live.back());
}

void OffersController::ShowOfferWindow(const Offer& offer) {
  UIMain* root = UIMain::main();
  if (root == nullptr || offer.data == nullptr) return;
  for (OfferWindow* window : root->GetAll<OfferWindow>()) {
    if (window->gameObject()->name() != offer.data->sUI) continue;
    window->SetOffer(offer);
    window->Show();
    return;
  }
}

void OffersController::TryHideOfferNotification() {
  if (!Facade::State().OffersState.ActiveOffers.empty()) return;
  if (OfferNotification* badge = Badge()) badge->SetContent(nullptr);
}

void OffersController::FollowBadge() {
  OfferNotification* badge = Badge();
  // A badge that shows nothing is left alone; TryShowActiveOffer is what gives it an offer.
  if (badge == nullptr || badge->CurrentOffer() == nullptr || IsLive(badge->CurrentOffer()->state.Id)) return;
  badge->SetContent(activeOffers_.empty() ? nullptr : &activeOffers_.back());
}

bool OffersController::TakeOffer(const Offer& offer) {
  if (OfferExtensions::IsEnd(offer.data.get())) {
    engine::LogInfo("Offer {} has ended; nothing is granted", offer.state.Id);
    TryEndOffer(offer);
    ShopServices::RefreshLobby();
    return false;
  }
  // Without a product nothing is granted, yet the offer still goes through TryEndOffer and the
  // call returns true.
  if (offer.data->Asset) ApplyPurchaseReward(*offer.data->Asset, offer.data->Id);
  else engine::LogError("Offer {} has no product to grant", offer.data->Id);
  TryEndOffer(offer);
  ShopServices::RefreshLobby();
  return true;
}

}  // namespace varnok
