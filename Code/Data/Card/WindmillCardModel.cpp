/*
 * Makes a new windmill card record and copies only this one's placement into it.
 */
#include "Code/Data/Card/WindmillCardModel.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> WindmillCardModel::Clone() const {
    auto copy = std::make_unique<WindmillCardModel>();
    CopyPlacementTo(*copy);
    return copy;
}

} // namespace Velmora::Data::Card
