/*
 * Slides banners across the battle screen and decides when the boss warning runs. Banners share
 * one routine, which records the resting place, moves the banner in, holds it, moves it out and
 * restores it. Each frame the canvas group over them is hidden or shown to suit the popups, then
 * the level's boss records are checked against the battle timer. The list of records already
 * warned of has to be cleared between battles, or the same indices would stay silent in the next
 * one.
 */
#include "game/ui/battle/IngamePanels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/core/HelperRoutines.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

// Moves a banner along x in canvas units: UI nodes by their anchored position, anything
// else by its local position.
struct BannerPlace {
  engine::Ref<engine::GameObject> panel;
  engine::Vector3 start;

  // The place read here counts as the resting place, so a banner must not be started again while
  // it is still sliding.
  explicit BannerPlace(engine::Ref<engine::GameObject> p) : panel(std::move(p)) { start = Get(); }

  engine::Vector3 Get() const {
    engine::GameObject* o = panel.get();
    if (o == nullptr) return {};
    if (auto* rt = engine::RectTransform::Of(o->transform())) {
      const engine::Vector2 a = rt->anchoredPosition();
      return {a.x, a.y, 0};
    }
    return o->transform()->localPosition();
  }
  void Set(engine::Vector3 p) const {
    engine::GameObject* o = panel.get();
    if (o == nullptr) return;
    if (auto* rt = engine::RectTransform::Of(o->transform())) rt->SetAnchoredPosition({p.x, p.y});
    else o->transform()->SetLocalPosition(p);
  }
};

// Puts the banner back where it was and switches it off when the motion ends or is stopped
// (a win test stops every routine of the game flow, this one with them).
struct BannerGuard {
  const BannerPlace& place;
  ~BannerGuard() {
    place.Set(place.start);
    if (engine::GameObject* o = place.panel.get()) o->SetActive(false);
  }
};

}  // namespace

engine::Routine IngamePanels::AnimatePanelCrt(engine::Ref<engine::GameObject> panel, std::function<void()> onEnd) {
  if (engine::GameObject* o = panel.get()) o->SetActive(true);
  const BannerPlace place(panel);
  {
    // Declared after the place it refers to, so it is destroyed first. The inner block ends its
    // life before onEnd runs, so onEnd finds the banner already back and switched off.
    const BannerGuard guard{place};
    const engine::Vector3 p = place.start;
    const engine::Vector3 right{kSlide, 0, 0};
    co_await Helper::CrtRT(kSlideTime, [&place, p, right](float t) {
      place.Set(engine::Vector3::Lerp(p + right, p, std::clamp(t, 0.0f, 1.0f)));
    });
    co_await engine::WaitForSecondsRealtime(kHoldTime);
    co_await Helper::CrtRT(kSlideTime, [&place, p, right](float t) {
      place.Set(engine::Vector3::Lerp(p, p - right, std::clamp(t, 0.0f, 1.0f)));
    });
  }
  if (onEnd) onEnd();
}

engine::Routine IngamePanels::ShowStartWavePanelCrt() {
  // Without a session the count stays 0 and the banner announces wave 1; after two wins it
  // announces wave 3.
  int won = 0;
  if (GameManager* gm = GameManager::Instance(); gm != nullptr && gm->Session) won = gm->Session->State().WinWaves;
  if (engine::Text* label = _startWaveText.get()) label->SetText(engine::FormatComposite(_startWaveFormat, won + 1));
  co_await AnimatePanelCrt(_startWavePanelGO, nullptr);
}

void IngamePanels::Clear() { _wasInRangeBossDatas.clear(); }

void IngamePanels::Awake() {
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group_ = engine::Ref<engine::CanvasGroup>(group);
}

void IngamePanels::Update() {
  HideUnderPopups();
  TryShowBossWarningPanel();
}

void IngamePanels::HideUnderPopups() {
  engine::CanvasGroup* group = group_.get();
  const UIMain* root = UIMain::main();
  if (group != nullptr) group->alpha = root != nullptr && root->IsAnyPopups() ? 0 : 1;
}

void IngamePanels::TryShowBossWarningPanel() {
  // One warning at a time: a boss whose window opens meanwhile is not marked, so it still gets its
  // banner if the window is open once the running one ends.
  if (IsBossWarningRunning()) return;
  GameManager* gm = GameManager::Instance();
  Level* level = gm ? gm->Level.get() : nullptr;
  // A stopped battle's clock stands still; no warning belongs to it any more.
  if (level == nullptr || !gm->bc) return;
  const float timer = gm->Timer();
  const std::vector<SpawnDataBoss>& bosses = level->SpawnBossData();
  for (size_t i = 0; i < bosses.size(); ++i) {
    const SpawnDataBoss& boss = bosses[i];
    if (!boss.IsBoss()) continue;
    if (std::find(_wasInRangeBossDatas.begin(), _wasInRangeBossDatas.end(), i) != _wasInRangeBossDatas.end()) continue;
    // The window is half-open: with a warning time of 2 and a boss due at 60, the banner may start
    // from 58 up to, but not including, 60.
    if (!(boss.time - _bossWarningTimer <= timer && timer < boss.time)) continue;
    _wasInRangeBossDatas.push_back(i);
    bossWarningCrt_ = StartRoutine(AnimatePanelCrt(_bossWarning, nullptr));
    return;
  }
}

}  // namespace varnok
