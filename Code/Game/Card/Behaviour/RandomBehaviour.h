#pragma once
#include <functional>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Behaviour/ICardInstallListener.h"

namespace Velmora::Game {
class RankCard;
class RankShiftRankCard;
class MegaCard;
class ExtraCard;
class SuitCard;
class ColorCard;
} // namespace Velmora::Game

namespace Velmora::Game::Card {

// Makes a card's value random. Installed on a kind with a listener below, it stores what Randomise()
// does; the builder calls Randomise() once after installing the card's behaviours. On a plain rank
// card it is only a marker: the board or the rack asks the face provider for the face when the card is
// revealed or drawn, and then removes the behaviour.
class RandomBehaviour : public CardBehaviour,
                        public ICardInstallListener<RankCard>,
                        public ICardInstallListener<RankShiftRankCard>,
                        public ICardInstallListener<MegaCard>,
                        public ICardInstallListener<ExtraCard>,
                        public ICardInstallListener<SuitCard>,
                        public ICardInstallListener<ColorCard> {
public:
    std::function<void()> RandomiseFunction;
    void Randomise() {
        if (RandomiseFunction) RandomiseFunction();
    }

    void Install(RankCard& card) override;
    void Install(RankShiftRankCard& card) override;
    void Install(MegaCard& card) override;
    void Install(ExtraCard& card) override;
    void Install(SuitCard& card) override;
    void Install(ColorCard& card) override;
};

} // namespace Velmora::Game::Card
