/*
 * Swaps the sprite on the target's Image through one shared routine. Playing the action turns a
 * failure into an error completion, while applying it to a rebuilt scene only logs the failure.
 */
#include "Code/Restoration/Runtime/Actions/RestorationChangeSpriteAction.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"

namespace Velmora::Restoration::Playback {

// Checks target, image and sprite in that order and changes nothing until all three are present.
std::string RestorationChangeSpriteAction::ChangeSprite(RestorationScene& scene) {
    Engine::SceneObject* object = ResolveObject(scene, false);
    if (!object) return "Failed to resolve target with id: " + TargetGuidText();
    auto* image = object->GetComponent<Engine::UI::Image>();
    if (!image) return "Failed to change target sprite as no SpriteRenderer component was found on target " + object->Name();
    if (!m_Sprite) return "Failed to change target sprite as no Sprite reference was provided";
    image->SetSprite(m_Sprite);
    return {};
}

void RestorationChangeSpriteAction::OnInvoked(RestorationScene& scene) {
    const std::string error = ChangeSprite(scene);
    if (!error.empty()) {
        CompleteWithError(error);
        return;
    }
    SetCompleted(true);
}

// There is no playback to complete here, so the error goes to the log and the rest of the scene
// can still be applied.
void RestorationChangeSpriteAction::ApplyPost(RestorationScene& scene) {
    const std::string error = ChangeSprite(scene);
    if (!error.empty()) Engine::Log::Error(error);
}

} // namespace Velmora::Restoration::Playback
