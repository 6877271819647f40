#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a KeyCard: no fields of its own. Its card starts without behaviours whatever the saved
// list holds, so Clone() copies position and angle only.
class KeyCardModel : public CardModel {
public:
    KeyCardModel() = default;
    CardKind Kind() const override { return CardKind::KeyCard; }
    const char* TypeName() const override { return "KeyCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
};

} // namespace Velmora::Data::Card
