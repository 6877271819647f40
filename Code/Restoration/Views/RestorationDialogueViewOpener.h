#pragma once
#include "Code/Restoration/Runtime/IRestorationDialogueView.h"

namespace Velmora::UI {

// A restoration scene's dialogue action: plays the packaged script it names in the conversation view and
// reports the close. A script that cannot be read, or whose first frame has no speaker, is logged and the
// action goes on at once, so a scene never waits on a conversation that cannot play.
class RestorationDialogueViewOpener : public Restoration::Playback::IRestorationDialogueView {
public:
    void Create(const std::string& dialogue, std::function<void()> onClose) override;
};

} // namespace Velmora::UI
