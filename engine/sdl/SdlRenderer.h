#pragma once
// Draws a DrawList with an SDL_Renderer: shapes as triangle geometry, text through the
// TTF texture cache, clip rects as renderer clipping. The same list draws as world or as
// UI depending on the mapping it is given.
#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/ShapeMesh.h"

namespace engine::sdl {

class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {}

  // Fills the whole window.
  void Clear(Color color);
  // Fills a rectangle of window pixels (`x`, `y` its top-left corner), opaque.
  void Fill(const DrawRect& area, Color color);
  void Draw(const DrawList& list, const ScreenMapping& mapping);

 private:
  void DrawSprite(const DrawCommand& c, const ScreenMapping& m);
  void DrawText(const DrawCommand& c, const ScreenMapping& m);
  void DrawTexture(const SdlText::Texture& t, float x, float y, Color color);
  // `text` at `pixelSize`, or smaller where that would come out wider than `width` pixels.
  const SdlText::Texture* FittedText(const std::string& text, int pixelSize, bool bold, float width);
  void DrawCentredText(const std::string& text, Vector2 centre, int pixelSize, bool bold, Color color);
  void SetClip(const DrawCommand& c, const ScreenMapping& m);
  // Moves the mesh into the pending batch, mapped to window pixels.
  void Queue(const ShapeMesh& mesh, const ScreenMapping& m);
  void Flush();
  int CircleSegments(float radius, const ScreenMapping& m) const;

  SDL_Renderer* renderer_;
  SdlText& text_;
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> batch_;
  bool clipping_ = false;
  SDL_Rect clip_{};
};

}  // namespace engine::sdl
