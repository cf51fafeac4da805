#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Bounds the work of one frame: exit chains of instant clips, and loops of a clip much
// shorter than the frame.
constexpr int kMaxStateHops = 16;
constexpr double kMaxLoopsPerStep = 256;
}  // namespace

void Animator::SetController(AnimatorController controller) {
  own_ = std::make_shared<AnimatorController>(std::move(controller));
  controller_ = own_;
  clipState_ = -1;
  current_ = -1;
  EnsureState();
}

AnimatorController& Animator::OwnController() {
  if (!own_) {
    own_ = std::make_shared<AnimatorController>(*controller_);
    controller_ = own_;
  }
  clipState_ = -1;
  return *own_;
}

const AnimationClip* Animator::CurrentClip() {
  if (clipState_ != current_) {
    clip_ = controller_->FindClip(controller_->states[current_].clip);
    clipState_ = current_;
  }
  return clip_;
}

void Animator::AddClip(AnimationClip clip) { OwnController().clips.push_back(std::move(clip)); }

void Animator::AddState(std::string name, std::string clip, std::string exitState) {
  OwnController().states.push_back(AnimatorState{std::move(name), std::move(clip), 1.0f, std::move(exitState)});
  EnsureState();
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
  OwnController().transitions.push_back(AnimatorTransition{std::move(from), std::move(trigger), std::move(to)});
}

void Animator::SetDefaultState(std::string name) {
  const int previous = DefaultStateIndex();
  OwnController().defaultState = std::move(name);
  // Before the first step the default is still being chosen, not left; a state entered
  // by Play stays.
  if (fresh_ && time_ == 0 && current_ == previous) Enter(DefaultStateIndex());
}

void Animator::Play(const std::string& state) {
  const int index = StateIndex(state);
  if (index < 0) {
    LogWarning("Animator on {} has no state \"{}\"", DebugPath(), state);
    return;
  }
  Enter(index);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : 0;
}

const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  const int index = current_ >= 0 ? current_ : DefaultStateIndex();
  return index >= 0 ? controller_->states[index].name : kNone;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  const AnimationClip* clip = controller_->FindClip(controller_->states[current_].clip);
  if (clip == nullptr || !(clip->length > 0)) return 1;
  return static_cast<float>(time_ / clip->length);
}

int Animator::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < controller_->states.size(); ++i)
    if (controller_->states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::DefaultStateIndex() const {
  if (controller_->states.empty()) return -1;
  const int named = StateIndex(controller_->defaultState);
  return named >= 0 ? named : 0;
}

void Animator::EnsureState() {
  if (current_ < 0 || current_ >= static_cast<int>(controller_->states.size())) Enter(DefaultStateIndex());
}

void Animator::Enter(int stateIndex) {
  current_ = stateIndex;
  time_ = 0;
  fresh_ = true;
  ++entries_;
}

void Animator::Awake() {
  if (!controllerAsset) return;
  own_.reset();
  controller_ = controllerAsset;
  clipState_ = -1;
  current_ = -1;
  EnsureState();
}

void Animator::Update() {
  RefreshIKClients();
  EnsureState();
  if (current_ < 0) return;
  TakeTriggerTransition();
  Advance(static_cast<double>(Time::deltaTime()) * speed);
}

void Animator::RefreshIKClients() {
  // Found again only when the object's components change: most animators have no client,
  // and a crowd's worth of searches every frame is a frame's worth of casts. With no
  // client the animator has nothing to do late in the frame and leaves that pass until
  // one comes.
  if (ikEpoch_ == gameObject()->componentsEpoch()) return;
  ikEpoch_ = gameObject()->componentsEpoch();
  ikClients_ = gameObject()->GetComponents<AnimatorIKClient>();
  if (ikClients_.empty())
    gameObject()->scene().LeavePass(this, Scene::kLateUpdatePass);
  else
    gameObject()->scene().JoinPass(this, Scene::kLateUpdatePass);
}

void Animator::LateUpdate() {
  // After every Update, so the goals follow what moved this frame.
  RefreshIKClients();
  if (ikClients_.empty()) return;
  // A copy: a client may add components to the object.
  const std::vector<AnimatorIKClient*> clients = ikClients_;
  for (AnimatorIKClient* client : clients) {
    auto* owner = dynamic_cast<Component*>(client);
    if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
    SafeCall([owner] { return owner->DebugPath() + " OnAnimatorIK"; }, [client] { client->OnAnimatorIK(0); });
  }
}

bool Animator::TakeTriggerTransition() {
  // With no trigger set no transition can be taken: most frames of most animators.
  if (triggers_.empty()) return false;
  // Transitions from any state win over those of the current one, each in the order added.
  const std::string& here = controller_->states[current_].name;
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions) {
      const bool fromAny = t.from == AnimatorController::kAnyState;
      if (fromAny != (pass == 0) || (!fromAny && t.from != here)) continue;
      if (!IsTriggerSet(t.trigger)) continue;
      const int to = StateIndex(t.to);
      if (to < 0) continue;
      triggers_.erase(t.trigger);
      Enter(to);
      return true;
    }
  }
  return false;
}

void Animator::Advance(double seconds) {
  for (int hop = 0; hop < kMaxStateHops && seconds > 0 && current_ >= 0; ++hop) {
    const AnimatorState& state = controller_->states[current_];
    const double rate = state.speed;
    if (!(rate > 0)) return;
    static const AnimationClip kInstant{"", 0, false, {}};
    const AnimationClip* found = CurrentClip();
    const AnimationClip& clip = found ? *found : kInstant;
    const double length = std::max(0.0f, clip.length);
    const bool looping = clip.loop && length > 0;
    const double from = time_;
    const double to = from + seconds * rate;

    if (looping || to < length) {
      time_ = to;
      if (FireEvents(clip, from, to, looping)) fresh_ = false;
      return;
    }
    // The clip ends within this step: fire up to its end, then leave by the exit, if any,
    // with the rest of the step.
    time_ = length;
    if (from >= length && !fresh_) return;  // already held at the end
    if (!FireEvents(clip, from, length, false)) return;
    fresh_ = false;
    const int next = StateIndex(state.exitState);
    if (next < 0) return;
    seconds -= (length - from) / rate;
    Enter(next);
  }
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool looping) {
  if (clip.events.empty()) return true;
  const double length = clip.length;
  // The event times this step crosses, in time order (an event list need not be sorted).
  std::vector<std::pair<double, const AnimationEvent*>> due;
  double firstLoop = 0, lastLoop = 0;
  if (looping) {
    firstLoop = std::floor(from / length);
    lastLoop = std::floor(to / length);
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
  }
  for (double loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const AnimationEvent& e : clip.events) {
      if (e.time < 0 || (length > 0 && e.time > length)) continue;
      const double at = loop * length + e.time;
      if ((at > from || (fresh_ && at >= from)) && at <= to) due.emplace_back(at, &e);
    }
  }
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });

  // Names are copied first: a receiver may replace the controller the events live in.
  std::vector<std::string> names;
  names.reserve(due.size());
  for (auto& d : due) names.push_back(d.second->name);
  const uint64_t entry = entries_;
  for (const std::string& name : names) {
    if (!SendEvent(name)) return false;
    if (entries_ != entry) return false;
  }
  return true;
}

bool Animator::SendEvent(const std::string& name) {
  Ref<Animator> self(this);
  GameObject* owner = gameObject();
  std::vector<Ref<Component>> receivers;
  for (Component* c : owner->GetComponents<Component>()) receivers.emplace_back(c);
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    if (c == nullptr || !c->enabled()) continue;
    SafeCall([&] { return c->DebugPath(); }, [&] { c->OnAnimationEvent(name); });
  }
  // A receiver may have stopped the animation (a stun disables the animator) or ended it.
  if (!self || !isActiveAndEnabled()) return false;
  onClipEvent.Invoke(name);
  return self && isActiveAndEnabled();
}

}  // namespace engine
