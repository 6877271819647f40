#pragma once
#include <vector>

#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::LevelEditor {

// Pans the editor camera sideways only: the scroll wheel moves it half a unit a notch, dragging with the
// middle button moves it against the pointer (slowed by PAN_SENSITIVITY). Its x stays between 0 and the
// right edge of the board's cards; the fixed objects (the status bar's world parts, the felt) take its x.
class LevelEditorCameraInput : public Engine::Component, public IMouseDownListener, public IMouseUpListener {
public:
    static constexpr float PAN_SENSITIVITY = 2.5f;
    static constexpr float SCROLL_STEP = 0.5f;

    void AddFixedTransform(Engine::SceneObject& object) { m_FixedTransforms.emplace_back(&object); }
    bool Dragging() const { return m_Dragging; }
    // The right edge of the board's cards: the largest x the camera pans to.
    static float PanLimit();

    void OnMouseDown(int button, Engine::Vector2 position) override;
    void OnMouseUp(int button, Engine::Vector2 position) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void MoveTo(float x, float min, float max);

    std::vector<Engine::Handle<Engine::SceneObject>> m_FixedTransforms;
    float m_PanMin = 0, m_PanMax = 0;
    float m_PanStartCamera = 0, m_PanStartPointer = 0;
    bool m_Dragging = false;
};

} // namespace Velmora::LevelEditor
