/*
 * Implements the colour card as a thin layer over its renderer: the record's colour is written to
 * it, and the clear subject and the text read it back from there.
 */
#include "Code/Game/Card/Kinds/ColorCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/ColorCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<ColorCard, Data::Card::ColorCardModel, Rendering::ColorCardRenderer>;

Data::Card::ClearSubject ColorCard::ToClearSubject() const { return Data::Card::ClearSubject::OfColor(Color()); }

std::string ColorCard::ToString() const { return "ColorCard(" + Data::Card::CardSuitExtensions::Name(Color()) + ")"; }

void ColorCard::OnCardModelProvided(const ColorCardModel& model) {
    SetColor(model.Color());
}

// Without a renderer the answer is Red, and ToClearSubject and ToString then use Red too.
Data::Card::SuitColor ColorCard::Color() const {
    auto* r = Renderer();
    return r ? r->Color() : Data::Card::SuitColor::Red;
}

// The card has no colour field, so without a renderer the value is dropped.
void ColorCard::SetColor(Data::Card::SuitColor color) {
    if (auto* r = Renderer()) r->SetColor(color);
}

} // namespace Velmora::Game
