// Which introductions keep which out of a level, for every introduction the collection can name: once the
// first of a pair is chosen for a level, the second is not (one way: the second chosen first keeps the
// first out only where that pair is listed too).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Tutorial/TutorialRoutineBehaviour.h"
#include "Code/Tutorial/TutorialRoutineChooser.h"
#include "Code/Tutorial/TutorialRoutineCollection.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using Game::Tutorial::TutorialRoutine;
using Game::Tutorial::TutorialRoutineCollection;

// The introductions by their class names less the common "TutorialRoutine" prefix.
std::string Named(const std::string& shortName) { return "TutorialRoutine" + shortName; }

// Makes one instance of each known introduction, keyed by its full class name. The map sorts by
// that name, so the pairs below are visited, and failures reported, in a fixed order.
std::map<std::string, std::shared_ptr<TutorialRoutine>> EveryIntroduction() {
    std::map<std::string, std::shared_ptr<TutorialRoutine>> made;
    for (const auto& [name, make] : TutorialRoutineCollection::KnownRoutines()) made[name] = make();
    return made;
}

// Each introduction and the ones it keeps out once chosen.
const std::vector<std::pair<std::string, std::vector<std::string>>> KEEPS_OUT = {
    {"ColorCardIntroduction",
     {"SuitCardIntroduction", "ExtraCardIntroduction", "WildcardIntroduction", "RankShiftRankCardIntroduction",
      "MegaCardIntroduction", "FaceUpCardIntroduction"}},
    {"ExtraCardIntroduction",
     {"WildcardIntroduction", "SuitCardIntroduction", "RankShiftRankCardIntroduction", "MegaCardIntroduction",
      "FaceUpCardIntroduction", "ColorCardIntroduction", "WildCardOnBoardIntroduction"}},
    {"FaceUpCardIntroduction",
     {"TwoHitpointIntroduction", "ExtraCardIntroduction", "WildcardIntroduction", "SuitCardIntroduction",
      "RankShiftRankCardIntroduction", "MegaCardIntroduction", "ColorCardIntroduction", "WildCardOnBoardIntroduction"}},
    {"MegaCardIntroduction",
     {"ExtraCardIntroduction", "WildcardIntroduction", "SuitCardIntroduction", "RankShiftRankCardIntroduction",
      "FaceUpCardIntroduction", "ColorCardIntroduction", "WildCardOnBoardIntroduction"}},
    {"RankShiftRankCardIntroduction",
     {"ExtraCardIntroduction", "WildcardIntroduction", "SuitCardIntroduction", "MegaCardIntroduction",
      "FaceUpCardIntroduction", "ColorCardIntroduction", "WildCardOnBoardIntroduction"}},
    {"SuitCardIntroduction",
     {"ExtraCardIntroduction", "WildcardIntroduction", "RankShiftRankCardIntroduction", "MegaCardIntroduction",
      "FaceUpCardIntroduction", "ColorCardIntroduction"}},
    {"TwoHitpointIntroduction",
     {"FaceUpCardIntroduction", "ExtraCardIntroduction", "WildcardIntroduction", "SuitCardIntroduction",
      "RankShiftRankCardIntroduction", "MegaCardIntroduction", "ColorCardIntroduction", "WildCardOnBoardIntroduction"}},
    {"SidescrollingGameModeIntroduction",
     {"StreakIntroduction", "ExtraCardIntroduction", "WildcardIntroduction", "SuitCardIntroduction",
      "RankShiftRankCardIntroduction", "MegaCardIntroduction", "FaceUpCardIntroduction"}},
    {"UndoIntroduction", {"StreakBrokenIntroduction"}},
    {"StreakBrokenIntroduction", {"UndoIntroduction"}},
    {"StreakSaveIntroduction", {"WildcardIntroduction"}},
    {"WildcardIntroduction", {"StreakSaveIntroduction"}},
};

// Pairs that look as if they should conflict and do not: the first chosen leaves the second in.
const std::vector<std::pair<std::string, std::string>> LEAVES_IN = {
    {"ColorCardIntroduction", "TwoHitpointIntroduction"},
    {"ColorCardIntroduction", "WildCardOnBoardIntroduction"},
    {"SuitCardIntroduction", "WildCardOnBoardIntroduction"},
    {"WildCardOnBoardIntroduction", "ExtraCardIntroduction"},
    {"SidescrollingGameModeIntroduction", "ColorCardIntroduction"},
    {"SidescrollingGameModeIntroduction", "TwoHitpointIntroduction"},
    {"StreakIntroduction", "SidescrollingGameModeIntroduction"},
    {"StreakBrokenIntroduction", "StreakIntroduction"},
    {"StreakSaveIntroduction", "StreakBrokenIntroduction"},
    {"ColorCardMatchColorCard", "ColorCardIntroduction"},
    {"ContinueIntroduction", "UndoIntroduction"},
};

// Turns KEEPS_OUT into a set of (chosen, kept out) pairs, checks that LEAVES_IN does not
// contradict it, then asks ConflictsWith about every ordered pair of known introductions. An
// unlisted pair must not conflict, so a new conflict in the code fails here until it is added to
// the table. It needs no engine, level or cards, hence a plain TEST.
TEST(IntroductionConflictTest, EveryOrderedPairConflictsExactlyAsListed) {
    const auto made = EveryIntroduction();
    // Pairs have a direction. Sidescrolling then Streak is listed, but Streak then Sidescrolling
    // is not, and LEAVES_IN names that reverse order as allowed.
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto& [chosen, keptOut] : KEEPS_OUT) {
        // A misspelt name would add a pair that the loops below never look up, so each name must
        // belong to a known introduction first.
        ASSERT_TRUE(made.count(Named(chosen))) << chosen;
        for (const auto& other : keptOut) {
            ASSERT_TRUE(made.count(Named(other))) << other;
            listed.insert({Named(chosen), Named(other)});
        }
    }
    for (const auto& [chosen, other] : LEAVES_IN) {
        ASSERT_TRUE(made.count(Named(chosen)) && made.count(Named(other))) << chosen << ", " << other;
        // Compares the two tables with each other only. The behaviour of these pairs is tested
        // below, where being unlisted means that no conflict is expected.
        EXPECT_FALSE(listed.count({Named(chosen), Named(other)})) << chosen << " is listed as keeping out " << other;
    }
    // Every pair of different introductions; an introduction never keeps out one of its own class.
    for (const auto& [chosenName, chosen] : made) {
        for (const auto& [otherName, other] : made) {
            // Also covers an introduction paired with itself: no such pair is listed, so false is
            // expected.
            const bool expected = listed.count({chosenName, otherName}) > 0;
            // The candidate is asked about the one already chosen, and swapping the two would test
            // the opposite direction. With ExtraCard chosen, WildCardOnBoard must answer true;
            // with WildCardOnBoard chosen, ExtraCard must answer false.
            EXPECT_EQ(other->ConflictsWith(*chosen), expected) << chosenName << " chosen, then " << otherName;
        }
    }
}

// The chooser names the trigger of an introduction whose table is missing; each keeps the name it has
// always logged. The bare game mode has no table at all, so every introduction the level calls for fails
// to resolve and none is chosen (none can keep another out).
class IntroductionTriggerNameTest : public EngineFixture {
protected:
    // Preferences are opened in memory, so the test neither depends on stored progress nor leaves
    // any behind.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Prefs::OpenInMemory();
    }
    // Preferences close last, so they are still open while the engine is torn down.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Prefs::Close();
    }
};

// Builds a level that calls for many introductions at once, offers the chooser the whole
// collection on a game mode without a table, and checks the error logged for each trigger. As
// nothing resolves, nothing is chosen, so conflicts hide no line: ColorCard and SuitCard keep each
// other out in a normal level, yet both must be logged here.
TEST_F(IntroductionTriggerNameTest, AnIntroductionThatCannotResolveIsLoggedByItsTriggersName) {
    auto colour = std::make_shared<Data::Card::ColorCardModel>();
    auto otherColour = std::make_shared<Data::Card::ColorCardModel>();
    auto faceUp = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Two));
    // Face-up and two-hitpoint are behaviours set on ordinary rank cards, not card models of their
    // own, so these cards are prepared before the list is built.
    faceUp->SetBehaviours({Data::Card::CardBehaviourType::FaceUp});
    auto twoHits = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Six));
    twoHits->SetBehaviours({Data::Card::CardBehaviourType::TwoHitpoints});
    auto level = Data::LevelDataObject::Create(
        {colour, otherColour, faceUp, twoHits, std::make_shared<Data::Card::ExtraCardModel>(),
         std::make_shared<Data::Card::MegaCardModel>(), std::make_shared<Data::Card::RankShiftRankCardModel>(),
         std::make_shared<Data::Card::SuitCardModel>(), std::make_shared<Data::Card::WildCardModel>(),
         std::make_shared<Data::Card::KeyCardModel>(), std::make_shared<Data::Card::LockCardModel>()},
        {});
    // This is a property of the level and not of a card, so no entry in the list above could stand
    // in for it.
    level->SetLevelType(Data::LevelType::SideScrolling);
    // The chooser leaves its choice in this object, which is read again once the coroutine has
    // ended.
    auto contents = std::make_shared<Game::GameModeContents>(level);
    auto* game = Engine::SceneObject::Create("Game")->AddComponent<Game::MainGameMode>();
    // A separate object hosts the coroutine, so the game object carries nothing but the bare game
    // mode.
    auto* runner = Engine::SceneObject::Create("Runner")->AddComponent<Game::Tutorial::TutorialRoutineBehaviour>();
    auto collection = std::make_shared<TutorialRoutineCollection>();
    // Only the maker is used; the whole collection is offered, and the level's contents decide
    // which introductions are tried.
    for (const auto& [name, make] : TutorialRoutineCollection::KnownRoutines()) collection->Add(make());
    auto running = runner->StartCoroutine(
        Game::Tutorial::TutorialRoutineChooser::Choose(Engine::Handle<Game::GameMode>(game), contents, collection));
    // Stops as soon as the chooser ends, with 100 frames as the limit. The assertion after it
    // tells a finished run from one that ran out of frames.
    for (int frame = 0; frame < 100 && running.Running(); ++frame) Step();
    ASSERT_FALSE(running.Running());
    EXPECT_TRUE(contents->TutorialRoutines->empty());
    // These names must each appear; an error for some other introduction would not fail the test.
    for (const char* introduction :
         {"BoardIntroduction", "SidescrollingGameModeIntroduction", "ColorCardIntroduction", "ExtraCardIntroduction",
          "MegaCardIntroduction", "RankShiftRankCardIntroduction", "SuitCardIntroduction", "FaceUpCardIntroduction",
          "TwoHitpointIntroduction", "WildCardOnBoardIntroduction", "ColorCardMatchColorCard",
          "LockKeyCardIntroduction"}) {
        // For the first name this gives
        // 'Velmora.Game.Tutorial.TutorialRoutineBoardIntroduction.RoutineTrigger'. The text is
        // matched letter for letter, dots and the spelling "dependancies" included, so rewording
        // the message means changing it here as well.
        const std::string line = "failed to resolve 'Velmora.Game.Tutorial." + Named(introduction) +
                                 ".RoutineTrigger' component dependancies";
        EXPECT_TRUE(Engine::Log::Contains(line, Engine::LogLevel::Error)) << line;
    }
}

} // namespace
} // namespace Velmora::Tests
