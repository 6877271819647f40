#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Velmora::Restoration::Playback {

// Opens a dialogue view for a restoration action and calls back when it closes. The dialogue view
// implements and registers it; with nothing registered the stand-in logs and closes at once.
class IRestorationDialogueView {
public:
    virtual ~IRestorationDialogueView() = default;
    virtual void Create(const std::string& dialogue, std::function<void()> onClose) = 0;
    static IRestorationDialogueView& Current();
    static void SetCurrent(std::unique_ptr<IRestorationDialogueView> view);
};

} // namespace Velmora::Restoration::Playback
