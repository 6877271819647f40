#pragma once

namespace Velmora::Game {

// Marker of the lock card.
class ILockCard {
public:
    virtual ~ILockCard() = default;

};

} // namespace Velmora::Game
