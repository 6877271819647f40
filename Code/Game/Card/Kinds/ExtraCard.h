#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class ExtraCardRenderer;

// Deals its count of cards into the rack as soon as it is uncovered.
class ExtraCard : public CardEntityOf<Data::Card::ExtraCardModel> {
public:
    using ExtraCardModel = Data::Card::ExtraCardModel;

    CardEntityRenderer* CardRenderer() const override;
    ExtraCardRenderer* Renderer() const;
    void InstallBehaviour(Card::CardBehaviour& behaviour) override;
    void UninstallBehaviour(Card::CardBehaviour& behaviour) override;
    void ReinstallBehaviour(Card::CardBehaviour& behaviour) override;
    ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    int CardCount() const { return m_CardCount; }
    // Stores the count and has the renderer show it ("+{0}").
    void SetCardCount(int count);

protected:
    void OnCardModelProvided(const ExtraCardModel& model) override;

private:
    int m_CardCount = 0;
    mutable Engine::Handle<ExtraCardRenderer> m_Renderer;
};

} // namespace Velmora::Game
