/*
 * Plays levels through the session fixture and checks what the game mode connects: quit
 * confirmations, sound cues, overridable hooks, continue cards and card shadows. A test starts a
 * level from the hub, acts through taps, clears or direct calls, and steps frames where the work
 * is spread over time. Sounds are recorded rather than heard: a silent output is installed before
 * the AudioHandler exists, and the tests read back which clips were played. Derived fixtures
 * change the player's progress or the levels before play begins.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/IAudioOutput.h"
#include "Code/Audio/SilentAudioOutput.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/Templates.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

// A game mode of its own kind, as the side-scrolling mode is: it takes over the rack withdraw routine (the
// card flies the base way, and the routine is counted) and records the pile hooks with their cards.
class RecordingGameMode : public MainGameMode {
public:
    int withdrawRoutines = 0;
    std::vector<std::string> hooks;

protected:
    Engine::Coroutine RackWithdrawRoutine(CardEntity& target) override {
        ++withdrawRoutines;
        return MainGameMode::RackWithdrawRoutine(target);
    }
    // A question mark marks a call that came without a card, so a null pointer shows up as a
    // mismatch in the expected list.
    void OnRackDeposited(CardEntity* card) override { hooks.push_back(card ? "rack+" : "rack+?"); }
    void OnBoardWithdrawn(CardEntity* card) override { hooks.push_back(card ? "board-" : "board-?"); }
    void OnBoardDeposited(CardEntity* card) override { hooks.push_back(card ? "board+" : "board+?"); }
    void OnClearedWithdrawn(CardEntity* card) override { hooks.push_back(card ? "cleared-" : "cleared-?"); }
    void OnClearedDeposited(CardEntity* card) override { hooks.push_back(card ? "cleared+" : "cleared+?"); }
};

struct WidgetProvider : IQuitConfirmationProgressLossWidgetProvider {
    WidgetProvider(std::string n, bool applicable, std::vector<std::string>& log) : name(std::move(n)), applicable(applicable), log(log) {}
    bool Applicable() const override { return applicable; }
    Engine::SceneObject* CreateWidget(Engine::SceneObject& parent) override {
        log.push_back("widget:" + name);
        return Engine::SceneObject::Create("Widget " + name, &parent);
    }
    std::string name;
    bool applicable;
    // Held by reference so that several providers write into one ordered list; it has to outlive
    // every call made to them.
    std::vector<std::string>& log;
};

// Opens a plain object as its confirmation; the test answers through the kept callbacks.
struct ConfirmationProvider : IQuitConfirmationBehaviourProvider {
    ConfirmationProvider(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
    bool Applicable() const override { return true; }
    Engine::Handle<Engine::SceneObject> CreateConfirmationView(std::function<void()> onConfirm,
                                                               std::function<void()> onDismiss) override {
        log.push_back("confirm:" + name);
        confirm = std::move(onConfirm);
        dismiss = std::move(onDismiss);
        view = Engine::SceneObject::Create("Confirmation " + name);
        return view;
    }
    // Valid only after CreateConfirmationView has run; before that the callbacks are empty and
    // calling one throws. The view is destroyed after the callback, so the callback still finds it
    // open.
    void Answer(bool yes) {
        (yes ? confirm : dismiss)();
        Engine::SceneObject::Destroy(view.Get());
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> confirm, dismiss;
    Engine::Handle<Engine::SceneObject> view;
};

class GameModeWiringTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        m_Output = std::make_shared<Audio::SilentAudioOutput>();
        m_Output->SetClipLength("sfx.card_deal", 3.0f);
        // The output is made current before the AudioHandler is created, so the handler can find
        // it from the start.
        Audio::AudioOutput::SetCurrent(m_Output);
        Engine::SceneObject::Create("AudioHandler")->AddComponent<Audio::AudioHandler>();
    }
    void TearDown() override {
        Audio::AudioOutput::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // Voice ids are taken to run from 1 in play order, so walking up to PlayCount gives the clips
    // in the order they were started. Ids the output cannot find are skipped.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (Audio::IAudioOutput::VoiceId v = 1; v <= static_cast<Audio::IAudioOutput::VoiceId>(m_Output->PlayCount()); ++v)
            if (auto* voice = m_Output->Find(v)) clips.push_back(voice->clip);
        return clips;
    }
    int PlayedCount(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test: sfx.streak_ also counts sfx.streak_reached.
        for (const auto& c : Played()) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    std::shared_ptr<Audio::SilentAudioOutput> m_Output;
};

TEST_F(GameModeWiringTest, TheQuitConfirmationShowsTheApplicableWidgetsAndAsksEachConfirmationInOrder) {
    StartLevelFromHub();
    std::vector<std::string> log;
    Game()->AddQuitProgressLossWidgetProvider(std::make_shared<WidgetProvider>("first", true, log));
    Game()->AddQuitProgressLossWidgetProvider(std::make_shared<WidgetProvider>("skipped", false, log));
    Game()->AddQuitProgressLossWidgetProvider(std::make_shared<WidgetProvider>("second", true, log));
    auto one = std::make_shared<ConfirmationProvider>("one", log);
    auto two = std::make_shared<ConfirmationProvider>("two", log);
    Game()->AddQuitConfirmationBehaviourProvider(one);
    Game()->AddQuitConfirmationBehaviourProvider(two);

    // Pause and then quit opens the confirmation, and the widgets are made at that moment. The
    // provider that is not applicable is not asked for a widget, so skipped is missing from the
    // log.
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    UI::GameQuitConfirmationView* confirmation = SessionPopups::Open<UI::GameQuitConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"widget:first", "widget:second"}));
    ASSERT_TRUE(confirmation->m_PopupWidgetsParent);
    EXPECT_NE(confirmation->m_PopupWidgetsParent->Owner().FindChild("Widget first"), nullptr);
    EXPECT_NE(confirmation->m_PopupWidgetsParent->Owner().FindChild("Widget second"), nullptr);

    // The first confirm shows what else is lost; the second answers. Then the first extra confirmation
    // dismissed: the level goes on, nothing more is asked.
    log.clear();
    ASSERT_TRUE(SessionPopups::Confirm());
    EXPECT_FALSE(confirmation->PopupApplicable());
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(SessionPopups::Confirm());
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"confirm:one"});
    one->Answer(false);
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"confirm:one"});
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(Logged("level_abandoned"));
    EXPECT_TRUE(Table()->BoardWithdrawEnabled());

    // Every confirmation accepted: the level ends.
    log.clear();
    // A new quit opens a fresh confirmation, so the widgets are created again and come first in
    // the cleared log. The second provider is asked only after the first was accepted, and
    // level_abandoned appears only after the last yes.
    Game()->QuitGame(ExitTransitionContext::Quit);
    ASSERT_TRUE(SessionPopups::Confirm());
    ASSERT_TRUE(SessionPopups::Confirm());
    Step(2);
    one->Answer(true);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"widget:first", "widget:second", "confirm:one", "confirm:two"}));
    EXPECT_FALSE(Logged("level_abandoned"));
    two->Answer(true);
    Step(2);
    EXPECT_TRUE(Logged("level_abandoned"));
}

TEST_F(GameModeWiringTest, StreakUndoAndFailureCuesPlay) {
    StartLevelFromHub();
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(ClearOne());
    // Two clears give two cues in all. As the prefix also covers the reached cue, the count shows
    // that none was played here.
    EXPECT_EQ(PlayedCount("sfx.streak_"), 2);
    ASSERT_TRUE(StepUntilIdle());
    Game()->OnWantsUndoPayoutViaPurchase(Game()->UndoCostProvider()->Cost());
    EXPECT_EQ(PlayedCount("sfx.undo"), 1);
    ASSERT_TRUE(StepUntilIdle());
    Game()->ExitGame(ExitTransitionContext::Loss);
    EXPECT_EQ(PlayedCount("sfx.level_failed"), 1);
}

// The streak-reached cue: levels whose streak pays coins at two cleared cards, with streaks unlocked.
class StreakCueTest : public GameModeWiringTest {
protected:
    void SetUp() override {
        GameModeWiringTest::SetUp();
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(4);
    }
    // All ten levels share one reward object and the same cards. Five, Six and Seven on the board
    // follow on from the Four in the rack, which makes a run long enough for the target of 2.
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto db = std::make_shared<Velmora::LevelDatabase>("StreakLevels");
        auto coins = std::make_shared<Data::CoinStreakReward>();
        coins->SetCount(10);
        coins->SetStreakTarget(2);
        for (int i = 1; i <= 10; ++i) {
            auto level = Data::LevelDataObject::Create(
                {Rank(Data::Card::CardRank::Five, Data::Card::CardSuit::Hearts, -2), Rank(Data::Card::CardRank::Six, Data::Card::CardSuit::Hearts, 0),
                 Rank(Data::Card::CardRank::Seven, Data::Card::CardSuit::Hearts, 2)},
                {Rank(Data::Card::CardRank::Four, Data::Card::CardSuit::Clubs), Rank(Data::Card::CardRank::King, Data::Card::CardSuit::Spades)});
            level->SetName("S" + std::to_string(i));
            level->SetStreakCyclerInput(Data::StreakCyclerInputModel({coins}, {}));
            db->AddLevel(level);
        }
        return db;
    }
};

TEST_F(StreakCueTest, ReachingTheStreakTargetPlaysItsCue) {
    StartLevelFromHub();
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(PlayedCount("sfx.streak_reached"), 0);
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(PlayedCount("sfx.streak_reached"), 1);
    // The statistic counts targets reached, not cards: two clears in a row make one streak.
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::StreakCount>(), 1);
}

TEST_F(GameModeWiringTest, ADerivedModesRackWithdrawRoutineAndPileHooksAreCalledWithTheirCards) {
    // The template must be replaced before the level starts, because the game is built from it
    // then. The factory puts the mode on the root and the counters and table on child objects, and
    // returns the derived mode as its base.
    Engine::Templates::Register<MainGameMode>([](Engine::SceneObject& root) -> MainGameMode* {
        auto* game = root.AddComponent<RecordingGameMode>();
        Engine::SceneObject::Create("ScoreCounter", &root)->AddComponent<ScoreCounter>();
        Engine::SceneObject::Create("StreakCounter", &root)->AddComponent<Streak::StreakCounter>();
        Engine::SceneObject::Create("Table", &root)->AddComponent<PileTableDriver>();
        return game;
    });
    StartLevelFromHub();
    auto* game = dynamic_cast<RecordingGameMode*>(Game());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->withdrawRoutines, 1); // the first rack card, laid on the pile at the start
    EXPECT_EQ(Table()->ClearedCount(), 1);
    game->hooks.clear();
    ASSERT_TRUE(ClearOne());
    // The pile puts the card down before the board lets it go.
    EXPECT_EQ(game->hooks, (std::vector<std::string>{"cleared+", "board-"}));
    ASSERT_TRUE(StepUntilIdle());
    game->hooks.clear();
    // A draw runs the overridden routine once more and reports only the landing on the pile, as
    // this mode records nothing for a card leaving the rack. Undoing it reports rack+ alone,
    // without cleared-.
    ASSERT_TRUE(TapRack());
    ASSERT_TRUE(StepUntilIdle(120));
    EXPECT_EQ(game->withdrawRoutines, 2);
    EXPECT_EQ(game->hooks, std::vector<std::string>{"cleared+"});
    // Undoing the draw puts the card back into the rack.
    game->hooks.clear();
    game->PerformUndo();
    ASSERT_TRUE(StepUntilIdle(240));
    EXPECT_EQ(game->hooks, std::vector<std::string>{"rack+"});
}

class ContinueCardsTest : public GameModeWiringTest {
protected:
    void SetUp() override {
        GameModeWiringTest::SetUp();
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(4); // continues unlocked
    }
};

TEST_F(ContinueCardsTest, ContinueCardsAreMadeBelowTheirRackSlotsWithRisingPriorities) {
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack()); // the last rack card: the offer opens
    ASSERT_TRUE(StepUntilIdle(120));
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    ASSERT_EQ(Table()->RackCount(), 0);
    // New cards are found by comparing the scene before and after the tap, so this list has to be
    // taken before the button is pressed.
    const auto before = Engine::SceneManager::FindComponents<CardEntity>(true);
    ASSERT_TRUE(SessionPopups::Tap<UI::OutOfCardsView>("ContinueButton"));
    std::vector<CardEntity*> made;
    for (auto* card : Engine::SceneManager::FindComponents<CardEntity>(true))
        if (std::find(before.begin(), before.end(), card) == before.end()) made.push_back(card);
    ASSERT_EQ(made.size(), 5u);
    RackedCardCollection* rack = Table()->Rack();
    // Each card begins 0.15 to the right of its slot and 2 below it, and its priority equals the
    // slot index, 0 to 4. Matching by index relies on the search returning the cards in the order
    // they were made.
    for (int i = 0; i < 5; ++i) {
        CardEntity* card = made[static_cast<size_t>(i)];
        const Engine::Vector3 slot = rack->RackPosition(i);
        // (the first card has already begun its flight)
        EXPECT_NEAR(card->GetTransform().Position().x, slot.x + 0.15f, 0.02f) << i;
        EXPECT_NEAR(card->GetTransform().Position().y, slot.y - 2.0f, 0.02f) << i;
        EXPECT_EQ(card->SortingPriority(), i) << i;
        EXPECT_EQ(card->SortingLayer(), CardEntityCollection::SORTING_LAYER_RACKED()) << i;
    }
    ASSERT_TRUE(StepUntil([] { return Table()->RackCount() == 5; }, 240));
}

// The rack's deal sound is stopped when the rack's slides end (two cards land 0.08 + 0.442 s after the
// start) when it is longer than a slide's length per card (0.884 s); a sound of 0.8 s plays to its end.
TEST_F(GameModeWiringTest, TheRackDealSoundEndsWithTheSlidesWhenItIsLonger) {
    for (float length : {3.0f, 0.8f}) {
        SCOPED_TRACE(length);
        m_Output->SetClipLength("sfx.card_deal", length);
        // The second round finds the level of the first still running and must leave it, waiting
        // until the game is gone and the hub is back, before a new one can start.
        if (Game()) {
            Game()->ExitGame(ExitTransitionContext::Quit);
            ASSERT_TRUE(StepUntil([] { return Game() == nullptr && Find("Hub") != nullptr; }, 900));
        }
        // The plays counted so far mark where this level's voices begin, so deal sounds of the
        // previous round are not mistaken for this one's.
        const int first = m_Output->PlayCount();
        Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
        ASSERT_TRUE(Find("Hub")->Press("Play"));
        ASSERT_TRUE(PressSetup("Play"));
        // The rack's voice is the second deal voice; count the frames it plays.
        Audio::IAudioOutput::VoiceId rack = 0;
        int playing = 0;
        for (int frame = 0; frame < 900 && !(Game() && Game()->SessionReady()); ++frame) {
            Step();
            // The scan restarts each frame from the first new voice and keeps the id only when the
            // deal count is exactly 2, so later deal sounds cannot replace it. Playing frames are
            // counted from the frame in which the id is found.
            int deals = 0;
            for (auto v = static_cast<Audio::IAudioOutput::VoiceId>(first + 1);
                 v <= static_cast<Audio::IAudioOutput::VoiceId>(m_Output->PlayCount()); ++v)
                if (auto* voice = m_Output->Find(v); voice && voice->clip == "sfx.card_deal" && ++deals == 2) rack = v;
            if (rack && m_Output->IsPlaying(rack)) ++playing;
        }
        ASSERT_NE(rack, 0u);
        const float seconds = static_cast<float>(playing) / 60.0f;
        // The limit is two cards times 0.442, which is 0.884. At 60 frames a second 0.522 seconds
        // is about 31 frames, and the tolerance of 0.04 allows a little over two.
        EXPECT_NEAR(seconds, length > 0.884f ? 0.522f : length, 0.04f);
    }
}

TEST_F(GameModeWiringTest, ACardsShadowTakesItsOrderAndAlphaAndHidesWithIt) {
    StartLevelFromHub();
    CardEntity* card = Table()->Board()->Cards().front();
    Rendering::CardEntityRenderer* renderer = card->CardRenderer();
    Rendering::CardEntityShadow* shadow = renderer->Owner().GetComponentInChildren<Rendering::CardEntityShadow>(true);
    ASSERT_NE(shadow, nullptr);
    // The shadow takes over its card's values during a frame, so each change is followed by one
    // step before the shadow is read.
    Step();
    EXPECT_EQ(shadow->ShadowRenderer()->SortingOrder(), renderer->SortingOrder());
    EXPECT_EQ(shadow->ShadowRenderer()->SortingLayerId(), renderer->SortingLayer());
    EXPECT_FLOAT_EQ(shadow->Alpha(), 1.0f);
    renderer->SetSortingOrder(7);
    renderer->SetAlpha(0.3f);
    Step();
    EXPECT_EQ(shadow->ShadowRenderer()->SortingOrder(), 7);
    EXPECT_TRUE(shadow->Owner().ActiveSelf());
    EXPECT_NEAR(shadow->Alpha(), 0.3f, 1e-5f);
    // At alpha 0 the shadow's object is switched off rather than drawn invisibly. Its card must
    // still be watched while it is off, or the return to alpha 1 would not switch it on again.
    renderer->SetAlpha(0);
    Step();
    EXPECT_FALSE(shadow->Owner().ActiveSelf());
    renderer->SetAlpha(1);
    Step();
    EXPECT_TRUE(shadow->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(shadow->Alpha(), 1.0f);
}

// A shadow is left alone while nothing it is made from changes; after a long still spell, a lift of its
// card and a turn of the card's object still reach it on the next frame.
TEST_F(GameModeWiringTest, AStillShadowFollowsItsCardAgainOnTheFrameSomethingChanges) {
    StartLevelFromHub();
    CardEntity* card = Table()->Board()->Cards().front();
    Rendering::CardEntityRenderer* renderer = card->CardRenderer();
    Rendering::CardEntityShadow* shadow = renderer->Owner().GetComponentInChildren<Rendering::CardEntityShadow>(true);
    ASSERT_NE(shadow, nullptr);
    // Two seconds without a change let the shadow settle first; only then does the next change
    // prove that it wakes.
    Step(120);
    const Engine::Vector3 restingScale = shadow->GetTransform().LocalScale();
    renderer->SetPseudoDistance(1);
    Step();
    EXPECT_GT(shadow->GetTransform().LocalScale().x, restingScale.x) << "the lifted card's shadow grows";
    // Taken after the lift, so the comparison below measures the turn alone.
    const Engine::Vector3 offset = shadow->GetTransform().LocalPosition();
    Step(120);
    // An offset (x, y) fixed in the world reads as (y, -x) under a parent turned by 90 degrees.
    // Summing the differences on both axes catches the change whichever axis it shows on.
    renderer->Owner().GetTransform().SetLocalRotation(Engine::Quaternion::EulerZ(90));
    Step();
    const Engine::Vector3 turned = shadow->GetTransform().LocalPosition();
    EXPECT_GT(std::fabs(turned.x - offset.x) + std::fabs(turned.y - offset.y), 0.01f)
        << "the light keeps its direction in the world, so the offset under a turned card turns back";
}

} // namespace
} // namespace Velmora::Tests
