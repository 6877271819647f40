/*
 * Draws dealt cards through a camera onto a software surface and judges them by the colour at two
 * fixed points, so side and sorting are tested by what is visible. Draw renders a new frame before
 * each reading, so changes made to a card between two calls show in the second. The last test
 * draws nothing and compares a pile's text dump with a file on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;

namespace {

// Where the probes look on a card that fills the surface: the centre suit glyph of a face, and a spot of the
// back's pattern away from its centre emblem.
struct ProbePoint {
    // Surface pixels, with y counted down from the top.
    int x, y;
};
constexpr ProbePoint CENTRE_GLYPH{100, 168};
constexpr ProbePoint BACK_PATTERN{50, 250};

// One card filling a 200 x 310 surface exactly (200 pixels per unit, as the art is drawn).
class CardRenderingPixelTest : public Tests::CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        // Half the visible height in units: 310 / 200 = 1.55, and half of that is 0.775. With the
        // aspect below, the view is 1 unit or 200 pixels wide.
        camera->SetOrthographicSize(0.775f);
        camera->SetAspect(200.0f / 310.0f);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    std::array<std::uint8_t, 4> Draw(ProbePoint at) {
        Engine::RenderSystem::DrawFrame(m_target.Context());
        return m_target.ReadPixel(at.x, at.y);
    }
    static bool Reddish(std::array<std::uint8_t, 4> p) { return p[0] > 180 && p[1] < 150 && p[2] < 150; }
    // Relative, so dark blues count as well: (40, 50, 90) passes because 90 > 70. The sum is done
    // in int and cannot wrap at 255.
    static bool Bluish(std::array<std::uint8_t, 4> p) { return p[2] > p[0] + 30; }

    Engine::SoftwareRenderTarget m_target{200, 310};
};

TEST_F(CardRenderingPixelTest, TheSuitGlyphDrawsAboveTheFaceAndTheBackHidesIt) {
    ASSERT_TRUE(m_target.Valid());
    CardEntity* card = Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven);
    card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_BOARD());
    card->SetSortingPriority(3);
    EXPECT_TRUE(Reddish(Draw(CENTRE_GLYPH)));
    card->CardRenderer()->SetSide(Velmora::Rendering::CardSide::Back);
    EXPECT_TRUE(Bluish(Draw(BACK_PATTERN)));
    // At the centre the back has its emblem, so here it is only required that the red is gone.
    EXPECT_FALSE(Reddish(Draw(CENTRE_GLYPH)));
}

TEST_F(CardRenderingPixelTest, ACardOfHigherOrderCoversTheGlyphsOfTheCardBelow) {
    ASSERT_TRUE(m_target.Valid());
    CardEntity* below = Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven);
    CardEntity* above = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Two);
    // Both cards lie at the same default place and share a layer, which leaves the priority to
    // decide.
    for (CardEntity* c : {below, above}) c->SetSortingLayer(CardEntityCollection::SORTING_LAYER_BOARD());
    below->SetSortingPriority(4);
    // The card made later gets the lower priority, so the order of creation cannot explain the red
    // heart on top.
    above->SetSortingPriority(2);
    EXPECT_TRUE(Reddish(Draw(CENTRE_GLYPH)));
    // Parts are drawn one order above their face: the heart is at 4 + 1 = 5, and a face at 6
    // covers it.
    above->SetSortingPriority(6);
    EXPECT_FALSE(Reddish(Draw(CENTRE_GLYPH)));
}

// The canonical dump of a dealt table, kept as a golden text.
TEST_F(CardRenderingPixelTest, ATableDumpMatchesItsGolden) {
    auto* pile = Engine::SceneObject::Create("Board")->AddComponent<CardEntityCollection>();
    pile->Deposit(*Rank(Data::Card::CardSuit::Spades, Data::Card::CardRank::King, "", {-1, 2}));
    Data::Card::MegaCardModel mega;
    mega.SetSuitA(Data::Card::CardSuit::Clubs);
    mega.SetRankA(Data::Card::CardRank::Five);
    mega.SetSuitB(Data::Card::CardSuit::Hearts);
    mega.SetRankB(Data::Card::CardRank::Nine);
    // The cards differ in kind, angle, position and side, so the dump has more than default values
    // to write.
    mega.SetAngle(-15);
    pile->Deposit(*Make(mega));
    Data::Card::ExtraCardModel extra;
    extra.SetCardCount(2);
    extra.SetPosition({0.5f, -0.25f});
    CardEntity* extraCard = Make(extra);
    extraCard->CardRenderer()->SetSide(Velmora::Rendering::CardSide::Back);
    pile->Deposit(*extraCard);
    pile->Deposit(*Make(Data::Card::WildCardModel{}));
    std::ifstream golden(std::string(VELMORA_TEST_DATA) + "/Table/small-table.txt");
    // Stops here if the file cannot be opened, which would otherwise look like a difference in the
    // dump.
    ASSERT_TRUE(golden.good());
    std::stringstream expected;
    expected << golden.rdbuf();
    // The whole text must match, line ends included.
    EXPECT_EQ(pile->ToString(), expected.str());
}

} // namespace
