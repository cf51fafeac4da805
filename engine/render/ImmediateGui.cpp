/*
 * Collects each GUI client's labels in a list of its own, then joins the lists by depth. During a
 * callback the per-thread pass tells Label where to append and how high the screen is, and takes
 * the depth that SetDepth writes.
 */
#include "engine/render/ImmediateGui.h"

#include <algorithm>
#include <vector>

#include "engine/core/SafeCall.h"

namespace engine {

namespace {

struct Pass {
  std::vector<DrawCommand>* out = nullptr;
  Vector2 screen;
  int depth = 0;
};
thread_local Pass gPass;

}  // namespace

void Gui::Label(GuiRect rect, const std::string& text, const GuiStyle& style) {
  if (gPass.out == nullptr || text.empty()) return;
  DrawCommand c;
  c.kind = DrawKind::Text;
  // Flips y: on a screen 800 high, a label 20 high at y 10 gets its lower edge at 800 - 10 - 20 =
  // 770.
  c.rect = {rect.x, gPass.screen.y - rect.y - rect.height, rect.width, rect.height};
  c.runs.push_back({text, style.textColor});
  c.fontSize = style.fontSize;
  c.align = style.alignment;
  c.wrap = false;
  gPass.out->push_back(std::move(c));
}

int Gui::depth() { return gPass.depth; }
void Gui::SetDepth(int depth) { gPass.depth = depth; }

void BuildGuiDrawList(Scene& scene, Vector2 screenPixels, DrawList& out) {
  struct Drawn {
    int depth;
    std::vector<DrawCommand> commands;
  };
  std::vector<Drawn> drawn;
  const Pass previous = gPass;
  for (Component* component : scene.FindObjectsOfType<Component>()) {
    auto* client = dynamic_cast<GuiClient*>(component);
    if (client == nullptr || !component->enabled()) continue;
    Drawn entry{0, {}};
    gPass = {&entry.commands, screenPixels, 0};
    SafeCall([component] { return component->DebugPath() + " OnGUI"; }, [client] { client->OnGUI(); });
    // Read after the callback, so the last SetDepth counts for all of the client's labels, even
    // those drawn before it.
    entry.depth = gPass.depth;
    if (!entry.commands.empty()) drawn.push_back(std::move(entry));
  }
  gPass = previous;
  // Stable, so clients of equal depth keep the order in which they were found.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
  for (Drawn& entry : drawn)
    for (DrawCommand& c : entry.commands) out.commands.push_back(std::move(c));
}

}  // namespace engine
