#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a TornadoCard: no fields of its own. Its card starts without behaviours whatever the saved
// list holds, so Clone() copies position and angle only.
class TornadoCardCardModel : public CardModel {
public:
    TornadoCardCardModel() = default;
    CardKind Kind() const override { return CardKind::TornadoCard; }
    const char* TypeName() const override { return "TornadoCardCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
};

} // namespace Velmora::Data::Card
