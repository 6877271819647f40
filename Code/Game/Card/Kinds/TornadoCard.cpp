/*
 * Supplies the tornado card's identity, a plain clear subject and a fixed name, since the card
 * holds no state of its own.
 */
#include "Code/Game/Card/Kinds/TornadoCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/TornadoCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<TornadoCard, Data::Card::TornadoCardCardModel, Rendering::TornadoCardRenderer>;

Data::Card::ClearSubject TornadoCard::ToClearSubject() const { return Data::Card::ClearSubject::Plain(Data::Card::CardKind::TornadoCard); }

std::string TornadoCard::ToString() const { return "TornadoCard"; }

// Must be overridden for the kind, but this card takes no value from its model.
void TornadoCard::OnCardModelProvided(const TornadoCardCardModel& /*model*/) {
}

} // namespace Velmora::Game
