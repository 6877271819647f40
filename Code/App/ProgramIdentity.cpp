#include "Code/App/ProgramIdentity.h"

#include "Engine/Platform/AppInfo.h"
#include "Engine/Render/SortingLayers.h"

namespace Velmora {

void RegisterProgramIdentity() {
    Engine::AppInfo::SetProgramName("Velmora", "velmora");
    // The table's cards draw between the backdrop and the foreground; the three UI layers come last.
    Engine::SortingLayers::Define({"Background", "Default", "GAME.CARD.BOARD", "GAME.CARD.RACKED", "GAME.CARD.CLEARED",
                                   "GAME.CARD.PATH", "Foreground", "UI_1", "UI_2", "UI_3"},
                                  "UI_1");
}

} // namespace Velmora
