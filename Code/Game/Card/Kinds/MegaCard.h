/*
 * Declares the mega card, a kind with two faces that both the tornado and the windmill may clear.
 * It offers no single rank, suit or colour interface, so callers read FaceA and FaceB.
 */
#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class MegaCardRenderer;
}

namespace Velmora::Game {

// A card with two faces; either face may match.
class MegaCard : public CardKindOf<MegaCard, Data::Card::MegaCardModel, Rendering::MegaCardRenderer>,
                 public ITornadoClearTarget,
                 public IWindmillClearTarget {
public:
    using MegaCardModel = Data::Card::MegaCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    Data::Card::CardFace FaceA() const { return m_CardFaceA; }
    Data::Card::CardFace FaceB() const { return m_CardFaceB; }
    // Each setter replaces one face, leaves the other as it was and redraws the pair.
    void SetFaceA(Data::Card::CardFace face);
    void SetFaceB(Data::Card::CardFace face);

protected:
    void OnCardModelProvided(const MegaCardModel& model) override;

private:
    // Both faces hold the default until a record or a setter gives others, so the card can be
    // asked for its subject before that.
    Data::Card::CardFace m_CardFaceA = Data::Card::CardFace::Default;
    Data::Card::CardFace m_CardFaceB = Data::Card::CardFace::Default;
};

extern template class CardKindOf<MegaCard, Data::Card::MegaCardModel, Rendering::MegaCardRenderer>;

} // namespace Velmora::Game
