#pragma once

namespace Velmora::Game {

// A card that is put back to its start look when it reaches the discard pile.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

} // namespace Velmora::Game
