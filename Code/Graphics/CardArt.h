#pragma once
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Engine {
class Texture;
}

namespace Velmora::Graphics {

// The look of the card stock: the classic cream deck, or the parchment-and-leather deck of the
// treasure-hunt levels.
enum class CardStyle { Classic = 0, TreasureHunt = 1 };

// Every picture of a card, drawn by code. Suits and ranks are passed as their card values
// (suit 1 clubs, 2 diamonds, 3 hearts, 4 spades; rank 1 ace .. 13 king), so callers cast their
// enumerations. Faces are WIDTH × HEIGHT pixels (1 × 1.55 world units at PIXELS_PER_UNIT), straight
// alpha, transparent outside the rounded corners; the pivot is the image centre.
//
// Each call draws a fresh image; drawing all faces of a table takes a few milliseconds, so callers
// draw once at start-up and keep the textures. The object caches its shared layers (blank stock, back),
// so keep one CardArt and ask it for everything.
class CardArt {
public:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 310;
    static constexpr int PIXELS_PER_UNIT = 200;
    static constexpr float CORNER_RADIUS = 18.0f;
    // The shadow sprite is the card grown by this margin on every side (same pixels per unit).
    static constexpr int SHADOW_MARGIN = 24;
    static constexpr int BACKDROP_WIDTH = 1080;
    static constexpr int BACKDROP_HEIGHT = 1920;

    // Layout of the glyph parts on a face, in face pixels (centres), for renderers that draw the
    // rank, suit and arrow as separate sprites over BlankFace().
    static constexpr float INDEX_RANK_X = 32, INDEX_RANK_Y = 42;      // corner rank (and mirrored at the bottom right)
    static constexpr float INDEX_SUIT_X = 32, INDEX_SUIT_Y = 86;      // corner suit pip
    static constexpr float CENTRE_SUIT_X = 100, CENTRE_SUIT_Y = 168;  // large suit
    static constexpr float ARROW_X = 168, ARROW_Y = 42;               // rank-shift arrow
    static constexpr int INDEX_RANK_SIZE = 50, INDEX_SUIT_HEIGHT = 28, CENTRE_SUIT_HEIGHT = 112, ARROW_SIZE = 40;

    CardArt();

    // Colour of the glyphs of a suit: red for diamonds and hearts, black otherwise.
    static Engine::Color GlyphColor(int suit);
    static bool IsRed(int suit) { return suit == 2 || suit == 3; }
    // "A", "2" .. "10", "J", "Q", "K"; empty outside 1..13.
    static std::string RankText(int rank);

    // Whole faces, front side.
    Engine::Image RankFace(int suit, int rank, CardStyle style = CardStyle::Classic) const;
    // A rank face with the shift arrow (direction > 0 up, < 0 down, 0 none) in the suit's colour.
    Engine::Image RankShiftFace(int suit, int rank, int direction, CardStyle style = CardStyle::Classic) const;
    // Two faces on one card: A upright in the top half, B upside down in the bottom half.
    Engine::Image MegaFace(int suitA, int rankA, int suitB, int rankB) const;
    Engine::Image SuitFace(int suit) const;
    // A card of one colour; red true for the red colour card, false for the black one.
    Engine::Image ColorFace(bool red) const;
    Engine::Image WildFace() const;
    Engine::Image LockFace() const;
    Engine::Image KeyFace() const;
    Engine::Image ExtraFace(int count) const;  // with the "+N" label
    Engine::Image TornadoFace() const;
    Engine::Image WindmillFace() const;
    // The back shared by every kind.
    const Engine::Image& Back(CardStyle style = CardStyle::Classic) const { return m_Back[Slot(style)]; }

    // Parts for renderers that compose a face from sprites.
    // The stock with no glyphs.
    const Engine::Image& BlankFace(CardStyle style = CardStyle::Classic) const { return m_Blank[Slot(style)]; }
    Engine::Image LockFaceBase() const;    // the lock card without the padlock
    Engine::Image KeyFaceBase() const;     // the key card without the key
    Engine::Image ExtraFaceBase() const;   // the extra card without its label
    Engine::Image PadlockSprite(int size = 150) const;
    Engine::Image KeySprite(int size = 160) const;
    // Tight image of a rank glyph in its colour (red or black), with a 2-pixel margin.
    Engine::Image RankGlyph(int rank, bool red, int pixelSize = INDEX_RANK_SIZE) const;
    // A suit symbol `pixelHeight` tall in the given colour (default: the suit's glyph colour).
    Engine::Image SuitGlyph(int suit, int pixelHeight, Engine::Color color = {0, 0, 0, 0}) const;
    // The shift arrow in white, for tinting; size × size pixels.
    Engine::Image ShiftArrowSprite(bool up, int size = ARROW_SIZE + 8) const;

    // Soft shadow under a card: (WIDTH + 2 × SHADOW_MARGIN) × (HEIGHT + 2 × SHADOW_MARGIN), centred on
    // the card, black with alpha (tint it to taste).
    const Engine::Image& Shadow() const { return m_Shadow; }
    // The table felt: a lit centre, teal-green falloff, dark vignette and a faint woven grain.
    static Engine::Image Backdrop(int width = BACKDROP_WIDTH, int height = BACKDROP_HEIGHT);
    // The felt every screen and the table lie on: painted once per process at half the reference size (it is
    // soft enough to scale up) and shared, pixels and upload, by the UI and the table's backdrop.
    static constexpr int FELT_WIDTH = BACKDROP_WIDTH / 2, FELT_HEIGHT = BACKDROP_HEIGHT / 2;
    static const std::shared_ptr<Engine::Texture>& FeltTexture();

private:
    // Blank stock with the large suit drawn (and the gold frame of court cards), per suit; made on
    // first use (main thread only).
    const Engine::Image& SuitPlate(int suit, bool court, CardStyle style) const;
    static int Slot(CardStyle style) { return style == CardStyle::TreasureHunt ? 1 : 0; }

    mutable Engine::Image m_SuitPlates[2][10];
    Engine::Image m_Blank[2];
    Engine::Image m_Back[2];
    Engine::Image m_Shadow;
};

} // namespace Velmora::Graphics
