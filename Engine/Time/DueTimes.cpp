#include "Engine/Time/DueTimes.h"

#include <algorithm>
#include <vector>

#include "Engine/Time/Time.h"

namespace Velmora::Engine {
namespace {
// Kept sorted, earliest first; only the earliest few matter, so a burst of announcements stays small.
constexpr std::size_t KEPT = 32;
std::vector<double> g_due;

void ForgetPassed() {
    const double now = Time::UnscaledTime();
    auto firstAhead = std::find_if(g_due.begin(), g_due.end(), [now](double t) { return t > now; });
    g_due.erase(g_due.begin(), firstAhead);
}
} // namespace

void DueTimes::In(double seconds) {
    if (!(seconds > 0)) return; // already due, or not a number: the next frame sees it anyway
    const double at = Time::UnscaledTime() + seconds;
    ForgetPassed();
    auto it = std::lower_bound(g_due.begin(), g_due.end(), at);
    if (it != g_due.end() && *it == at) return;
    g_due.insert(it, at);
    if (g_due.size() > KEPT) g_due.pop_back();
}

double DueTimes::SecondsToNext() {
    ForgetPassed();
    return g_due.empty() ? NONE : g_due.front() - Time::UnscaledTime();
}

void DueTimes::Clear() { g_due.clear(); }

} // namespace Velmora::Engine
