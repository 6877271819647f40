#pragma once
#include <functional>

#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::UI {

// The hourly gift's one-time introduction on the first hub after it unlocks: the introduction screen,
// the claim (which cannot be dismissed unclaimed), the coins' flight, then the closing screen. When it has
// run, its completion callback records the introduction as seen.
class HourlyRewardIntroduction : public Settlement::SettlementRoutine {
public:
    std::function<void()> m_OnCompleted;
    void Begin() override;

private:
    Engine::Coroutine Run();
};

} // namespace Velmora::UI
