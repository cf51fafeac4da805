#pragma once
// The lobby's counter of a lasting currency (Meta unless set otherwise): an icon built from
// its template under `iconHolder`, showing the currency's icon and the player's amount as a
// whole number, refreshed on every change of that amount. The Meta counter is `Instance`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"

namespace engine {
class Transform;
}

namespace varnok {

class CurrencyIcon;

class CurrencyHolderUI : public engine::Component {
 public:
  // Where the icon is built; this node when unset.
  engine::Ref<engine::Transform> iconHolder;
  engine::TemplateRef iconTemplate;
  std::string currency = "Meta";
  engine::Ref<CurrencyIcon> metaCurrencyIcon;
  engine::Ref<CurrencyIcon> hardCurrencyIcon;  // kept for layouts that name it; never filled

  static CurrencyHolderUI* Instance();

  void UpdateContent();
  void UpdateValues();

 protected:
  void Start() override;

 private:
  engine::ScopedSubscription listener_;
  static engine::Ref<CurrencyHolderUI> instance_;
};

}  // namespace varnok
