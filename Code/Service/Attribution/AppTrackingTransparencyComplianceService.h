#pragma once
#include "Code/Service/IService.h"
#include "Engine/Core/Component.h"

namespace Velmora::Services {

// The tracking-consent service: its start only marks it initialised. No prompt is shown and nothing in
// the game reads a consent state.
class AppTrackingTransparencyComplianceService : public Engine::Component, public IService {
public:
    bool Initialised() const override { return m_Initialised; }
    Engine::Coroutine Initialise(const Config::ConfigSource* /*configSource*/) override {
        m_Initialised = true;
        co_await Engine::NextFrame{};
    }

private:
    bool m_Initialised = false;
};

} // namespace Velmora::Services
