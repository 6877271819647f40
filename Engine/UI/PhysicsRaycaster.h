#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/UI/IRaycaster.h"

namespace Velmora::Engine::UI {

// The colliders under the pointer, seen through the main camera, as event-system hits: presses on world
// objects such as cards go through the same input module as the UI and in draw order with it, so a canvas
// drawn over a card takes the press, and a module that ignores input or refuses a press does so for cards
// too. Registered with the event system while enabled; while it is, the physics pointer input (for scenes
// without an event system) stays out.
class PhysicsRaycaster final : public Component, public IRaycaster {
public:
    void SetMask(LayerMask mask) { m_mask = mask; }
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override;
    bool RaycasterActive() const override;

    // Canvases draw above every sprite of their own layer (at the layer's place + 50000 + their order), so a
    // world hit's sorting order is moved below that band.
    static constexpr int BELOW_CANVASES = 50000;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LayerMask m_mask = LayerMask::DefaultRaycastLayers();
};

} // namespace Velmora::Engine::UI
