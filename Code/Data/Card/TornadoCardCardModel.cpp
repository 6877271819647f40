/*
 * Makes a new tornado card record and copies only this one's placement into it.
 */
#include "Code/Data/Card/TornadoCardCardModel.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> TornadoCardCardModel::Clone() const {
    auto copy = std::make_unique<TornadoCardCardModel>();
    CopyPlacementTo(*copy);
    return copy;
}

} // namespace Velmora::Data::Card
