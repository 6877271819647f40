#pragma once
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Component.h"

namespace Velmora {

// The plain first frame of the game scene: background, title and version, shown until the views exist.
class BootScreen : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::FrameLoop::SystemId m_drawer = 0;
};

} // namespace Velmora
