/*
 * Turns the UI snapshot into draw commands, bottom layer first so later layers paint over earlier
 * ones; nothing is added for a scene other than the current engine's.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/UITree.h"

namespace engine {

void BuildUIDrawList(Scene& scene, DrawList& list) {
  Engine* engine = Engine::Current();
  if (engine == nullptr || &engine->scene() != &scene) return;
  UITree* tree = engine->FindService<UITree>();
  if (tree == nullptr) return;
  const UISnapshot& snap = tree->Snapshot();
  // Walk `order`, not `layers`, which can keep unused entries from a fuller snapshot.
  for (size_t index : snap.order) {
    for (const UIVisual& v : snap.layers[index].visuals) {
      Graphic* g = v.graphic;
      SafeCall([g] { return g->DebugPath(); }, [&] { g->AppendDrawCommands(list, v.ctx); });
    }
  }
}

}  // namespace engine
