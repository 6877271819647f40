/*
 * Implements the extra card, which takes its count from the record, keeps it and has the renderer
 * show it.
 */
#include "Code/Game/Card/Kinds/ExtraCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/ExtraCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<ExtraCard, Data::Card::ExtraCardModel, Rendering::ExtraCardRenderer>;

// The subject carries the kind alone, so the count has no part in the clear rule.
Data::Card::ClearSubject ExtraCard::ToClearSubject() const { return Data::Card::ClearSubject::Plain(Data::Card::CardKind::ExtraCard); }

std::string ExtraCard::ToString() const { return "ExtraCard +" + std::to_string(m_CardCount); }

void ExtraCard::OnCardModelProvided(const ExtraCardModel& model) {
    SetCardCount(model.CardCount());
}

// The count is kept even without a renderer, so CardCount and ToString stay right; a count of 3
// reads "ExtraCard +3".
void ExtraCard::SetCardCount(int count) {
    m_CardCount = count;
    if (auto* r = Renderer()) r->RenderCount(count);
}

} // namespace Velmora::Game
