#include "game/ui/lobby/LobbyServices.h"

namespace varnok {

LobbyServices& LobbyServices::Current() {
  static LobbyServices services;
  return services;
}

}  // namespace varnok
