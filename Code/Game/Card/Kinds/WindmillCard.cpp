/*
 * Supplies the windmill card's identity, a plain clear subject and a fixed name, without any state
 * of its own.
 */
#include "Code/Game/Card/Kinds/WindmillCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/WindmillCardRenderer.h"

namespace Velmora::Game {

// Emits the base's code for this kind here, where CardKindOf.inl and the full renderer type are
// both included.
template class CardKindOf<WindmillCard, Data::Card::WindmillCardModel, Rendering::WindmillCardRenderer>;

Data::Card::ClearSubject WindmillCard::ToClearSubject() const { return Data::Card::ClearSubject::Plain(Data::Card::CardKind::WindmillCard); }

std::string WindmillCard::ToString() const { return "WindmillCard"; }

void WindmillCard::OnCardModelProvided(const WindmillCardModel& /*model*/) {
}

} // namespace Velmora::Game
