#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"

#include <string>

#include "Engine/Log/Log.h"

namespace Velmora::UI {
namespace {

class NoLevelSetupScreen : public ILevelSetupScreen {
public:
    ViewHandle Open(int levelNumber) override {
        Engine::Log::Info("[HubView] no level setup screen yet for level " + std::to_string(levelNumber) + "; nothing opens");
        return {};
    }
    bool IsOpen() const override { return false; }
};

std::unique_ptr<ILevelSetupScreen>& Registered() {
    static std::unique_ptr<ILevelSetupScreen> screen;
    return screen;
}

} // namespace

ILevelSetupScreen& ILevelSetupScreen::Current() {
    static NoLevelSetupScreen none;
    return Registered() ? *Registered() : none;
}

void ILevelSetupScreen::SetCurrent(std::unique_ptr<ILevelSetupScreen> screen) { Registered() = std::move(screen); }

} // namespace Velmora::UI
