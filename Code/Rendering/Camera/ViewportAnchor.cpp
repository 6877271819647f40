/*
 * Moves its object to a chosen viewport point of the main camera, on start and again after a
 * screen resize, and keeps its z.
 */
#include "Code/Rendering/Camera/ViewportAnchor.h"

#include <stdexcept>

#include "Engine/Backend/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Rendering {

void ViewportAnchor::UpdatePositioning() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::runtime_error("failed to assign viewport anchor position as no Camera was found");
    Engine::Vector3 w = camera->ViewportToWorldPoint({m_ViewportX, m_ViewportY, 0});
    Engine::Vector3 p = GetTransform().Position();
    // The mode is read as bits, 1 for x and 2 for y. Both is 15, which contains the two bits; X
    // alone leaves y where it was.
    int mode = static_cast<int>(m_AssignmentMode);
    if (mode & 1) p.x = w.x;
    if (mode & 2) p.y = w.y;
    GetTransform().SetPosition(p);
}

void ViewportAnchor::OnStart() {
    Engine::Screen::Resized().AddKeyed(this, [this] {
        // An object that is inactive during the resize is skipped and keeps its position.
        if (IsActiveAndEnabled()) StartCoroutine(PlaceAfterResize());
    });
    UpdatePositioning();
}

Engine::Coroutine ViewportAnchor::PlaceAfterResize() {
    // At the end of the frame, once the camera has refitted to the new size.
    co_await Engine::EndOfFrame{};
    UpdatePositioning();
}

void ViewportAnchor::OnDestroy() { Engine::Screen::Resized().RemoveAll(this); }

} // namespace Velmora::Rendering
