/*
 * Opens a dialogue by name and calls onClose when its view closes, or at once if it can't be
 * shown.
 */
#include "Code/Restoration/Views/RestorationDialogueViewOpener.h"

#include "Code/Dialogue/DialogueScript.h"
#include "Code/UI/Views/DialogueView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void RestorationDialogueViewOpener::Create(const std::string& dialogue, std::function<void()> onClose) {
    auto script = Dialogue::DialogueScript::Load(dialogue);
    if (!script || script->Frames().empty() || !script->Frames().front().Actor()) {
        Engine::Log::Error("[Restoration] the dialogue '" + dialogue + "' cannot be played; going on");
        if (onClose) onClose();
        return;
    }
    // A throw from Create leaves view null, so it ends in the same fallback as a null result.
    DialogueView* view = nullptr;
    try {
        view = DialogueView::Create(script);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Restoration] the dialogue view did not open: ") + e.what());
    }
    if (!view) {
        if (onClose) onClose();
        return;
    }
    // The handler holds its own copy of onClose, since the parameter is gone by the time the view
    // closes.
    view->OnClose().Add([onClose](UIView*) {
        if (onClose) onClose();
    });
}

} // namespace Velmora::UI
