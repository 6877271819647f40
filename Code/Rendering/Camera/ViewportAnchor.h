#pragma once
#include "Engine/Core/Component.h"

namespace Velmora::Rendering {

// Places its object at a fixed point of the view when it is created, and again at the end of the frame of
// every resize of the screen (a window can change size where a phone's screen does not), after the camera
// has refitted; other camera changes do not move it.
class ViewportAnchor : public Engine::Component {
public:
    enum class AssignmentMode { X = 1, Y = 2, Both = 15 };
    AssignmentMode m_AssignmentMode = AssignmentMode::Both;
    float m_ViewportX = 0.5f;
    float m_ViewportY = 0.5f;
    void UpdatePositioning();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Coroutine PlaceAfterResize();
};

} // namespace Velmora::Rendering
