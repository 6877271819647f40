/*
 * Implements the mega card, which keeps two faces and has its renderer draw them together. The
 * record or a setter changes the fields first, then the pair is drawn; the clear subject is built
 * from the fields, not from the renderer.
 */
#include "Code/Game/Card/Kinds/MegaCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/MegaCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<MegaCard, Data::Card::MegaCardModel, Rendering::MegaCardRenderer>;

Data::Card::ClearSubject MegaCard::ToClearSubject() const { return Data::Card::ClearSubject::Mega(m_CardFaceA, m_CardFaceB); }

std::string MegaCard::ToString() const {
    return "MegaCard(" + Data::Card::CardFace::RankName(m_CardFaceA.Rank) + ", " + Data::Card::CardSuitExtensions::Name(m_CardFaceA.Suit) +
           ", " + Data::Card::CardFace::RankName(m_CardFaceB.Rank) + ", " + Data::Card::CardSuitExtensions::Name(m_CardFaceB.Suit) + ")";
}

// Stores both faces before a single draw. Calling SetFaceA and then SetFaceB would draw twice, the
// first time with the new A beside the old B.
void MegaCard::OnCardModelProvided(const MegaCardModel& model) {
    m_CardFaceA = model.FaceA();
    m_CardFaceB = model.FaceB();
    if (auto* r = Renderer()) r->RenderFace(m_CardFaceA, m_CardFaceB);
}

// The renderer takes both faces at once, so the unchanged B is passed along.
void MegaCard::SetFaceA(Data::Card::CardFace face) {
    m_CardFaceA = face;
    if (auto* r = Renderer()) r->RenderFace(m_CardFaceA, m_CardFaceB);
}

void MegaCard::SetFaceB(Data::Card::CardFace face) {
    m_CardFaceB = face;
    if (auto* r = Renderer()) r->RenderFace(m_CardFaceA, m_CardFaceB);
}

} // namespace Velmora::Game
