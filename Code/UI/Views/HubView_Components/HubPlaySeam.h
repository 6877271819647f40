#pragma once
#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

// Where the hub's play press goes: the level setup screen once it exists, until then straight into the
// level through the game session. Filled by the hub set-up; empty, a press only logs.
struct HubPlaySeam {
    static inline std::function<void(int levelNumber)> Play;
    static void Press(int levelNumber);

    // Opens the level setup screen for a level and returns its object; an empty handle when there is none.
    // The setup screen arrives with a later piece; until then the hub's level transition opens nothing and
    // the player starts the next level from the play button.
    static inline std::function<Engine::Handle<Engine::SceneObject>(int levelNumber)> OpenLevelSetupView;
    static Engine::Handle<Engine::SceneObject> OpenLevelSetup(int levelNumber);

    // Whether a level setup screen is open (the hub's play press then does nothing); none when unset.
    static inline std::function<bool()> LevelSetupOpen;
    static bool SetupOpen() { return LevelSetupOpen && LevelSetupOpen(); }
};

} // namespace Velmora::UI
