/*
 * Describes the engine's component and asset types to the type registry, pairing each text name
 * with a member pointer and, for some numbers, a limit. A single function does it all in one pass,
 * with base types described ahead of the types that name them and element types ahead of their
 * containers. Render, UI and text types are added by functions of their own, called near the end.
 * The names are the link between data and code, so a member can be renamed freely while its string
 * stays the same.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineEffect.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/RingEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WalkingAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/text/TextTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterRawType(kTemplateType);

  // Data refers to a shape by these strings, so a new enumerator needs an entry here before
  // content can name it.
  DescribeEnum<SpriteShape>("SpriteShape", {{"Rect", SpriteShape::Rect},
                                            {"RoundedRect", SpriteShape::RoundedRect},
                                            {"Circle", SpriteShape::Circle},
                                            {"Diamond", SpriteShape::Diamond},
                                            {"Triangle", SpriteShape::Triangle},
                                            {"Hexagon", SpriteShape::Hexagon},
                                            {"Star", SpriteShape::Star},
                                            {"Shield", SpriteShape::Shield},
                                            {"Ring", SpriteShape::Ring}});
  // Range and Min apply to the Field just before them: outlineWidth and border are each held to 0
  // to 0.5, while the other fields carry no limit.
  Describe<Sprite>("Sprite")
      .Field("shape", &Sprite::shape)
      .Field("fill", &Sprite::fill)
      .Field("outline", &Sprite::outline)
      .Field("outlineWidth", &Sprite::outlineWidth).Range(0, 0.5)
      .Field("glyph", &Sprite::glyph)
      .Field("glyphColor", &Sprite::glyphColor)
      .Field("image", &Sprite::image)
      .Field("border", &Sprite::border).Range(0, 0.5);

  // Has no fields of its own, but gives the component types below a base to name.
  Describe<Component>("Component");
  Describe<Transform>("Transform").Base<Component>();

  // The trigger flag and centre are described once here, and the sphere and box take them over
  // through Base.
  Describe<Collider>("Collider").Base<Component>().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
  Describe<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius).Min(0);
  Describe<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);

  // The lower limit of 0.01 rules out a zero or negative view size. The clip planes have no limits
  // and are not compared with each other.
  Describe<Camera>("Camera")
      .Base<Component>()
      .Field("orthographicSize", &Camera::orthographicSize).Min(0.01)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);

  // The animation types go from the inside out: events before the clip that lists them, then
  // states and transitions before the controller that gathers them.
  Describe<AnimationEvent>("AnimationEvent").Field("time", &AnimationEvent::time).Min(0).Field("name", &AnimationEvent::name);
  Describe<AnimationClip>("AnimationClip")
      .Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("events", &AnimationClip::events);
  Describe<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("exitState", &AnimatorState::exitState);
  Describe<AnimatorTransition>("AnimatorTransition")
      .Field("from", &AnimatorTransition::from)
      .Field("trigger", &AnimatorTransition::trigger)
      .Field("to", &AnimatorTransition::to);
  Describe<AnimatorController>("AnimatorController")
      .Field("clips", &AnimatorController::clips)
      .Field("states", &AnimatorController::states)
      .Field("transitions", &AnimatorController::transitions)
      .Field("defaultState", &AnimatorController::defaultState);
  // The data name is "controller" although the member is controllerAsset, so search for both when
  // changing either.
  Describe<Animator>("Animator").Base<Component>().Field("speed", &Animator::speed).Field("controller", &Animator::controllerAsset);

  // Shared by the particle, line and ring effects below; a setting meant for all three belongs
  // here. Zero passes the limit for both duration and lifetime.
  Describe<Effect>("Effect")
      .Base<Component>()
      .Field("duration", &Effect::duration).Min(0)
      .Field("loop", &Effect::loop)
      .Field("lifetime", &Effect::lifetime).Min(0)
      .Field("playOnAwake", &Effect::playOnAwake)
      .Field("destroyOnEnd", &Effect::destroyOnEnd)
      .Field("useUnscaledTime", &Effect::useUnscaledTime)
      .Field("color", &Effect::color);
  // The start speed alone has no lower limit, so a negative value is accepted.
  Describe<ParticleEffect>("ParticleEffect")
      .Base<Effect>()
      .Field("emissionRate", &ParticleEffect::emissionRate).Min(0)
      .Field("startSize", &ParticleEffect::startSize).Min(0)
      .Field("startLifetime", &ParticleEffect::startLifetime).Min(0)
      .Field("startSpeed", &ParticleEffect::startSpeed);
  // At least one segment is required, whereas width, length and jitter may be zero.
  Describe<LineEffect>("LineEffect")
      .Base<Effect>()
      .Field("width", &LineEffect::width).Min(0)
      .Field("maxLength", &LineEffect::maxLength).Min(0)
      .Field("segments", &LineEffect::segments).Min(1)
      .Field("jitter", &LineEffect::jitter).Min(0)
      .Field("seed", &LineEffect::seed);
  // Each limit looks at one field only: a radius of 1 with a thickness of 2 passes both.
  Describe<RingEffect>("RingEffect")
      .Base<Effect>()
      .Field("radius", &RingEffect::radius).Min(0)
      .Field("thickness", &RingEffect::thickness).Min(0)
      .Field("filled", &RingEffect::filled);

  RegisterRenderTypes();
  RegisterUITypes();
  RegisterTextTypes();

  // Zero is accepted for both speeds and for the stopping distance; only negative values fall
  // outside the limits.
  Describe<WalkingAgent>("WalkingAgent")
      .Base<Component>()
      .Field("speed", &WalkingAgent::speed).Min(0)
      .Field("angularSpeed", &WalkingAgent::angularSpeed).Min(0)
      .Field("stoppingDistance", &WalkingAgent::stoppingDistance).Min(0)
      .Field("isStopped", &WalkingAgent::isStopped)
      .Field("updateRotation", &WalkingAgent::updateRotation);
}

}  // namespace engine
