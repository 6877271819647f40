/*
 * Passes events straight to one replaceable hook, held in a function-local static that is created
 * on first use.
 */
#include "Code/Data/AnalyticsSeam.h"

namespace Velmora::Data {
namespace {
AnalyticsSeam::Hook& Slot() {
    static AnalyticsSeam::Hook hook;
    return hook;
}
} // namespace

void AnalyticsSeam::SetHook(Hook hook) { Slot() = std::move(hook); }

void AnalyticsSeam::Log(const AnalyticsSeamEvent& event) {
    if (auto& h = Slot()) h(event);
}

} // namespace Velmora::Data
