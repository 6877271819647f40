/*
 * Walks a single table through the special cards and saves a picture at each stage. The moves
 * build on one another: the key is played first, then the rope is hit, which draws the Three that
 * the Four needs, and so on to the tornado. Step() stops an animation part-way for a picture, and
 * Idle() lets it finish before the next move.
 */
#include <cstdio>
#include <string>

#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Special/ExtraCardRevealBehaviour.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Tests/Code/Game/Card/Special/SpecialScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Game::CardRank;
using Game::CardSuit;

// Each special card in action, rendered headless at half the reference size and written for checking
// by eye (the gtest temporary folder); the test only asserts that a picture was made.
class SpecialScreenshotTest : public SpecialScenario {
protected:
    static constexpr int W = 540, H = 960;
    void SetUp() override {
        SpecialScenario::SetUp();
        m_Target = std::make_unique<Engine::SoftwareRenderTarget>(W, H);
    }
    // Takes no step itself, so the caller picks the moment to show by stepping first. The one
    // target is reused for every picture.
    void Shoot(const std::string& name) {
        Engine::RenderSystem::DrawFrame(m_Target->Context());
        std::string path = ::testing::TempDir() + name;
        EXPECT_TRUE(m_Target->SavePng(path));
        std::printf("screenshot: %s\n", path.c_str());
    }
    bool Valid() const { return m_Target && m_Target->Valid(); }
    std::unique_ptr<Engine::SoftwareRenderTarget> m_Target;
};

TEST_F(SpecialScreenshotTest, EachSpecialCardInAction) {
    // A machine that can't provide the surface skips the test instead of failing it.
    if (!Valid()) GTEST_SKIP() << "no software surface";
    auto shift = std::make_shared<Data::Card::RankShiftRankCardModel>(Game::CardFace::From(CardSuit::Spades, CardRank::Nine));
    shift->SetPosition({0, 2.5f});
    auto extra = std::make_shared<Data::Card::ExtraCardModel>();
    extra->SetPosition({2, 2.5f});
    extra->SetCardCount(3);
    // BoardCard() indices follow this list: key 0, lock 1, roped Six 2, rank-shift Nine 3, extra
    // card 4, Four 5. The Four at (2, 2.8) overlaps the extra card at (2, 2.5), so clearing it
    // uncovers that card.
    BuildSpecial({Plain<Data::Card::KeyCardModel>(-2, 0, 15), Plain<Data::Card::LockCardModel>(2, 0, -10),
                  Rank(CardSuit::Clubs, CardRank::Six, -2, 2.5f, 0, {Game::CardBehaviourType::TwoHitpoints}), shift, extra,
                  Rank(CardSuit::Clubs, CardRank::Four, 2, 2.8f), Plain<Data::Card::SuitCardModel>(-2, -2),
                  Plain<Data::Card::MegaCardModel>(0, -2)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Two),
                  Plain<Data::Card::TornadoCardCardModel>(0, 0), Rank(CardSuit::Hearts, CardRank::Ace)});
    Shoot("special-table.png");

    Tools::TableFixtureDriver::Tap(*BoardCard(0));  // the key
    // 40 steps of 0.01 s put the picture 0.4 s after the tap, with the key still on its way.
    Step(40, DT);
    Shoot("special-key-flight.png");
    Idle();

    Tools::TableFixtureDriver::Tap(*BoardCard(2));  // the rope's first hit
    Step(25, DT);
    Shoot("special-rope-hit.png");
    Idle();

    Tools::TableFixtureDriver::Tap(*BoardCard(5));  // the Four onto the Three drawn for free uncovers the extra card
    Step(60, DT);
    Shoot("special-extra-deal.png");
    Idle();

    Table.Rack->WithdrawTopCard();  // a draw shifts the Nine
    Idle();
    Shoot("special-rank-shift.png");

    // The number of draws is left open: the loop stops at a tornado on top or at an empty rack,
    // and the check below covers the empty case.
    while (Table.Rack->First() && !dynamic_cast<Game::TornadoCard*>(Table.Rack->First())) {
        Table.Rack->WithdrawTopCard();
        Idle();
    }
    if (Table.Rack->First()) {
        Table.Rack->WithdrawTopCard();
        Step(120, DT);
        Shoot("special-tornado.png");
        Idle();
    }
    Shoot("special-after.png");
}

} // namespace
} // namespace Velmora::Tests
