#pragma once
#include "Code/Data/DailyLoginBonus/IDailyLoginBonusScreen.h"

namespace Velmora::UI {

// The daily login bonus's screen as its progression routine opens it.
class DailyLoginBonusScreen : public Data::IDailyLoginBonusScreen {
public:
    ViewHandle Open(int globalStreak, int localStreak) override;
    // The hub's rewards flight the screen began with its claim, while it runs; none: nothing to wait for.
    std::shared_ptr<Engine::IWaitCondition> PayoutAnimatorCompletion() override;
};

} // namespace Velmora::UI
