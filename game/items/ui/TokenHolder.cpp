/*
 * Builds one counter per token currency and rebuilds the whole row when a balance changes. Awake
 * listens to the wallet for each token and fills the row once; UpdateContent clears it, creates
 * the counters from the template and hands each its currency, direction and click handler.
 * Counters do not listen themselves, so their numbers are as fresh as the last rebuild.
 */
#include "game/items/ui/TokenHolder.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/items/ui/ItemViews.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

void TokenHolderItem::Setup(const CurrencyItemConfig* data, const std::string& currency, UIDirection direction,
                            ClickHandler onClick) {
  _data = data;
  _direction = direction;
  _onButtonClicked = std::move(onClick);
  // The balance is saturated to the int range before it is written, so a huge one shows the limit
  // instead of wrapping round.
  ItemViews::SetLabel(text, "x" + std::to_string(SaturateToInt(PlayerHolder::Instance().CurrencyHolder().GetValue(currency))));
  ItemViews::SetSprite(icon, CurrencyConfig::Icon(currency));
}

void TokenHolder::Awake() {
  CurrencyHolder& wallet = PlayerHolder::Instance().CurrencyHolder();
  for (const std::string& token : tokens) Track(wallet.AddListener(token, [this] { UpdateContent(); }));
  UpdateContent();
}

// Returns 0 when there is no grid or its column count is not fixed, which DirectionOf takes as
// "columns unknown".
int TokenHolder::Columns() const {
  const engine::GridLayoutGroup* grid = _gridLayoutGroup.get();
  if (grid == nullptr || grid->constraint != engine::GridLayoutGroup::Constraint::FixedColumnCount) return 0;
  return grid->constraintCount;
}

// With 3 columns, indexes 0 to 5 give left, middle, right, left, middle, right. A single column
// gives left, as the first column is tested before the last. With 0 columns, index 0 is left and
// the others are middle.
UIDirection TokenHolder::DirectionOf(int index, int columns) {
  if (columns <= 0) return index == 0 ? UIDirection::Left : UIDirection::Middle;
  const int column = index % columns;
  if (column == 0) return UIDirection::Left;
  if (column == columns - 1) return UIDirection::Right;
  return UIDirection::Middle;
}

void TokenHolder::UpdateContent() {
  engine::Transform* parent = holder ? holder.get() : transform();
  ItemViews::ClearChildren(parent);
  HideDescriptionUI();
  // Checked after clearing, so a missing template leaves the row empty, not outdated.
  if (!itemTemplate) return;
  const int columns = Columns();
  for (size_t n = 0; n < tokens.size(); ++n) {
    engine::GameObject* object = engine::Instantiate(*itemTemplate, parent);
    TokenHolderItem* item = object ? object->GetComponent<TokenHolderItem>() : nullptr;
    if (item == nullptr) {
      engine::LogError("TokenHolder: the counter template has no TokenHolderItem");
      // Gives up on the whole row, since the remaining tokens use the same template.
      return;
    }
    object->SetName(tokens[n]);
    item->Setup(CurrencyConfig::Find(tokens[n]), tokens[n], DirectionOf(static_cast<int>(n), columns),
                [this](const ItemSlotData* data, UIDirection direction, engine::GameObject* anchor) {
                  ShowDescriptionUI(data, direction, anchor);
                });
  }
}

void TokenHolder::HideDescriptionUI() {
  // Without a recorded slot the shared bubble is left alone, so a rebuild of this row does not
  // close one opened elsewhere.
  if (!_currentData) return;
  _currentData.reset();
  if (auto* bubble = UIMain::Registered<InventoryDescriptionUI>()) bubble->Hide();
}

}  // namespace varnok
