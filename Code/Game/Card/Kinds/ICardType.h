#pragma once

namespace Velmora::Game {

// Marker of the kinds that show a face, a suit or a colour.
class ICardType {
public:
    virtual ~ICardType() = default;

};

} // namespace Velmora::Game
