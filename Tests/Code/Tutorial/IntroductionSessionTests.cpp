// The board and rack introductions in play: the real level road with the packaged tutorial collection.
#include <gtest/gtest.h>

#include "Code/App/TutorialSetup.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/ITutorialChooser.h"
#include "Code/Tutorial/TutorialRoutineBehaviour.h"
#include "Code/Tutorial/TutorialRoutineBoardIntroduction.h"
#include "Code/Tutorial/TutorialRoutineRackIntroduction.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using Game::Tutorial::TutorialRoutineBehaviour;

class IntroductionSessionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // The hand's fades and loops run on the frame's animation and tween systems, as in the program.
        Engine::AnimationSystem::Install();
        RegisterTutorials();
    }
    void TearDown() override {
        Game::ITutorialChooser::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // Every level: board 5, 6, 7 of hearts side by side; rack 9 of clubs, 4 of clubs, 9 of spades, so the
    // first card on the pile (a nine) fits nothing and the next draw (the four) opens the board.
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        using Data::Card::CardRank;
        using Data::Card::CardSuit;
        auto db = std::make_shared<Velmora::LevelDatabase>("IntroLevels");
        for (int i = 1; i <= 4; ++i) {
            auto level = Data::LevelDataObject::Create(
                {Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Six, CardSuit::Hearts, 0),
                 Rank(CardRank::Seven, CardSuit::Hearts, 2)},
                {Rank(CardRank::Nine, CardSuit::Clubs), Rank(CardRank::Four, CardSuit::Clubs),
                 Rank(CardRank::Nine, CardSuit::Spades)});
            level->SetName("I" + std::to_string(i));
            db->AddLevel(level);
        }
        return db;
    }
    static TutorialRoutineBehaviour* Host() { return Engine::SceneManager::FindComponent<TutorialRoutineBehaviour>(true); }
    static UI::TutorialPointerView* Pointer() { return Engine::SceneManager::FindComponent<UI::TutorialPointerView>(false); }
    static UI::TutorialDialogueView* Dialogue() { return Engine::SceneManager::FindComponent<UI::TutorialDialogueView>(false); }
    static bool HandShown() { return Pointer() && Pointer()->PointerEnabled(); }
    static constexpr int SECOND = 60;
    static int IntroductionGates() {
        int n = 0;
        for (auto* scope : Game::RackedCardCollection::OpenScopes()) n += scope->Reason() == "rack introduction tutorial";
        return n;
    }
    static const void* IntroductionGate() {
        for (auto* scope : Game::RackedCardCollection::OpenScopes())
            if (scope->Reason() == "rack introduction tutorial") return scope;
        return nullptr;
    }
    // Taps the first clearable board card and steps until it has left the board.
    bool Clear() {
        Game::CardEntity* card = nullptr;
        if (!StepUntil([&] { return (card = ClearableCard()) != nullptr && Game::BoardCardCollection::WithdrawEnabled(); }, 300))
            return false;
        const int before = Table()->BoardCount();
        Tools::TableFixtureDriver::Tap(*card);
        return StepUntil([&] { return Table()->BoardCount() < before; }, 120);
    }
    // Taps the rack and steps until the drawn card has landed (false when the rack refused).
    bool Draw() {
        const int before = Table()->RackCount();
        if (!TapRack()) return false;
        return StepUntil([&] { return Table()->RackCount() < before && !Table()->Drawing(); }, 120);
    }
    static Engine::Vector2 Over(Game::CardEntity& card, Engine::Vector3 offset) {
        const Engine::Vector3 p = card.GetTransform().Position();
        return {p.x + offset.x, p.y + offset.y};
    }
};

TEST_F(IntroductionSessionTest, TheFirstLevelKeepsAHandOverAClearableCardAndIsNotCompletedByTheLastClear) {
    StartLevelFromHub();
    ASSERT_NE(Host(), nullptr);
    EXPECT_TRUE(Host()->Begun());
    Step(SECOND / 4);
    ASSERT_NE(Dialogue(), nullptr);
    ASSERT_NE(Pointer(), nullptr);
    // Nothing fits the nine: the box shows, the hand stays hidden while the routine looks every frame.
    Step(3 * SECOND);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(Draw());
    Game::CardEntity* five = ClearableCard();
    ASSERT_NE(five, nullptr);
    Step(SECOND * 3 / 2);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(StepUntil([] { return HandShown(); }, SECOND));
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*five, {0.2f, -0.4f, 0}));
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Tappable);

    // After a clear the hand fades out over 0.2 s and comes back over the next card 2 s later.
    ASSERT_TRUE(Clear());
    ASSERT_TRUE(StepUntil([] { return !HandShown(); }, SECOND));
    Game::CardEntity* six = ClearableCard();
    ASSERT_NE(six, nullptr);
    int hidden = 0;
    while (!HandShown() && hidden < 3 * SECOND) {
        Step();
        ++hidden;
    }
    EXPECT_GE(hidden, 2 * SECOND - 2);
    EXPECT_LE(hidden, 2 * SECOND + 2);
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*six, {0.2f, -0.4f, 0}));

    ASSERT_TRUE(Clear());
    ASSERT_TRUE(Clear());
    // The game mode cancels the introduction inside the last withdrawal, before it could see the empty
    // board: its views go, and it is offered again another time.
    EXPECT_EQ(Host(), nullptr);
    Step(2);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_FALSE(Engine::Prefs::HasKey("Board Withdraw Introduction.Completed"));
}

TEST_F(IntroductionSessionTest, TheSecondLevelBlocksTheRackWhileACardFitsAndPointsAtTheRackWhenNoneDoes) {
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(1);
    StartLevelFromHub();
    ASSERT_NE(Host(), nullptr);
    auto* rack = Table()->Rack();
    Step(SECOND / 4 + 2);
    // Nothing fits: the hand is at the rack at once, the box explains drawing.
    ASSERT_TRUE(HandShown());
    const Engine::Vector3 slot = rack->RackPosition(0);
    EXPECT_EQ(Pointer()->PositionTarget(), Engine::Vector2(slot.x + 0.35f, slot.y + 0.35f));
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_TRUE(Game::RackedCardCollection::WithdrawEnabled());
    ASSERT_TRUE(Draw());
    Step(30);
    // The draw closed the box and hid the hand; now the five fits, so the rack is shut.
    EXPECT_TRUE(Dialogue() == nullptr || Dialogue()->Closing());
    EXPECT_FALSE(Game::RackedCardCollection::WithdrawEnabled());
    Game::CardEntity* five = ClearableCard();
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(StepUntil([] { return HandShown(); }, 3 * SECOND));
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*five, {0.35f, -0.35f, 0}));

    Engine::Log::ClearCaptured();
    const int racked = Table()->RackCount();
    ASSERT_TRUE(TapRack());
    Step(10);
    EXPECT_EQ(Table()->RackCount(), racked);
    EXPECT_TRUE(Engine::Log::Contains("[Rack] withdraw disabled"));
    EXPECT_TRUE(Engine::Log::Contains("   rack introduction tutorial"));

    // Cleared: the rack stays shut while the hand fades out; the gate is lifted and, as the six fits,
    // opened afresh in the same frame (one gate at a time, never piling up).
    ASSERT_NE(IntroductionGate(), nullptr);
    ASSERT_TRUE(Clear());
    ASSERT_TRUE(StepUntil([] { return !HandShown(); }, SECOND));
    Step(2);
    EXPECT_EQ(IntroductionGates(), 1);
    Game::CardEntity* six = ClearableCard();
    ASSERT_NE(six, nullptr);
    ASSERT_TRUE(StepUntil([] { return HandShown(); }, 3 * SECOND));
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*six, {0.35f, -0.35f, 0}));

    // Cancelled while it holds the gate (the player quits, say): the gate is released at once.
    auto* routine = dynamic_cast<Game::Tutorial::TutorialRoutineRackIntroduction*>(Host()->Routine());
    ASSERT_NE(routine, nullptr);
    EXPECT_TRUE(routine->HoldsGates());
    Host()->CancelTutorial();
    EXPECT_TRUE(Game::RackedCardCollection::WithdrawEnabled());
    EXPECT_FALSE(routine->HoldsGates());
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_FALSE(Engine::Prefs::HasKey("Rack Withdraw Introduction.Completed"));
    ASSERT_TRUE(Draw());
}

} // namespace
} // namespace Velmora::Tests
