/*
 * Finds the object's image at creation and swaps its sprite whenever the unlocked state is set.
 */
#include "Code/UI/Elements/ChestIcon.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Elements {

void ChestIcon::OnCreate() {
    m_IconRenderer = Owner().GetComponent<Engine::UI::Image>();
    if (!m_IconRenderer) {
        Engine::Log::Error(NO_IMAGE_ERROR);
        Owner().RemoveComponent(this);
    }
}

void ChestIcon::SetUnlocked(bool unlocked) {
    // Stored before the image is checked, so Unlocked() answers correctly even without one.
    m_Unlocked = unlocked;
    if (Engine::UI::Image* image = m_IconRenderer.Get()) image->SetSprite(unlocked ? m_SpriteUnlocked : m_SpriteLocked);
}

} // namespace Velmora::UI::Elements
