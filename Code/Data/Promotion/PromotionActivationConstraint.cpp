/*
 * Compares the level number, read afresh on each call, with LevelTarget; an equal level satisfies
 * it.
 */
#include "Code/Data/Promotion/PromotionActivationConstraint.h"

#include "Code/Data/ProgressionData.h"

namespace Velmora::Data::Promotions {

bool PromotionActivationLevelConstraint::Satisfied() const { return ProgressionData::LevelNumber() >= LevelTarget; }

} // namespace Velmora::Data::Promotions
