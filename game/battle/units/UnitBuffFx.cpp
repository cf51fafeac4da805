#include "game/battle/units/UnitBuffFx.h"

#include "engine/fx/ParticleEffect.h"
#include "game/battle/units/Unit.h"

namespace varnok::BuffFx {

void SetPlaying(Unit& unit, const std::string& childName, const engine::TemplateRef& fxTemplate, bool playing) {
  if (childName.empty()) return;
  engine::GameObject* holder = unit.GetChildByName(childName);
  // The unit itself stands in for a missing child; its own effects are not the buff's.
  if (holder == unit.gameObject()) {
    if (!playing || !fxTemplate) return;
    holder = engine::Instantiate(*fxTemplate, unit.transform());
    if (holder == nullptr) return;
    holder->SetName(childName);
    unit.ForgetChild(childName);
  }
  if (holder == nullptr) return;
  for (engine::ParticleEffect* fx : holder->GetComponentsInChildren<engine::ParticleEffect>(true)) {
    if (playing) fx->Play();
    else fx->Stop();
  }
}

}  // namespace varnok::BuffFx
