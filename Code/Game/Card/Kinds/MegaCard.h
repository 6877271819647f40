#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class MegaCardRenderer;

// A card with two faces; either face may match.
class MegaCard : public CardKindOf<MegaCard, Data::Card::MegaCardModel, MegaCardRenderer>,
                 public ITornadoClearTarget,
                 public IWindmillClearTarget {
public:
    using MegaCardModel = Data::Card::MegaCardModel;

    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    CardFace FaceA() const { return m_CardFaceA; }
    CardFace FaceB() const { return m_CardFaceB; }
    void SetFaceA(CardFace face);
    void SetFaceB(CardFace face);

protected:
    void OnCardModelProvided(const MegaCardModel& model) override;

private:
    CardFace m_CardFaceA = CardFace::Default;
    CardFace m_CardFaceB = CardFace::Default;
};

extern template class CardKindOf<MegaCard, Data::Card::MegaCardModel, MegaCardRenderer>;

} // namespace Velmora::Game
