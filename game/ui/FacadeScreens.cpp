// The Facade getters of the screen registry and of the screens reached through it.
#include "game/core/Facade.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/WaveWin.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/ShowTutorialInfoUI.h"

namespace varnok {

UIMain* Facade::UI() { return UIMain::main(); }
LobbyUI* Facade::UILobby() { return UIMain::Registered<LobbyUI>(); }
PerkChangeUI* Facade::UIPerkChange() { return UIMain::Registered<PerkChangeUI>(); }
WaveWin* Facade::UIWaveWin() { return UIMain::Registered<WaveWin>(); }
ShowTutorialInfoUI* Facade::UIShowTutorialInfo() { return UIMain::Registered<ShowTutorialInfoUI>(); }

}  // namespace varnok
