/*
 * Holds the one registered introduction and falls back to a shared instance that creates nothing,
 * so Current always yields a usable reference. The fallback's Create returns null and discards the
 * callback, so the completion is never reported through it.
 */
#include "Code/Data/HourlyReward/IHourlyRewardIntroduction.h"

#include "Engine/Log/Log.h"

namespace Velmora::Data {
namespace {

class NoHourlyRewardIntroduction : public IHourlyRewardIntroduction {
public:
    Routine* Create(std::function<void()>) override {
        Engine::Log::Info("[Hub] no hourly reward introduction yet");
        return nullptr;
    }
};

std::unique_ptr<IHourlyRewardIntroduction>& Registered() {
    static std::unique_ptr<IHourlyRewardIntroduction> introduction;
    return introduction;
}

} // namespace

IHourlyRewardIntroduction& IHourlyRewardIntroduction::Current() {
    static NoHourlyRewardIntroduction none;
    return Registered() ? *Registered() : none;
}

// Takes ownership and destroys the previous introduction, which ends references earlier obtained
// from Current; null brings the fallback back.
void IHourlyRewardIntroduction::SetCurrent(std::unique_ptr<IHourlyRewardIntroduction> introduction) {
    Registered() = std::move(introduction);
}

} // namespace Velmora::Data
