#pragma once
#include <functional>
#include <memory>

namespace Velmora {
class Routine;
}

namespace Velmora::Data {

// The hourly reward's one-time introduction: a hub settlement routine of the reward's screens, which live
// above the data and which the reward cannot name. The hub's set-up registers it; with nothing registered
// there is no introduction (logged), so nothing is scheduled and nothing keeps the completion.
class IHourlyRewardIntroduction {
public:
    virtual ~IHourlyRewardIntroduction() = default;

    // A new introduction, prepared and not yet scheduled, that calls onCompleted when it has run to its end;
    // none when there is no introduction.
    virtual Routine* Create(std::function<void()> onCompleted) = 0;

    static IHourlyRewardIntroduction& Current();
    static void SetCurrent(std::unique_ptr<IHourlyRewardIntroduction> introduction);
};

} // namespace Velmora::Data
