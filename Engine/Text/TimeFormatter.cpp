/*
 * Turns spans and counts into short display texts. Each function picks a form from the size of the
 * span, then lets TimeSpan::ToString or TextFormat::Format write it. They hold no state and do not
 * depend on one another.
 */
#include "Engine/Text/TimeFormatter.h"

#include "Engine/Text/TextFormat.h"

namespace Velmora::Engine {

std::string TimeFormatter::CountdownFriendlyTimeString(TimeSpan span) { return span.ToString("hh\\:mm\\:ss"); }

std::string TimeFormatter::CountdownFriendlyTimeStringMinutes(TimeSpan span) { return span.ToString("mm\\:ss"); }

std::string TimeFormatter::LabelFriendlyTimeString(TimeSpan span) {
    return span.Hours() <= 0 ? span.ToString("mm\\:ss") : span.ToString("hh\\:mm\\:ss");
}

std::string TimeFormatter::HourlyRewardFriendlyTimeStringMinutes(TimeSpan span) {
    // TotalHours counts whole days too, so 1 day and 5 minutes reads "00:05:00" here, while
    // LabelFriendlyTimeString tests the hours component alone and gives "05:00".
    return span.TotalHours() >= 1.0 ? span.ToString("hh\\:mm\\:ss") : span.ToString("mm\\:ss");
}

std::string TimeFormatter::EventDurationTimeString(TimeSpan span) {
    if (span.Days() > 0)
        return span.Hours() != 0 ? TextFormat::Format("{0}d {1}h", span.Days(), span.Hours())
                                 : TextFormat::Format("{0}d", span.Days());
    if (span.Hours() > 0) return span.ToString("hh\\:mm\\:ss");
    if (span.Minutes() > 0) return span.ToString("mm\\:ss");
    return TextFormat::Format("{0}s", span.Seconds());
}

std::string TimeFormatter::TextFriendlyTimeString(TimeSpan span) {
    std::string out;
    // Units at zero are skipped, but seconds are written regardless, so the text is never empty.
    if (span.Days() > 0) out += TextFormat::Format("{0}d ", span.Days());
    if (span.Hours() > 0) out += TextFormat::Format("{0}h ", span.Hours());
    if (span.Minutes() > 0) out += TextFormat::Format("{0}m ", span.Minutes());
    out += TextFormat::Format("{0}s", span.Seconds());
    return out;
}

std::string TimeFormatter::ProgressAmountString(int current, int max) {
    return std::to_string(current) + " / " + std::to_string(max);
}

} // namespace Velmora::Engine
