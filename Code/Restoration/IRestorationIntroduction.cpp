/*
 * Keeps the one registered introduction in a function-local static and falls back to an object
 * that logs the request, so a caller of Current() needs no null check.
 */
#include "Code/Restoration/IRestorationIntroduction.h"

#include "Engine/Log/Log.h"

namespace Velmora::Restoration {

namespace {
class NoRestorationIntroduction : public IRestorationIntroduction {
public:
    void Schedule(UI::HubView& /*hub*/) override {
        Engine::Log::Info("[Restoration] no restoration introduction yet; nothing is scheduled on the hub");
    }
};
std::unique_ptr<IRestorationIntroduction>& Registered() {
    static std::unique_ptr<IRestorationIntroduction> introduction;
    return introduction;
}
} // namespace

IRestorationIntroduction& IRestorationIntroduction::Current() {
    static NoRestorationIntroduction none;
    return Registered() ? *Registered() : none;
}

// Destroys the previous introduction, so references taken from Current() before are dead; null
// restores the fallback.
void IRestorationIntroduction::SetCurrent(std::unique_ptr<IRestorationIntroduction> introduction) {
    Registered() = std::move(introduction);
}

} // namespace Velmora::Restoration
