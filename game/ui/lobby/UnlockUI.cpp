/*
 * Plays the unlock reveal as one routine of timed steps. Show opens the popup, puts in the
 * pictures and the title, then calls Restart, which replaces a running reveal with a new one; the
 * X key takes the same way. RevealCrt first clears what an earlier run left visible, so it can
 * begin again from any step.
 */
#include "game/ui/lobby/UnlockUI.h"

#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

namespace varnok {

namespace {

// Takes a reference to a GameObject or to a component; a component is switched through the object
// it sits on.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
  if (T* t = ref.get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) t->SetActive(shown);
    else t->gameObject()->SetActive(shown);
  }
}

void Play(const engine::Ref<engine::Animator>& animator, const std::string& state) {
  engine::Animator* a = animator.get();
  if (a != nullptr && a->HasState(state)) a->Play(state);
}

}  // namespace

void UnlockUI::Show(std::shared_ptr<engine::Sprite> tex1, std::shared_ptr<engine::Sprite> tex2,
                    const std::string& title) {
  UIComponent::Show();
  // An absent picture overwrites the sprite as well, so none stays from the tab revealed before.
  if (engine::Image* i = img1.get()) i->sprite = std::move(tex1);
  if (engine::Image* i = img2.get()) i->sprite = std::move(tex2);
  if (engine::Text* t = titleText.get()) t->SetText(title);
  Restart();
}

void UnlockUI::Restart() {
  // Two reveals at once would switch the same objects against each other.
  StopRoutine(reveal_);
  reveal_ = StartRoutine(RevealCrt());
}

void UnlockUI::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::X)) Restart();
}

engine::Routine UnlockUI::RevealCrt() {
  SetShown(tapText, false);
  SetShown(titleText, false);
  SetShown(fx1, false);
  SetShown(fx2, false);
  SetShown(img2, false);
  for (const auto* image : {&img1, &img2})
    if (engine::Image* i = image->get()) i->transform()->SetLocalScale(engine::Vector3::one());
  co_await engine::WaitForSeconds(startPause);

  SetShown(fx1, true);
  if (engine::ParticleEffect* fx = fx1.get()) fx->Play();
  Play(anim1, "Lock");
  co_await engine::WaitForSeconds(delay1);

  SetShown(img2, true);
  SetShown(titleText, true);
  SetShown(fx2, true);
  if (engine::ParticleEffect* fx = fx2.get()) fx->Play();
  Play(anim2, "Unlock");
  co_await engine::WaitForSeconds(delay2);

  SetShown(tapText, true);
  // Taps count only from here on, so earlier ones cannot close the popup; with the default pauses
  // that is about three seconds after the start.
  co_await engine::WaitUntil([] { return engine::Input::GetMouseButtonDown(0); });
  if (engine::ParticleEffect* fx = fx1.get()) fx->Stop();
  if (engine::ParticleEffect* fx = fx2.get()) fx->Stop();
  Hide();
}

}  // namespace varnok
