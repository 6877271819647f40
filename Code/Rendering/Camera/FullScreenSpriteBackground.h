#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Game {

// Scales the backdrop sprite so that it always covers the whole view, overflowing it in one direction.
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

private:
    Engine::Coroutine FitRoutine();
};

} // namespace Velmora::Game
