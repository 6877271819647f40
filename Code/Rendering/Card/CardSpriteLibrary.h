#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Card/CardRank.h"
#include "Code/Data/Card/CardSuit.h"
#include "Engine/Math/Vector.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Rendering {

// The card sprites every renderer shares, kept for the process (main thread): faces, backs and the glyph
// parts composed over a blank face. Building the library paints nothing: each part knows its size and is
// painted from the procedural card art only when first drawn (or its pixels are asked for), and uploads to
// whichever context draws it, so building needs no window and a run that never draws paints no part.
class CardSpriteLibrary {
public:
    static constexpr float PIXELS_PER_UNIT = 200.0f;

    static CardSpriteLibrary& Get();

    using SpritePtr = std::shared_ptr<Engine::Sprite>;
    SpritePtr BlankFace() const { return m_BlankFace; }
    SpritePtr Back() const { return m_Back; }
    SpritePtr TreasureHuntBlankFace() const { return m_TreasureBlankFace; }
    SpritePtr TreasureHuntBack() const { return m_TreasureBack; }
    // Rank glyphs (Ace..King) in red or black, at the corner-index size and the small size.
    SpritePtr RankGlyph(Data::Card::CardRank rank, bool red) const;
    SpritePtr RankGlyphSmall(Data::Card::CardRank rank, bool red) const;
    // The court figure of a Jack, Queen or King in red or black; none for the other ranks.
    SpritePtr CourtFigure(Data::Card::CardRank rank, bool red) const;
    // Per suit (Clubs..Spades): the rank card's suit layer (index pip and large suit), the suit symbol
    // of a two-faced card's half, and the suit card's whole suit layer.
    SpritePtr SuitGlyph(Data::Card::CardSuit suit) const;
    SpritePtr SuitGlyphHalf(Data::Card::CardSuit suit) const;
    SpritePtr SuitCardGlyph(Data::Card::CardSuit suit) const;
    // Base faces of the two-faced card and of the suit card (red or black frame).
    SpritePtr MegaFace() const { return m_MegaFace; }
    SpritePtr SuitFace(bool red) const { return red ? m_SuitFaceRed : m_SuitFaceBlack; }
    // The shift arrow in white (tinted by the renderer).
    SpritePtr ArrowUp() const { return m_ArrowUp; }
    SpritePtr ArrowDown() const { return m_ArrowDown; }
    SpritePtr ColorFace(bool red) const { return red ? m_ColorRed : m_ColorBlack; }
    SpritePtr WildFace() const { return m_Wild; }
    SpritePtr TornadoFace() const { return m_Tornado; }
    SpritePtr WindmillFace() const { return m_Windmill; }
    SpritePtr LockFaceBase() const { return m_LockBase; }
    SpritePtr Padlock() const { return m_Padlock; }
    SpritePtr KeyFaceBase() const { return m_KeyBase; }
    SpritePtr Key() const { return m_Key; }
    SpritePtr ExtraFaceBase() const { return m_ExtraBase; }
    // The rope of a card that takes two hits (1.6 × 0.2 units).
    SpritePtr Rope() const { return m_Rope; }
    // "+N" in the extra card's label style, one sprite per text (painted when first drawn).
    SpritePtr CountLabel(const std::string& text);

    // Every part made so far: the fixed parts above and the count labels asked for (for checks and
    // measurements over the whole library).
    std::vector<SpritePtr> Parts() const;

    // Local position (world units, relative to the card's centre) of a point given in face pixels
    // from the face's top-left corner.
    static Engine::Vector3 FacePoint(float px, float py);

    // A fresh library (what the first Get() pays: no part is painted); for the start-up benchmark.
    static std::unique_ptr<CardSpriteLibrary> BuildForBenchmark();

private:
    CardSpriteLibrary();

    SpritePtr m_BlankFace, m_Back, m_TreasureBlankFace, m_TreasureBack;
    SpritePtr m_Rank[2][13], m_RankSmall[2][13], m_Figure[2][3];
    SpritePtr m_Suit[4], m_SuitHalf[4], m_SuitCard[4];
    SpritePtr m_MegaFace, m_SuitFaceRed, m_SuitFaceBlack;
    SpritePtr m_ArrowUp, m_ArrowDown, m_ColorRed, m_ColorBlack, m_Wild, m_Tornado, m_Windmill;
    SpritePtr m_LockBase, m_Padlock, m_KeyBase, m_Key, m_ExtraBase, m_Rope;
    std::map<std::string, SpritePtr> m_Labels;
};

} // namespace Velmora::Rendering
