#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

const std::filesystem::path ASSETS = PackagedAssetsFolder();

// The packaged main levels on the real level road, drawn by the headless screenshot drawer: after every
// move that sends cards to the discard pile (a rope hit, a lock and key opened) the drawn frame must show
// the cleared pile's real top card, and nothing that left play.
class ClearedPileLookTest : public SessionFixture {
protected:
    static constexpr int W = 540, H = 960;

    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        return Data::LevelDatabaseSerializer::LoadAsset(ASSETS, Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
    }

    static std::vector<std::uint8_t> Draw(Engine::SoftwareRenderTarget& target) {
        Engine::RenderSystem::DrawFrame(target.Context());
        return target.ReadPixels();
    }

    bool Settle() {
        return StepUntil([] {
            return Table() && Game::BoardCardCollection::WithdrawEnabled() && Game::RackedCardCollection::WithdrawEnabled() &&
                   !Table()->Drawing() && !Game::Undo::UndoHandler::UndoUnavailable() &&
                   UI::Input::ExtendedInputModule::IsInputEnabled();
        }, 1200) && (Step(10), true);
    }

    // A lock and a key both uncovered: the key, which opens the pair.
    static Game::CardEntity* OpenableKey() {
        auto* board = Table()->Board();
        auto keys = board->FetchAllUnobstructedCardsOfType<Game::KeyCard>();
        auto locks = board->FetchAllUnobstructedCardsOfType<Game::LockCard>();
        return !keys.empty() && !locks.empty() ? keys.front() : nullptr;
    }

    // Plays the level greedily (the key first when the pair can open, else a fitting card, else a draw)
    // and, after each move that discarded cards, compares the drawn frame with the same frame drawn with
    // the discard pile hidden (they must agree) and with the pile's top hidden (they must differ).
    // Returns how many such moves were checked.
    int PlayCheckingThePile(int levelIndex, const std::string& shot) {
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(levelIndex);
        StartLevelFromHub();
        Engine::SoftwareRenderTarget target(W, H);
        if (!target.Valid()) return -1;
        int checked = 0;
        for (int move = 0; move < 200 && Table() && Table()->BoardCount() > 0; ++move) {
            if (!Settle()) break;
            auto* discard = Table()->Table()->Discard();
            const int discarded = discard->CardCount();
            Game::CardEntity* card = OpenableKey();
            if (!card) card = ClearableCard();
            if (card && card->HasInput()) Tools::TableFixtureDriver::Tap(*card);
            else if (Table()->RackCount() > 1) TapRack();
            else break;
            Step(2);
            if (!Settle()) break;
            if (discard->CardCount() <= discarded) continue;
            SCOPED_TRACE("move " + std::to_string(move));
            Game::CardEntity* top = Table()->Cleared()->Last();
            if (!top) continue; // a hit that spent the pile with an empty rack leaves it empty
            const auto shown = Draw(target);
            target.SavePng(::testing::TempDir() + shot + "-" + std::to_string(++checked) + ".png");
            discard->Owner().SetActive(false);
            const auto withoutDiscarded = Draw(target);
            discard->Owner().SetActive(true);
            EXPECT_TRUE(shown == withoutDiscarded) << "a card that left play is drawn";
            top->Owner().SetActive(false);
            const auto withoutTop = Draw(target);
            top->Owner().SetActive(true);
            EXPECT_FALSE(shown == withoutTop) << "the pile's top card is not drawn";
        }
        return checked;
    }
};

TEST_F(ClearedPileLookTest, AfterEveryRopeHitOnLevel36ThePileShowsItsRealTopCard) {
    const int checked = PlayCheckingThePile(35, "level36-pile");
    if (checked < 0) GTEST_SKIP() << "no software surface";
    EXPECT_GT(checked, 0) << "no rope was hit";
}

TEST_F(ClearedPileLookTest, AfterTheLockAndKeyOnLevel48ThePileShowsItsRealTopCard) {
    const int checked = PlayCheckingThePile(47, "level48-pile");
    if (checked < 0) GTEST_SKIP() << "no software surface";
    EXPECT_GT(checked, 0) << "the lock was not opened";
}

} // namespace
} // namespace Velmora::Tests
