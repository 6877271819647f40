/*
 * Makes a new lock card record and copies only this one's placement into it.
 */
#include "Code/Data/Card/LockCardModel.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> LockCardModel::Clone() const {
    auto copy = std::make_unique<LockCardModel>();
    CopyPlacementTo(*copy);
    return copy;
}

} // namespace Velmora::Data::Card
