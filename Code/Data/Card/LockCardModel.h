#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a LockCard: no fields of its own. Its card starts without behaviours whatever the saved
// list holds, so Clone() copies position and angle only.
class LockCardModel : public CardModel {
public:
    LockCardModel() = default;
    CardKind Kind() const override { return CardKind::LockCard; }
    const char* TypeName() const override { return "LockCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
};

} // namespace Velmora::Data::Card
