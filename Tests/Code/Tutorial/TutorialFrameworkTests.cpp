// The tutorial framework: completion records, the collection, choosing a level's introductions, the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Tutorial/TutorialRoutineBehaviour.h"
#include "Code/Tutorial/TutorialRoutineChooser.h"
#include "Code/Tutorial/TutorialRoutineCollection.h"
#include "Code/Tutorial/TutorialRoutineConflicts.h"
#include "Code/Tutorial/TutorialRoutineLockKeyCardIntroduction.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Game::Tutorial;

// A stand-in introduction: its trigger and dependency lookup answer as set; its routine counts its steps.
class FakeTrigger : public TutorialRoutineTrigger {
public:
    // Starts true so that a fake passes the availability check unless a test switches it off to
    // have the chooser skip it.
    bool available = true;
    bool Available(const Game::GameModeContents&) override { return available; }
};

// A keeps B out; C and D keep each other out; E declares nothing.
const TutorialRoutineConflicts& FakeConflicts() {
    // The first list holds one-way pairs, the keeper first and the one kept out second. Among
    // makes the rule hold both ways for its names. The table is built on the first call and shared
    // after that.
    static const TutorialRoutineConflicts table({{{"A"}, {"B"}}, TutorialRoutineConflicts::Among({"C", "D"})});
    return table;
}

// A routine whose answers are public fields, so a test sets them before choosing or hosting it and
// reads the counters afterwards. With the defaults it is available, resolves its dependencies and
// opens no gate.
class Fake : public TutorialRoutine {
public:
    explicit Fake(std::string id) : m_Id(std::move(id)) {}
    FakeTrigger trigger;
    bool resolves = true;
    // Steps counts the passes of the routine's loop; cancels and completes count calls to the two
    // hooks. A test can thus tell a routine that was stopped and told of it from one that was
    // dropped silently.
    int steps = 0, cancels = 0, completes = 0;
    bool gateOnBegin = false;

    TutorialRoutineTrigger& Trigger() override { return trigger; }
    // The argument goes in as the keeper and this routine as the one kept out. B asked about A
    // looks up (A, B) and conflicts; A asked about B looks up (B, A) and does not. Swapping the
    // two would reverse every one-way rule.
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return FakeConflicts().KeepsOut(routine.Identifier(), Identifier());
    }
    // The identifier does more than name the routine: the conflict table matches on it, and the
    // completion records are stored under it with ".Completed" or ".Invoked" appended.
    std::string Identifier() const override { return m_Id; }
    bool ResolveComponentDependancies(Game::GameMode&) override { return resolves; }
    Engine::Coroutine Routine() override {
        // Both gates open before the first step, so they already hold when BeginTutorial returns.
        // They are opened through OpenGate and not closed here, which leaves the closing to
        // whatever ends the routine.
        if (gateOnBegin) {
            OpenGate<Game::RackedCardCollection::WithdawDisabledScope>("fake tutorial");
            OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&Owner(), true);
        }
        // The loop has no end of its own, so the routine stops by being cancelled or destroyed.
        // The count goes up before the wait: it is 1 as soon as the routine begins and grows by
        // one for each frame after that.
        while (true) {
            ++steps;
            co_await Engine::NextFrame{};
        }
    }
    void OnComplete() override { ++completes; }
    void OnCancelled() override { ++cancels; }
    // Made on the first call, so a fake that never opens the pointer gate adds no object to the
    // scene.
    Engine::SceneObject& Owner() {
        if (!m_Target) m_Target = Engine::SceneObject::Create("Forced tap target");
        return *m_Target;
    }
    Engine::SceneObject* m_Target = nullptr;

private:
    std::string m_Id;
};

class A : public Fake {
public:
    A() : Fake("A") {}
};
class B : public Fake {
public:
    B() : Fake("B") {}
};
class C : public Fake {
public:
    C() : Fake("C") {}
};
class D : public Fake {
public:
    D() : Fake("D") {}
};
class E : public Fake {
public:
    // Takes a free name, so one type can play many introductions in a single collection. Conflicts
    // go by identifier and not by type, so a name outside the table conflicts with nothing.
    explicit E(std::string id = "E") : Fake(std::move(id)) {}
};

// Gives each test an empty level, a game mode to hang hosts on and a separate runner for the
// choosing coroutine. Choose drives the real chooser frame by frame, and Of builds the collection
// it reads.
class TutorialFrameworkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Completion is read from the preferences, so each test starts from in-memory ones and
        // writes its records there.
        Engine::Prefs::OpenInMemory();
        m_Contents = std::make_shared<Game::GameModeContents>(Data::LevelDataObject::Create({}, {}));
        m_Game = Engine::SceneObject::Create("Game")->AddComponent<Game::MainGameMode>();
        m_Runner = Engine::SceneObject::Create("Runner")->AddComponent<Game::Tutorial::TutorialRoutineBehaviour>();
    }
    void TearDown() override {
        // The base fixture goes down while the preferences are still open, the reverse of the
        // order in SetUp.
        EngineFixture::TearDown();
        Engine::Prefs::Close();
    }
    // Chooses from the collection; returns the chosen identifiers and, through `frames`, the frames it took.
    std::vector<std::string> Choose(std::shared_ptr<TutorialRoutineCollection> collection, int* frames = nullptr) {
        // The runner has no routine of its own and is never begun; it just carries the coroutine.
        // The hosts the chooser makes belong to the game mode instead.
        auto running = m_Runner->StartCoroutine(
            TutorialRoutineChooser::Choose(Engine::Handle<Game::GameMode>(m_Game), m_Contents, collection));
        int n = 0;
        // The cap of 100 frames keeps a chooser that never finishes from hanging the test run.
        while (running.Running() && n < 100) {
            Step();
            ++n;
        }
        if (frames) *frames = n;
        std::vector<std::string> ids;
        // The list is an optional and is dereferenced unchecked, so the chooser has to set it even
        // when it picks nothing.
        for (auto& host : *m_Contents->TutorialRoutines)
            if (auto* h = dynamic_cast<TutorialRoutineBehaviour*>(host.Get())) ids.push_back(h->Routine()->Identifier());
        return ids;
    }
    static std::shared_ptr<TutorialRoutineCollection> Of(std::vector<std::shared_ptr<TutorialRoutine>> routines) {
        auto collection = std::make_shared<TutorialRoutineCollection>();
        for (auto& r : routines) {
            // A null pointer stands for an entry that could not be made. It keeps its place in the
            // collection as an empty slot.
            if (r) collection->Add(r);
            else collection->AddEmptySlot();
        }
        return collection;
    }
    std::shared_ptr<Game::GameModeContents> m_Contents;
    // The scene objects own both components. Once a test destroys the game's object, this pointer
    // must not be used again.
    Game::MainGameMode* m_Game = nullptr;
    TutorialRoutineBehaviour* m_Runner = nullptr;
};

TEST_F(TutorialFrameworkTest, CompletionRecordsAndTheSetter) {
    auto routine = std::make_shared<E>("Streak Introduction");
    EXPECT_FALSE(routine->Completed());
    // An invoked count of 2 makes the routine completed without any ".Completed" record. The key
    // is deleted again below so that the later checks rest on the setter alone.
    Engine::Prefs::SetInt("Streak Introduction.Invoked", 2);
    EXPECT_TRUE(routine->Completed());
    Engine::Prefs::DeleteKey("Streak Introduction.Invoked");
    int raised = 0;
    routine->OnRoutineCompleted.Add([&raised] { ++raised; });
    routine->SetCompleted(false);
    // The default of -1 tells a stored 0 from a missing key: setting false does write a record,
    // but it raises no event and calls no hook.
    EXPECT_EQ(Engine::Prefs::GetInt("Streak Introduction.Completed", -1), 0);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(routine->completes, 0);
    routine->SetCompleted(true);
    EXPECT_EQ(Engine::Prefs::GetInt("Streak Introduction.Completed", -1), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(routine->completes, 1);
    EXPECT_TRUE(routine->Completed());
}

TEST_F(TutorialFrameworkTest, ChoosingSkipsCompletedInvokedDisabledUnavailableAndUnresolvedIntroductions) {
    auto completed = std::make_shared<E>("Completed");
    Engine::Prefs::SetInt("Completed.Completed", 1);
    auto invoked = std::make_shared<E>("Invoked");
    Engine::Prefs::SetInt("Invoked.Invoked", 2);
    auto disabled = std::make_shared<E>("Disabled");
    disabled->SetEnabled(false);
    auto unavailable = std::make_shared<E>("Unavailable");
    unavailable->trigger.available = false;
    auto unresolved = std::make_shared<E>("Unresolved");
    unresolved->resolves = false;
    auto first = std::make_shared<E>("First");
    auto last = std::make_shared<E>("Last");
    // Each entry between First and Last fails for a different reason. Last being chosen shows that
    // no skip, not even the empty slot or the failed lookup, ends the walk through the collection.
    const auto chosen = Choose(Of({first, completed, invoked, disabled, nullptr, unavailable, unresolved, last}));
    EXPECT_EQ(chosen, (std::vector<std::string>{"First", "Last"}));
    EXPECT_TRUE(Engine::Log::Contains(TutorialRoutineCollection::NULL_ROUTINE_MESSAGE, Engine::LogLevel::Information));
    // The error names the type of the trigger, not the introduction's identifier, so every fake
    // would log this same text.
    EXPECT_TRUE(Engine::Log::Contains(
        "failed to resolve 'Velmora.Tests.(anonymous namespace).FakeTrigger' component dependancies", Engine::LogLevel::Error));
    // A disabled introduction is passed over without a line in the log, unlike the empty slot and
    // the unresolved one.
    EXPECT_FALSE(Engine::Log::Contains("Disabled"));
    // The hosts are children of the game mode, named after their introduction, in chosen order.
    auto* host = dynamic_cast<TutorialRoutineBehaviour*>((*m_Contents->TutorialRoutines)[0].Get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Owner().Name(), "TutorialRoutineBehaviour<First>");
    EXPECT_EQ(host->Owner().Parent(), &m_Game->Owner());
    // Choosing makes the hosts but begins none of them.
    EXPECT_FALSE(host->Begun());
}

// A candidate is checked against all those already chosen, not just the last. With A, E, B the
// first two take a frame each, then B is dropped because of A at no cost, which gives 2 frames.
TEST_F(TutorialFrameworkTest, TheCollectionOrderDecidesOneWayConflicts) {
    struct Case {
        std::vector<std::shared_ptr<TutorialRoutine>> order;
        std::vector<std::string> chosen;
        int frames;
    };
    // A conflict skip takes the next introduction at once; every other one costs a frame.
    const Case cases[] = {
        {{std::make_shared<A>(), std::make_shared<B>()}, {"A"}, 1},
        {{std::make_shared<B>(), std::make_shared<A>()}, {"B", "A"}, 2},
        {{std::make_shared<C>(), std::make_shared<D>()}, {"C"}, 1},
        {{std::make_shared<D>(), std::make_shared<C>()}, {"D"}, 1},
        {{std::make_shared<A>(), std::make_shared<E>(), std::make_shared<B>()}, {"A", "E"}, 2},
    };
    // All cases share one game mode and one contents object, so each choice has to replace the
    // list of the one before. If it added to it, the second case would also report the first one's
    // A.
    for (const Case& c : cases) {
        int frames = 0;
        EXPECT_EQ(Choose(Of(c.order), &frames), c.chosen);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(TutorialFrameworkTest, AMissingCollectionGivesTheLevelNoIntroductions) {
    EXPECT_TRUE(Choose(nullptr).empty());
    // The list is set but empty, which marks the choice as made with nothing chosen.
    EXPECT_TRUE(m_Contents->TutorialRoutines.has_value());
    EXPECT_TRUE(Engine::Log::Contains(
        "failed to load TutorialRoutineCollection instance at expected path: 'Tutorial/Tutorial Routines.asset'",
        Engine::LogLevel::Error));
}

TEST_F(TutorialFrameworkTest, TheHostBeginsCancelsAndClosesTheGatesOfItsRoutine) {
    // Cancelled before it began: destroyed, the routine not told.
    auto idle = std::make_shared<E>();
    Engine::Handle<TutorialRoutineBehaviour> unbegun(TutorialRoutineBehaviour::Create(*m_Game, idle));
    unbegun->CancelTutorial();
    // The handle turns false as soon as the host is gone. No frame is stepped here, so a host that
    // has not begun is destroyed within the cancel call itself.
    EXPECT_FALSE(unbegun);
    EXPECT_EQ(idle->cancels, 0);

    // Begun: the first step runs inside the call; a cancel stops it before its next step and closes its gate.
    auto running = std::make_shared<E>();
    running->gateOnBegin = true;
    Engine::Handle<TutorialRoutineBehaviour> host(TutorialRoutineBehaviour::Create(*m_Game, running));
    host->BeginTutorial();
    EXPECT_EQ(running->steps, 1);
    EXPECT_FALSE(Game::RackedCardCollection::WithdrawEnabled());
    Step(2);
    // One step inside BeginTutorial and one for each of the two frames make 3.
    EXPECT_EQ(running->steps, 3);
    EXPECT_TRUE(UI::Input::ExtendedInputModule::HasPointerDownLimit());
    host->CancelTutorial();
    EXPECT_EQ(running->cancels, 1);
    EXPECT_TRUE(Game::RackedCardCollection::WithdrawEnabled());
    EXPECT_FALSE(UI::Input::ExtendedInputModule::HasPointerDownLimit());
    // Two more frames would bring the count to 5 if the coroutine were still running.
    Step(2);
    EXPECT_EQ(running->steps, 3);
    EXPECT_FALSE(host);
    // A cancel records no completion.
    EXPECT_FALSE(running->Completed());

    // Gone with the game mode without a cancel: its gate closes all the same.
    auto orphan = std::make_shared<E>();
    orphan->gateOnBegin = true;
    // The returned host need not be kept: it is a child of the game mode's object, and so it goes
    // when that object is destroyed below.
    TutorialRoutineBehaviour::Create(*m_Game, orphan)->BeginTutorial();
    EXPECT_FALSE(Game::RackedCardCollection::WithdrawEnabled());
    Engine::SceneObject::Destroy(&m_Game->Owner());
    // The gates are checked after a frame has passed, not straight after the call to destroy.
    Step();
    EXPECT_TRUE(Game::RackedCardCollection::WithdrawEnabled());
    EXPECT_FALSE(UI::Input::ExtendedInputModule::HasPointerDownLimit());
    EXPECT_FALSE(orphan->Completed());
}

TEST_F(TutorialFrameworkTest, BeginningAHostWithoutARoutineThrows) {
    // Creating a host with a null routine is accepted; the error comes when it is told to begin.
    auto* host = TutorialRoutineBehaviour::Create(*m_Game, nullptr);
    try {
        host->BeginTutorial();
        // FAIL records the failure and returns from the test, so reaching this line is not
        // mistaken for the expected exception.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "failed to begin tutorial as routine is null");
    }
}

TEST_F(TutorialFrameworkTest, UnknownOrBrokenEntriesBecomeEmptySlotsAndAreNeverMade) {
    // Slots 0 and 2 are well formed, the latter disabled. Slot 1 names a foreign type, 3 to 5 each
    // have one field of the wrong kind or value, 6 is null and 7 is a bare string instead of an
    // object.
    const auto json = nlohmann::json::parse(R"({"type": "TutorialRoutineCollection", "m_Routines": [
        {"type": "TutorialRoutineBoardIntroduction", "m_DialogueText": "Clear!", "m_DialoguePosition": "BotMiddle",
         "m_PointerOffset": [0.2, -0.3]},
        {"type": "std::filesystem::path"},
        {"type": "TutorialRoutineStreakIntroduction", "m_RoutineEnabled": false},
        {"type": "TutorialRoutineRackIntroduction", "m_DialogueText": 5},
        {"type": "TutorialRoutineRackIntroduction", "m_DialoguePosition": "Sideways"},
        {"type": "TutorialRoutineRackIntroduction", "m_PointerOffsetRack": [1, "up"]},
        null,
        "TutorialRoutineBoardIntroduction"
    ]})");
    auto collection = TutorialRoutineCollection::FromJson(json, "Tutorial/Tutorial Routines.json");
    // A broken entry keeps its slot, so indexes still match the JSON array. The assertion also
    // guards the indexing below.
    ASSERT_EQ(collection->Slots().size(), 8u);
    const auto& board = collection->Slots()[0].Routine;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_DialogueText, "Clear!");
    EXPECT_EQ(board->m_DialoguePosition, UI::TutorialDialoguePosition::BotMiddle);
    EXPECT_FLOAT_EQ(board->m_PointerOffset.y, -0.3f);
    // A disabled entry is made with its values and passed over by the enumeration.
    ASSERT_NE(collection->Slots()[2].Routine, nullptr);
    EXPECT_FALSE(collection->Slots()[2].Routine->Enabled());
    for (size_t i : {1u, 3u, 4u, 5u, 6u, 7u}) EXPECT_EQ(collection->Slots()[i].Routine, nullptr) << i;
    EXPECT_TRUE(Engine::Log::Contains("names 'std::filesystem::path', which is no tutorial routine"));
    // The message gives the path to the field at fault, with the entry's index in the array.
    EXPECT_TRUE(Engine::Log::Contains("m_Routines[3].m_DialogueText"));
    // Loading has logged lines of its own. Clearing them leaves what the enumeration writes, which
    // is what the count below is about.
    Engine::Log::ClearCaptured();
    const auto routines = collection->Routines();
    ASSERT_EQ(routines.size(), 1u);
    int nullLines = 0;
    for (const auto& entry : Engine::Log::Captured())
        if (entry.text == TutorialRoutineCollection::NULL_ROUTINE_MESSAGE) ++nullLines;
    // Of the 8 slots one is returned and one is disabled and passed over without this line; the
    // other 6 are empty and log it once each.
    EXPECT_EQ(nullLines, 6);
}

// The packaged collection: every introduction, in the order that settles the one-way conflicts, all
// enabled.
TEST_F(TutorialFrameworkTest, ThePackagedCollectionListsEveryIntroductionInItsOrder) {
    auto collection = TutorialRoutineCollection::Load();
    ASSERT_NE(collection, nullptr);
    std::vector<std::string> types;
    // A slot without a routine gives its type name instead, so a mismatch shows which entry could
    // not be made.
    for (const auto& slot : collection->Slots()) types.push_back(slot.Routine ? slot.Routine->Identifier() : slot.Type);
    EXPECT_EQ(types, (std::vector<std::string>{
                         "Board Withdraw Introduction", "Rack Withdraw Introduction", "Side Scrolling Introduction",
                         "TwoHitpoints Introduction", "FaceUp Introduction", "MegaCard Introduction",
                         "RankShift RankCard Introduction", "SuitCard Introduction", "ExtraCard Introduction",
                         "ColorCard Introduction", "WildCard on Board Introduction", "ColorCard match with ColorCard",
                         "Lock & Key card Introduction", "Continue Introduction", "Undo Introduction",
                         "Streak Introduction", "Streak Broken Introduction", "Streak Double Payout Introduction",
                         "Streak Save Introduction", "WildCard Introduction", "WildCard Withdraw Introduction"}));
    // The enumeration leaves out disabled and empty slots, so the sizes agree just when every
    // entry was made and is enabled.
    EXPECT_EQ(collection->Routines().size(), collection->Slots().size());
    for (const auto& slot : collection->Slots()) {
        ASSERT_NE(slot.Routine, nullptr);
        // The lock and key introduction speaks through its two stages' own texts.
        if (auto* lockKey = dynamic_cast<Game::Tutorial::TutorialRoutineLockKeyCardIntroduction*>(slot.Routine.get())) {
            EXPECT_FALSE(lockKey->m_DialogueLockCard.Text.empty());
            EXPECT_FALSE(lockKey->m_DialogueUnlockAvailable.Text.empty());
            // A delay above zero means that the lock card's text cannot be dismissed at the
            // instant it appears.
            EXPECT_GT(lockKey->m_DialogueLockCard.DismissalDelay, 0);
        } else {
            EXPECT_NE(slot.Routine->m_DialogueText, "Placeholder text");
        }
    }
    EXPECT_FALSE(Engine::Log::Contains("null routine reference"));
}

} // namespace
} // namespace Velmora::Tests
