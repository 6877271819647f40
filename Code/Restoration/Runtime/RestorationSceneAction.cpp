/*
 * Keeps an action's completion flag, announces its change to complete, and passes state requests
 * on to the handler interfaces an action may implement.
 */
#include "Code/Restoration/Runtime/RestorationSceneAction.h"

#include <typeinfo>

#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Log/Log.h"

namespace Velmora::Restoration::Playback {

void RestorationSceneAction::SetCompleted(bool value) {
    // Setting true twice calls back once; setting false rearms it silently.
    const bool changed = value && !m_Completed;
    m_Completed = value;
    if (changed && OnCompleted) {
        // The copy keeps the running function alive if the callback replaces or clears
        // OnCompleted.
        auto callback = OnCompleted;
        callback(this);
    }
}

void RestorationSceneAction::CompleteWithError(const std::string& error) {
    Engine::Log::Error("[" + TypeExtensions::ToPrettyType(typeid(*this)) + "]" + error);
    SetCompleted(true);
}

void RestorationSceneAction::ApplyPreInvokationState(RestorationScene& scene) {
    // An action without this interface makes the cast yield null, and the scene is left unchanged.
    if (auto* handler = dynamic_cast<IPreInvokationHandler*>(this)) handler->ApplyPre(scene);
}

void RestorationSceneAction::ApplyPostInvokationState(RestorationScene& scene) {
    if (auto* handler = dynamic_cast<IPostInvokationHandler*>(this)) handler->ApplyPost(scene);
}

} // namespace Velmora::Restoration::Playback
