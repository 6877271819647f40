#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/ICardAdvantageSource.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/IRankCard.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class RankShiftRankCardRenderer;

// A rank card whose rank moves one step in its direction on every move of the player.
class RankShiftRankCard : public CardKindOf<RankShiftRankCard, Data::Card::RankShiftRankCardModel, RankShiftRankCardRenderer>,
                          public IRankCard,
                          public IColorCard,
                          public ICardAdvantageSource,
                          public virtual CardEntity::IClearableCard {
public:
    using RankShiftRankCardModel = Data::Card::RankShiftRankCardModel;

    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    CardFace Face() const { return m_CardFace; }
    void SetFace(CardFace face);
    int ShiftDirection() const { return m_ShiftDirection; }
    // Passes the direction to the renderer (arrow up for positive, down for negative) and stores it.
    void SetShiftDirection(int direction);
    CardRank Rank() const override { return m_CardFace.Rank; }
    CardSuit Suit() const override { return m_CardFace.Suit; }
    SuitColor Color() const override;
    // The face it will show after its next shift.
    CardFace AdvantageFace() const override;
    // One rank in the shift direction (not while face down or still turning up), with the bump.
    void ShiftRank();
    // The reverse step, for undo (not while turning face down), with the bump.
    void UnshiftRank();

protected:
    void OnCardModelProvided(const RankShiftRankCardModel& model) override;

private:
    CardFace m_CardFace = CardFace::Default;
    int m_ShiftDirection = 1;
};

extern template class CardKindOf<RankShiftRankCard, Data::Card::RankShiftRankCardModel, RankShiftRankCardRenderer>;

} // namespace Velmora::Game
