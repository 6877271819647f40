#pragma once
#include <memory>

namespace Velmora::Services {

// What the analytics events read of the player: the main level reached and the restoration token balance.
// The player data, above the services, implement it and register it; with nothing registered the answers
// are level 1 and no tokens.
class IPlayerFacts {
public:
    virtual ~IPlayerFacts() = default;
    virtual int MainLevelNumber() const = 0;
    virtual int RestorationTokenBalance() const = 0;

    static const IPlayerFacts& Current();
    static void SetCurrent(std::unique_ptr<IPlayerFacts> facts);
};

} // namespace Velmora::Services
