/*
 * Holds the one quick-play start-up; there is no fallback, so Current returns null when none is
 * registered and callers must check it.
 */
#include "Code/Startup/IQuickPlayStartup.h"

namespace Velmora {
namespace {
std::unique_ptr<IQuickPlayStartup>& Registered() {
    static std::unique_ptr<IQuickPlayStartup> startup;
    return startup;
}
} // namespace

IQuickPlayStartup* IQuickPlayStartup::Current() { return Registered().get(); }

void IQuickPlayStartup::SetCurrent(std::unique_ptr<IQuickPlayStartup> startup) { Registered() = std::move(startup); }

} // namespace Velmora
