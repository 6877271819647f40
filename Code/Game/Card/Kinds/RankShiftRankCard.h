#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/ICardAdvantageSource.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/IRankCard.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class RankShiftRankCardRenderer;
}

namespace Velmora::Game {

// A rank card whose rank moves one step in its direction on every move of the player.
class RankShiftRankCard : public CardKindOf<RankShiftRankCard, Data::Card::RankShiftRankCardModel, Rendering::RankShiftRankCardRenderer>,
                          public IRankCard,
                          public IColorCard,
                          public ICardAdvantageSource,
                          public virtual CardEntity::IClearableCard {
public:
    using RankShiftRankCardModel = Data::Card::RankShiftRankCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    Data::Card::CardFace Face() const { return m_CardFace; }
    void SetFace(Data::Card::CardFace face);
    int ShiftDirection() const { return m_ShiftDirection; }
    // Passes the direction to the renderer (arrow up for positive, down for negative) and stores it.
    void SetShiftDirection(int direction);
    Data::Card::CardRank Rank() const override { return m_CardFace.Rank; }
    Data::Card::CardSuit Suit() const override { return m_CardFace.Suit; }
    Data::Card::SuitColor Color() const override;
    // The face it will show after its next shift.
    Data::Card::CardFace AdvantageFace() const override;
    // One rank in the shift direction (not while face down or still turning up), with the bump.
    void ShiftRank();
    // The reverse step, for undo (not while turning face down), with the bump.
    void UnshiftRank();

protected:
    void OnCardModelProvided(const RankShiftRankCardModel& model) override;

private:
    Data::Card::CardFace m_CardFace = Data::Card::CardFace::Default;
    int m_ShiftDirection = 1;
};

extern template class CardKindOf<RankShiftRankCard, Data::Card::RankShiftRankCardModel, Rendering::RankShiftRankCardRenderer>;

} // namespace Velmora::Game
