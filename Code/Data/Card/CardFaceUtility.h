#pragma once
#include "Code/Data/Card/CardFace.h"

namespace Velmora::Data::Card {

// Face arithmetic. Rank steps wrap King to Ace and back; for distances only King and Ace are
// neighbours across the ends (Queen to Ace is 11, not 2). Suits play no part in distances.
class CardFaceUtility {
public:
    static CardFace Next(CardFace face);
    static CardFace Previous(CardFace face);
    // rank + 1, and Ace for anything above King.
    static CardRank Next(CardRank rank);
    // rank - 1, and King for anything below Ace.
    static CardRank Previous(CardRank rank);
    // Clubs, Diamonds, Hearts, Spades and round again.
    static CardSuit Next(CardSuit suit);
    static CardSuit Previous(CardSuit suit);

    // 1 for King and Ace in either order, otherwise the absolute difference of the rank values.
    static int FetchRankDiffernece(CardFace a, CardFace b);
    static int FetchRankDiffernece(CardRank a, CardRank b);
    static bool IsNeighbour(CardFace source, CardFace target);
};

} // namespace Velmora::Data::Card
