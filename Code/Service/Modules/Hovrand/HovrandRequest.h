#pragma once

namespace Velmora::Services {

// The maker's web-service request kinds. Never renumber.
enum class HovrandRequest { Get = 0, Set = 1, GetAll = 2, SetAmountOfAdsSeen = 3, SetSecondsPlayed = 4, GetTop10 = 5 };

} // namespace Velmora::Services
