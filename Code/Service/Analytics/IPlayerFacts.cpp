/*
 * Keeps the process's one registered source of player facts, with a shared fallback for when there
 * is none. Registering a null pointer brings the fallback back. Each registration destroys the
 * previous source, and with it what earlier Current calls referred to.
 */
#include "Code/Service/Analytics/IPlayerFacts.h"

namespace Velmora::Services {
namespace {

class NoPlayerFacts : public IPlayerFacts {
public:
    int MainLevelNumber() const override { return 1; }
    int RestorationTokenBalance() const override { return 0; }
};

std::unique_ptr<IPlayerFacts>& Registered() {
    static std::unique_ptr<IPlayerFacts> facts;
    return facts;
}

} // namespace

const IPlayerFacts& IPlayerFacts::Current() {
    static const NoPlayerFacts none;
    if (const auto& facts = Registered()) return *facts;
    return none;
}

void IPlayerFacts::SetCurrent(std::unique_ptr<IPlayerFacts> facts) { Registered() = std::move(facts); }

} // namespace Velmora::Services
