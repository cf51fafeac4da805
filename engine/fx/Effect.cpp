#include "engine/fx/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/EffectRecorder.h"
#include "engine/log/Log.h"

namespace engine {

void Effect::Play() {
  if (!isActiveAndEnabled()) {
    LogDebug("Effect {} not played: its object is inactive", DebugPath());
    return;
  }
  playing_ = true;
  elapsed_ = 0;
  OnPlay();
  if (EffectRecorder* recorder = EffectRecorder::Get()) recorder->Record(*this);
}

void Effect::Stop() { End(true); }

void Effect::End(bool mayDestroy) {
  if (!playing_) return;
  playing_ = false;
  OnStopped();
  if (mayDestroy && destroyOnEnd) Destroy(gameObject());
}

void Effect::Start() {
  // Fields set right after AddComponent still count for the first showing.
  hadStart_ = true;
  if (playOnAwake && !playing_) Play();
}

void Effect::OnEnable() {
  if (hadStart_ && playOnAwake) Play();
}

// Switched off with its object: hidden, but not destroyed, so it can be shown again.
void Effect::OnDisable() { End(false); }

void Effect::OnDestroy() { End(false); }

void Effect::Update() {
  if (!playing_) return;
  const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  elapsed_ += dt;
  Tick(dt);
  if (!playing_) return;  // Tick may stop it
  const bool cycleOver = !loop && duration > 0 && elapsed_ >= duration;
  const bool lifeOver = lifetime > 0 && elapsed_ >= lifetime;
  if (cycleOver || lifeOver) End(true);
}

}  // namespace engine
