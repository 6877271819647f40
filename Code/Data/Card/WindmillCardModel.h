#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a WindmillCard: no fields of its own. Its card starts without behaviours whatever the saved
// list holds, so Clone() copies position and angle only.
class WindmillCardModel : public CardModel {
public:
    WindmillCardModel() = default;
    CardKind Kind() const override { return CardKind::WindmillCard; }
    const char* TypeName() const override { return "WindmillCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
};

} // namespace Velmora::Data::Card
