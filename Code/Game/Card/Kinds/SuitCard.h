#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/ISuitCard.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class SuitCardRenderer;

// A card of a suit without a rank: matches by suit or colour.
class SuitCard : public CardKindOf<SuitCard, Data::Card::SuitCardModel, SuitCardRenderer>,
                 public ISuitCard,
                 public IColorCard,
                 public ITornadoClearTarget,
                 public IWindmillClearTarget {
public:
    using SuitCardModel = Data::Card::SuitCardModel;

    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    CardSuit Suit() const override { return m_Suit; }
    // Stores the suit and has the renderer draw it.
    void SetSuit(CardSuit suit);
    SuitColor Color() const override;

protected:
    void OnCardModelProvided(const SuitCardModel& model) override;

private:
    CardSuit m_Suit = CardSuit::Clubs;
};

extern template class CardKindOf<SuitCard, Data::Card::SuitCardModel, SuitCardRenderer>;

} // namespace Velmora::Game
