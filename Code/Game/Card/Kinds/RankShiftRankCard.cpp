/*
 * Implements the rank card that moves its face along by a direction. The record supplies the
 * direction and the face; ShiftRank then steps the face one way and UnshiftRank the other, each
 * storing and drawing the new face before the animation starts. Both first ask the revealable
 * behaviour, if the card has one, whether the step may happen now.
 */
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/RankShiftRankCardRenderer.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"

namespace Velmora::Game {

template class CardKindOf<RankShiftRankCard, Data::Card::RankShiftRankCardModel, Rendering::RankShiftRankCardRenderer>;

Data::Card::ClearSubject RankShiftRankCard::ToClearSubject() const { return Data::Card::ClearSubject::RankShift(m_CardFace); }

std::string RankShiftRankCard::ToString() const {
    return "RankShiftCard(rank: " + Data::Card::CardFace::RankName(m_CardFace.Rank) + ", suit: " +
           Data::Card::CardSuitExtensions::Name(m_CardFace.Suit) + ", dir: " + std::to_string(m_ShiftDirection) + ")";
}

void RankShiftRankCard::OnCardModelProvided(const RankShiftRankCardModel& model) {
    int direction = model.ShiftDirection();
    // Zero names no direction, so it is logged and replaced: a random value of 0.7 gives 1, while
    // 0.5 or less gives -1.
    if (direction == 0) {
        Engine::Log::Error("failed to provide valid shift direction, assigning random direction");
        direction = Engine::Random::Value() > 0.5f ? 1 : -1;
    }
    SetShiftDirection(direction);
    SetFace(model.Face());
}

void RankShiftRankCard::SetFace(Data::Card::CardFace face) {
    m_CardFace = face;
    if (auto* r = Renderer()) r->RenderFace(face);
}

// Stores the value as given; the replacement of zero happens only when a record is applied.
void RankShiftRankCard::SetShiftDirection(int direction) {
    if (auto* r = Renderer()) r->SetShiftDirection(direction);
    m_ShiftDirection = direction;
}

Data::Card::SuitColor RankShiftRankCard::Color() const { return Data::Card::CardSuitExtensions::Color(m_CardFace.Suit); }

// Tells the face the next ShiftRank would show without changing the card: direction 1 gives Next,
// -1 gives Previous.
Data::Card::CardFace RankShiftRankCard::AdvantageFace() const {
    if (m_ShiftDirection == 1) return Data::Card::CardFace::Next(m_CardFace);
    if (m_ShiftDirection == -1) return Data::Card::CardFace::Previous(m_CardFace);
    return m_CardFace;
}

namespace {
// An inactive or missing renderer skips only the animation; the caller has already set the face.
void StartShiftAnimation(Rendering::RankShiftRankCardRenderer* renderer) {
    if (renderer && renderer->IsActiveAndEnabled()) renderer->StartCoroutine(renderer->ShiftAnimationRoutine());
}
} // namespace

void RankShiftRankCard::ShiftRank() {
    Card::RevealableBehaviour* revealable = nullptr;
    // A card that is face down or still turning up keeps its rank. A card without the behaviour
    // always shifts.
    if (Revealable(revealable) && (!revealable->Revealed() || revealable->Revealing())) return;
    SetFace(m_ShiftDirection > 0 ? Data::Card::CardFace::Next(m_CardFace) : Data::Card::CardFace::Previous(m_CardFace));
    StartShiftAnimation(Renderer());
}

void RankShiftRankCard::UnshiftRank() {
    Card::RevealableBehaviour* revealable = nullptr;
    // Only a card that is being concealed refuses the step back; unlike in ShiftRank, Revealed is
    // not asked.
    if (Revealable(revealable) && revealable->Concealing()) return;
    // The choice mirrors ShiftRank: with direction 1 that one takes Next and this one Previous.
    SetFace(m_ShiftDirection > 0 ? Data::Card::CardFace::Previous(m_CardFace) : Data::Card::CardFace::Next(m_CardFace));
    StartShiftAnimation(Renderer());
}

} // namespace Velmora::Game
