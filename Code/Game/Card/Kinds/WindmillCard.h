/*
 * Declares a card kind with no fields of its own: the CardKindOf base links it to its model and
 * renderer, and the overrides supply its identity.
 */
#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Data/Card/WindmillCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class WindmillCardRenderer;
}

namespace Velmora::Game {

// The windmill booster's card.
class WindmillCard : public CardKindOf<WindmillCard, Data::Card::WindmillCardModel, Rendering::WindmillCardRenderer> {
public:
    using WindmillCardModel = Data::Card::WindmillCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;

protected:
    void OnCardModelProvided(const WindmillCardModel& model) override;
};

// Matches the explicit instantiation in WindmillCard.cpp; without that definition, users of the
// base would fail to link.
extern template class CardKindOf<WindmillCard, Data::Card::WindmillCardModel, Rendering::WindmillCardRenderer>;

} // namespace Velmora::Game
