#pragma once
#include "Engine/Math/Color.h"

namespace Velmora::Graphics {

// The one palette of the game. Table art, cards and UI panels all take their colours from here so the
// screens read as one design: deep teal-green felt, cream cards, a warm gold accent.
namespace Palette {
using Engine::Color;

// Table felt, from the lit centre out to the vignetted corners.
inline constexpr Color TABLE_LIGHT = Color::RGBA8(52, 150, 124);
inline constexpr Color TABLE_MID = Color::RGBA8(28, 112, 100);
inline constexpr Color TABLE_DEEP = Color::RGBA8(16, 76, 78);
inline constexpr Color TABLE_EDGE = Color::RGBA8(8, 42, 50);
inline constexpr Color TABLE_TEAL = Color::RGBA8(34, 128, 132);

// Warm accents: highlights, stars, coins, primary buttons.
inline constexpr Color ACCENT_GOLD = Color::RGBA8(244, 186, 72);
inline constexpr Color ACCENT_GOLD_DARK = Color::RGBA8(196, 132, 40);
inline constexpr Color ACCENT_CORAL = Color::RGBA8(238, 124, 92);
inline constexpr Color ACCENT_CREAM = Color::RGBA8(255, 240, 200);

// Card stock.
inline constexpr Color CARD_CREAM = Color::RGBA8(253, 250, 242);
inline constexpr Color CARD_CREAM_SHADE = Color::RGBA8(243, 235, 219);
inline constexpr Color CARD_BORDER = Color::RGBA8(206, 192, 168);
inline constexpr Color CARD_INNER_LINE = Color::RGBA8(230, 219, 198);

// Glyph colours of the two suit colours.
inline constexpr Color GLYPH_RED = Color::RGBA8(230, 107, 107);
inline constexpr Color GLYPH_BLACK = Color::RGBA8(64, 64, 64);

// Card backs.
inline constexpr Color BACK_BASE = Color::RGBA8(40, 86, 132);
inline constexpr Color BACK_LIGHT = Color::RGBA8(66, 124, 176);
inline constexpr Color BACK_DARK = Color::RGBA8(26, 58, 96);

// Special card kinds.
inline constexpr Color WILD_VIOLET = Color::RGBA8(128, 88, 196);
inline constexpr Color WILD_PINK = Color::RGBA8(232, 110, 170);
inline constexpr Color LOCK_STEEL = Color::RGBA8(96, 112, 132);
inline constexpr Color LOCK_STEEL_DARK = Color::RGBA8(62, 74, 92);
inline constexpr Color EXTRA_GREEN = Color::RGBA8(86, 176, 104);
inline constexpr Color EXTRA_GREEN_DARK = Color::RGBA8(46, 122, 74);
inline constexpr Color TORNADO_SKY = Color::RGBA8(120, 170, 206);
inline constexpr Color TORNADO_STORM = Color::RGBA8(62, 92, 128);
inline constexpr Color WINDMILL_SUN = Color::RGBA8(250, 208, 120);
inline constexpr Color WINDMILL_FIELD = Color::RGBA8(120, 184, 120);
inline constexpr Color COLOR_CARD_RED = Color::RGBA8(222, 96, 96);
inline constexpr Color COLOR_CARD_RED_DARK = Color::RGBA8(176, 62, 72);
inline constexpr Color COLOR_CARD_BLACK = Color::RGBA8(70, 72, 80);
inline constexpr Color COLOR_CARD_BLACK_DARK = Color::RGBA8(40, 40, 48);

// UI panels and text.
inline constexpr Color PANEL = Color::RGBA8(255, 250, 240);
inline constexpr Color PANEL_SHADE = Color::RGBA8(238, 228, 210);
inline constexpr Color PANEL_DARK = Color::RGBA8(24, 56, 62);
inline constexpr Color PANEL_OVERLAY = Color::RGBA8(6, 24, 28, 170);
inline constexpr Color BUTTON_GREEN = Color::RGBA8(88, 184, 108);
inline constexpr Color BUTTON_BLUE = Color::RGBA8(72, 142, 212);
inline constexpr Color BUTTON_DISABLED = Color::RGBA8(168, 170, 172);
inline constexpr Color TEXT_DARK = Color::RGBA8(48, 50, 58);
inline constexpr Color TEXT_MUTED = Color::RGBA8(120, 118, 112);
inline constexpr Color TEXT_LIGHT = Color::RGBA8(255, 255, 255);
inline constexpr Color SHADOW = Color::RGBA8(0, 20, 20, 120);
} // namespace Palette

} // namespace Velmora::Graphics
