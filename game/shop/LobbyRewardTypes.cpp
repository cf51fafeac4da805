#include "game/shop/LobbyRewardTypes.h"

#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "game/shop/summary/RoundFinish.h"
#include "game/shop/table/GoogleTable.h"

namespace varnok {

using engine::Describe;

void RegisterLobbyRewardTypes() {
  Describe<RoundFinish>("RoundFinish")
      .Base<UIComponent>()
      .Field("_closeButton", &RoundFinish::_closeButton)
      .Field("adsButton", &RoundFinish::adsButton)
      .Field("_holder", &RoundFinish::_holder)
      .Field("iconTemplate", &RoundFinish::iconTemplate);
  Describe<GoogleTable>("GoogleTable")
      .Base<engine::Component>()
      .Field("url", &GoogleTable::url)
      .Field("timeoutSeconds", &GoogleTable::timeoutSeconds).Min(0.05);
  Describe<Shop_Table_MetaForHard>("Shop_Table_MetaForHard").Base<GoogleTable>();
}

}  // namespace varnok
