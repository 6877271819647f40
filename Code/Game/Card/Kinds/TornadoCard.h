#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class TornadoCardRenderer;

// Drawn from the rack, clears cards off the board.
class TornadoCard : public CardEntityOf<Data::Card::TornadoCardCardModel> {
public:
    using TornadoCardCardModel = Data::Card::TornadoCardCardModel;

    CardEntityRenderer* CardRenderer() const override;
    TornadoCardRenderer* Renderer() const;
    void InstallBehaviour(Card::CardBehaviour& behaviour) override;
    void UninstallBehaviour(Card::CardBehaviour& behaviour) override;
    void ReinstallBehaviour(Card::CardBehaviour& behaviour) override;
    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;

protected:
    void OnCardModelProvided(const TornadoCardCardModel& model) override;

private:
    mutable Engine::Handle<TornadoCardRenderer> m_Renderer;
};

} // namespace Velmora::Game
