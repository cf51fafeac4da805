/*
 * Switches both views with opposite flags in one call, so they change together.
 */
#include "game/items/ui/TwoStateView.h"

#include "game/items/ui/ItemViews.h"

namespace varnok {

void TwoStateView::UpdateState(bool isFirstState) {
  _isFirstState = isFirstState;
  ItemViews::SetActive(_firstStateView, isFirstState);
  ItemViews::SetActive(_secondStateView, !isFirstState);
}

}  // namespace varnok
