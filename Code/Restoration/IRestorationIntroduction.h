#pragma once
#include <memory>

namespace Velmora::UI {
class HubView;
}

namespace Velmora::Restoration {

// The restoration introduction that the first hub after the onboarding runs among its settlement routines.
// The restoration meta game implements it and registers it; with nothing registered the request is logged
// and nothing is scheduled.
class IRestorationIntroduction {
public:
    virtual ~IRestorationIntroduction() = default;
    // Schedules the introduction as a settlement routine of the hub.
    virtual void Schedule(UI::HubView& hub) = 0;

    static IRestorationIntroduction& Current();
    static void SetCurrent(std::unique_ptr<IRestorationIntroduction> introduction);
};

} // namespace Velmora::Restoration
