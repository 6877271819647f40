/*
 * Stores the onboarding a first launch begins, with a fallback that logs and returns so the
 * start-up carries on without one.
 */
#include "Code/Startup/IOnboarding.h"

#include "Engine/Log/Log.h"

namespace Velmora {
namespace {

class NoOnboarding : public IOnboarding {
public:
    void Begin() override { Engine::Log::Info("[VLApplication] no onboarding routine yet"); }
};

std::unique_ptr<IOnboarding>& Registered() {
    // Built on first use, so registration works even during another file's static initialisation.
    static std::unique_ptr<IOnboarding> onboarding;
    return onboarding;
}

} // namespace

IOnboarding& IOnboarding::Current() {
    static NoOnboarding none;
    return Registered() ? *Registered() : none;
}

void IOnboarding::SetCurrent(std::unique_ptr<IOnboarding> onboarding) { Registered() = std::move(onboarding); }

} // namespace Velmora
