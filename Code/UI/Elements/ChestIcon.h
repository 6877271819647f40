/*
 * Declares a two-state chest picture: the caller supplies both sprites and sets the state, and the
 * image found at creation shows the matching one.
 */
#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI::Elements {

// Shows a locked or an unlocked chest on the image of its object.
class ChestIcon : public Engine::Component {
public:
    static constexpr const char* NO_IMAGE_ERROR = "failed to resolve expected Image component";
    // Read only when SetUnlocked runs, so a sprite assigned here appears with the next call.
    std::shared_ptr<Engine::UI::UiSprite> m_SpriteUnlocked, m_SpriteLocked;

    void SetUnlocked(bool unlocked);
    bool Unlocked() const { return m_Unlocked; }
    const std::shared_ptr<Engine::UI::UiSprite>& UnlockedSprite() const { return m_SpriteUnlocked; }
    const std::shared_ptr<Engine::UI::UiSprite>& LockedSprite() const { return m_SpriteLocked; }

protected:
    void OnCreate() override;

private:
    bool m_Unlocked = false;
    // Empty until OnCreate finds the image.
    Engine::Handle<Engine::UI::Image> m_IconRenderer;
};

} // namespace Velmora::UI::Elements
