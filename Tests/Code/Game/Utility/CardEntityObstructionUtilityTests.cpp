/*
 * Places cards by position, sorting order, angle and scale, then asks the obstruction utility
 * which scene object, if any, covers them. A card counts as covered when something above it lies
 * on one of its sample points, so the positions are chosen to fall just on or just beside such
 * points. Cards marked as not obstructable take no part on either side, and a dummy can cover in
 * place of a card that is elsewhere.
 */
#include <gtest/gtest.h>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Code/Game/Utility/ObstructionDummy.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;
using Obstruction = CardEntityObstructionUtility;

namespace {

// Cards are 1 x 1.55 units; sample points lie on the outline shrunk to 92.5 % (0.4625 x 0.716875
// half extents) and on the centre.
class ObstructionTest : public Tests::CardTableFixture {
protected:
    CardEntity* Place(const std::string& name, Engine::Vector2 at, int order, float angle = 0, float scale = 1) {
        CardEntity* card = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace, name, at);
        card->GetTransform().SetRotation(Engine::Quaternion::EulerZ(angle));
        card->GetTransform().SetLocalScale({scale, scale, 1});
        card->SetSortingPriority(order);
        return card;
    }
    static Engine::SceneObject* CoveredBy(CardEntity* card) {
        // The pointer starts as a non-null marker that must not be dereferenced. If IsObstructed
        // returned false without clearing it, the comparison below would fail.
        Engine::SceneObject* obstruction = reinterpret_cast<Engine::SceneObject*>(1);
        bool covered = Obstruction::IsObstructed(*card, obstruction);
        EXPECT_EQ(covered, obstruction != nullptr);
        return obstruction;
    }
};

TEST_F(ObstructionTest, ACardOverACornerCoversTheCardBeneathButNotTheOtherWay) {
    CardEntity* below = Place("below", {0, 0}, 0);
    // This card spans x 0.3 to 1.3 and y 0.525 to 2.075, so the lower card's corner sample at
    // (0.4625, 0.716875) lies under it.
    CardEntity* above = Place("above", {0.8f, 1.3f}, 1);
    EXPECT_EQ(CoveredBy(below), &above->Owner());
    EXPECT_EQ(CoveredBy(above), nullptr);
}

TEST_F(ObstructionTest, ASmallCardOnTheMiddleCoversThroughTheCentrePoint) {
    CardEntity* below = Place("below", {0, 0}, 0);
    // At scale 0.3 the card reaches only 0.15 by 0.2325 from the middle, far short of the outline
    // samples, so the centre point alone can detect it.
    CardEntity* small = Place("small", {0, 0}, 1, 0, 0.3f);
    EXPECT_EQ(CoveredBy(below), &small->Owner());
    // Moved off the centre but still inside the outline, between sample points, it covers nothing.
    small->GetTransform().SetPosition({0.2f, 0.3f, small->GetTransform().Position().z});
    // It now spans x 0.05 to 0.35 and y 0.0675 to 0.5325, which misses both the centre and the
    // outline samples.
    EXPECT_EQ(CoveredBy(below), nullptr);
}

TEST_F(ObstructionTest, ANeighbourReachingOnlyIntoTheOuterBandDoesNotCover) {
    CardEntity* below = Place("below", {0, 0}, 0);
    CardEntity* neighbour = Place("neighbour", {0.98f, 0}, 1); // its left edge at 0.48, inside the 0.4625..0.5 band
    EXPECT_EQ(CoveredBy(below), nullptr);
    neighbour->GetTransform().SetPosition({0.95f, 0, neighbour->GetTransform().Position().z}); // edge at 0.45
    EXPECT_EQ(CoveredBy(below), &neighbour->Owner());
}

TEST_F(ObstructionTest, ARotatedCardIsSampledAlongItsRotatedOutline) {
    CardEntity* below = Place("below", {0, 0}, 0);
    // The marker spans x 0.6 to 0.8. The upright card's samples end at x 0.4625, but after a
    // quarter turn its long axis lies along x and they reach 0.716875.
    Place("marker", {0.7f, 0}, 1, 0, 0.2f); // beyond the upright card's sides, within a quarter-turned one's
    EXPECT_EQ(CoveredBy(below), nullptr);
    below->GetTransform().SetRotation(Engine::Quaternion::EulerZ(90));
    EXPECT_NE(CoveredBy(below), nullptr);
    auto points = Obstruction::SamplePoints(*below);
    ASSERT_EQ(points.size(), 17u);
    // The expected values are the full corner (0.5, 0.775) after the turn, so this list holds
    // unshrunk points.
    EXPECT_NEAR(points[0].x, -0.775f, 1e-4f); // C0 = (+hw, +hh) turned a quarter counter-clockwise
    EXPECT_NEAR(points[0].y, 0.5f, 1e-4f);
}

TEST_F(ObstructionTest, ANonObstructableCardIsNeverCoveredAndCoversNothing) {
    CardEntity* below = Place("below", {0, 0}, 0);
    CardEntity* above = Place("above", {0, 0}, 1);
    above->SetObstructable(false);
    EXPECT_EQ(CoveredBy(below), nullptr);
    // The upper card is made obstructable again so that the next check depends on the lower card's
    // flag alone.
    above->SetObstructable(true);
    below->SetObstructable(false);
    EXPECT_EQ(CoveredBy(below), nullptr);
    // Earlier messages are dropped, so the one expected below must come from FetchRevealableCards.
    Engine::Log::ClearCaptured();
    auto revealable = Obstruction::FetchRevealableCards({below, above});
    EXPECT_EQ(revealable, (std::vector<CardEntity*>{below, above}));
    EXPECT_TRUE(Engine::Log::Contains("below is on 'Ignore Raycasts' layer; validate that that is expected.."));
}

TEST_F(ObstructionTest, ADummyCoversTheCardsBeneathItsPlaceUntilDisposed) {
    CardEntity* below = Place("below", {0, 0}, 0);
    // The card itself stays far away at (5, 5), so only the dummy can cover the lower card.
    CardEntity* returning = Place("returning", {5, 5}, 3);
    ObstructionDummy* dummy = Obstruction::CreateDummy(*returning);
    EXPECT_EQ(dummy->Owner().Name(), "[Dummy] returning");
    dummy->GetTransform().SetPosition({0.3f, 0.3f, -0.3f});
    EXPECT_EQ(CoveredBy(below), &dummy->Owner());
    dummy->Dispose();
    Step();
    EXPECT_EQ(CoveredBy(below), nullptr);
}

TEST_F(ObstructionTest, PointsBetweenExcludeTheEnd) {
    // Four steps over a length of 4 give x 0, 1, 2 and 3. Leaving the end out lets sides be joined
    // without repeating a corner.
    auto points = Obstruction::GeneratePointsBetween({0, 0, 0}, {4, 0, 0}, 4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[3].x, 3);
}

} // namespace
