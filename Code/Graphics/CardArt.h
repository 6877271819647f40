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
// draw once and keep the textures. The object caches its shared layers (blank stock, back, shadow), each
// drawn on first use, so keep one CardArt and ask it for everything; a CardArt that is only asked for one
// part draws only what that part needs.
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

    // The card body lies this many pixels inside the face image; the transparent rim lets a filtered,
    // rotated copy fade the card's edge out smoothly instead of cutting it at the quad's edge.
    static constexpr int MARGIN = 3;

    // Layout of the parts of a face, in face pixels from the top-left corner (centres), for renderers that
    // draw the rank, suit and arrow as separate sprites over a base face, and for the whole faces below.
    // Corner index: a large rank (cap height about a fifth of the card) above a suit pip.
    static constexpr float INDEX_RANK_X = 42, INDEX_RANK_Y = 47;
    static constexpr float INDEX_SUIT_X = 42, INDEX_SUIT_Y = 114;
    static constexpr int INDEX_RANK_SIZE = 84, INDEX_SUIT_HEIGHT = 40;
    // The small rank at the bottom right, turned half a turn as on a printed card.
    static constexpr float SMALL_RANK_X = WIDTH - 28, SMALL_RANK_Y = HEIGHT - 38;
    static constexpr int SMALL_RANK_SIZE = 40;
    // The large suit (and the court figure around it), a little right of centre to balance the index.
    static constexpr float CENTRE_SUIT_X = 114, CENTRE_SUIT_Y = 206;
    static constexpr int CENTRE_SUIT_HEIGHT = 96;
    static constexpr float ARROW_X = 162, ARROW_Y = 46; // rank-shift arrow
    static constexpr int ARROW_SIZE = 56;
    // Two-faced card: both faces upright, A in the top half, B in the bottom half, each a rank beside its
    // suit; each half also shows the other face's rank small in its free corner.
    static constexpr float MEGA_RANK_X = 56, MEGA_SUIT_X = 146, MEGA_A_Y = 80, MEGA_B_Y = HEIGHT - 82;
    static constexpr float MEGA_PEEK_B_X = WIDTH - 26, MEGA_PEEK_B_Y = 32, MEGA_PEEK_A_X = 26, MEGA_PEEK_A_Y = HEIGHT - 32;
    static constexpr int MEGA_SUIT_HEIGHT = 66;
    static constexpr float MEGA_FOLD_Y = HEIGHT / 2.0f;
    // Default sizes of the square and band sprites below, in pixels.
    static constexpr int PADLOCK_SIZE = 150, KEY_SIZE = 160, SHIFT_ARROW_SPRITE_SIZE = ARROW_SIZE + 8;
    static constexpr int ROPE_LENGTH = 320, ROPE_THICKNESS = 40;

    // The pixel size of a part image, for callers that need it before (or without) drawing the part.
    struct PartSize {
        int width = 0, height = 0;
        constexpr bool operator==(const PartSize&) const = default;
    };

    // A part image that covers a fixed rectangle of the face.
    struct LayerRect {
        int x, y, w, h;
        constexpr float CentreX() const { return x + w / 2.0f; }
        constexpr float CentreY() const { return y + h / 2.0f; }
    };
    // The suit layer of a rank card: the index pip and the large centre suit.
    static constexpr LayerRect RANK_SUIT_LAYER{16, 88, 156, 172};
    // The court figure of a jack, queen or king: a medallion behind the centre suit, crowned.
    static constexpr LayerRect FIGURE_LAYER{44, 74, 144, 206};
    // The suit layer of a suit card: the whole face (corner pips, medallion, large suit).
    static constexpr LayerRect SUIT_CARD_LAYER{14, 20, WIDTH - 28, HEIGHT - 40};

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
    // Two faces on one card: A in the top half, B in the bottom half, both upright.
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
    const Engine::Image& Back(CardStyle style = CardStyle::Classic) const;

    // Parts for renderers that compose a face from sprites.
    // The stock with no glyphs.
    const Engine::Image& BlankFace(CardStyle style = CardStyle::Classic) const;
    Engine::Image LockFaceBase() const;    // the lock card without the padlock
    Engine::Image KeyFaceBase() const;     // the key card without the key
    Engine::Image ExtraFaceBase() const;   // the extra card without its label
    Engine::Image PadlockSprite(int size = PADLOCK_SIZE) const;
    Engine::Image KeySprite(int size = KEY_SIZE) const;
    // A rank glyph in its colour (red or black), `pixelSize` the font size. Every glyph of one size has the
    // same height with its capitals centred, so glyphs placed at one point line up; 6 and 9 are underlined
    // so that they read the right way up when turned.
    Engine::Image RankGlyph(int rank, bool red, int pixelSize = INDEX_RANK_SIZE) const;
    // The size RankGlyph gives, measured without drawing (the text's ink is measured, not painted); 0 × 0
    // outside 1..13.
    static PartSize RankGlyphSize(int rank, int pixelSize = INDEX_RANK_SIZE);
    // The layers above, one per suit (1..4) or court rank (11..13) and colour; empty for anything else.
    Engine::Image RankSuitLayer(int suit) const;
    Engine::Image CourtFigure(int rank, bool red) const;
    Engine::Image SuitCardLayer(int suit) const;
    // Base faces of the two-faced card (the fold between its halves) and of the suit card (its frame in
    // the suit colour, red or black).
    Engine::Image MegaFaceBase() const;
    Engine::Image SuitFaceBase(bool red) const;
    // A suit symbol `pixelHeight` tall in the given colour (default: the suit's glyph colour).
    Engine::Image SuitGlyph(int suit, int pixelHeight, Engine::Color color = {0, 0, 0, 0}) const;
    static PartSize SuitGlyphSize(int suit, int pixelHeight);
    // The rope tied across a card that takes two hits: a twisted band, length × thickness pixels.
    Engine::Image RopeSprite(int length = ROPE_LENGTH, int thickness = ROPE_THICKNESS) const;
    // The shift arrow in white, for tinting; size × size pixels.
    Engine::Image ShiftArrowSprite(bool up, int size = SHIFT_ARROW_SPRITE_SIZE) const;

    // Soft shadow under a card: (WIDTH + 2 × SHADOW_MARGIN) × (HEIGHT + 2 × SHADOW_MARGIN), centred on
    // the card, black with alpha (tint it to taste).
    const Engine::Image& Shadow() const;
    // The table felt: a lit centre, teal-green falloff, dark vignette and a faint woven grain.
    static Engine::Image Backdrop(int width = BACKDROP_WIDTH, int height = BACKDROP_HEIGHT);
    // The felt every screen and the table lie on: painted once per process at half the reference size (it is
    // soft enough to scale up) and shared, pixels and upload, by the UI and the table's backdrop.
    static constexpr int FELT_WIDTH = BACKDROP_WIDTH / 2, FELT_HEIGHT = BACKDROP_HEIGHT / 2;
    static const std::shared_ptr<Engine::Texture>& FeltTexture();

private:
    // Parts shared by the whole faces, made on first use (main thread only).
    const Engine::Image& CachedRankGlyph(int rank, bool red, bool small) const;
    const Engine::Image& CachedSuitLayer(int suit) const;
    const Engine::Image& CachedFigure(int rank, bool red) const;
    static int Slot(CardStyle style) { return style == CardStyle::TreasureHunt ? 1 : 0; }

    mutable Engine::Image m_Glyphs[2][2][13]; // [small][red][rank - 1]
    mutable Engine::Image m_SuitLayers[4];
    mutable Engine::Image m_Figures[2][3];   // [red][rank - 11]
    mutable Engine::Image m_Blank[2];
    mutable Engine::Image m_Back[2];
    mutable Engine::Image m_Shadow;
};

} // namespace Velmora::Graphics
