#include "Code/Rendering/Card/CardSpriteLibrary.h"

#include "Code/Graphics/CardArt.h"
#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Game {

namespace {
using SpritePtr = CardSpriteLibrary::SpritePtr;

SpritePtr ToSprite(const Engine::Image& image, const char* name) {
    auto sprite = Engine::Sprite::FromPixels(image.Width(), image.Height(), image.Bytes(), {0.5f, 0.5f},
                                             CardSpriteLibrary::PIXELS_PER_UNIT);
    if (sprite) {
        sprite->name = name;
        // Cards are painted at 200 px a unit and drawn at a half or a third of that: sample a level near
        // the drawn size.
        sprite->GetTexture()->EnableMipmaps();
    }
    return sprite;
}

std::vector<std::uint8_t> BytesOf(const Engine::Image& image) {
    const std::uint8_t* b = image.Bytes();
    return std::vector<std::uint8_t>(b, b + static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 4);
}

// A face part whose CPU copy goes once uploaded, painted again only when a new context needs it. It is kept
// until then: painting the parts costs much more than holding them, so a window pays for each part once.
template <typename Paint>
SpritePtr Painted(Paint paint, const char* name) {
    SpritePtr sprite = ToSprite(paint(Graphics::CardArt{}), name);
    if (sprite) sprite->GetTexture()->LetGoOnceUploaded([paint] { return BytesOf(paint(Graphics::CardArt{})); });
    return sprite;
}

int RankIndex(CardRank rank) {
    int r = static_cast<int>(rank);
    return r >= 1 && r <= 13 ? r - 1 : -1;
}
int SuitIndex(CardSuit suit) {
    int s = static_cast<int>(suit);
    return s >= 1 && s <= 4 ? s - 1 : -1;
}
} // namespace

CardSpriteLibrary& CardSpriteLibrary::Get() {
    static CardSpriteLibrary library;
    return library;
}

std::unique_ptr<CardSpriteLibrary> CardSpriteLibrary::BuildForBenchmark() {
    return std::unique_ptr<CardSpriteLibrary>(new CardSpriteLibrary());
}

CardSpriteLibrary::CardSpriteLibrary() {
    using Graphics::CardStyle;
    m_BlankFace = Painted([=](const Graphics::CardArt& art) { return art.BlankFace(CardStyle::Classic); }, "card.face");
    m_Back = Painted([=](const Graphics::CardArt& art) { return art.Back(CardStyle::Classic); }, "card.back");
    m_TreasureBlankFace = Painted([=](const Graphics::CardArt& art) { return art.BlankFace(CardStyle::TreasureHunt); }, "card.face.treasure");
    m_TreasureBack = Painted([=](const Graphics::CardArt& art) { return art.Back(CardStyle::TreasureHunt); }, "card.back.treasure");
    using Art = Graphics::CardArt;
    for (int red = 0; red < 2; ++red) {
        for (int r = 1; r <= 13; ++r) {
            m_Rank[red][r - 1] = Painted([=](const Graphics::CardArt& art) { return art.RankGlyph(r, red == 1, Art::INDEX_RANK_SIZE); }, "card.rank");
            m_RankSmall[red][r - 1] = Painted([=](const Graphics::CardArt& art) { return art.RankGlyph(r, red == 1, Art::SMALL_RANK_SIZE); }, "card.rank.small");
        }
        for (int r = 11; r <= 13; ++r) m_Figure[red][r - 11] = Painted([=](const Graphics::CardArt& art) { return art.CourtFigure(r, red == 1); }, "card.figure");
    }
    for (int s = 1; s <= 4; ++s) {
        m_Suit[s - 1] = Painted([=](const Graphics::CardArt& art) { return art.RankSuitLayer(s); }, "card.suit");
        m_SuitHalf[s - 1] = Painted([=](const Graphics::CardArt& art) { return art.SuitGlyph(s, Art::MEGA_SUIT_HEIGHT); }, "card.suit.half");
        m_SuitCard[s - 1] = Painted([=](const Graphics::CardArt& art) { return art.SuitCardLayer(s); }, "card.suit.card");
    }
    m_MegaFace = Painted([=](const Graphics::CardArt& art) { return art.MegaFaceBase(); }, "card.mega");
    m_SuitFaceRed = Painted([=](const Graphics::CardArt& art) { return art.SuitFaceBase(true); }, "card.suitcard.red");
    m_SuitFaceBlack = Painted([=](const Graphics::CardArt& art) { return art.SuitFaceBase(false); }, "card.suitcard.black");
    m_ArrowUp = Painted([=](const Graphics::CardArt& art) { return art.ShiftArrowSprite(true); }, "card.arrow.up");
    m_ArrowDown = Painted([=](const Graphics::CardArt& art) { return art.ShiftArrowSprite(false); }, "card.arrow.down");
    m_ColorRed = Painted([=](const Graphics::CardArt& art) { return art.ColorFace(true); }, "card.color.red");
    m_ColorBlack = Painted([=](const Graphics::CardArt& art) { return art.ColorFace(false); }, "card.color.black");
    m_Wild = Painted([=](const Graphics::CardArt& art) { return art.WildFace(); }, "card.wild");
    m_Tornado = Painted([=](const Graphics::CardArt& art) { return art.TornadoFace(); }, "card.tornado");
    m_Windmill = Painted([=](const Graphics::CardArt& art) { return art.WindmillFace(); }, "card.windmill");
    m_LockBase = Painted([=](const Graphics::CardArt& art) { return art.LockFaceBase(); }, "card.lock.base");
    m_Padlock = Painted([=](const Graphics::CardArt& art) { return art.PadlockSprite(); }, "card.lock.padlock");
    m_KeyBase = Painted([=](const Graphics::CardArt& art) { return art.KeyFaceBase(); }, "card.key.base");
    m_Key = Painted([=](const Graphics::CardArt& art) { return art.KeySprite(); }, "card.key.key");
    m_ExtraBase = Painted([=](const Graphics::CardArt& art) { return art.ExtraFaceBase(); }, "card.extra.base");
    m_Rope = Painted([=](const Graphics::CardArt& art) { return art.RopeSprite(); }, "card.rope");
}

SpritePtr CardSpriteLibrary::RankGlyph(CardRank rank, bool red) const {
    int i = RankIndex(rank);
    return i < 0 ? nullptr : m_Rank[red ? 1 : 0][i];
}
SpritePtr CardSpriteLibrary::RankGlyphSmall(CardRank rank, bool red) const {
    int i = RankIndex(rank);
    return i < 0 ? nullptr : m_RankSmall[red ? 1 : 0][i];
}
SpritePtr CardSpriteLibrary::CourtFigure(CardRank rank, bool red) const {
    const int r = static_cast<int>(rank);
    return r >= 11 && r <= 13 ? m_Figure[red ? 1 : 0][r - 11] : nullptr;
}
SpritePtr CardSpriteLibrary::SuitCardGlyph(CardSuit suit) const {
    int i = SuitIndex(suit);
    return i < 0 ? nullptr : m_SuitCard[i];
}
SpritePtr CardSpriteLibrary::SuitGlyph(CardSuit suit) const {
    int i = SuitIndex(suit);
    return i < 0 ? nullptr : m_Suit[i];
}
SpritePtr CardSpriteLibrary::SuitGlyphHalf(CardSuit suit) const {
    int i = SuitIndex(suit);
    return i < 0 ? nullptr : m_SuitHalf[i];
}

SpritePtr CardSpriteLibrary::CountLabel(const std::string& text) {
    if (auto it = m_Labels.find(text); it != m_Labels.end()) return it->second;
    Engine::Image image(Graphics::CardArt::WIDTH, 110);
    Engine::Painter p(image);
    Engine::TextStyle label;
    label.size = text.size() <= 2 ? 76 : text.size() == 3 ? 58 : 44;
    label.weight = Engine::FontWeight::Bold;
    label.paint = Engine::Color{0, 0, 0, 0.25f};
    p.DrawText(text, {Graphics::CardArt::WIDTH / 2.0f + 1, 55 + 4}, label);
    label.paint = Graphics::Palette::TEXT_LIGHT;
    p.DrawText(text, {Graphics::CardArt::WIDTH / 2.0f, 55}, label);
    auto sprite = ToSprite(image, "card.extra.label");
    m_Labels[text] = sprite;
    return sprite;
}

Engine::Vector3 CardSpriteLibrary::FacePoint(float px, float py) {
    return {(px - Graphics::CardArt::WIDTH / 2.0f) / PIXELS_PER_UNIT, (Graphics::CardArt::HEIGHT / 2.0f - py) / PIXELS_PER_UNIT, 0};
}

} // namespace Velmora::Game
