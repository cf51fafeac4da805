/*
 * Switches a tab between its three looks and runs its one-time unlock reveal. Update watches the
 * open condition and starts RevealCrt, which waits for popups to go, shows UnlockUI, records that
 * in the saved state and redraws the tab. Clicks follow the look: an unlocked tab passes itself to
 * OnSelect, a locked one flies its notice. The saved record is found by ID, so the ID must be
 * given before the record is read.
 */
#include "game/ui/lobby/TabItem.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Condition.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/ui/lobby/UnlockUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok::Lobby {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

std::shared_ptr<engine::Sprite> PictureOf(const engine::Ref<engine::Image>& image) {
  const engine::Image* i = image.get();
  return i ? i->sprite : nullptr;
}

// The battle-scene point that the fly texts project onto this canvas point (canvas units
// from the bottom-left, as UI nodes place themselves): their labels start from points of
// the battle scene.
// The camera's view covers the canvas exactly, so canvas fractions are viewport points.
engine::Vector3 CanvasPointToWorld(engine::Camera& camera, engine::Vector2 canvasPoint) {
  // The middle of the canvas, for example, gives the fractions 0.5 and 0.5.
  return camera.ViewportToWorldPoint(
      {canvasPoint.x / engine::kCanvasReferenceSize.x, canvasPoint.y / engine::kCanvasReferenceSize.y, 0});
}

}  // namespace

void TabItem::Awake() {
  if (engine::Button* button = GetComponent<engine::Button>())
    Track(button->onClick.AddListener([this] { OnClick(); }));
}

// Returns a reference, so that RevealCrt can set the flag in the record itself.
UITabItemState& TabItem::Record() const { return Facade::State().UITabItemsState.GetOrCreateState(ID); }

bool TabItem::IsOpenUIShowed() const { return Record().IsOpenUIShowed; }

void TabItem::SetSelect(bool value) {
  _select = value;
  SetShown(backSelect, value);
  if (value) {
    // The locked look goes off too, so a selected tab never counts as locked while backLocked
    // stays off.
    SetShown(backUnselect, false);
    SetShown(backLocked, false);
    return;
  }
  // A condition that holds is not enough here: until the reveal has been recorded, the tab keeps
  // its locked look.
  const bool open = IsAlreadyOpen() || IsOpenUIShowed();
  SetShown(backUnselect, open);
  SetShown(backLocked, !open);
}

bool TabItem::IsLocked() const {
  // The look itself is the lock state; a tab without a backLocked object is never locked.
  const engine::GameObject* locked = backLocked.get();
  return locked != nullptr && locked->activeSelf();
}

bool TabItem::IsLockOpen() const { return _openCondition == nullptr || _openCondition->IsDone(); }

void TabItem::OnClick() {
  if (!IsLocked()) {
    if (OnSelect) OnSelect(*this);
    return;
  }
  FlyLockText();
}

void TabItem::FlyLockText() {
  engine::Camera* camera = engine::Camera::main();
  UIMain* root = UIMain::main();
  UIFlyText* fly = root ? root->FlyText() : nullptr;
  engine::RectTransform* from = fromLockTextPoint.get();
  engine::RectTransform* to = toLockTextPoint.get();
  // The notice needs all of these; if one is missing, pressing the locked tab shows nothing.
  if (camera == nullptr || fly == nullptr || from == nullptr || to == nullptr) return;
  const engine::Vector3 at = from->position();
  const engine::Vector3 start = CanvasPointToWorld(*camera, {at.x, at.y});
  fly->AddTextCanvas(fly->lockedTabTemplate, start, *to, lockText);
}

void TabItem::Update() {
  // The running check keeps later frames from starting a second reveal while the first still waits
  // for popups.
  if (_openCondition == nullptr || reveal_.running() || IsOpenUIShowed()) return;
  if (!_openCondition->IsDone()) return;
  reveal_ = StartRoutine(RevealCrt());
}

engine::Routine TabItem::RevealCrt() {
  co_await engine::WaitForSeconds(0.1f);
  // Without a UIMain the wait ends at once.
  co_await engine::WaitWhile([] {
    const UIMain* root = UIMain::main();
    return root != nullptr && root->IsAnyPopups();
  });
  // The flag may have been set during the waits, so it is read again before anything is shown.
  if (IsOpenUIShowed()) co_return;
  if (UIMain* root = UIMain::main()) {
    if (UnlockUI* unlock = root->Get<UnlockUI>()) unlock->Show(PictureOf(lockImage), PictureOf(iconImage), title);
    else engine::LogError("TabItem {}: no UnlockUI to reveal the tab with", DebugPath());
  }
  // Must come before SetSelect, which reads this flag to choose between the unselected and the
  // locked look.
  Record().IsOpenUIShowed = true;
  SetSelect(false);
}

}  // namespace varnok::Lobby
