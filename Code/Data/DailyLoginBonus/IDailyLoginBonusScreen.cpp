/*
 * Keeps the one registered login bonus screen and hands out a do-nothing fallback while none is
 * registered, so callers need no null check.
 */
#include "Code/Data/DailyLoginBonus/IDailyLoginBonusScreen.h"

#include "Engine/Log/Log.h"

namespace Velmora::Data {
namespace {

class NoDailyLoginBonusScreen : public IDailyLoginBonusScreen {
public:
    ViewHandle Open(int, int) override {
        Engine::Log::Info("[Hub] no daily login bonus view yet");
        return {};
    }
    std::shared_ptr<Engine::IWaitCondition> PayoutAnimatorCompletion() override { return nullptr; }
};

std::unique_ptr<IDailyLoginBonusScreen>& Registered() {
    static std::unique_ptr<IDailyLoginBonusScreen> screen;
    return screen;
}

} // namespace

IDailyLoginBonusScreen& IDailyLoginBonusScreen::Current() {
    static NoDailyLoginBonusScreen none;
    return Registered() ? *Registered() : none;
}

// The previous screen is destroyed here, so a reference from Current must not be kept across this
// call.
void IDailyLoginBonusScreen::SetCurrent(std::unique_ptr<IDailyLoginBonusScreen> screen) { Registered() = std::move(screen); }

} // namespace Velmora::Data
