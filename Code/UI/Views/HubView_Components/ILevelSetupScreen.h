#pragma once
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

// Where the hub sends the player to a level: its level setup screen, opened by the play button and by the
// hub's level transition (which waits while it is open). The game session's screens implement it and
// register it; with nothing registered the stand-in logs and opens nothing.
class ILevelSetupScreen {
public:
    using ViewHandle = Engine::Handle<Engine::SceneObject>;
    virtual ~ILevelSetupScreen() = default;

    // Opens the setup screen for the level and returns its object; an empty handle when none opened.
    virtual ViewHandle Open(int levelNumber) = 0;
    // Whether a setup screen is open (a play press then does nothing).
    virtual bool IsOpen() const = 0;

    static ILevelSetupScreen& Current();
    static void SetCurrent(std::unique_ptr<ILevelSetupScreen> screen);
};

} // namespace Velmora::UI
