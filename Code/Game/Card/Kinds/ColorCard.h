#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/ClearableCandidate.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class ColorCardRenderer;

// A card of one colour: matches by colour, and any colour card goes onto a colour card.
class ColorCard : public CardEntityOf<Data::Card::ColorCardModel>,
                  public ClearableCandidate,
                  public IColorCard,
                  public ITornadoClearTarget,
                  public IWindmillClearTarget {
public:
    using ColorCardModel = Data::Card::ColorCardModel;

    CardEntityRenderer* CardRenderer() const override;
    ColorCardRenderer* Renderer() const;
    void InstallBehaviour(Card::CardBehaviour& behaviour) override;
    void UninstallBehaviour(Card::CardBehaviour& behaviour) override;
    void ReinstallBehaviour(Card::CardBehaviour& behaviour) override;
    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    // Held by the renderer.
    SuitColor Color() const override;
    void SetColor(SuitColor color);
    bool ValidateClearPotential(CardEntity& other) override;

protected:
    void OnCardModelProvided(const ColorCardModel& model) override;

private:
    mutable Engine::Handle<ColorCardRenderer> m_Renderer;
};

} // namespace Velmora::Game
