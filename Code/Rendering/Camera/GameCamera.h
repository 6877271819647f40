#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Rendering {

// Fits the game camera to the board once the scene has started: when the board's target area would
// take more than RATIO_TARGET of the view's portrait width, the camera zooms out until it takes exactly that
// share (it never zooms in), and the backdrop refits. A camera that follows the screen measures the board
// against the screen's portrait area, so a wide window shows the same table with felt beside it.
// A window can change size where a phone's screen does not: every resize refits from ORIGNAL_SIZE, as a
// fresh start at the new size would, unless a zoom holds the camera.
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
    // The fit from the base size, as on a fresh start; resizes call it.
    void Refit();

    // While a zoom drives the orthographic size (the restoration scene's zoom actions), a resize leaves the
    // size to it and only refits the backdrop. Holds nest; the zoom that opens one releases it.
    class ZoomHold {
    public:
        explicit ZoomHold(GameCamera& camera);
        ~ZoomHold();
        ZoomHold(const ZoomHold&) = delete;
        ZoomHold& operator=(const ZoomHold&) = delete;

    private:
        Engine::Handle<GameCamera> m_Camera;
    };
    bool ZoomHeld() const { return m_ZoomHolds > 0; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Coroutine FitRoutine();
    void OnScreenResized();
    Engine::Handle<Engine::Camera> m_Camera;
    float m_ScaledSize = ORIGNAL_SIZE;
    int m_ZoomHolds = 0;
    bool m_Fitted = false;
};

} // namespace Velmora::Rendering
