/*
 * Turns the settings' reward configuration into one shared object and caches it, falling back to
 * built-in defaults whenever it resolves to nothing.
 */
#include "game/shop/rewards/RewardConfig.h"

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "game/GameApp.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/core/GameSettings.h"

namespace varnok {

namespace {

// The settings keep the reward configuration as written: nothing, a reference to an asset
// or the values in place.
std::shared_ptr<const RewardConfig> Resolve(const engine::Json& json) {
  if (!json.is_object()) return nullptr;
  if (const auto ref = json.find("$ref"); ref != json.end() && ref->is_string()) {
    GameApp* app = GameApp::Current();
    return app ? app->assets().Get<RewardConfig>(ref->get<std::string>()) : nullptr;
  }
  auto config = std::make_shared<RewardConfig>();
  engine::ReadContext ctx("Settings");
  if (!engine::ReadObject(json, *config, ctx)) {
    engine::LogError("RewardConfig: the settings' reward configuration does not read; using the defaults");
    return nullptr;
  }
  return config;
}

}  // namespace

std::shared_ptr<const RewardConfig> RewardConfig::Current() {
  static const auto defaults = std::make_shared<const RewardConfig>();
  static std::weak_ptr<const GameSettings> readFrom;
  static std::shared_ptr<const RewardConfig> cached;
  const std::shared_ptr<const GameSettings> settings = AssetsManager::Settings();
  if (!settings) return defaults;
  // The weak pointer only marks which settings object the cache was built from and does not keep
  // it alive. A different settings object causes a new resolve. A null result is remembered as
  // well, so a configuration that does not read is logged once per settings object, not on every
  // call.
  if (readFrom.lock() != settings) {
    readFrom = settings;
    cached = Resolve(settings->RewardConfig);
  }
  return cached ? cached : defaults;
}

}  // namespace varnok
