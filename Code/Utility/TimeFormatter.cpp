/*
 * Gives game code one place to ask for time and progress texts, passing each call unchanged to the
 * engine function of the same name.
 */
#include "Code/Utility/TimeFormatter.h"

#include "Engine/Text/TimeFormatter.h"

namespace Velmora {

using Engine::TimeSpan;
using Texts = Engine::TimeFormatter;

// The Texts alias is needed because a plain TimeFormatter would mean this class here.
std::string TimeFormatter::HourlyRewardFriendlyTimeStringMinutes(TimeSpan span) { return Texts::HourlyRewardFriendlyTimeStringMinutes(span); }

std::string TimeFormatter::LabelFriendlyTimeString(TimeSpan span) { return Texts::LabelFriendlyTimeString(span); }

std::string TimeFormatter::CountdownFriendlyTimeString(TimeSpan span) { return Texts::CountdownFriendlyTimeString(span); }

std::string TimeFormatter::CountdownFriendlyTimeStringMinutes(TimeSpan span) { return Texts::CountdownFriendlyTimeStringMinutes(span); }

// PromoComponent calls the engine's function directly, so a change made here would not reach its
// countdown.
std::string TimeFormatter::EventDurationTimeString(TimeSpan span) { return Texts::EventDurationTimeString(span); }

std::string TimeFormatter::TextFriendlyTimeString(TimeSpan span) { return Texts::TextFriendlyTimeString(span); }

std::string TimeFormatter::ProgressAmountString(int current, int max) { return Texts::ProgressAmountString(current, max); }

} // namespace Velmora
