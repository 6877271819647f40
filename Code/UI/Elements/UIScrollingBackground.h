#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RawImage.h"

namespace Velmora::UI::Elements {

// Scrolls the tiled texture of its raw image continuously; the texture repeats as often as it fits the
// rect (times the multiplier). The offset keeps growing; the texture wraps.
class UIScrollingBackground : public Engine::Component {
public:
    Engine::Handle<Engine::UI::RawImage> m_Image;
    Engine::Vector2 m_Scroll{};
    float m_PixelsPerUnitMultiplier = 1;

    Engine::Vector2 Offset() const { return m_Offset; }
    Engine::Vector2 Repeat() const { return m_Repeat; }
    void ComputeRepeat();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ApplyUv();
    Engine::Vector2 m_Offset{}, m_Repeat{1, 1};
};

} // namespace Velmora::UI::Elements
