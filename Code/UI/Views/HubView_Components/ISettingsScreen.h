#pragma once
#include <memory>

namespace Velmora::UI {

// What the hub's settings button opens: the settings screen, once the screen registers itself here. Until
// then a press only says, in the log, that there is none.
class ISettingsScreen {
public:
    static constexpr const char* NO_SETTINGS_LINE = "[HubView] <color=yellow>no settings screen to open</color>";
    virtual ~ISettingsScreen() = default;
    virtual void Open() = 0;

    static ISettingsScreen& Current();
    static void SetCurrent(std::unique_ptr<ISettingsScreen> screen);
};

} // namespace Velmora::UI
