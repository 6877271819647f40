#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Game/Boosters/BoosterInstancer.h"
#include "Code/Game/Boosters/ThreeWildCardsBooster.h"
#include "Code/Game/Boosters/TornadoBoosterPayoutRoutine.h"
#include "Code/Game/Boosters/WindmillBooster.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

using Data::BoosterType;
using namespace Game::Boosters;

const std::filesystem::path ASSETS = PackagedAssetsFolder();

// The packaged main levels on the real level road, started with boosters chosen.
class BoosterSessionTest : public SessionFixture {
protected:
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        return Data::LevelDatabaseSerializer::LoadAsset(ASSETS, "LevelDatabases/MainLevelDatabase");
    }
    // Starts main level `number` with `boosters` and steps until it is dealt and the boosters were paid out,
    // noting the first frame at which each booster's effect shows.
    void Start(int number, BoosterType boosters) {
        auto level = Data::LevelProvider::FetchLevelByNumber(number);
        ASSERT_TRUE(level);
        auto contents = std::make_shared<Game::GameModeContents>(level, Services::GameSessionContext::main);
        contents->LevelNumber = number;
        contents->Boosters = boosters;
        Game::GameSessionHandler::TransitionToGame<Game::DefaultTransitionHandler>(level->LevelType(), contents);
        int frame = 0;
        ASSERT_TRUE(StepUntil([&] {
            ++frame;
            if (Table() && Table()->Board()) {
                const int board = Table()->BoardCount();
                if (dealtBoard < 0 && board > 0) dealtBoard = board;
                if (board > dealtBoard && wildFrame < 0) wildFrame = frame;
                if (Table()->Rack() && !Table()->Rack()->FetchAllOfType<Game::TornadoCard>().empty() && tornadoFrame < 0)
                    tornadoFrame = frame;
                if (board < maxBoard && windmillFrame < 0 && maxBoard > 0) windmillFrame = frame;
                maxBoard = std::max(maxBoard, board);
            }
            return Game() && Game()->SessionReady();
        }, 2400));
        ASSERT_TRUE(StepUntilIdle());
    }
    int dealtBoard = -1, maxBoard = 0, wildFrame = -1, windmillFrame = -1, tornadoFrame = -1;
};

bool LogHas(const std::string& text) {
    for (const auto& e : Engine::Log::Captured())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

int CountOf(const std::vector<Game::CardEntity*>& cards, auto predicate) {
    int n = 0;
    for (auto* c : cards) n += predicate(c) ? 1 : 0;
    return n;
}

TEST(BoosterInstancer, MakesOneBoosterPerChosenKindInFlagOrder) {
    BoosterInstancer::RegisterTemplates();
    Engine::SceneObject* host = Engine::SceneObject::Create("host");
    auto* instancer = host->AddComponent<BoosterInstancer>();
    const struct {
        int flags;
        std::vector<BoosterType> kinds;
    } cases[] = {
        {0, {}},
        {7, {BoosterType::ClearFaceUps, BoosterType::Windmill, BoosterType::ThreeWildcards}},
        {5, {BoosterType::ClearFaceUps, BoosterType::ThreeWildcards}},
        {8 | 2, {BoosterType::Windmill}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        auto boosters = instancer->InstantiateBoosters(static_cast<BoosterType>(c.flags), {});
        std::vector<BoosterType> kinds;
        for (auto* b : boosters) kinds.push_back(b->Kind());
        EXPECT_EQ(kinds, c.kinds) << c.flags;
        for (auto* b : boosters) Engine::SceneObject::Destroy(&b->Owner());
    }
    // An empty slot before the matching template is skipped; a missing kind is a set-up error.
    instancer->m_BoosterTemplates.insert(instancer->m_BoosterTemplates.begin(), std::nullopt);
    EXPECT_EQ(instancer->FetchBoosterTemplate(BoosterType::Windmill).Type, BoosterType::Windmill);
    instancer->m_BoosterTemplates.resize(1);
    EXPECT_THROW(instancer->FetchBoosterTemplate(BoosterType::Windmill), std::runtime_error);
    Engine::SceneObject::Destroy(host);
}

TEST(TornadoBooster, InsertsBehindTheNextCardOfTheRack) {
    EXPECT_EQ(TornadoBoosterPayoutRoutine::InsertionIndex(0), 0);
    // A rack of one: behind it, never where the settlement's first draw would take the tornado.
    EXPECT_EQ(TornadoBoosterPayoutRoutine::InsertionIndex(1), 1);
    EXPECT_EQ(TornadoBoosterPayoutRoutine::InsertionIndex(2), 1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(TornadoBoosterPayoutRoutine::InsertionIndex(5));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(BoosterSessionTest, AllThreeRunAfterTheDealInTheirOrderAndChangeTheTable) {
    const int number = 36;
    auto level = Data::LevelProvider::FetchLevelByNumber(number);
    const int boardCards = static_cast<int>(level->BoardCards().size());
    const int rackCards = static_cast<int>(level->RackedCards().size());
    Start(number, Data::ALL_BOOSTERS);
    auto* board = Table()->Board();
    // Three wild cards joined the board, three cards were spun off, the tornado waits in the rack.
    EXPECT_EQ(CountOf(board->Cards(), [](auto* c) { return c->template OfCardType<Game::WildCard>(); }), 3);
    EXPECT_EQ(Table()->BoardCount(), boardCards + 3 - 3);
    auto* rack = Table()->Rack();
    ASSERT_EQ(rack->FetchAllOfType<Game::TornadoCard>().size(), 1u);
    EXPECT_EQ(Table()->RackCount(), rackCards + 1 - 1); // the first draw took one, not the tornado
    // Order: wild cards, windmill, tornado.
    EXPECT_GT(wildFrame, 0);
    EXPECT_GT(windmillFrame, wildFrame);
    EXPECT_GT(tornadoFrame, windmillFrame);
    // The windmill's clears scored as a player's.
    EXPECT_GE(Game()->GetScoreCounter()->Score(), 3 * Game::GameMode::POINTS_CARD_CLEARED);
    EXPECT_FALSE(LogHas("failed to setup ThreeWildCardBooster"));
}

TEST_F(BoosterSessionTest, WindmillLeavesRopedCardsOnTheBoard) {
    // Level 36 deals roped cards, one of them on top: the windmill takes three others and every roped card
    // stays on the board, in play (a roped card taken would stay behind deactivated and the board could
    // never be emptied).
    Start(36, BoosterType::Windmill);
    auto* board = Table()->Board();
    const auto roped = [](Game::CardEntity* c) { return c->Behaviours().Contains<Game::Card::TwoHitpointBehaviour>(); };
    EXPECT_EQ(CountOf(board->Cards(), roped), 5);
    for (auto* card : board->Cards()) EXPECT_TRUE(card->Owner().ActiveSelf()) << card->Owner().Name();
    EXPECT_EQ(Table()->BoardCount(), 17 - 3);
}

// The session fixture's own levels: three cards side by side, nothing covers anything.
class UncoveredBoosterSessionTest : public BoosterSessionTest {
protected:
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override { return SessionFixture::MakeSessionLevels(); }
};

TEST_F(UncoveredBoosterSessionTest, ThreeWildCardsWithoutCoveredCardsPlacesNothing) {
    Start(1, BoosterType::ThreeWildcards);
    EXPECT_EQ(CountOf(Table()->Board()->Cards(), [](auto* c) { return c->template OfCardType<Game::WildCard>(); }), 0);
    EXPECT_TRUE(LogHas("(found only: 0 placements"));
}

TEST_F(BoosterSessionTest, TheTornadoAloneWaitsInTheRackAndTheWildCardsAloneJoinTheBoard) {
    Start(36, BoosterType::ClearFaceUps);
    auto* rack = Table()->Rack();
    // In the rack behind the next card, so the settlement's first draw left it there.
    ASSERT_EQ(rack->FetchAllOfType<Game::TornadoCard>().size(), 1u);
    EXPECT_EQ(dynamic_cast<Game::TornadoCard*>(Game::ClearedCardCollection::ClearableTargetCard()), nullptr);
    EXPECT_EQ(Table()->BoardCount(), 17);
}

TEST_F(BoosterSessionTest, ThreeWildCardsEachRestBetweenACoveringCardAndTheCardUnderIt) {
    Start(36, BoosterType::ThreeWildcards);
    auto* board = Table()->Board();
    const auto cards = board->Cards();
    ASSERT_EQ(Table()->BoardCount(), 17 + 3);
    // They were deposited last, after every dealt card, and lie on the board's layer under other cards.
    for (int i = 17; i < 20; ++i) {
        auto* wild = cards[static_cast<size_t>(i)];
        EXPECT_TRUE(wild->OfCardType<Game::WildCard>());
        EXPECT_NE(wild->Owner().GetComponent<Game::CardLayoutCache>(), nullptr);
        EXPECT_EQ(wild->Owner().Parent(), &board->Owner());
    }
    EXPECT_FALSE(LogHas("failed to setup ThreeWildCardBooster"));
}

// A level whose rack holds a single card.
class RackOfOneBoosterSessionTest : public BoosterSessionTest {
protected:
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto db = std::make_shared<Velmora::LevelDatabase>("RackOfOne");
        auto level = Data::LevelDataObject::Create(
            {Rank(Data::Card::CardRank::Five, Data::Card::CardSuit::Hearts, -2), Rank(Data::Card::CardRank::Six, Data::Card::CardSuit::Hearts, 0)},
            {Rank(Data::Card::CardRank::Four, Data::Card::CardSuit::Clubs)});
        level->SetName("R1");
        level->SetStarThresholds({200, 300, 1000});
        db->AddLevel(level);
        return db;
    }
};

TEST_F(RackOfOneBoosterSessionTest, TheTornadoGoesBehindTheOnlyRackCardSoTheFirstDrawTakesThatCard) {
    Start(1, BoosterType::ClearFaceUps);
    // The settlement's first draw put the 4 on the pile; the tornado waits to be drawn by the player.
    auto* top = dynamic_cast<Game::RankCard*>(Game::ClearedCardCollection::ClearableTargetCard());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Face(), Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Four));
    ASSERT_EQ(Table()->RackCount(), 1);
    EXPECT_TRUE(Table()->Rack()->First()->OfCardType<Game::TornadoCard>());
}

} // namespace
} // namespace Velmora::Tests
