#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/ClearableCandidate.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/ISuitCard.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class SuitCardRenderer;

// A card of a suit without a rank: matches by suit or colour.
class SuitCard : public CardEntityOf<Data::Card::SuitCardModel>,
                 public ClearableCandidate,
                 public ISuitCard,
                 public IColorCard,
                 public ITornadoClearTarget,
                 public IWindmillClearTarget {
public:
    using SuitCardModel = Data::Card::SuitCardModel;

    CardEntityRenderer* CardRenderer() const override;
    SuitCardRenderer* Renderer() const;
    void InstallBehaviour(Card::CardBehaviour& behaviour) override;
    void UninstallBehaviour(Card::CardBehaviour& behaviour) override;
    void ReinstallBehaviour(Card::CardBehaviour& behaviour) override;
    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    CardSuit Suit() const override { return m_Suit; }
    // Stores the suit and has the renderer draw it.
    void SetSuit(CardSuit suit);
    SuitColor Color() const override;
    bool ValidateClearPotential(CardEntity& other) override;

protected:
    void OnCardModelProvided(const SuitCardModel& model) override;

private:
    CardSuit m_Suit = CardSuit::Clubs;
    mutable Engine::Handle<SuitCardRenderer> m_Renderer;
};

} // namespace Velmora::Game
