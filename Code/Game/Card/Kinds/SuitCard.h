/*
 * Declares the suit-only card by joining the CardKindOf base, which ties the card to its model and
 * renderer types, with the interfaces for suit, colour and being a tornado or windmill target.
 */
#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/ISuitCard.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
// A declared name is enough for the base's template argument; SuitCard.cpp includes the full
// renderer.
class SuitCardRenderer;
}

namespace Velmora::Game {

// A card of a suit without a rank: matches by suit or colour.
class SuitCard : public CardKindOf<SuitCard, Data::Card::SuitCardModel, Rendering::SuitCardRenderer>,
                 public ISuitCard,
                 public IColorCard,
                 public ITornadoClearTarget,
                 public IWindmillClearTarget {
public:
    using SuitCardModel = Data::Card::SuitCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    Data::Card::CardSuit Suit() const override { return m_Suit; }
    // Stores the suit and has the renderer draw it.
    void SetSuit(Data::Card::CardSuit suit);
    Data::Card::SuitColor Color() const override;

protected:
    void OnCardModelProvided(const SuitCardModel& model) override;

private:
    // Clubs is a placeholder that holds until OnCardModelProvided passes the model's suit to
    // SetSuit.
    Data::Card::CardSuit m_Suit = Data::Card::CardSuit::Clubs;
};

// Keeps including files from instantiating the base themselves; the one instantiation is in
// SuitCard.cpp.
extern template class CardKindOf<SuitCard, Data::Card::SuitCardModel, Rendering::SuitCardRenderer>;

} // namespace Velmora::Game
