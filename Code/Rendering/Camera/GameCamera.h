#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Game {

// Fits the game camera to the board once the scene has started: when the board's target area would
// take more than RATIO_TARGET of the view's width, the camera zooms out until it takes exactly that
// share (it never zooms in), and the backdrop refits.
class GameCamera : public Engine::Component {
public:
    static constexpr float ORIGNAL_SIZE = 3.625f;
    static constexpr float RATIO_TARGET = 0.7215517f;

    Engine::Camera* Camera();
    float OrthographicSize();
    void SetOrthographicSize(float size);
    float ScaledSize() const { return m_ScaledSize; }
    static float ScreenRatio();
    // The fit itself (the first-frame routine calls it between two frame ends).
    void ScaleCameraToFitBoardBounds();

protected:
    void OnStart() override;

private:
    Engine::Coroutine FitRoutine();
    Engine::Handle<Engine::Camera> m_Camera;
    float m_ScaledSize = ORIGNAL_SIZE;
};

} // namespace Velmora::Game
