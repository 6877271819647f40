#pragma once
#include <memory>

#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

namespace Velmora::Engine::UI {
class UiSprite;
}

namespace Velmora::Restoration::Playback {

// Gives the target's picture a new sprite (a worn thing replaced by a restored one).
class RestorationChangeSpriteAction : public RestorationTargetedAction,
                                      public RestorationSceneAction::IPostInvokationHandler {
public:
    std::shared_ptr<Engine::UI::UiSprite> m_Sprite;

    void OnInvoked(RestorationScene& scene) override;
    void ApplyPost(RestorationScene& scene) override;

private:
    // The failure text, or empty when the sprite was changed.
    std::string ChangeSprite(RestorationScene& scene);
};

} // namespace Velmora::Restoration::Playback
