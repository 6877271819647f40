#pragma once
#include "Engine/Core/Component.h"

namespace Velmora::Engine {

class SceneObject;

// Destroys its object once `seconds` of scaled time have passed while it is active (effects that clean up
// after themselves).
class DestroyAfter : public Component {
public:
    explicit DestroyAfter(float seconds) : m_left(seconds) {}
    static DestroyAfter* Schedule(SceneObject& object, float seconds);
    float Remaining() const { return m_left; }

protected:
    void OnUpdate() override;

private:
    float m_left;
};

} // namespace Velmora::Engine
