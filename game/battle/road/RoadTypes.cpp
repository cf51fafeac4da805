/*
 * Tells the engine's type descriptions which fields of the road and aim components templates may
 * set, and attaches the checks run on them. RegisterRoadTypes is the one entry point and calls the
 * two describing functions in turn. Limits on single fields sit beside the field, while rules that
 * span several values are lambdas that report through a CheckContext, giving the path, what was
 * expected and what was found.
 */
#include "game/battle/road/RoadTypes.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateComponent.h"
#include "game/battle/road/RoadAbilities.h"
#include "game/battle/road/RoadLevel.h"
#include "game/battle/road/RoadPart.h"
#include "game/battle/units/IKControl.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {

// Joints closer than this are one point: a piece laid on such a joint would not reach on.
constexpr float kSameJoint = 0.001f;

void DescribeRoad() {
  using engine::Describe;
  Describe<RoadSpawner>("RoadSpawner").Base<engine::Component>().Field("enemyTemplates", &RoadSpawner::enemyTemplates);
  Describe<RoadPart>("RoadPart")
      .Base<engine::Component>()
      .Field("_linkTop", &RoadPart::_linkTop).Required()
      .Field("_linkBottom", &RoadPart::_linkBottom).Required();
  // Works on the template's JSON: the joints are paths there, so their positions have to be looked
  // up from the template's root node.
  engine::SetTemplateCheck<RoadPart>([](const engine::Json& component, const engine::Json& root, engine::CheckContext& ctx) {
    const auto top = component.find("_linkTop");
    const auto bottom = component.find("_linkBottom");
    // Both joints are marked Required above, so a missing one is left to that rule and not
    // compared here.
    if (top == component.end() || bottom == component.end()) return;
    const std::optional<engine::Vector3> a = engine::FindTemplateNodePosition(root, *top);
    const std::optional<engine::Vector3> b = engine::FindTemplateNodePosition(root, *bottom);
    if (!a || !b) return;  // a path that names no node is reported with the field
    // Joints at (0, 0, 10) and (0, 0, 0) are 10 apart and pass; two at (0, 0, 10) have distance 0,
    // below 0.001, and are reported against the bottom joint.
    if (engine::Vector3::Distance(*a, *b) < kSameJoint)
      ctx.Error("/_linkBottom", "a bottom joint apart from the top joint",
                fmt::format("both at ({}, {}, {})", a->x, a->y, a->z));
  });
  Describe<RoadLevel>("RoadLevel")
      .Base<engine::Component>()
      .Field("speed", &RoadLevel::speed)
      .Field("camPos", &RoadLevel::camPos)
      .Field("roadHolder", &RoadLevel::roadHolder).Required()
      .Field("roadPartTemplates", &RoadLevel::roadPartTemplates)
      .Field("_hero", &RoadLevel::_hero)
      .Check([](const RoadLevel& level, engine::CheckContext& ctx) {
        if (level.roadPartTemplates.empty()) ctx.Error("/roadPartTemplates", "at least one road piece", "none");
        // Goes on after a bad entry, so one check reports every wrong piece by its index: a null
        // third entry is named "/roadPartTemplates/2".
        for (size_t i = 0; i < level.roadPartTemplates.size(); ++i) {
          const engine::TemplateRef& piece = level.roadPartTemplates[i];
          // The null test has to come first, because the search dereferences the reference.
          if (!piece || engine::TemplateComponent::Find<RoadPart>(*piece) == nullptr)
            ctx.Error(fmt::format("/roadPartTemplates/{}", i), "a road piece (a template with a RoadPart)",
                      piece ? "a template without one" : "null");
        }
      });

  Describe<RoadAbility_Hero_RangeAttack>("RoadAbility_Hero_RangeAttack")
      .Base<UnitAbility>()
      .Field("damage", &RoadAbility_Hero_RangeAttack::damage)
      .Field("animation", &RoadAbility_Hero_RangeAttack::animation)
      .Field("projectileTemplate", &RoadAbility_Hero_RangeAttack::projectileTemplate).Required()
      .Field("targetChangeDiff", &RoadAbility_Hero_RangeAttack::targetChangeDiff).Min(0);
  Describe<RoadAbility_Enemy_Move>("RoadAbility_Enemy_Move").Base<UnitAbility>();
}

void DescribeAim() {
  using engine::Describe;
  Describe<IKControl>("IKControl")
      .Base<engine::Component>()
      .Field("weaponDist", &IKControl::weaponDist).Min(0)
      .Field("lerpSpeed", &IKControl::lerpSpeed).Min(0)
      .Field("headPos", &IKControl::headPos)
      .Field("lH", &IKControl::lH)
      .Field("animator", &IKControl::animator);
  // Adds no fields of its own: what a template can set comes from IKControl through Base, limits
  // included.
  Describe<IKControlRoad>("IKControlRoad").Base<IKControl>();
}

}  // namespace

void RegisterRoadTypes() {
  DescribeRoad();
  DescribeAim();
}

}  // namespace varnok
