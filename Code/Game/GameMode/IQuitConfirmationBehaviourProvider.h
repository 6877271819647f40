#pragma once
#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

// One more confirmation after a confirmed quit. The game mode asks its applicable providers in order; the
// level ends only when every one is confirmed, and the first dismissal keeps the player in the level.
class IQuitConfirmationBehaviourProvider {
public:
    virtual ~IQuitConfirmationBehaviourProvider() = default;
    virtual bool Applicable() const = 0;
    // Opens the confirmation and returns its object; the view calls onConfirm or onDismiss and then closes
    // (its object goes away). An empty handle counts as already closed.
    virtual Engine::Handle<Engine::SceneObject> CreateConfirmationView(std::function<void()> onConfirm,
                                                                       std::function<void()> onDismiss) = 0;
};

} // namespace Velmora::Game
