#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Rendering {

// Scales the backdrop sprite so that it always covers the whole view, overflowing it in one direction; it
// refits after every resize of the screen (the camera's refit applies it again after changing the size).
class FullScreenSpriteBackground : public Engine::Component {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const;
    Engine::Vector3 FetchExpectedScale() const;
    void ApplyScaling();
    int m_Padding = 0;

    // A backdrop object with the table felt (Graphics::CardArt) on the "Background" layer.
    static FullScreenSpriteBackground* CreateTableBackdrop();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Coroutine FitRoutine();
};

} // namespace Velmora::Rendering
