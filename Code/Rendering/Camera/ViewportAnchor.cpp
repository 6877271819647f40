#include "Code/Rendering/Camera/ViewportAnchor.h"

#include <stdexcept>

#include "Engine/Backend/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Game {

void ViewportAnchor::UpdatePositioning() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::runtime_error("failed to assign viewport anchor position as no Camera was found");
    Engine::Vector3 w = camera->ViewportToWorldPoint({m_ViewportX, m_ViewportY, 0});
    Engine::Vector3 p = GetTransform().Position();
    int mode = static_cast<int>(m_AssignmentMode);
    if (mode & 1) p.x = w.x;
    if (mode & 2) p.y = w.y;
    GetTransform().SetPosition(p);
}

void ViewportAnchor::OnStart() {
    Engine::Screen::Resized().AddKeyed(this, [this] {
        if (!IsActiveAndEnabled()) return;
        // Raised from the backend, outside any hook's boundary: a missing camera is logged, not thrown on.
        try {
            UpdatePositioning();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[ViewportAnchor] ") + e.what());
        }
    });
    UpdatePositioning();
}

void ViewportAnchor::OnDestroy() { Engine::Screen::Resized().RemoveAll(this); }

} // namespace Velmora::Game
