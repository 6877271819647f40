#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {
class SpriteRenderer;
class Sprite;
} // namespace Velmora::Engine

namespace Velmora::Game {

// The development overlay of the obstruction test, drawn over every board card each frame: its 17 contact
// points (yellow) with their inset outline (magenta), and the origins of its 16 obstruction rays, green, or
// red where another card covers them. Turning it on logs, for every covered card, what covers it.
class CardDebugDrawingOverlay : public Engine::Component {
public:
    static inline const Engine::Color RAY_CLEAR{0, 1, 0, 1};
    static inline const Engine::Color RAY_COVERED{1, 0, 0, 1};
    static inline const Engine::Color OUTLINE{1, 0, 1, 1};
    static inline const Engine::Color CONTACT{1, 0.85f, 0.1f, 1};
    static constexpr float RAY_RADIUS = 0.05f;

    // Turns the overlay on (in the active scene) or off; returns whether it is now on.
    static bool Toggle();
    static CardDebugDrawingOverlay* Instance() { return s_Instance.Get(); }
    // Logs what covers each covered board card.
    static void LogObstructions();
    int DrawnCount() const { return m_Used; }

protected:
    void OnEnable() override { s_Instance.Reset(this); }
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Engine::SpriteRenderer* Next();
    void Dot(Engine::Vector3 at, float radius, Engine::Color color, int order);
    void Line(Engine::Vector3 a, Engine::Vector3 b, Engine::Color color, int order);

    static inline Engine::Handle<CardDebugDrawingOverlay> s_Instance;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> m_Pool;
    int m_Used = 0;
};

} // namespace Velmora::Game
