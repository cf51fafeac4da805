// The Facade getters whose screens live with the shop.
#include "game/core/Facade.h"
#include "game/shop/offers/OfferWindow.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

OfferWindow* Facade::OfferUI() { return UIMain::Registered<OfferWindow>(); }

}  // namespace varnok
