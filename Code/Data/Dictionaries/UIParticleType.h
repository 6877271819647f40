#pragma once

namespace Velmora::Data {

// The kind of a flying reward particle, as the rewards name it.
enum class UIParticleType {
    Coin = 0,
    Star = 1,
    Heart = 2,
    RestorationToken = 3,
    Undo = 4,
    WildCard = 5,
    Booster_ThreeWildCards = 6,
    Booster_ClearFaceUps = 7,
    Booster_Windmill = 8,
    Continue = 9,
};

const char* UIParticleTypeName(UIParticleType type);

} // namespace Velmora::Data
