/*
 * Implements the key card, whose clear subject is its kind alone and whose Reset works on the
 * renderer.
 */
#include "Code/Game/Card/Kinds/KeyCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/KeyCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<KeyCard, Data::Card::KeyCardModel, Rendering::KeyCardRenderer>;

Data::Card::ClearSubject KeyCard::ToClearSubject() const { return Data::Card::ClearSubject::Plain(Data::Card::CardKind::KeyCard); }

std::string KeyCard::ToString() const { return "KeyCard"; }

// The key card takes no fields of its own from the record, so there is nothing to apply here.
void KeyCard::OnCardModelProvided(const KeyCardModel& /*model*/) {
}

// Does nothing when the card has no renderer.
void KeyCard::Reset() {
    if (auto* r = Renderer()) r->SetAlpha(1.0f);
}

} // namespace Velmora::Game
