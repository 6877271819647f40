#pragma once
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

// A widget the quit confirmation shows about what the player would lose besides the coins (a campaign's
// progress). Campaigns add providers to the level's game mode from the session-created event.
class IQuitConfirmationProgressLossWidgetProvider {
public:
    virtual ~IQuitConfirmationProgressLossWidgetProvider() = default;
    virtual bool Applicable() const = 0;
    // Builds the widget under `parent` (a UI rectangle of the confirmation) and returns its object.
    virtual Engine::SceneObject* CreateWidget(Engine::SceneObject& parent) = 0;
};

} // namespace Velmora::Game
