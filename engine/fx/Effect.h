#pragma once
// Base of the visual effects (particles, beams, bolts, rings): a component that plays for a
// while and stops. Playing is recorded by the EffectRecorder, so a headless run can tell an
// effect was shown, and a playing effect is listed there for the window to draw.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Effect : public Component {
 public:
  // One cycle in seconds: a non-looping effect ends after it; 0 has no cycle end.
  float duration = 0;
  bool loop = false;
  // Ends the effect after this many seconds, looping or not; 0 plays until stopped.
  float lifetime = 0;
  // Plays before the object's first frame and whenever the object is switched on again,
  // the way effect templates show themselves when spawned.
  bool playOnAwake = true;
  // Destroys the object once the effect ends or is stopped.
  bool destroyOnEnd = false;
  // Runs on real time, for effects on popups shown while the battle is paused.
  bool useUnscaledTime = false;
  Color color = Color::white();

  // Starts from the beginning, also when already playing (each call is one more showing).
  // Does nothing on an inactive object.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play.
  float time() const { return elapsed_; }

  // The name the recorder files plays under; a game effect may give its own.
  virtual std::string_view TypeName() const { return "Effect"; }

  void Start() final;
  void OnEnable() final;
  void OnDisable() final;
  void Update() final;
  void OnDestroy() final;

 protected:
  virtual void OnPlay() {}
  virtual void OnStopped() {}
  // Each frame while playing, with the frame time the effect runs on.
  virtual void Tick(float /*dt*/) {}

 private:
  friend class EffectRecorder;
  void End(bool mayDestroy);

  bool playing_ = false;
  bool hadStart_ = false;
  bool listed_ = false;  // in the recorder's live list
  float elapsed_ = 0;
};

}  // namespace engine
