#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class ColorCardRenderer;
}

namespace Velmora::Game {

// A card of one colour: matches by colour, and any colour card goes onto a colour card.
class ColorCard : public CardKindOf<ColorCard, Data::Card::ColorCardModel, Rendering::ColorCardRenderer>,
                  public IColorCard,
                  public ITornadoClearTarget,
                  public IWindmillClearTarget {
public:
    using ColorCardModel = Data::Card::ColorCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    // Held by the renderer.
    Data::Card::SuitColor Color() const override;
    void SetColor(Data::Card::SuitColor color);

protected:
    void OnCardModelProvided(const ColorCardModel& model) override;
};

extern template class CardKindOf<ColorCard, Data::Card::ColorCardModel, Rendering::ColorCardRenderer>;

} // namespace Velmora::Game
