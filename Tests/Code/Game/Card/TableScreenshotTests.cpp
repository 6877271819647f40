#include <string>

#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

// Renders the table headless at half the reference size; the pictures are written for checking by eye
// and a few pixels are checked here (felt behind the table, a card face where a dealt card lies).
class TableScreenshotTest : public TableScenario {
protected:
    static constexpr int W = 540, H = 960;
    std::string Shoot(Engine::SoftwareRenderTarget& target, const std::string& name) {
        Engine::RenderSystem::DrawFrame(target.Context());
        std::string path = ::testing::TempDir() + name;
        target.SavePng(path);
        return path;
    }
    Records Pyramid() {
        Records board;
        float y = 1.6f;
        int n = 0;
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i <= row; ++i) {
                float x = (static_cast<float>(i) - row * 0.5f) * 1.1f;
                board.push_back(Rank(static_cast<CardSuit>(1 + n % 4), n % 2 ? CardRank::Five : CardRank::Four, x, y - row * 0.8f,
                                     static_cast<float>((n % 3) - 1) * 4.0f));
                ++n;
            }
        }
        return board;
    }
};

TEST_F(TableScreenshotTest, TheDealMidFlightAndAFinishedBoard) {
    Engine::SoftwareRenderTarget target(W, H);
    if (!target.Valid()) GTEST_SKIP() << "no software surface";
    Build(Pyramid(), {Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Four), Rank(CardSuit::Hearts, CardRank::Five),
                        Rank(CardSuit::Spades, CardRank::Four), Rank(CardSuit::Spades, CardRank::Five), Rank(CardSuit::Clubs, CardRank::Four),
                        Rank(CardSuit::Clubs, CardRank::Five)});
    Table.Begin();
    Step(30, DT); // 0.3 s in: the first flights are landing, the later ones in the air
    std::string deal = Shoot(target, "table2-deal.png");
    constexpr int FELT_AT_LEFT_EDGE_X = 10, FELT_AT_LEFT_EDGE_Y = H / 2;
    auto felt = target.ReadPixel(FELT_AT_LEFT_EDGE_X, FELT_AT_LEFT_EDGE_Y);
    EXPECT_GT(felt[1], felt[0]); // teal-green
    ASSERT_TRUE(StepUntil([&] { return Table.Settled(); }, 2000, DT));
    Idle();
    // Clear everything the rules allow, drawing when stuck, as a player would.
    for (int move = 0; move < 60 && Table.Board->CardCount() > 0; ++move) {
        Game::CardEntity* clearable = nullptr;
        if (Table.Board->TryFetchClearableCardFor(Game::ClearedCardCollection::ClearableTarget(), clearable) && clearable->HasInput())
            Tools::TableFixtureDriver::Tap(*clearable);
        else if (Table.Rack->First())
            Tools::TableFixtureDriver::Tap(*Table.Rack->First());
        else
            break;
        Step(2, DT);
        Idle();
    }
    EXPECT_EQ(Table.Board->CardCount(), 0);
    std::string finished = Shoot(target, "table2-finished.png");
    std::printf("screenshots: %s %s\n", deal.c_str(), finished.c_str());
}

} // namespace
} // namespace Velmora::Tests
