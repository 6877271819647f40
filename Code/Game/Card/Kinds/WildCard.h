#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/IClearOptionOverride.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class WildCardRenderer;
}

namespace Velmora::Game {

// Goes onto any top and takes any card; its clear neither scores nor counts for the streak.
class WildCard : public CardKindOf<WildCard, Data::Card::WildCardModel, Rendering::WildCardRenderer>,
                 public virtual CardEntity::IClearableCard,
                 public IClearOptionOverride {
public:
    using WildCardModel = Data::Card::WildCardModel;

    // Its options bring their behaviour: the normal clear onto the cleared pile.
    WildCard();

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    // Drawn from the rack, it keeps the streak; on top it must be played onto before the rack deals.
    bool BreaksStreak() const override { return false; }
    bool RefusesRackDrawOnTop() const override { return true; }
    CardClearOptions& Options() override { return m_Options; }

    // Added by the game mode to a wild card bought during a level: what the purchase cost, so that
    // undoing the purchase gives it back (source "undo_refund").
    class Refundable : public Engine::Component {
    public:
        enum class PurchaseType { Coins = 0, Consumable = 1 };

        int RefundAmount = 0;
        PurchaseType RefundType = PurchaseType::Coins;

        // Consumable: that many wild-card consumables; Coins: that many coins; any other type nothing.
        void Refund();
    };

protected:
    void OnCardModelProvided(const WildCardModel& model) override;

private:
    CardClearOptions m_Options;
};

extern template class CardKindOf<WildCard, Data::Card::WildCardModel, Rendering::WildCardRenderer>;

} // namespace Velmora::Game
