/*
 * Registers the fields of Look and Light by name, together with the limits their values must keep.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/render/Light.h"
#include "engine/render/Look.h"

namespace engine {

void RegisterRenderTypes() {
  Describe<Look>("Look")
      .Base<Component>()
      .Field("shape", &Look::shape)
      .Field("sprite", &Look::sprite)
      .Field("size", &Look::size)
      .Field("color", &Look::color)
      .Field("label", &Look::label)
      .Field("labelColor", &Look::labelColor)
      .Field("labelSize", &Look::labelSize).Min(0)
      .Field("sortingOrder", &Look::sortingOrder)
      .Field("visible", &Look::visible)
      .Check([](const Look& look, CheckContext& ctx) {
        // Size holds two numbers, so one check tests both sides and reports them as a single error
        // at the field's path; a side of exactly 0 passes.
        if (look.size.x < 0 || look.size.y < 0) ctx.Error("/size", "a size of at least 0 on both sides", "a negative side");
      });
  // Intensity and range may be 0 but not negative; colour has no limit here.
  Describe<Light>("Light")
      .Base<Component>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity).Min(0)
      .Field("range", &Light::range).Min(0);
}

}  // namespace engine
