/*
 * Measures strings and turns them into textures, opening a font object for each size and weight on
 * first use. Get looks in the texture cache first; on a miss it takes a font from Font, renders
 * the text, stores the texture at the front of the list and evicts from the back. The list owns
 * the textures and the index finds them by key, so the two must change together. Open must succeed
 * before the other calls can give real results.
 */
#include "engine/sdl/SdlText.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine::sdl {

namespace {

// Sizes are kept per font object; this many are open at once before all are closed and
// reopened on demand (a window resize changes every size).
constexpr size_t kMaxOpenFonts = 48;

// An empty file counts as a failure, as it could not hold a font.
bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

// Fonts must be closed before TTF_Quit and while fontData_, which they read from, still exists.
// The renderer must outlive this object, because destroying it would free the textures first.
SdlText::~SdlText() {
  for (auto& entry : lru_) SDL_DestroyTexture(entry.texture.texture);
  lru_.clear();
  index_.clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

bool SdlText::Open(SDL_Renderer* renderer, std::filesystem::path regular, std::filesystem::path bold) {
  renderer_ = renderer;
  const std::filesystem::path paths[2] = {std::move(regular), std::move(bold)};
  for (int i = 0; i < 2; ++i) {
    if (!ReadFile(paths[i], fontData_[i])) {
      error_ = fmt::format("The font {} is missing or unreadable; it comes with the fonts-dejavu-core package "
                           "(apt-get install fonts-dejavu-core).",
                           paths[i].string());
      return false;
    }
  }
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      error_ = fmt::format("SDL_ttf could not start: {}", TTF_GetError());
      return false;
    }
    ttfStarted_ = true;
  }
  return true;
}

int SdlText::ClampSize(int pixelSize) { return std::clamp(pixelSize, 4, 400); }

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
  pixelSize = ClampSize(pixelSize);
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Closing them all invalidates font pointers handed out earlier, so callers should fetch a font
  // afresh for each use. Cached textures are unaffected.
  if (fonts_.size() >= kMaxOpenFonts) {
    for (auto& [k, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
  }
  auto& data = fontData_[bold ? 1 : 0];
  if (data.empty()) return nullptr;
  // SDL reads from this memory without copying it, so fontData_ has to stay unchanged while the
  // font is open. The 1 passed below makes SDL_ttf close the stream along with the font.
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
  if (font == nullptr) return nullptr;
  fonts_.emplace(key, font);
  return font;
}

int SdlText::Measure(std::string_view text, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (font == nullptr || text.empty()) return 0;
  int w = 0, h = 0;
  // The view may lack a terminating zero, which the C call needs.
  const std::string s(text);
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int SdlText::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font != nullptr ? TTF_FontLineSkip(font) : ClampSize(pixelSize);
}

const SdlText::Texture* SdlText::Get(std::string_view text, int pixelSize, bool bold) {
  if (text.empty() || renderer_ == nullptr) return nullptr;
  pixelSize = ClampSize(pixelSize);
  // Bold "x2" at 18 pixels gets the key "18|b|x2". Text comes last, so a '|' inside it cannot be
  // confused with the separators.
  std::string key = fmt::format("{}|{}|{}", pixelSize, bold ? 'b' : 'r', text);
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node without invalidating iterators, so the index entry stays correct.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->texture;
  }

  TTF_Font* font = Font(pixelSize, bold);
  if (font == nullptr) return nullptr;
  const std::string s(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return nullptr;
  Texture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.width = surface->w;
  t.height = surface->h;
  SDL_FreeSurface(surface);
  if (t.texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);

  lru_.push_front({key, t});
  index_.emplace(std::move(key), lru_.begin());
  while (lru_.size() > capacity_) Evict(std::prev(lru_.end()));
  return &lru_.front().texture;
}

void SdlText::SetCapacity(size_t capacity) {
  // At least one entry is kept, so Get never evicts the texture it is about to return.
  capacity_ = std::max<size_t>(capacity, 1);
  while (lru_.size() > capacity_) Evict(std::prev(lru_.end()));
}

void SdlText::Evict(std::list<Entry>::iterator it) {
  SDL_DestroyTexture(it->texture.texture);
  // The index goes first, since the key it needs lives in the list node.
  index_.erase(it->key);
  lru_.erase(it);
}

}  // namespace engine::sdl
