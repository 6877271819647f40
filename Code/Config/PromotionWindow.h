#pragma once
#include "Code/Config/PromotionConfig.h"
#include "Engine/Time/DateTime.h"

namespace Velmora::Config {

// The availability window of a promotion at a moment: the window that contains now, the next one when now
// falls in a gap, or the first one when now is before the first start. Windows start at ActivationDate +
// ActivationTime and then every RepeatInterval + Duration. Computed in closed form, so a start far in the
// past costs nothing; a step (interval + duration) of zero or less has only the first window and logs the
// error "[promos] <id> repeats with a step of zero or less; only its first window is used". Results are
// clamped to the representable dates.
class PromotionWindow {
public:
    Engine::DateTime Start;
    Engine::DateTime End;

    static PromotionWindow AvailabilityRange(const PromotionConfig& config, Engine::DateTime now);
    bool Contains(Engine::DateTime now) const { return Start <= now && End >= now; }
};

} // namespace Velmora::Config
