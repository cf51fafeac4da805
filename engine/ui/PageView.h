#pragma once
// A horizontal swipe view of pages: the content's active children are the pages, and on
// release the view snaps to the page nearest the viewport's centre, or to the next one
// in the swipe's direction when a swipe of at least `swipeThreshold` canvas units would
// otherwise fall back to the page it started on. Code sends it to a page with GoToPage.
// The snap runs on real time.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class PageView : public ScrollRect {
 public:
  PageView();

  int startingPage = 0;
  float snapSpeed = 12;         // share of the remaining distance covered per second
  float swipeThreshold = 100;   // canvas units

  Event<> onPageChangeStarted;      // a drag began, or an animated GoToPage
  Event<int> onPageChanged;         // the current page became this one
  Event<int> onPageChangeEnded;     // the view came to rest on this page

  int currentPage() const { return current_; }
  int pageCount() const { return static_cast<int>(Pages().size()); }
  RectTransform* GetPage(int index) const;
  bool isSnapping() const { return snapping_; }

  // Clamped to the pages there are; without `animate` the content jumps there at once.
  void GoToPage(int page, bool animate = true);
  void NextPage() { GoToPage(current_ + 1); }
  void PreviousPage() { GoToPage(current_ - 1); }

  bool AcceptsDrag(Vector2 delta) const override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<RectTransform*> Pages() const;
  // The content's x at which page `index` is centred in the viewport.
  float PagePosition(int index) const;
  int NearestPage() const;
  void SetContentX(float x);

  int current_ = 0;
  int dragStartPage_ = 0;
  float dragStartX_ = 0;
  bool snapping_ = false;
};

}  // namespace engine
