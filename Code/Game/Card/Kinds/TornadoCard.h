#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class TornadoCardRenderer;
}

namespace Velmora::Game {

// Drawn from the rack, clears cards off the board.
class TornadoCard : public CardKindOf<TornadoCard, Data::Card::TornadoCardCardModel, Rendering::TornadoCardRenderer> {
public:
    using TornadoCardCardModel = Data::Card::TornadoCardCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    // Drawn from the rack, it keeps the streak.
    bool BreaksStreak() const override { return false; }

protected:
    void OnCardModelProvided(const TornadoCardCardModel& model) override;
};

extern template class CardKindOf<TornadoCard, Data::Card::TornadoCardCardModel, Rendering::TornadoCardRenderer>;

} // namespace Velmora::Game
