// How dealt cards read on the table: each card is made from its record through the card templates and
// drawn by the render system onto a software surface that shows one card at exactly one surface pixel per
// face pixel, so probes can name the face point they look at.
#include <gtest/gtest.h>

#include <cmath>

#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Rendering/Card/RankCardRenderer.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Graphics/CardArt.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Rendering/Card/SuitCardRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;
using Art = Graphics::CardArt;

namespace {

using Px = std::array<std::uint8_t, 4>;

class CardFaceLookTest : public Tests::CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(Art::HEIGHT / 2.0f / Art::PIXELS_PER_UNIT);
        camera->SetAspect(static_cast<float>(Art::WIDTH) / Art::HEIGHT);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    CardEntity* Deal(const Data::Card::CardModel& record) {
        CardEntity* card = Make(record);
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_BOARD());
        card->SetSortingPriority(2);
        Engine::RenderSystem::DrawFrame(m_target.Context());
        return card;
    }
    CardEntity* DealRank(Data::Card::CardSuit suit, Data::Card::CardRank rank) { return Deal(Data::Card::RankCardModel(Data::Card::CardFace::From(suit, rank))); }
    Px At(float x, float y) const { return m_target.ReadPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))); }
    // The red glyph colour (230, 107, 107) against the cream stock and the black background.
    static bool Red(Px p) { return p[0] > 180 && p[1] < 160 && p[2] < 160; }
    static bool Cream(Px p) { return p[0] > 225 && p[1] > 215 && p[2] > 195; }

    // How far below the glyph's centre its underline lies: the middle of the lowest band of ink in the centre
    // column of the glyph image the art draws for a red 9 at that size.
    static float UnderlineOffset(int size = Art::INDEX_RANK_SIZE) {
        static const Art art;
        const Engine::Image glyph = art.RankGlyph(9, true, size);
        const int x = glyph.Width() / 2;
        int y = glyph.Height() - 1;
        while (y >= 0 && glyph.At(x, y).a < 128) --y;
        const int lowest = y;
        while (y >= 0 && glyph.At(x, y).a >= 128) --y;
        return lowest < 0 ? 0 : (lowest + y + 1) / 2.0f + 0.5f - glyph.Height() / 2.0f;
    }

    // A line of glyph ink within three rows of (x, y) with bare stock right after it toward the glyph
    // (`towardGlyph` +1 down, -1 up): an underline set apart, not the glyph's own stroke.
    bool LineApart(float x, float y, int towardGlyph) const {
        for (int d = -3; d <= 3; ++d) {
            const float row = y + static_cast<float>(d);
            if (Red(At(x, row)) && (Cream(At(x, row + towardGlyph)) || Cream(At(x, row + 2 * towardGlyph)))) return true;
        }
        return false;
    }

    Engine::SoftwareRenderTarget m_target{Art::WIDTH, Art::HEIGHT};
};

TEST_F(CardFaceLookTest, TheCornerIndexIsAtLeastAQuarterOfTheCardHigh) {
    ASSERT_TRUE(m_target.Valid());
    DealRank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven);
    // The index (rank above its pip) in the top-left corner, above where the large centre suit begins.
    int top = -1, bottom = -1, rankBottom = -1;
    for (int y = 0; y < 150; ++y) {
        bool ink = false;
        for (int x = Art::MARGIN; x < 80 && !ink; ++x) ink = Red(m_target.ReadPixel(x, y));
        if (!ink) {
            if (top >= 0 && rankBottom < 0) rankBottom = y; // the first gap ends the rank
            continue;
        }
        if (top < 0) top = y;
        bottom = y;
    }
    ASSERT_GE(top, 0) << "no index drawn";
    EXPECT_GE(bottom - top + 1, Art::HEIGHT / 4.0f) << "index from y " << top << " to " << bottom;
    EXPECT_GE(rankBottom - top, Art::HEIGHT * 0.18f) << "the rank itself";
}

TEST_F(CardFaceLookTest, SixAndNineAreUnderlinedInTheIndexAndOtherRanksAreNot) {
    ASSERT_TRUE(m_target.Valid());
    const float underline = UnderlineOffset();
    ASSERT_GT(underline, 0);
    struct Case { Data::Card::CardRank rank; bool underlined; };
    for (Case c : {Case{Data::Card::CardRank::Six, true}, Case{Data::Card::CardRank::Nine, true}, Case{Data::Card::CardRank::Eight, false}, Case{Data::Card::CardRank::Ace, false}}) {
        CardEntity* card = DealRank(Data::Card::CardSuit::Diamonds, c.rank);
        EXPECT_EQ(LineApart(Art::INDEX_RANK_X, Art::INDEX_RANK_Y + underline, -1), c.underlined)
            << "rank " << static_cast<int>(c.rank) << " under its index";
        // The turned small index at the bottom right carries it too, above the turned glyph.
        EXPECT_EQ(LineApart(Art::SMALL_RANK_X, Art::SMALL_RANK_Y - UnderlineOffset(Art::SMALL_RANK_SIZE), 1), c.underlined)
            << "rank " << static_cast<int>(c.rank) << " in the turned index";
        card->Owner().SetActive(false);
    }
}

// Regression: the second face was turned half a turn, so its 9 read as a 6.
TEST_F(CardFaceLookTest, BothFacesOfTheTwoFacedCardAreUpright) {
    ASSERT_TRUE(m_target.Valid());
    Data::Card::MegaCardModel mega;
    mega.SetSuitA(Data::Card::CardSuit::Clubs);
    mega.SetRankA(Data::Card::CardRank::Five);
    mega.SetSuitB(Data::Card::CardSuit::Hearts);
    mega.SetRankB(Data::Card::CardRank::Nine);
    CardEntity* card = Deal(mega);
    for (Engine::Renderer* detail : card->CardRenderer()->Details()) {
        const float z = detail->GetTransform().LocalRotation().EulerAngles().z;
        EXPECT_NEAR(std::min(z, 360 - z), 0, 0.01) << detail->Owner().Name() << " is turned";
    }
    // Face B's 9 has its underline below it; turned, the line would be above.
    const float underline = UnderlineOffset();
    EXPECT_TRUE(Red(At(Art::MEGA_RANK_X, Art::MEGA_B_Y + underline))) << "underline below face B's 9";
    EXPECT_TRUE(Cream(At(Art::MEGA_RANK_X, Art::MEGA_B_Y - underline))) << "nothing above face B's 9";
    // Face B's heart points down (upright): its lobes are above its tip.
    EXPECT_TRUE(Red(At(Art::MEGA_SUIT_X, Art::MEGA_B_Y + Art::MEGA_SUIT_HEIGHT * 0.4f))) << "heart's tip below";
    EXPECT_FALSE(Red(At(Art::MEGA_SUIT_X, Art::MEGA_B_Y - Art::MEGA_SUIT_HEIGHT * 0.45f))) << "notch between the lobes above";
}

// Regression: a dealt suit card showed the blank rank stock, which read as a misprinted rank card.
TEST_F(CardFaceLookTest, ADealtSuitCardShowsTheSuitCardFace) {
    ASSERT_TRUE(m_target.Valid());
    const Velmora::Rendering::CardSpriteLibrary& sprites = Velmora::Rendering::CardSpriteLibrary::Get();
    struct Case { Data::Card::CardSuit suit; bool red; };
    for (Case c : {Case{Data::Card::CardSuit::Hearts, true}, Case{Data::Card::CardSuit::Spades, false}}) {
        Data::Card::SuitCardModel record;
        record.SetSuit(c.suit);
        CardEntity* card = Deal(record);
        auto* renderer = dynamic_cast<Velmora::Rendering::SuitCardRenderer*>(card->CardRenderer());
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->FaceRenderer()->GetSprite(), sprites.SuitFace(c.red));
        EXPECT_NE(renderer->FaceRenderer()->GetSprite(), sprites.BlankFace());
        EXPECT_EQ(renderer->SuitGlyph()->SuitRenderer()->GetSprite(), sprites.SuitCardGlyph(c.suit));
        // A pip of the suit in the top-left corner, where a rank card has its rank.
        constexpr float CORNER_PIP_X = 38, CORNER_PIP_Y = 44;
        const Px pip = At(CORNER_PIP_X, CORNER_PIP_Y);
        EXPECT_EQ(Red(pip), c.red) << static_cast<int>(c.suit);
        if (!c.red) EXPECT_LT(pip[0], 110);
        // The frame in the suit's colour, not the plain stock.
        EXPECT_FALSE(Cream(At(Art::MARGIN + 8, Art::HEIGHT / 2.0f))) << static_cast<int>(c.suit);
        renderer->SetSide(Velmora::Rendering::CardSide::Back);
        EXPECT_EQ(renderer->FaceRenderer()->GetSprite(), sprites.Back());
        card->Owner().SetActive(false);
    }
}

TEST_F(CardFaceLookTest, CourtCardsCarryTheirFigureAndNumberCardsNone) {
    ASSERT_TRUE(m_target.Valid());
    const Velmora::Rendering::CardSpriteLibrary& sprites = Velmora::Rendering::CardSpriteLibrary::Get();
    for (int r = 1; r <= 13; ++r) {
        auto* card = static_cast<RankCard*>(DealRank(Data::Card::CardSuit::Clubs, static_cast<Data::Card::CardRank>(r)));
        auto* figure = card->Renderer()->Figure();
        ASSERT_NE(figure, nullptr);
        const bool court = r >= 11;
        EXPECT_EQ(figure->RankRenderer()->GetSprite() != nullptr, court) << r;
        if (court) EXPECT_EQ(figure->RankRenderer()->GetSprite(), sprites.CourtFigure(static_cast<Data::Card::CardRank>(r), false));
        // Gold of the headdress above the medallion, only on court cards.
        bool gold = false;
        for (int y = Art::FIGURE_LAYER.y; y < Art::FIGURE_LAYER.y + 76 && !gold; ++y)
            for (int x = static_cast<int>(Art::CENTRE_SUIT_X) - 24; x <= Art::CENTRE_SUIT_X + 24 && !gold; ++x) {
                const Px p = m_target.ReadPixel(x, y);
                gold = p[0] > 200 && p[1] > 140 && p[1] < 210 && p[2] < 120;
            }
        EXPECT_EQ(gold, court) << r;
        card->Owner().SetActive(false);
    }
    EXPECT_NE(sprites.CourtFigure(Data::Card::CardRank::King, true), sprites.CourtFigure(Data::Card::CardRank::Queen, true));
    EXPECT_NE(sprites.CourtFigure(Data::Card::CardRank::King, true), sprites.CourtFigure(Data::Card::CardRank::King, false));
}

} // namespace
