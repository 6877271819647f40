#pragma once
#include <functional>

#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::UI {

// The helping hand's one-time introduction on the hub where it started: its popup (Play goes on to the
// next level, or to the out-of-lives popup without lives). OnIntroduced runs when Play is pressed and
// again once the popup has closed; the button is already on the shelf and is not brought in.
class HelpingHandIntroduction : public Settlement::SettlementRoutine {
public:
    std::function<void()> OnIntroduced;

    void Begin() override;

protected:
    void OnPrepareRoutine() override;
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;

private:
    Engine::Coroutine Run();

    bool m_WantsContinue = false;
};

} // namespace Velmora::UI
