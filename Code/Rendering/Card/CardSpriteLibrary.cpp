/*
 * Builds the shared set of card sprites and hands them out by rank, suit or colour. The
 * constructor gives each fixed part a size and a painting function through Painted, and the
 * getters only index the resulting arrays. Count labels are the exception: they are made on
 * request and cached by text. Ranks and suits arrive as enum values starting at 1 and are turned
 * into array indexes, with a null sprite for values out of range.
 */
#include "Code/Rendering/Card/CardSpriteLibrary.h"

#include "Code/Graphics/CardArt.h"
#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Rendering {

namespace {
using SpritePtr = CardSpriteLibrary::SpritePtr;
using Art = Graphics::CardArt;
using Size = Art::PartSize;

constexpr Size FACE{Art::WIDTH, Art::HEIGHT};
// Takes only the size; the rectangle's position on the card is dropped.
constexpr Size LayerSize(const Art::LayerRect& rect) { return {rect.w, rect.h}; }

// A part painted from the card art the first time something needs its pixels (its first upload, or a caller
// asking), so parts a run never draws are never painted. Its pixels are kept until that upload, so the mipmap
// levels are made from the same painting and a window paints each part once; then they go, and a new context
// has the part painted again. Cards are painted at 200 px a unit and drawn at a half or a third of that:
// mipmaps sample a level near the drawn size.
template <typename Paint>
SpritePtr Painted(Size size, Paint paint, const char* name) {
    // The inner lambda keeps its own copy of paint, because it can run long after this call has
    // returned. For the same reason the paint functions passed in capture by value. The size is
    // needed now, before there are pixels, so it must match the image that paint returns.
    auto sprite = Engine::Sprite::Painted(size.width, size.height, [paint] { return paint(Art{}); }, {0.5f, 0.5f},
                                          CardSpriteLibrary::PIXELS_PER_UNIT, name);
    sprite->GetTexture()->EnableMipmaps();
    return sprite;
}

// "+N" in the extra card's label style: a soft shadow under light text, centred in a band the card's width.
constexpr int COUNT_LABEL_HEIGHT = 110;
Engine::Image PaintCountLabel(const std::string& text) {
    Engine::Image image(Art::WIDTH, COUNT_LABEL_HEIGHT);
    Engine::Painter p(image);
    Engine::TextStyle label;
    // Longer text gets smaller type: "+5" is drawn at 76, "+12" at 58 and "+100" at 44. The length
    // counts bytes, which equals characters for plain digits and signs.
    label.size = text.size() <= 2 ? 76 : text.size() == 3 ? 58 : 44;
    label.weight = Engine::FontWeight::Bold;
    label.paint = Engine::Color{0, 0, 0, 0.25f};
    // The shadow goes first so that the light text covers it, shifted by 1 and 4 pixels. The 55 is
    // half of COUNT_LABEL_HEIGHT and has to change with it.
    p.DrawText(text, {Art::WIDTH / 2.0f + 1, 55 + 4}, label);
    label.paint = Graphics::Palette::TEXT_LIGHT;
    p.DrawText(text, {Art::WIDTH / 2.0f, 55}, label);
    return image;
}

// Array index of a rank: 1 gives 0 and 13 gives 12. The -1 for other values is what the rank
// getters turn into a null sprite.
int RankIndex(Data::Card::CardRank rank) {
    int r = static_cast<int>(rank);
    return r >= 1 && r <= 13 ? r - 1 : -1;
}
// The same for suits: 1 to 4 give 0 to 3, and a suit of 0 gives -1.
int SuitIndex(Data::Card::CardSuit suit) {
    int s = static_cast<int>(suit);
    return s >= 1 && s <= 4 ? s - 1 : -1;
}
} // namespace

CardSpriteLibrary& CardSpriteLibrary::Get() {
    // The language guards this construction against concurrent first calls, but the label map has
    // no lock, so use stays on one thread.
    static CardSpriteLibrary library;
    return library;
}

std::unique_ptr<CardSpriteLibrary> CardSpriteLibrary::BuildForBenchmark() {
    // The constructor is private, so std::make_unique could not call it. The new library shares no
    // sprites or labels with the one from Get.
    return std::unique_ptr<CardSpriteLibrary>(new CardSpriteLibrary());
}

CardSpriteLibrary::CardSpriteLibrary() {
    using Graphics::CardStyle;
    m_BlankFace = Painted(FACE, [](const Art& art) { return art.BlankFace(CardStyle::Classic); }, "card.face");
    m_Back = Painted(FACE, [](const Art& art) { return art.Back(CardStyle::Classic); }, "card.back");
    m_TreasureBlankFace = Painted(FACE, [](const Art& art) { return art.BlankFace(CardStyle::TreasureHunt); }, "card.face.treasure");
    m_TreasureBack = Painted(FACE, [](const Art& art) { return art.Back(CardStyle::TreasureHunt); }, "card.back.treasure");
    // Index 0 is black and 1 is red, the order the getters rely on when they pick with red ? 1 :
    // 0.
    for (int red = 0; red < 2; ++red) {
        for (int r = 1; r <= 13; ++r) {
            // The loop variables are captured by value: painting happens after the loop has ended,
            // when references to them would dangle. The size and the glyph are asked for with the
            // same rank and type size so that they agree.
            m_Rank[red][r - 1] = Painted(Art::RankGlyphSize(r, Art::INDEX_RANK_SIZE),
                                         [=](const Art& art) { return art.RankGlyph(r, red == 1, Art::INDEX_RANK_SIZE); }, "card.rank");
            m_RankSmall[red][r - 1] = Painted(Art::RankGlyphSize(r, Art::SMALL_RANK_SIZE),
                                              [=](const Art& art) { return art.RankGlyph(r, red == 1, Art::SMALL_RANK_SIZE); }, "card.rank.small");
        }
        // Only 11 to 13 have a figure, so a Queen (12) lands at index 1.
        for (int r = 11; r <= 13; ++r)
            m_Figure[red][r - 11] = Painted(LayerSize(Art::FIGURE_LAYER), [=](const Art& art) { return art.CourtFigure(r, red == 1); }, "card.figure");
    }
    for (int s = 1; s <= 4; ++s) {
        // The suit is passed to the art as 1 to 4, while the arrays are filled from 0.
        m_Suit[s - 1] = Painted(LayerSize(Art::RANK_SUIT_LAYER), [=](const Art& art) { return art.RankSuitLayer(s); }, "card.suit");
        m_SuitHalf[s - 1] = Painted(Art::SuitGlyphSize(s, Art::MEGA_SUIT_HEIGHT), [=](const Art& art) { return art.SuitGlyph(s, Art::MEGA_SUIT_HEIGHT); },
                                    "card.suit.half");
        m_SuitCard[s - 1] = Painted(LayerSize(Art::SUIT_CARD_LAYER), [=](const Art& art) { return art.SuitCardLayer(s); }, "card.suit.card");
    }
    m_MegaFace = Painted(FACE, [](const Art& art) { return art.MegaFaceBase(); }, "card.mega");
    m_SuitFaceRed = Painted(FACE, [](const Art& art) { return art.SuitFaceBase(true); }, "card.suitcard.red");
    m_SuitFaceBlack = Painted(FACE, [](const Art& art) { return art.SuitFaceBase(false); }, "card.suitcard.black");
    constexpr Size ARROW{Art::SHIFT_ARROW_SPRITE_SIZE, Art::SHIFT_ARROW_SPRITE_SIZE};
    m_ArrowUp = Painted(ARROW, [](const Art& art) { return art.ShiftArrowSprite(true); }, "card.arrow.up");
    m_ArrowDown = Painted(ARROW, [](const Art& art) { return art.ShiftArrowSprite(false); }, "card.arrow.down");
    m_ColorRed = Painted(FACE, [](const Art& art) { return art.ColorFace(true); }, "card.color.red");
    m_ColorBlack = Painted(FACE, [](const Art& art) { return art.ColorFace(false); }, "card.color.black");
    m_Wild = Painted(FACE, [](const Art& art) { return art.WildFace(); }, "card.wild");
    m_Tornado = Painted(FACE, [](const Art& art) { return art.TornadoFace(); }, "card.tornado");
    m_Windmill = Painted(FACE, [](const Art& art) { return art.WindmillFace(); }, "card.windmill");
    m_LockBase = Painted(FACE, [](const Art& art) { return art.LockFaceBase(); }, "card.lock.base");
    m_Padlock = Painted({Art::PADLOCK_SIZE, Art::PADLOCK_SIZE}, [](const Art& art) { return art.PadlockSprite(); }, "card.lock.padlock");
    m_KeyBase = Painted(FACE, [](const Art& art) { return art.KeyFaceBase(); }, "card.key.base");
    m_Key = Painted({Art::KEY_SIZE, Art::KEY_SIZE}, [](const Art& art) { return art.KeySprite(); }, "card.key.key");
    m_ExtraBase = Painted(FACE, [](const Art& art) { return art.ExtraFaceBase(); }, "card.extra.base");
    m_Rope = Painted({Art::ROPE_LENGTH, Art::ROPE_THICKNESS}, [](const Art& art) { return art.RopeSprite(); }, "card.rope");
}

SpritePtr CardSpriteLibrary::RankGlyph(Data::Card::CardRank rank, bool red) const {
    int i = RankIndex(rank);
    return i < 0 ? nullptr : m_Rank[red ? 1 : 0][i];
}
SpritePtr CardSpriteLibrary::RankGlyphSmall(Data::Card::CardRank rank, bool red) const {
    int i = RankIndex(rank);
    return i < 0 ? nullptr : m_RankSmall[red ? 1 : 0][i];
}
SpritePtr CardSpriteLibrary::CourtFigure(Data::Card::CardRank rank, bool red) const {
    // RankIndex does not fit here, as the figure arrays hold three entries: 11 maps to 0 and 13 to
    // 2.
    const int r = static_cast<int>(rank);
    return r >= 11 && r <= 13 ? m_Figure[red ? 1 : 0][r - 11] : nullptr;
}
SpritePtr CardSpriteLibrary::SuitCardGlyph(Data::Card::CardSuit suit) const {
    int i = SuitIndex(suit);
    return i < 0 ? nullptr : m_SuitCard[i];
}
SpritePtr CardSpriteLibrary::SuitGlyph(Data::Card::CardSuit suit) const {
    int i = SuitIndex(suit);
    return i < 0 ? nullptr : m_Suit[i];
}
SpritePtr CardSpriteLibrary::SuitGlyphHalf(Data::Card::CardSuit suit) const {
    int i = SuitIndex(suit);
    return i < 0 ? nullptr : m_SuitHalf[i];
}

SpritePtr CardSpriteLibrary::CountLabel(const std::string& text) {
    // Entries are never dropped, so each distinct text adds one sprite for the library's lifetime.
    if (auto it = m_Labels.find(text); it != m_Labels.end()) return it->second;
    // The text is copied into the lambda because the caller's string may be gone by the time the
    // label is painted. The card art argument is ignored, since PaintCountLabel does its own
    // drawing.
    auto sprite = Painted({Art::WIDTH, COUNT_LABEL_HEIGHT}, [text](const Art&) { return PaintCountLabel(text); }, "card.extra.label");
    m_Labels[text] = sprite;
    return sprite;
}

std::vector<SpritePtr> CardSpriteLibrary::Parts() const {
    // Collects shared pointers and paints nothing. There are 4 + 26 + 26 + 6 + 12 + 16 = 90 fixed
    // parts, followed by the labels in text order. The list is kept by hand: a new sprite member
    // has to be added here too, or callers that walk the library miss it.
    std::vector<SpritePtr> parts{m_BlankFace, m_Back, m_TreasureBlankFace, m_TreasureBack};
    for (const auto& colour : m_Rank) parts.insert(parts.end(), std::begin(colour), std::end(colour));
    for (const auto& colour : m_RankSmall) parts.insert(parts.end(), std::begin(colour), std::end(colour));
    for (const auto& colour : m_Figure) parts.insert(parts.end(), std::begin(colour), std::end(colour));
    // The three arrays have the same type, so pointers to them can share one loop without copying.
    for (const auto* suits : {&m_Suit, &m_SuitHalf, &m_SuitCard}) parts.insert(parts.end(), std::begin(*suits), std::end(*suits));
    parts.insert(parts.end(), {m_MegaFace, m_SuitFaceRed, m_SuitFaceBlack, m_ArrowUp, m_ArrowDown, m_ColorRed, m_ColorBlack, m_Wild, m_Tornado,
                               m_Windmill, m_LockBase, m_Padlock, m_KeyBase, m_Key, m_ExtraBase, m_Rope});
    for (const auto& [text, label] : m_Labels) parts.push_back(label);
    return parts;
}

Engine::Vector3 CardSpriteLibrary::FacePoint(float px, float py) {
    // Moves the origin from the corner to the centre and flips y, because face pixels count
    // downward while local y points up. A point 100 pixels right of the centre and 50 above it
    // gives (0.5, 0.25, 0).
    return {(px - Graphics::CardArt::WIDTH / 2.0f) / PIXELS_PER_UNIT, (Graphics::CardArt::HEIGHT / 2.0f - py) / PIXELS_PER_UNIT, 0};
}

} // namespace Velmora::Rendering
