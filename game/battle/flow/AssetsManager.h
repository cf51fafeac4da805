#pragma once
// Loads configuration assets for the game: the root settings asset (once, cached for the
// booted game) and assets of a type by name or under a path.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/GameApp.h"
#include "game/core/GameSettings.h"

namespace varnok {

class AssetsManager {
 public:
  static constexpr std::string_view GameSettingsPath = "Settings";

  // The settings of the booted game, loaded on first use. When they load, the start
  // purse and default multipliers of a new saved game and the currency definitions are
  // handed to the wallet. Null (logged) without a booted game or a settings asset.
  static std::shared_ptr<const GameSettings> Settings();
  // Loads and caches the settings of `assets` (the boot and the tests).
  static std::shared_ptr<const GameSettings> LoadSettings(const engine::AssetDatabase& assets);
  // Forgets the cached settings.
  static void Reset();

  // One asset of type T; null (logged) when absent.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    const engine::AssetDatabase* assets = Database();
    return assets ? assets->Get<T>(path) : nullptr;
  }
  // Every asset of type T whose path lies under `path` ("" for all), by path.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path);
  // Every asset of type T under `path` by its string id. Of two with one id the first (by
  // path) is kept and the other logged.
  template <class T>
  static std::map<std::string, std::shared_ptr<T>> LoadConfigs(std::string_view path);

 private:
  static const engine::AssetDatabase* Database();
  template <class T>
  static const std::string& IdOf(const T& config) {
    if constexpr (requires { config.Id; }) return config.Id;
    else return config.id;
  }
};

template <class T>
std::vector<std::shared_ptr<T>> AssetsManager::LoadAll(std::string_view path) {
  std::vector<std::shared_ptr<T>> found;
  const engine::AssetDatabase* assets = Database();
  if (assets == nullptr) return found;
  for (auto& [assetPath, asset] : assets->All<T>())
    if (assetPath.starts_with(path)) found.push_back(std::move(asset));
  return found;
}

template <class T>
std::map<std::string, std::shared_ptr<T>> AssetsManager::LoadConfigs(std::string_view path) {
  std::map<std::string, std::shared_ptr<T>> byId;
  std::map<std::string, std::string> pathById;
  const engine::AssetDatabase* assets = Database();
  if (assets == nullptr) return byId;
  for (auto& [assetPath, asset] : assets->All<T>()) {
    if (!assetPath.starts_with(path)) continue;
    const std::string& id = IdOf(*asset);
    if (auto kept = byId.find(id); kept != byId.end()) {
      engine::LogError("Same id = {}. Config1 = {}; Config2 = {}", id, assetPath, pathById[id]);
      continue;
    }
    pathById[id] = assetPath;
    byId.emplace(id, std::move(asset));
  }
  return byId;
}

}  // namespace varnok
