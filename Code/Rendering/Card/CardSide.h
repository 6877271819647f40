/*
 * Defines a card's two sides and a display name for each.
 */
#pragma once

namespace Velmora::Rendering {

enum class CardSide { Front = 0, Back = 1 };

// Any value other than Back reads as "Front".
inline const char* CardSideName(CardSide side) { return side == CardSide::Back ? "Back" : "Front"; }

} // namespace Velmora::Rendering
