#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/ICardAdvantageSource.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/IRankCard.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class RankCardRenderer;
}

namespace Velmora::Game {

// A playing card with one face: cleared one rank up or down, or by suit or colour onto those tops.
class RankCard : public CardKindOf<RankCard, Data::Card::RankCardModel, Rendering::RankCardRenderer>,
                 public IRankCard,
                 public IColorCard,
                 public ICardAdvantageSource,
                 public ITornadoClearTarget,
                 public IWindmillClearTarget {
public:
    using RankCardModel = Data::Card::RankCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    Data::Card::CardFace Face() const { return m_CardModel; }
    // Stores the face and has the renderer draw it.
    void SetFace(Data::Card::CardFace face);
    Data::Card::CardRank Rank() const override { return m_CardModel.Rank; }
    Data::Card::CardSuit Suit() const override { return m_CardModel.Suit; }
    Data::Card::SuitColor Color() const override;
    Data::Card::CardFace AdvantageFace() const override { return m_CardModel; }

protected:
    void OnCardModelProvided(const RankCardModel& model) override;

private:
    Data::Card::CardFace m_CardModel = Data::Card::CardFace::Default; // the face (named so)
};

extern template class CardKindOf<RankCard, Data::Card::RankCardModel, Rendering::RankCardRenderer>;

} // namespace Velmora::Game
