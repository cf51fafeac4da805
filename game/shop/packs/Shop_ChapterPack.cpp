/*
 * Runs a carousel of reward packs. Two kinds of index are in use: _selectPack is a place in the
 * list AvailPacks returns, while CreatePage and OnButton_Buy take a position in `packs`, which is
 * also what the save records as sold. A level change or a purchase takes the panel back to the
 * first available pack, and the arrows slide to a neighbour. Panels register in Awake and leave in
 * OnDestroy, so a purchase made in one can refresh them all.
 */
#include "game/shop/packs/Shop_ChapterPack.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Condition.h"
#include "game/core/Facade.h"
#include "game/core/HelperRoutines.h"
#include "game/core/PlayerHolder.h"
#include "game/core/SaveManager.h"
#include "game/shop/ShopServices.h"
#include "game/shop/rewards/LevelRewardPickup_IconFactory.h"
#include "game/shop/rewards/RewardRecord.h"

namespace varnok {

namespace {

std::vector<engine::Ref<Shop_ChapterPack>>& Live() {
  static std::vector<engine::Ref<Shop_ChapterPack>> panels;
  return panels;
}

// Clears the reference as well, so a second call on it does nothing.
void DestroyObject(engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get()) engine::Destroy(o);
  object = nullptr;
}

}  // namespace

std::vector<Shop_ChapterPack*> Shop_ChapterPack::Instances() {
  std::vector<Shop_ChapterPack*> panels;
  for (const auto& panel : Live())
    if (panel) panels.push_back(panel.get());
  return panels;
}

void Shop_ChapterPack::Awake() {
  std::erase_if(Live(), [](const engine::Ref<Shop_ChapterPack>& panel) { return !panel; });
  Live().emplace_back(this);
}

void Shop_ChapterPack::OnDestroy() {
  std::erase_if(Live(), [this](const engine::Ref<Shop_ChapterPack>& panel) { return !panel || panel.get() == this; });
}

void Shop_ChapterPack::Start() {
  if (engine::Button* button = buttonNext.get()) Track(button->onClick.AddListener([this] { OnButton_Next(); }));
  if (engine::Button* button = buttonPrev.get()) Track(button->onClick.AddListener([this] { OnButton_Prev(); }));
  Track(PlayerHolder::Instance().OnLevelChange.Subscribe([this] { UpdateContent(); }));
  UpdateContent();
}

// With packs 0, 1 and 2 all meeting their conditions and 1 sold, this gives {0, 2}: place 1 in the
// carousel is then position 2 in `packs`.
std::vector<int> Shop_ChapterPack::AvailPacks() const {
  const std::vector<int>& sold = Facade::State().ShopState.ChapterPacksSold;
  std::vector<int> avail;
  for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
    const ChapterPack& pack = packs[static_cast<size_t>(i)];
    if (std::find(sold.begin(), sold.end(), i) != sold.end()) continue;
    if (pack.condition == nullptr || pack.condition->IsDone()) avail.push_back(i);
  }
  return avail;
}

// With three packs available, the previous arrow is hidden at place 0 and the next arrow at place
// 2. Passing false hides both.
void Shop_ChapterPack::UpdateArrows(bool shown) {
  const int avail = static_cast<int>(AvailPacks().size());
  if (engine::Button* button = buttonPrev.get()) button->gameObject()->SetActive(shown && _selectPack > 0);
  if (engine::Button* button = buttonNext.get()) button->gameObject()->SetActive(shown && _selectPack < avail - 1);
}

void Shop_ChapterPack::UpdateContent() {
  const std::vector<int> avail = AvailPacks();
  if (avail.empty()) {
    UpdateArrows(false);
    return;
  }
  // A slide under way ends here: the carousel starts again at the first pack.
  StopRoutine(slide_);
  DestroyObject(incomingPage_);
  DestroyObject(currentPage_);
  _selectPack = 0;
  currentPage_ = CreatePage(avail.front());
  UpdateArrows(true);
}

engine::GameObject* Shop_ChapterPack::CreatePage(int position) {
  auto* page = pageTemplate ? engine::Instantiate<Shop_ChapterPack_Page>(*pageTemplate, pageHolder.get()) : nullptr;
  if (page == nullptr) {
    engine::LogError("{}: the page template has no Shop_ChapterPack_Page", DebugPath());
    return nullptr;
  }
  const ChapterPack& pack = packs[static_cast<size_t>(position)];
  if (engine::Transform* icons = page->holder.get()) {
    // Clears the icons the template came with. Counting down keeps the remaining indices valid
    // even if a child leaves its parent at once.
    for (int i = icons->childCount() - 1; i >= 0; --i) engine::Destroy(icons->GetChild(i)->gameObject());
    for (const TRewardData& reward : pack.reward)
      LevelRewardPickup_IconFactory::CreateRewardIcon(reward, iconTemplate, icons, nullptr);
  }
  if (engine::Text* text = page->title.get()) text->SetText(pack.title);
  if (engine::Image* image = page->back.get(); image && pack.back) image->sprite = pack.back;
  // The page tracks this listener, not the panel, so subscriptions do not pile up on the panel
  // with each new page. The panel is reached through a Ref, which may be null by the time of a
  // press.
  if (engine::Button* button = page->button.get())
    page->Track(button->onClick.AddListener([self = engine::Ref<Shop_ChapterPack>(this), position] {
      if (Shop_ChapterPack* panel = self.get()) panel->OnButton_Buy(position);
    }));
  return page->gameObject();
}

void Shop_ChapterPack::Slide(int step) {
  const std::vector<int> avail = AvailPacks();
  const int target = _selectPack + step;
  // A press during a slide is dropped: _selectPack changes only when the slide finishes, so a
  // second slide would start from the old place.
  if (slide_.running() || target < 0 || target >= static_cast<int>(avail.size())) return;
  slide_ = StartRoutine(SlideCrt(step, engine::Vector3(step * tabOffset, 0, 0)));
}

engine::Routine Shop_ChapterPack::SlideCrt(int step, engine::Vector3 offset) {
  UpdateArrows(false);
  incomingPage_ = CreatePage(AvailPacks()[static_cast<size_t>(_selectPack + step)]);
  const engine::Ref<engine::GameObject> incoming = incomingPage_;
  const engine::Ref<engine::GameObject> outgoing = currentPage_;
  // Placed to the side before the wait, so the new page does not start out on top of the old one.
  if (engine::GameObject* page = incoming.get()) page->transform()->SetLocalPosition(offset);
  // Both pages move by the same amount and stay one offset apart. With an offset of 1000 at t =
  // 0.25, the incoming page is at 750 and the outgoing one at -250; a step of -1 flips both signs.
  co_await Helper::Crt(tabSwitchTime, [incoming, outgoing, offset](float t) {
    if (engine::GameObject* page = incoming.get()) page->transform()->SetLocalPosition(offset * (1 - t));
    if (engine::GameObject* page = outgoing.get()) page->transform()->SetLocalPosition(offset * -t);
  });
  DestroyObject(currentPage_);
  currentPage_ = incomingPage_;
  // Cleared because the page now belongs to currentPage_; both names must not own the same page
  // when the next slide begins.
  incomingPage_ = nullptr;
  _selectPack += step;
  UpdateArrows(true);
}

void Shop_ChapterPack::OnButton_Buy(int position) {
  const std::vector<int> avail = AvailPacks();
  // Checked again at the press, since a page can outlast its pack: when no pack is left the last
  // page stays on screen with its button.
  if (std::find(avail.begin(), avail.end(), position) == avail.end()) return;
  // Rolled in full before anything is granted, so the popup shows exactly what was given.
  const std::vector<TRewardData> rewards = UnpackRandomCurrency(packs[static_cast<size_t>(position)].reward);
  for (const TRewardData& reward : rewards) ApplyReward(reward);
  // Recorded before the panels are refreshed, because AvailPacks reads this list and would
  // otherwise offer the same pack again.
  Facade::State().ShopState.ChapterPacksSold.push_back(position);
  SaveManager::SaveNow();
  for (Shop_ChapterPack* panel : Instances()) panel->UpdateContent();
  ShopServices::ShowRewards(rewards);
  ShopServices::RefreshLobby();
}

}  // namespace varnok
