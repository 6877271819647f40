#pragma once
#include <string>

namespace Velmora::Game {

// A card kind that belongs to a pair of cards; the pair is named by PairID. No kind of the game is paired
// today: the level editor refuses to duplicate one, as a lone copy would break its pair.
class IPairedCard {
public:
    virtual ~IPairedCard() = default;
    virtual std::string PairID() const = 0;
};

} // namespace Velmora::Game
