#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Restoration::Playback {

// The view onto an area's scene that the zoom actions move: an orthographic size (half the visible height,
// in scene units) and a centre. The scene is laid out at the reference resolution with its centre at the
// origin, so at rest the size is half the reference height and the whole scene shows. The component sits
// on the scene's root and scales and shifts the scene's content to show what the view holds.
class RestorationSceneCamera : public Engine::Component {
public:
    static constexpr float RESTING_SIZE = 960.0f;
    static constexpr float ASPECT = 1080.0f / 1920.0f;

    float OrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float size);
    Engine::Vector3 Position() const { return m_Position; }
    void SetPosition(Engine::Vector3 position);
    float ScaledSize() const { return RESTING_SIZE; }
    float Aspect() const { return ASPECT; }

    Engine::SceneObject* m_Content = nullptr; // the scene's content, moved as the view asks

    // Where an object of the content sits, in scene units.
    Engine::Vector3 PositionOf(const Engine::SceneObject& object) const;

private:
    void ApplyView();
    float m_Size = RESTING_SIZE;
    Engine::Vector3 m_Position{};
};

} // namespace Velmora::Restoration::Playback
