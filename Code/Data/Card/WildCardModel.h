#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a WildCard: no fields of its own. Its card starts without behaviours whatever the saved
// list holds, so Clone() copies position and angle only.
class WildCardModel : public CardModel {
public:
    WildCardModel() = default;
    CardKind Kind() const override { return CardKind::WildCard; }
    const char* TypeName() const override { return "WildCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
};

} // namespace Velmora::Data::Card
