/*
 * Finds the booted game's settings asset and, when it is a different object from the cached one,
 * passes its values on. Settings goes through Database to LoadSettings, which updates
 * CurrencyConfig and the start values in PlayerHolder, so a load has to come before code that
 * relies on those.
 */
#include "game/battle/flow/AssetsManager.h"

#include "game/core/CurrencyConfig.h"
#include "game/core/PlayerHolder.h"

namespace varnok {

namespace {

std::shared_ptr<const GameSettings>& Cached() {
  static std::shared_ptr<const GameSettings> settings;
  return settings;
}

}  // namespace

const engine::AssetDatabase* AssetsManager::Database() {
  GameApp* app = GameApp::Current();
  return app ? &app->assets() : nullptr;
}

std::shared_ptr<const GameSettings> AssetsManager::Settings() {
  const engine::AssetDatabase* assets = Database();
  if (assets == nullptr) {
    engine::LogError("AssetsManager: no game is booted; there are no settings");
    return nullptr;
  }
  return LoadSettings(*assets);
}

std::shared_ptr<const GameSettings> AssetsManager::LoadSettings(const engine::AssetDatabase& assets) {
  // Compared by object, not by database: a new boot (a test) gets settings of its own even
  // when its database happens to live where the last one did.
  std::shared_ptr<const GameSettings> current = assets.Get<GameSettings>(GameSettingsPath);
  std::shared_ptr<const GameSettings>& cached = Cached();
  // Null leaves the cache as it was, and an unchanged object skips the hand-over. The cache owns
  // the last object, so a new one cannot reuse its address and pass for it.
  if (current == cached || current == nullptr) return current;
  cached = current;

  const GameSettings& settings = *current;
  CurrencyConfig::SetCurrent(settings.CurrencyConfig);
  PlayerStart start;
  start.startCurrency = settings.startCurrency;
  start.DefaultGlobalCurrencyExpMultiplier = settings.DefaultGlobalCurrencyExpMultiplier;
  start.DefaultGlobalCoreCurrencyMultiplier = settings.DefaultGlobalCoreCurrencyMultiplier;
  start.DefaultGlobalMetaCurrencyMultiplier = settings.DefaultGlobalMetaCurrencyMultiplier;
  start.defaultCharacter = settings.defaultCharacter;
  PlayerHolder::SetStart(std::move(start));
  return current;
}

// The next load hands the values over again, even for the same asset object.
void AssetsManager::Reset() { Cached().reset(); }

}  // namespace varnok
