#pragma once

namespace Velmora::Game {

// Marker of the key card.
class IKeyCard {
public:
    virtual ~IKeyCard() = default;

};

} // namespace Velmora::Game
