#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/StreakRewardAssets.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Streak/CardStreakPayoutRoutine.h"
#include "Code/Game/Streak/StreakCycler.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterPayoutPreview.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
const std::filesystem::path ASSETS = PackagedAssetsFolder();

// Levels that play a packaged level's streak rewards (main level 8: "Coins x15 (5)", then "Rank card x1 (6)"
// cycled) on a board of six cards that clear in a row onto the rack's first card, the 4 of clubs; the
// second card is black, so the first streak pays single.
class StreakRewardSessionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(4); // streaks, undo and wild cards unlocked
    }
    void TearDown() override {
        SessionFixture::TearDown();
        Data::StreakRewardAssets::ResetForTests();
    }
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        const auto packaged = Data::LevelDatabaseSerializer::LoadAsset(ASSETS, "LevelDatabases/MainLevelDatabase");
        EXPECT_TRUE(packaged);
        std::shared_ptr<const Data::LevelDataObject> eight = packaged ? packaged->GetLevels()[7] : nullptr;
        m_Input = eight ? eight->StreakCyclerInput() : Data::StreakCyclerInputModel{};
        auto db = std::make_shared<Velmora::LevelDatabase>("StreakLevels");
        for (int i = 1; i <= 10; ++i) {
            auto level = Data::LevelDataObject::Create(
                {Rank(Data::Card::CardRank::Five, Data::Card::CardSuit::Hearts, -3), Rank(Data::Card::CardRank::Six, Data::Card::CardSuit::Clubs, -1.8f),
                 Rank(Data::Card::CardRank::Seven, Data::Card::CardSuit::Hearts, -0.6f), Rank(Data::Card::CardRank::Eight, Data::Card::CardSuit::Hearts, 0.6f),
                 Rank(Data::Card::CardRank::Nine, Data::Card::CardSuit::Hearts, 1.8f), Rank(Data::Card::CardRank::Ten, Data::Card::CardSuit::Hearts, 3)},
                {Rank(Data::Card::CardRank::Four, Data::Card::CardSuit::Clubs), Rank(Data::Card::CardRank::King, Data::Card::CardSuit::Spades),
                 Rank(Data::Card::CardRank::Two, Data::Card::CardSuit::Spades), Rank(Data::Card::CardRank::Two, Data::Card::CardSuit::Diamonds)});
            level->SetName("R" + std::to_string(i));
            level->SetStarThresholds({500, 2000, 5000});
            level->SetStreakCyclerInput(m_Input);
            db->AddLevel(level);
        }
        return db;
    }
    static Streak::StreakCycler* Cycler() { return Game()->GetStreakCycler(); }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }
    Data::StreakCyclerInputModel m_Input;
};

// Streaks open at main level 3: from there every packaged main level has rewards to play for, so its meter
// shows them (a level without would switch the meter off and put its introduction off).
TEST(StreakRewardContentTest, EveryMainLevelFromTheThirdHasStreakRewards) {
    const auto packaged = Data::LevelDatabaseSerializer::LoadAsset(ASSETS, "LevelDatabases/MainLevelDatabase");
    ASSERT_TRUE(packaged);
    const auto& levels = packaged->GetLevels();
    ASSERT_GT(levels.size(), 8u);
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]->Name());
        EXPECT_EQ(levels[i]->StreakCyclerInput().Any(), i + 1 >= 3);
    }
    Data::StreakRewardAssets::ResetForTests();
}

// A reached reward pays through the real game mode: the coins at once, the statistic, the cycler and the
// counter's target on to the next reward, the meter's preview with them; one undo rewinds all but the coins.
TEST_F(StreakRewardSessionTest, AReachedRewardPaysCountsMovesOnAndUndoRewindsAllButTheCoins) {
    ASSERT_EQ(m_Input.PrimaryRewards().size(), 1u);
    ASSERT_EQ(m_Input.PrimaryRewards()[0], Data::StreakRewardAssets::Find("Coins x15 (5)"));
    StartLevelFromHub();
    ASSERT_EQ(Game()->GetStreakCounter()->StreakTarget(), 5);
    auto* view = Engine::SceneManager::FindComponent<UI::GameView>();
    ASSERT_NE(view, nullptr);
    auto* preview = view->m_StreakCounterRenderer->m_PayoutPreview.Get();
    EXPECT_EQ(preview->Current(), m_Input.PrimaryRewards()[0]);
    EXPECT_EQ(preview->Next(), m_Input.CycledRewards()[0]);
    EXPECT_EQ(view->m_StreakCounterRenderer->Entries().size(), 5u);

    const int before = Coins();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(ClearOne()) << i;
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(Coins(), before + 15) << "single: the second card was black";
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::StreakRewardCoins>(), 15);
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::StreakCount>(), 1);
    EXPECT_EQ(Cycler()->RewardCurrent(), m_Input.CycledRewards()[0]);
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTarget(), 6);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(view->m_StreakCounterRenderer->Entries().size(), 6u);
    Step(60);
    EXPECT_EQ(preview->Current(), m_Input.CycledRewards()[0]);

    Game()->PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Cycler()->RewardCurrent(), m_Input.PrimaryRewards()[0]);
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTarget(), 5);
    EXPECT_EQ(Game()->GetStreakCounter()->StreakLocal(), 4);
    EXPECT_EQ(Table()->BoardCount(), 2);
    EXPECT_EQ(Coins(), before + 15) << "coins paid stay paid";
    Step(60);
    EXPECT_EQ(preview->Current(), m_Input.PrimaryRewards()[0]);
    EXPECT_EQ(view->m_StreakCounterRenderer->Entries().size(), 5u);
}

// The coins are deposited silently: the game screen's label holds the old value back and reaches the new
// one as the last particle lands.
TEST_F(StreakRewardSessionTest, CoinRewardReachesTheLabelAsItsParticlesLand) {
    StartLevelFromHub();
    UI::Elements::CoinBalanceLabel* label = nullptr;
    ASSERT_TRUE(UI::Elements::BalanceLabel::TryFetchLabelInstance(label));
    const int before = Coins();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ClearOne()) << i;
    EXPECT_EQ(Coins(), before + 15);
    EXPECT_EQ(label->RenderedBalance(), before);
    ASSERT_TRUE(StepUntil([&] { return label->RenderedBalance() == before + 15; }, 240));
}

// A card reward: the paid card lands in the rack at a valid place, nothing is drawn or undone while it
// flies, and one undo of the completing clear takes it out again.
TEST_F(StreakRewardSessionTest, CardRewardLandsInTheRackAndOneUndoRemovesIt) {
    StartLevelFromHub();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ClearOne()) << i; // coins; the rank card is next, at 6
    ASSERT_TRUE(StepUntilIdle());
    // A second streak of six needs more cards: the sixth board card and the rack's 2 of spades cannot make
    // it, so the cycler is moved on to play the card reward at once.
    Cycler()->SetRewardIndexCurrent(1);
    const int rack = Table()->RackCount();
    const std::vector<CardEntity*> old = Table()->Rack()->Cards();
    Streak::StreakCycler::Reward paid;
    {
        Undo::UndoHandler::RecordUndoScope scope("streak");
        Cycler()->Payout(false, paid);
    }
    ASSERT_EQ(paid, m_Input.CycledRewards()[0]);
    EXPECT_FALSE(Undo::UndoHandler::Available());
    EXPECT_FALSE(RackedCardCollection::WithdrawEnabled());
    ASSERT_TRUE(StepUntilIdle(240));
    ASSERT_EQ(Table()->RackCount(), rack + 1);
    // The new card went in at a place from 0 to rack - 1 (the rack had more cards than the reward's count).
    int at = -1;
    for (int i = 0; i < Table()->RackCount(); ++i)
        if (std::find(old.begin(), old.end(), Table()->Rack()->Cards()[static_cast<std::size_t>(i)]) == old.end()) at = i;
    EXPECT_GE(at, 0);
    EXPECT_LT(at, rack);
    Game()->PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Table()->RackCount(), rack);
    EXPECT_EQ(Cycler()->RewardIndexCurrent(), 1);
}

// The wild-card button: bought with coins it lands a refundable wild card on the pile and raises the price;
// undone, the price comes back down and the coins come back once; on a wild top the button is unavailable.
TEST_F(StreakRewardSessionTest, ABoughtWildCardLandsOnThePileAndItsUndoGivesPriceAndCoinsBack) {
    StartLevelFromHub();
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::FindComponent<UI::GameView>()->Animator()->EntryAnimationComplete(); }, 400));
    auto* view = Engine::SceneManager::FindComponent<UI::GameView>();
    auto* wild = view->WildCardConsumableRenderer();
    ASSERT_NE(wild, nullptr);
    Data::BalanceData::SetBalance(Data::BalanceType::Coins, 10000);
    const int price = Game()->WildcardCostProvider()->Cost();
    ASSERT_TRUE(StepUntilIdle());
    wild->m_ConsumableButton->onClick.Raise();
    EXPECT_EQ(Coins(), 10000 - price);
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::Wildcards>(), 1);
    EXPECT_GT(Game()->WildcardCostProvider()->Cost(), price);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_NE(dynamic_cast<WildCard*>(ClearedCardCollection::ClearableTargetCard()), nullptr);
    EXPECT_FALSE(wild->Available()) << "no second wild card onto a wild top";
    Game()->PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), 10000);
    EXPECT_EQ(Game()->WildcardCostProvider()->Cost(), price);
    EXPECT_EQ(dynamic_cast<WildCard*>(ClearedCardCollection::ClearableTargetCard()), nullptr);
}

// While the board refuses withdrawals (the quit confirmation's gate), a wild-card request pays nothing.
TEST_F(StreakRewardSessionTest, WildCardRequestsAreIgnoredWhileTheBoardRefusesWithdrawals) {
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    Data::ConsumableHandler::Fetch<Data::WildCardConsumable>().SetCount(2);
    auto gate = Table()->DisableBoardWithdraw("quit");
    Game()->OnWantsWildcardPayoutViaConsumableBank();
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 2);
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::Wildcards>(), 0);
    gate.reset();
    Game()->OnWantsWildcardPayoutViaConsumableBank();
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 1);
}

} // namespace
} // namespace Velmora::Tests
