/*
 * Keeps one owned game session starter and answers with a logging fallback while none is set, so
 * callers need no null check.
 */
#include "Code/Startup/IGameSessionStarter.h"

#include "Engine/Log/Log.h"

namespace Velmora {
namespace {

class NoGameSession : public IGameSessionStarter {
public:
    void Initialise(Data::Promotions::IActivePromotionsHandler*) override {
        Engine::Log::Info("[VLApplication] no game session handler yet");
    }
};

std::unique_ptr<IGameSessionStarter>& Registered() {
    static std::unique_ptr<IGameSessionStarter> starter;
    return starter;
}

} // namespace

IGameSessionStarter& IGameSessionStarter::Current() {
    static NoGameSession none;
    // Checked on each call, so a starter registered later takes over from the fallback.
    return Registered() ? *Registered() : none;
}

void IGameSessionStarter::SetCurrent(std::unique_ptr<IGameSessionStarter> starter) { Registered() = std::move(starter); }

} // namespace Velmora
