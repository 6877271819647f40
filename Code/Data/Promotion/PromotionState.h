#pragma once

namespace Velmora::Data::Promotions {

// The saved state of one activated promotion, saved as its number (never renumber).
enum class PromotionState { Active = 0, Expired = 1, Closed = 2, Purchased = 3 };

} // namespace Velmora::Data::Promotions
