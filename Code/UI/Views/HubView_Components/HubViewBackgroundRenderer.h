#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI {

// One layer of the hub's background; how strongly it follows the parallax shift.
class HubViewBackgroundRendererLayer : public Engine::Component {
public:
    float m_ParallaxAmount = 1;
    float ParallaxAmount() const { return m_ParallaxAmount; }
    // Places the layer at the shift (in world units) times its amount, keeping its depth.
    void ApplyParallax(float directionX, float directionY);
};

// Shifts the hub's background layers against each other from two animated values, the shift's direction
// (read as degrees for its height) and strength; applied once a frame after the values have been written.
class HubViewBackgroundRenderer : public Engine::Component {
public:
    static constexpr float STRENGTH = 0.015f;
    // Reference pixels per world unit of the hub's canvas.
    static constexpr float WORLD_UNIT = 200.0f;

    float m_ParralaxDirection = 0;
    float m_ParralaxStrength = 1;

    // Every layer among the children (taken when the renderer is created; Collect again after adding one).
    void CollectLayers();
    void ApplyParallax();
    // The shift (world units) for a direction and strength.
    static void Shift(float direction, float strength, float& x, float& y);

protected:
    void OnCreate() override { CollectLayers(); }
    void OnLateUpdate() override { ApplyParallax(); }

private:
    std::vector<Engine::Handle<HubViewBackgroundRendererLayer>> m_Layers;
    // What was applied last: layers move only when the values change.
    float m_AppliedDirection = 0, m_AppliedStrength = 0;
    bool m_Applied = false;
};

// The authored motion of the hub's parallax: as the hub opens, the direction sways between -amplitude and
// +amplitude degrees and settles back to rest over m_Duration, so a still hub stays still.
class HubViewBackgroundSway : public Engine::Component {
public:
    float m_Amplitude = 10;
    float m_Period = 2.4f;
    float m_Duration = 2.4f;

protected:
    void OnUpdate() override;

private:
    float m_Time = 0;
};

} // namespace Velmora::UI
