/*
 * Keeps the one registered dialogue view and supplies a fallback while there is none, so Current
 * can return a reference without a null case. Registering a view destroys the previous one, so a
 * reference from Current must not be kept across SetCurrent; registering null brings the fallback
 * back.
 */
#include "Code/Restoration/Runtime/IRestorationDialogueView.h"

#include "Engine/Log/Log.h"

namespace Velmora::Restoration::Playback {

namespace {
class NoDialogueView : public IRestorationDialogueView {
public:
    void Create(const std::string& dialogue, std::function<void()> onClose) override {
        Engine::Log::Info("[Restoration] no dialogue view yet for '" + dialogue + "'; going on");
        // The callback runs before Create returns, so callers must be ready for it at that point.
        if (onClose) onClose();
    }
};
std::unique_ptr<IRestorationDialogueView>& Registered() {
    static std::unique_ptr<IRestorationDialogueView> view;
    return view;
}
} // namespace

IRestorationDialogueView& IRestorationDialogueView::Current() {
    static NoDialogueView none;
    return Registered() ? *Registered() : none;
}

void IRestorationDialogueView::SetCurrent(std::unique_ptr<IRestorationDialogueView> view) { Registered() = std::move(view); }

} // namespace Velmora::Restoration::Playback
