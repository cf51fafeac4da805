/*
 * Start subscribes to one currency and builds its icon; from then on each change only rewrites the
 * text. UpdateContent replaces the icon and ends by filling in the amount. Both update methods
 * read `currency` afresh, but the subscription keeps the one set at Start.
 */
#include "game/ui/widgets/CurrencyHolderUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameConstants.h"
#include "game/core/HelperScene.h"
#include "game/core/PlayerHolder.h"
#include "game/ui/widgets/CurrencyIcon.h"

namespace varnok {

engine::Ref<CurrencyHolderUI> CurrencyHolderUI::instance_;

CurrencyHolderUI* CurrencyHolderUI::Instance() { return instance_.get(); }

void CurrencyHolderUI::Start() {
  // The first counter to start takes the slot and a Meta counter takes it over, so the start order
  // does not matter when there is one Meta counter.
  if (!instance_ || currency == GameConstants::CurrencyMeta) instance_ = this;
  listener_ = PlayerHolder::Instance().CurrencyHolder().AddListener(currency, [this] { UpdateValues(); });
  UpdateContent();
}

void CurrencyHolderUI::UpdateContent() {
  engine::Transform* holder = iconHolder ? iconHolder.get() : transform();
  Helper::Clear(holder, 0);
  // Dropped before the checks below, so that after either early return UpdateValues finds no icon
  // and does nothing.
  metaCurrencyIcon = nullptr;
  if (iconTemplate == nullptr) {
    engine::LogError("CurrencyHolderUI {}: no icon template", DebugPath());
    return;
  }
  engine::GameObject* object = engine::Instantiate(*iconTemplate, holder);
  CurrencyIcon* icon = object ? object->GetComponent<CurrencyIcon>() : nullptr;
  if (icon == nullptr) {
    engine::LogError("CurrencyHolderUI {}: the icon template has no CurrencyIcon", DebugPath());
    return;
  }
  metaCurrencyIcon = icon;
  if (engine::Image* image = icon->icon.get()) image->sprite = CurrencyConfig::Icon(currency);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(holder)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  UpdateValues();
}

void CurrencyHolderUI::UpdateValues() {
  CurrencyIcon* icon = metaCurrencyIcon.get();
  if (icon == nullptr || !icon->text) return;
  const double amount = PlayerHolder::Instance().CurrencyHolder().GetValue(currency);
  // The fraction is cut off, not rounded: 12.9 shows as 12.
  icon->text->SetText(engine::FormatInteger(static_cast<std::int64_t>(std::trunc(amount))));
}

}  // namespace varnok
