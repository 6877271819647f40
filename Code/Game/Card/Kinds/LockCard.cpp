/*
 * Implements the lock card, which tells the clear rules nothing but its kind and has its renderer
 * restore the alpha on Reset.
 */
#include "Code/Game/Card/Kinds/LockCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/LockCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<LockCard, Data::Card::LockCardModel, Rendering::LockCardRenderer>;

Data::Card::ClearSubject LockCard::ToClearSubject() const { return Data::Card::ClearSubject::Plain(Data::Card::CardKind::LockCard); }

std::string LockCard::ToString() const { return "LockCard"; }

// No field of the record is read here: one lock card differs from another in nothing this class
// holds.
void LockCard::OnCardModelProvided(const LockCardModel& /*model*/) {
}

// Without a renderer there is no alpha to restore and the call has no effect.
void LockCard::Reset() {
    if (auto* r = Renderer()) r->SetAlpha(1.0f);
}

} // namespace Velmora::Game
