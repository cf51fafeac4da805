/*
 * Keeps one set of hooks for the whole program, created on the first call to `Current`, and puts
 * the web address check in front of the browser hook.
 */
#include "game/ui/lobby/LobbyServices.h"

#include "engine/log/Log.h"
#include "game/core/WebLink.h"

namespace varnok {

LobbyServices& LobbyServices::Current() {
  static LobbyServices services;
  return services;
}

void LobbyServices::OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    engine::LogError("Not opening \"{}\": only an http:// or https:// address is opened", url);
    return;
  }
  if (const auto& open = Current().OpenUrl) {
    open(url);
    return;
  }
  engine::LogInfo("No browser to open {} in", url);
}

}  // namespace varnok
