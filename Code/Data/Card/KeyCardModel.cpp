/*
 * Makes a new key card record and copies only this one's placement into it.
 */
#include "Code/Data/Card/KeyCardModel.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> KeyCardModel::Clone() const {
    auto copy = std::make_unique<KeyCardModel>();
    CopyPlacementTo(*copy);
    return copy;
}

} // namespace Velmora::Data::Card
