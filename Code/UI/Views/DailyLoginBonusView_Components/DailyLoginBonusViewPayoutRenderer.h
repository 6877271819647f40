#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// One chest shown by the daily login screen, with its day number.
class DailyLoginBonusViewPayoutRenderer : public Engine::Component {
public:
    enum class PayoutStatus { Claimed = 0, Unclaimed = 1, Locked = 2 };

    Engine::UI::Label* m_DayLabel = nullptr;

    // Writes "{0}" into the day label when there is one.
    void SetDay(int day);
    // The label's number; 0 without a label or for a text that is not a number.
    int Day() const;
    virtual void SetStatus(PayoutStatus status) = 0;
};

} // namespace Velmora::UI
