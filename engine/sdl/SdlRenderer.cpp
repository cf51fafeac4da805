#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/text/TextLayout.h"

namespace engine::sdl {

namespace {

Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

void SdlRenderer::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Fill(const DrawRect& area, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  const SDL_FRect r{area.x, area.y, area.width, area.height};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::Draw(const DrawList& list, const ScreenMapping& m) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands) {
    SetClip(c, m);
    switch (c.kind) {
      case DrawKind::Sprite:
        DrawSprite(c, m);
        break;
      case DrawKind::Text:
        DrawText(c, m);
        break;
      case DrawKind::Line:
        mesh_.Clear();
        mesh_.AddLine(c.from, c.to, c.width, c.color);
        Queue(mesh_, m);
        break;
      case DrawKind::Circle:
        mesh_.Clear();
        mesh_.AddCircle(c.from, c.radius, c.color, CircleSegments(c.radius, m));
        Queue(mesh_, m);
        break;
      case DrawKind::Ring:
        mesh_.Clear();
        mesh_.AddRing(c.from, c.radius, c.width, c.color, CircleSegments(c.radius, m));
        Queue(mesh_, m);
        break;
    }
  }
  Flush();
  if (clipping_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
  }
}

void SdlRenderer::DrawSprite(const DrawCommand& c, const ScreenMapping& m) {
  mesh_.Clear();
  if (c.sprite != nullptr) mesh_.AddSprite(*c.sprite, c.rect, c.color);
  else mesh_.AddRect(c.rect, c.color);
  mesh_.ApplyFill(0, c.rect, c.fillMethod, c.fillAmount, c.fillOrigin, c.fillClockwise);
  Queue(mesh_, m);
  if (c.sprite == nullptr || c.sprite->glyph.empty()) return;
  if (c.fillMethod != FillMethod::None && c.fillAmount <= 0) return;
  // A glyph takes most of the icon's height, and shrinks so that longer ones ("II", "x2")
  // still fit across it.
  const float side = std::min(c.rect.width, c.rect.height) * m.Scale();
  int pixels = static_cast<int>(std::lround(side * 0.6f));
  if (pixels < 4) return;
  const int width = text_.Measure(c.sprite->glyph, pixels, true);
  if (static_cast<float>(width) > side * 0.85f) pixels = static_cast<int>(pixels * side * 0.85f / static_cast<float>(width));
  if (pixels < 4) return;
  Flush();
  DrawCentredText(c.sprite->glyph, m.Map(c.rect.center()), pixels, true, c.sprite->glyphColor * c.color);
}

void SdlRenderer::DrawCentredText(const std::string& text, Vector2 centre, int pixelSize, bool bold, Color color) {
  const SdlText::Texture* t = text_.Get(text, pixelSize, bold);
  if (t == nullptr) return;
  DrawTexture(*t, centre.x - t->width / 2.0f, centre.y - t->height / 2.0f, color);
}

void SdlRenderer::DrawTexture(const SdlText::Texture& t, float x, float y, Color color) {
  if (color.a <= 0) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t.texture, c.a);
  const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(t.width), static_cast<float>(t.height)};
  SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

void SdlRenderer::DrawText(const DrawCommand& c, const ScreenMapping& m) {
  const float scale = m.Scale();
  const int px = static_cast<int>(std::lround(c.fontSize * scale));
  if (px < 4 || c.runs.empty()) return;
  Flush();
  // The same line breaking the UI measures with, in command units, so a label wraps in the
  // window exactly where its layout expected.
  const TextLayout layout = LayoutText(c.runs, c.fontSize, c.rect.width, c.wrap);
  const float lineHeight = layout.lineHeight * scale;
  for (size_t index = 0; index < layout.lines.size(); ++index) {
    const Vector2 origin = layout.LineOrigin(index, c.rect, c.align);
    // The line's top-left corner in window pixels (command y runs up).
    const Vector2 top = m.Map({origin.x, origin.y + layout.lineHeight});
    for (const TextPiece& piece : layout.lines[index].pieces) {
      const TextRun& run = c.runs[piece.run];
      // Runs carry their final colour: the label's tint and fades are already in them.
      const Color color = run.color;
      const float x = top.x + piece.x * scale;
      if (run.sprite != nullptr) {
        // Inline sprites sit on the line as squares of the font's size, built in a y-up frame
        // so shapes keep their way up.
        const float size = static_cast<float>(px) * 0.9f;
        ScreenMapping local;
        local.origin = {x + (piece.width * scale - size) / 2, top.y + (lineHeight + size) / 2};
        local.yAxis = {0, -1};
        mesh_.Clear();
        mesh_.AddSprite(*run.sprite, {0, 0, size, size}, color);
        Queue(mesh_, local);
        Flush();
        if (!run.sprite->glyph.empty())
          DrawCentredText(run.sprite->glyph, local.Map({size / 2, size / 2}), static_cast<int>(size * 0.6f), true,
                          run.sprite->glyphColor * color);
        continue;
      }
      if (piece.text.find_first_not_of(" \t") == std::string::npos) continue;
      if (const SdlText::Texture* t = FittedText(piece.text, px, run.bold, piece.width * scale))
        DrawTexture(*t, x, top.y + (lineHeight - static_cast<float>(t->height)) / 2, color);
    }
  }
}

const SdlText::Texture* SdlRenderer::FittedText(const std::string& text, int pixelSize, bool bold, float width) {
  // Hinting rounds every glyph's advance to whole pixels, so small text comes out wider
  // than its layout measured it (to scale, at a large size): such a piece is set a pixel
  // size smaller until it stays within its measured width, and never runs into what
  // follows it (a price button beside an upgrade's name).
  const int room = static_cast<int>(std::ceil(width)) + 1;
  const SdlText::Texture* t = text_.Get(text, pixelSize, bold);
  if (t == nullptr || t->width <= room) return t;
  int size = pixelSize - 1;
  while (size > 4 && text_.Measure(text, size, bold) > room) --size;
  return text_.Get(text, size, bold);
}

void SdlRenderer::SetClip(const DrawCommand& c, const ScreenMapping& m) {
  if (!c.clip && !m.bounded) {
    if (clipping_) {
      Flush();
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping_ = false;
    }
    return;
  }
  const auto toPixels = [](float left, float top, float right, float bottom) {
    const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
    return SDL_Rect{x0, y0, std::max(0, static_cast<int>(std::ceil(right)) - x0),
                    std::max(0, static_cast<int>(std::ceil(bottom)) - y0)};
  };
  SDL_Rect r{};
  if (c.clip) {
    float left, top, right, bottom;
    m.Bounds(c.clipRect, left, top, right, bottom);
    r = toPixels(left, top, right, bottom);
  }
  if (m.bounded) {
    const DrawRect& b = m.bounds;
    const SDL_Rect bounds = toPixels(b.x, b.y, b.x + b.width, b.y + b.height);
    if (!c.clip) r = bounds;
    else if (!SDL_IntersectRect(&r, &bounds, &r)) r = {bounds.x, bounds.y, 0, 0};
  }
  if (clipping_ && SDL_RectEquals(&r, &clip_)) return;
  Flush();
  clip_ = r;
  clipping_ = true;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlRenderer::Queue(const ShapeMesh& mesh, const ScreenMapping& m) {
  for (const MeshVertex& v : mesh.vertices) {
    const Vector2 p = m.Map(v.position);
    batch_.push_back({{p.x, p.y}, ToSdl(v.color), {0, 0}});
  }
}

void SdlRenderer::Flush() {
  if (batch_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  batch_.clear();
}

int SdlRenderer::CircleSegments(float radius, const ScreenMapping& m) const {
  return std::clamp(static_cast<int>(radius * m.Scale() * 0.5f), 16, 128);
}

}  // namespace engine::sdl
