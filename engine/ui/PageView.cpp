/*
 * Measures pages by their laid-out canvas rectangles and moves the content so the current page's
 * centre meets the viewport's. A drag runs through ScrollRect; its release picks a page and hands
 * it to GoToPage, which either jumps or sets `snapping_` for LateUpdate to finish. `current_`
 * changes as soon as a target is chosen, so it can name a page the view is still travelling to.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

namespace engine {

PageView::PageView() {
  horizontal = true;
  vertical = false;
  inertia = false;
}

std::vector<RectTransform*> PageView::Pages() const {
  std::vector<RectTransform*> pages;
  const RectTransform* c = content.get();
  if (c == nullptr) return pages;
  for (GameObject* child : c->gameObject()->children())
    if (child->activeInHierarchy())
      if (auto* rt = RectTransform::Of(child->transform())) pages.push_back(rt);
  return pages;
}

RectTransform* PageView::GetPage(int index) const {
  const auto pages = Pages();
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index] : nullptr;
}

// Turns the canvas distance between the two centres into content units: page centre 1620, viewport
// centre 540, scale 0.5 and content x 0 give -2160. With no such page it returns the present x, so
// nothing moves.
float PageView::PagePosition(int index) const {
  const RectTransform* page = GetPage(index);
  const RectTransform* c = content.get();
  if (page == nullptr || c == nullptr) return c ? c->anchoredPosition().x : 0;
  const float pageCentre = page->GetWorldRect().center().x;
  return c->anchoredPosition().x + (ViewBounds().center().x - pageCentre) / ContentScale().x;
}

int PageView::NearestPage() const {
  const auto pages = Pages();
  const float centre = ViewBounds().center().x;
  int best = current_;
  float bestDistance = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    const float d = std::fabs(pages[i]->GetWorldRect().center().x - centre);
    if (i == 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

void PageView::SetContentX(float x) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  SetContentAnchoredPosition({x, c->anchoredPosition().y});
}

void PageView::GoToPage(int page, bool animate) {
  const int count = pageCount();
  if (count == 0) return;
  page = std::clamp(page, 0, count - 1);
  const bool changed = page != current_;
  current_ = page;
  StopMovement();
  if (animate) {
    // A snap already under way, or one OnEndDrag has flagged, raised this event earlier.
    if (!snapping_ && !dragging()) onPageChangeStarted.Invoke();
    snapping_ = true;
  } else {
    snapping_ = false;
    SetContentX(PagePosition(page));
  }
  if (changed) onPageChanged.Invoke(page);
  if (!animate) onPageChangeEnded.Invoke(page);
}

bool PageView::AcceptsDrag(Vector2 delta) const { return std::fabs(delta.x) >= std::fabs(delta.y); }

void PageView::OnBeginDrag(const PointerEventData& data) {
  ScrollRect::OnBeginDrag(data);
  if (!dragging()) return;
  snapping_ = false;
  dragStartPage_ = current_;
  dragStartX_ = content->anchoredPosition().x;
  onPageChangeStarted.Invoke();
}

void PageView::OnEndDrag(const PointerEventData& data) {
  if (!dragging()) return;
  ScrollRect::OnEndDrag(data);
  int target = NearestPage();
  const float moved = content ? (content->anchoredPosition().x - dragStartX_) * ContentScale().x : 0;
  // Content moving left means the next page: 150 units left from page 1, with a threshold of 100,
  // targets page 2. GoToPage clamps a step past either end.
  if (target == dragStartPage_ && std::fabs(moved) >= swipeThreshold) target += moved < 0 ? 1 : -1;
  snapping_ = true;  // the change already started with the drag
  GoToPage(target, true);
}

void PageView::Start() {
  // The pages' rects come from the layout, which a view built this frame has not had yet.
  UITree::Get().EnsureLayout();
  // The inner max keeps the bounds in order, as std::clamp needs, when there are no pages.
  current_ = std::clamp(startingPage, 0, std::max(0, pageCount() - 1));
  SetContentX(PagePosition(current_));
}

void PageView::LateUpdate() {
  if (dragging()) {
    ScrollRect::LateUpdate();
    return;
  }
  if (!snapping_ || content.get() == nullptr) return;
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  const float target = PagePosition(current_);
  const float x = content->anchoredPosition().x;
  // At 0.02 s and a snapSpeed of 12 this covers 24% of the gap; the cap at 1 stops a long frame
  // from overshooting.
  float next = x + (target - x) * std::min(1.0f, snapSpeed * dt);
  // The steps shrink with the distance, so the last half unit is closed at once.
  const bool arrived = std::fabs(target - next) < 0.5f;
  if (arrived) next = target;
  SetContentX(next);
  if (arrived) {
    // Cleared before the event so a handler can start another GoToPage.
    snapping_ = false;
    onPageChangeEnded.Invoke(current_);
  }
}

}  // namespace engine
