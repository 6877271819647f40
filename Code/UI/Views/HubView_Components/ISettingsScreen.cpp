/*
 * Holds the registered settings screen in one owning slot; Current() looks there on each call, so
 * a later registration takes effect at once.
 */
#include "Code/UI/Views/HubView_Components/ISettingsScreen.h"

#include "Engine/Log/Log.h"

namespace Velmora::UI {

namespace {

class NoSettingsScreen : public ISettingsScreen {
public:
    void Open() override { Engine::Log::Info(NO_SETTINGS_LINE); }
};

std::unique_ptr<ISettingsScreen>& Registered() {
    // Built on first use, so registering works even during static initialisation.
    static std::unique_ptr<ISettingsScreen> screen;
    return screen;
}

} // namespace

ISettingsScreen& ISettingsScreen::Current() {
    static NoSettingsScreen none;
    return Registered() ? *Registered() : none;
}

void ISettingsScreen::SetCurrent(std::unique_ptr<ISettingsScreen> screen) { Registered() = std::move(screen); }

} // namespace Velmora::UI
