// The Facade getters of the screen registry and of the screens reached through it.
#include "game/core/Facade.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/WaveWin.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

template <class T>
T* Registered() {
  UIMain* root = UIMain::main();
  return root != nullptr ? root->Get<T>() : nullptr;
}

}  // namespace

UIMain* Facade::UI() { return UIMain::main(); }
LobbyUI* Facade::UILobby() { return Registered<LobbyUI>(); }
PerkChangeUI* Facade::UIPerkChange() { return Registered<PerkChangeUI>(); }
WaveWin* Facade::UIWaveWin() { return Registered<WaveWin>(); }

}  // namespace varnok
