#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Data/Card/WindmillCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class WindmillCardRenderer;

// The windmill booster's card.
class WindmillCard : public CardEntityOf<Data::Card::WindmillCardModel> {
public:
    using WindmillCardModel = Data::Card::WindmillCardModel;

    CardEntityRenderer* CardRenderer() const override;
    WindmillCardRenderer* Renderer() const;
    void InstallBehaviour(Card::CardBehaviour& behaviour) override;
    void UninstallBehaviour(Card::CardBehaviour& behaviour) override;
    void ReinstallBehaviour(Card::CardBehaviour& behaviour) override;
    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;

protected:
    void OnCardModelProvided(const WindmillCardModel& model) override;

private:
    mutable Engine::Handle<WindmillCardRenderer> m_Renderer;
};

} // namespace Velmora::Game
