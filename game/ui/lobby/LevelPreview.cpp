/*
 * Reads a level's title and icon straight from its template's JSON, without instantiating the
 * level.
 */
#include "game/ui/lobby/LevelPreview.h"

#include "engine/assets/FieldCodec.h"
#include "engine/log/Log.h"

namespace varnok {

LevelPreview LevelPreview::Of(const engine::TemplateRef& levelTemplate) {
  LevelPreview preview;
  // No template, or no components array, gives an empty title and a null icon.
  if (!levelTemplate) return preview;
  const auto components = levelTemplate->json.find("components");
  if (components == levelTemplate->json.end() || !components->is_array()) return preview;
  for (const engine::Json& component : *components) {
    const auto type = component.find("$type");
    // Only the first Level component counts, as the loop stops after it.
    if (type == component.end() || *type != "Level") continue;
    preview.title = component.value("title", std::string());
    // A missing or null icon is allowed and logs nothing. One that fails to read is logged, and
    // the title is still returned.
    if (const auto icon = component.find("icon"); icon != component.end() && !icon->is_null()) {
      engine::ReadContext ctx(levelTemplate->path, engine::TemplateDatabase());
      if (!engine::FieldCodec<std::shared_ptr<engine::Sprite>>::Read(*icon, preview.icon, ctx) || !ctx.Ok())
        engine::LogError("LevelPreview: the icon of {} does not read", levelTemplate->path);
    }
    break;
  }
  return preview;
}

}  // namespace varnok
