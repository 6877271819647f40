/*
 * Checks the card debug tools in three stages: the frame geometry that needs no scene, then the
 * rays and contact points of built cards, then the overlay that draws them for the board cards.
 * The fixture builds real cards through the factory and puts them on the board's sorting layer, so
 * that position and priority decide which card lies over which. The engine is stepped between
 * building cards and reading results, and the captured log is checked as one of the outputs.
 */
#include <cmath>
#include <memory>

#include "Code/Data/Card/RankCardModel.h"
#include "Code/Game/Card/Debug/CardDebugDrawingOverlay.h"
#include "Code/Game/Card/Debug/CardDebugFrame.h"
#include "Code/Game/Card/Debug/CardEntityContactPointDebug.h"
#include "Code/Game/Card/Debug/CardEntityObstructionDebug.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using Game::CardDebugFrame;

// Compares x and y only; the tolerance absorbs float rounding in the scaling and turning.
void ExpectNear(Engine::Vector3 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
}

TEST(CardDebugFrameTest, CornersAndRayOriginsOfAnUnturnedCard) {
    // A 100 x 150 pixel face at 100 pixels per unit and scale 1.
    CardDebugFrame frame{{0, 0, 0}, 0.5f, 0.75f, 0};
    // The argument scales both half extents about the centre: 0.5 * 0.925 = 0.4625 and 0.75 *
    // 0.925 = 0.69375. The points run A, B, D, C with four per side, so the corners sit at indices
    // 0, 4, 8 and 12, and index 2 is half way along the first side.
    const auto contact = frame.EdgePoints(1 - 0.075f);
    ASSERT_EQ(contact.size(), 16u);
    ExpectNear(contact[0], 0.4625f, 0.69375f);   // A
    ExpectNear(contact[4], -0.4625f, 0.69375f);  // B
    ExpectNear(contact[8], -0.4625f, -0.69375f); // D
    ExpectNear(contact[12], 0.4625f, -0.69375f); // C
    ExpectNear(contact[2], 0, 0.69375f);         // half way from A to B
    const auto corners = frame.EdgePoints(1);
    ExpectNear(corners[0], 0.5f, 0.75f);
    // A ray origin is pulled 7.5 % toward the centre: the corner's lies on the contact corner.
    const auto ray = Engine::Vector3{corners[0].x * (1 - Game::CardEntityObstructionDebug::OFFSET),
                                     corners[0].y * (1 - Game::CardEntityObstructionDebug::OFFSET), 0};
    ExpectNear(ray, 0.4625f, 0.69375f);
}

TEST(CardDebugFrameTest, AQuarterTurnPutsCornerAAtMinusHalfHeightPlusHalfWidth) {
    // The corner is turned first and moved second: (0.5, 0.75) turned by 90 degrees becomes
    // (-0.75, 0.5), and adding the centre (1, 2) gives (0.25, 2.5).
    CardDebugFrame frame{{1, 2, 0}, 0.5f, 0.75f, 90};
    ExpectNear(frame.EdgePoints(1)[0], 1 - 0.75f, 2 + 0.5f);
}

class CardObstructionDebugTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Game::Card::CardEntityFactory::EnsureInstance();
    }
    static Game::CardEntity* Card(float x, float y, int priority) {
        Data::Card::RankCardModel record(Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Five));
        record.SetPosition({x, y});
        Game::CardEntity* card = Game::Card::CardEntityFactory::Create<Game::RankCard>(record);
        card->SetSortingLayer(Game::CardEntityCollection::SORTING_LAYER_BOARD());
        card->SetSortingPriority(priority);
        return card;
    }
};

TEST_F(CardObstructionDebugTest, RaysUnderACoveringCardTurnRedAndNameIt) {
    Game::CardEntity* below = Card(0, 0, 1);
    // With a half width of 0.5 the cover's left edge lies at 0.6 - 0.5 = 0.1, which is the bound
    // used for the ray origins below.
    Game::CardEntity* above = Card(0.6f, 0, 2);
    above->Owner().SetName("Cover");
    Step();
    auto* lower = below->Owner().AddComponent<Game::CardEntityObstructionDebug>();
    auto* upper = above->Owner().AddComponent<Game::CardEntityObstructionDebug>();
    int red = 0;
    for (const auto& ray : lower->CastRays())
        if (ray.Obstructed) {
            ++red;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the reported name may carry more text after "Cover".
            EXPECT_EQ(ray.ObstructedBy.rfind("Cover", 0), 0u);
            EXPECT_GT(ray.Origin.x, 0.1f); // only the right side lies under the cover
        }
    // The cover hides part of the card, so some rays but not all of them must be red. Without the
    // lower bound the checks in the loop could pass by never running.
    EXPECT_GT(red, 0);
    EXPECT_LT(red, 16);
    // Its own collider never counts.
    for (const auto& ray : upper->CastRays()) EXPECT_FALSE(ray.Obstructed);
    EXPECT_EQ(below->Owner().AddComponent<CardEntityContactPointDebug>()->ContactPoints().size(), 17u);

    // Cleared first so that the match below can come only from this call.
    Engine::Log::ClearCaptured();
    lower->DEBUG_LogObstructionSources();
    EXPECT_TRUE(Engine::Log::Contains("obstructed by: Cover", Engine::LogLevel::Information));
}

TEST_F(CardObstructionDebugTest, TheOverlayDrawsEveryBoardCardAndTurnsOff) {
    Card(0, 0, 1);
    Card(3, 0, 2);
    // Toggle returns the new state: true when the overlay is now on, false when it is now off.
    EXPECT_TRUE(Game::CardDebugDrawingOverlay::Toggle());
    Step(2);
    ASSERT_NE(Game::CardDebugDrawingOverlay::Instance(), nullptr);
    // The 17 contact points and 16 rays seen in the test above, plus 4 more items, make 37 per
    // card and 74 for two cards.
    EXPECT_EQ(Game::CardDebugDrawingOverlay::Instance()->DrawnCount(), 2 * (4 + 17 + 16));
    EXPECT_FALSE(Game::CardDebugDrawingOverlay::Toggle());
    Step();
    EXPECT_EQ(Game::CardDebugDrawingOverlay::Instance(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
