/*
 * Makes a new wild card record and copies only this one's placement into it.
 */
#include "Code/Data/Card/WildCardModel.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> WildCardModel::Clone() const {
    auto copy = std::make_unique<WildCardModel>();
    CopyPlacementTo(*copy);
    return copy;
}

} // namespace Velmora::Data::Card
