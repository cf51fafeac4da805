#pragma once
// Text for the SDL renderer: the two DejaVu faces at any pixel size, measured with SDL_ttf
// and rendered into textures kept in a least-recently-used cache. Text is rendered white and
// tinted when drawn, so fades and colour changes reuse the same texture.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::sdl {

inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class SdlText {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  static constexpr size_t kDefaultCapacity = 512;

  SdlText() = default;
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Starts SDL_ttf and reads both font files. False, with `error()` saying which file is
  // missing and which package brings it, when they cannot be read.
  bool Open(SDL_Renderer* renderer, std::filesystem::path regular = kRegularFontPath,
            std::filesystem::path bold = kBoldFontPath);
  const std::string& error() const { return error_; }

  // Pixel sizes are clamped to a readable range; null only if the font cannot be opened.
  TTF_Font* Font(int pixelSize, bool bold);
  int Measure(std::string_view text, int pixelSize, bool bold);
  int LineHeight(int pixelSize, bool bold);

  // Rendered white; the texture stays valid until `capacity` newer texts have been asked for.
  // Null for empty text or when rendering fails.
  const Texture* Get(std::string_view text, int pixelSize, bool bold);

  void SetCapacity(size_t capacity);
  size_t cachedCount() const { return lru_.size(); }

 private:
  struct Entry {
    std::string key;
    Texture texture;
  };
  static int ClampSize(int pixelSize);
  void Evict(std::list<Entry>::iterator it);

  SDL_Renderer* renderer_ = nullptr;
  bool ttfStarted_ = false;
  std::vector<unsigned char> fontData_[2];
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::list<Entry> lru_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  size_t capacity_ = kDefaultCapacity;
  std::string error_;
};

}  // namespace engine::sdl
