/*
 * Exercises the path of a game event from RaiseEvent to undo. Raising tells the listeners
 * subscribed to that type, then the undo participants and record listeners, and finally fires
 * OnUndoRecorded; the event lands in a step on the undo stack, shared with others when a scope is
 * current. PerformUndo takes the top step and hands its events back to the participants.
 * Subscriptions and stack live and die with the bus made in SetUp, while hooks such as
 * OnUndoRecorded are static and outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/BoardWithdrawn.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/StreakAwarded.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Events/WildCardPurchase.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Game;
using namespace Velmora::Game::Events;
using Velmora::Game::Undo::UndoHandler;

namespace {

// Every participant of these tests writes what it is told into one journal.
std::vector<std::string> g_journal;

// An event that carries a label, so steps can be told apart without cards.
struct Marked : GameEvent, IUndoableEvent {
    explicit Marked(std::string label) : Label(std::move(label)) {}
    std::string Label;
};
struct NotUndoable : GameEvent {};

template <class T>
struct Listener : IGameEventListener<T> {
    explicit Listener(std::string name) : Name(std::move(name)) {}
    void OnEventRaised(const T&) override { g_journal.push_back(Name + " heard"); }
    std::string Name;
};

struct MarkedParticipant : Undo::IUndoableOf<Marked> {
    explicit MarkedParticipant(std::string name, bool fail = false) : Name(std::move(name)), Fail(fail) {}
    void RecordUndo(const Marked& e) override { g_journal.push_back(Name + " record " + e.Label); }
    // The journal entry is written before the throw, so a failing participant still shows that it
    // was called.
    void PerformUndo(const Marked& e) override {
        g_journal.push_back(Name + " undo " + e.Label);
        if (Fail) throw std::runtime_error("broken snapshot");
    }
    std::string Name;
    bool Fail;
};

struct MarkedListeners : Undo::IUndoRecordedListener<Marked>, Undo::IUndoPerformedListener<Marked> {
    void OnRecorded(const Marked& e) override { g_journal.push_back("listener recorded " + e.Label); }
    void OnPerformed(const Marked& e) override { g_journal.push_back("listener performed " + e.Label); }
};

struct MarkedPerformer : Undo::IUndoPerformer<Marked> {
    void PerformUndo(const Marked& e) override { g_journal.push_back("performer undo " + e.Label); }
};

class UndoHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        Velmora::Engine::Log::ClearCaptured();
        m_bus = std::make_unique<GameEventHandler>();
        // The hook is static and would otherwise keep adding to the journal in later tests, so its
        // id is kept for TearDown.
        m_recordedId = UndoHandler::OnUndoRecorded.Add([] { g_journal.push_back("recorded"); });
    }
    void TearDown() override {
        UndoHandler::OnUndoRecorded.Remove(m_recordedId);
        m_bus.reset();
    }
    static void Raise(const std::string& label) { GameEventHandler::RaiseEvent(Marked(label)); }
    // Copies the labels out bottom step first, so the last entry is the next to be undone. The
    // cast is unchecked: call this only while each stored event is a Marked.
    static std::vector<std::vector<std::string>> Stack() {
        std::vector<std::vector<std::string>> out;
        for (auto& step : UndoHandler::Instance()->UndoEventStack()) {
            out.emplace_back();
            for (auto& e : step.Events) out.back().push_back(static_cast<const Marked&>(*e).Label);
        }
        return out;
    }
    using Steps = std::vector<std::vector<std::string>>;

    std::unique_ptr<GameEventHandler> m_bus;
    Velmora::Engine::Event<>::Id m_recordedId = 0;
};

TEST_F(UndoHandlerTest, ListenersAreToldInOrderBeforeTheRecord) {
    Listener<Marked> a("A"), b("B");
    MarkedParticipant recorder("R");
    GameEventHandler::Subscribe<Marked>(&a);
    GameEventHandler::Subscribe<Marked>(&b);
    UndoHandler::Subscribe<Marked>(&recorder);
    Raise("x");
    EXPECT_EQ(g_journal, (std::vector<std::string>{"A heard", "B heard", "R record x", "recorded"}));
    EXPECT_EQ(Stack(), (Steps{{"x"}}));
}

TEST_F(UndoHandlerTest, AnEventRaisedInsideAListenerIsRecordedBeforeItsCause) {
    struct Chain : IGameEventListener<Marked> {
        // The nested raise finishes completely, recording included, while the listeners of rack
        // are still being told. Rack is recorded only after they return, so it lies on top and is
        // undone first.
        void OnEventRaised(const Marked& e) override {
            if (e.Label == "rack") GameEventHandler::RaiseEvent(Marked("board"));
        }
    } chain;
    GameEventHandler::Subscribe<Marked>(&chain);
    Raise("rack");
    EXPECT_EQ(Stack(), (Steps{{"board"}, {"rack"}}));
}

TEST_F(UndoHandlerTest, ListenersOfABaseClassHearNothingAndEventsWithoutTheMarkerAreNotRecorded) {
    Listener<CardWitdrawnEvent> base("base");
    Listener<NotUndoable> plain("plain");
    GameEventHandler::Subscribe<CardWitdrawnEvent>(&base);
    GameEventHandler::Subscribe<NotUndoable>(&plain);
    // Delivery goes by the event's own type: the base listener stays silent although the event is
    // still recorded. The stack is checked by size here because Stack() can only read Marked
    // events.
    GameEventHandler::RaiseEvent(BoardWithdrawn(nullptr));
    GameEventHandler::RaiseEvent(NotUndoable{});
    EXPECT_EQ(g_journal, (std::vector<std::string>{"recorded", "plain heard"}));
    EXPECT_EQ(UndoHandler::Instance()->UndoEventStack().size(), 1u);
}

TEST_F(UndoHandlerTest, StreakAwardedWithoutArgumentsIsDeliveredAndRecorded) {
    Listener<StreakAwarded> l("L");
    GameEventHandler::Subscribe<StreakAwarded>(&l);
    GameEventHandler::RaiseEvent<StreakAwarded>();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"L heard", "recorded"}));
}

TEST_F(UndoHandlerTest, OneScopeIsOneStepUndoneFirstRecordedFirst) {
    MarkedParticipant p("P");
    UndoHandler::Subscribe<Marked>(&p);
    {
        // Both events share the scope's step. Within a step undo runs in recording order, unlike
        // the steps themselves, which are undone newest first. The empty scope that follows adds
        // no step.
        UndoHandler::RecordUndoScope scope("C clear behaviour");
        Raise("withdraw");
        Raise("clear");
    }
    { UndoHandler::RecordUndoScope empty("nothing"); }
    ASSERT_EQ(Stack(), (Steps{{"withdraw", "clear"}}));
    EXPECT_EQ(UndoHandler::Instance()->UndoEventStack()[0].Identifier, "C clear behaviour");
    g_journal.clear();
    UndoHandler::PerformUndo();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"P undo withdraw", "P undo clear"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(UndoHandlerTest, AScopeOpenedInsideAnotherIsStoredAboveItAndLaterSinglesAboveBoth) {
    // A draw started inside a two-hit clear: the draw's step, then a single event, are undone before
    // the clear's step.
    auto outer = std::make_unique<UndoHandler::RecordUndoScope>("C TwoHitpoint clear");
    Raise("hit");
    {
        // Closing the inner scope does not make the outer one current again, so the single event
        // gets a step of its own. The stack grows as draw, single; when the outer scope closes,
        // its step goes in at height 0, where it was opened, giving hit, draw, single.
        UndoHandler::RecordUndoScope inner("rack withdraw");
        Raise("draw");
    }
    Raise("single");
    outer.reset();
    EXPECT_EQ(Stack(), (Steps{{"hit"}, {"draw"}, {"single"}}));
}

TEST_F(UndoHandlerTest, TwoOverlappingClearsKeepSeparatePlacesInTheOrderTheyBegan) {
    Raise("before");
    auto first = std::make_unique<UndoHandler::RecordUndoScope>("A clear behaviour");
    Raise("A");
    auto second = std::make_unique<UndoHandler::RecordUndoScope>("B clear behaviour");
    Raise("B");
    // Both scopes opened at height 1. Once A is stored the stack is before, A; putting B at its
    // plain opening height would give before, B, A and undo A first, so B has to go above the step
    // of the scope that opened earlier.
    first.reset();  // A lands first
    second.reset(); // then B
    // Both scopes opened at the same stack height; the later clear must be undone first.
    EXPECT_EQ(Stack(), (Steps{{"before"}, {"A"}, {"B"}}));
    MarkedParticipant p("P");
    UndoHandler::Subscribe<Marked>(&p);
    g_journal.clear();
    UndoHandler::PerformUndo();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"P undo B"}));
}

TEST_F(UndoHandlerTest, ClosingAScopeWhileAnotherIsCurrentLeavesNoneCurrent) {
    auto a = std::make_unique<UndoHandler::RecordUndoScope>("a");
    auto b = std::make_unique<UndoHandler::RecordUndoScope>("b");
    Raise("b1");
    // Closing a clears the current scope even though that is b, so the loose event is not
    // collected by b. Scope a held nothing and leaves no step.
    a.reset();
    Raise("loose");
    EXPECT_EQ(UndoHandler::CurrentScope(), nullptr);
    b.reset();
    // b began before the loose event, so its step lies below it.
    EXPECT_EQ(Stack(), (Steps{{"b1"}, {"loose"}}));
}

TEST_F(UndoHandlerTest, RecordDisabledScopeLeavesStackAndRecordersUntouched) {
    MarkedParticipant p("P");
    UndoHandler::Subscribe<Marked>(&p);
    {
        UndoHandler::RecordDisabledScope disabled;
        Raise("deal");
    }
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(Stack().empty());
    Raise("move");
    EXPECT_EQ(Stack(), (Steps{{"move"}}));
}

TEST_F(UndoHandlerTest, UnavailabilityScopeBlocksUndoUntilClosed) {
    MarkedParticipant p("P");
    UndoHandler::Subscribe<Marked>(&p);
    Raise("x");
    {
        UndoHandler::UndoUnavailabilityScope moving;
        EXPECT_FALSE(UndoHandler::Available());
        // Undo does nothing here and raises no error: the step stays on the stack and is available
        // again after the scope closes.
        UndoHandler::PerformUndo();
        EXPECT_EQ(Stack().size(), 1u);
    }
    EXPECT_TRUE(UndoHandler::Available());
}

TEST_F(UndoHandlerTest, AFailingPerformerIsLoggedTheOthersRunAndTheStepIsPopped) {
    MarkedParticipant broken("broken", true), healthy("healthy");
    UndoHandler::Subscribe<Marked>(&broken);
    UndoHandler::Subscribe<Marked>(&healthy);
    Raise("older");
    {
        UndoHandler::RecordUndoScope scope("s");
        Raise("e1");
        Raise("e2");
    }
    g_journal.clear();
    // A throw is contained to the one participant and event that raised it. The rest of the step
    // still runs, and then the step is popped as a whole.
    UndoHandler::PerformUndo();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"broken undo e1", "healthy undo e1", "broken undo e2", "healthy undo e2"}));
    EXPECT_TRUE(Velmora::Engine::Log::Contains("broken snapshot", Velmora::Engine::LogLevel::Error));
    // A second undo reaches the older step instead of applying part of this one again.
    EXPECT_EQ(Stack(), (Steps{{"older"}}));
}

TEST_F(UndoHandlerTest, UndoingTheLastStepTellsPerformedThenStackEmptied) {
    auto performed = UndoHandler::OnUndoPerformed.Add([] { g_journal.push_back("performed"); });
    auto emptied = UndoHandler::OnUndoStackEmptied.Add([] { g_journal.push_back("emptied"); });
    Raise("a");
    Raise("b");
    g_journal.clear();
    // The emptied hook fires only when an undo takes the last step, after the performed hook of
    // that same undo: two steps give two performed entries and one emptied.
    UndoHandler::PerformUndo();
    UndoHandler::PerformUndo();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"performed", "performed", "emptied"}));
    UndoHandler::OnUndoPerformed.Remove(performed);
    UndoHandler::OnUndoStackEmptied.Remove(emptied);
}

TEST_F(UndoHandlerTest, APerformerOnlyParticipantIsNotToldAtRecording) {
    // The performer subscribes through the same call as full participants. Recording passes it by
    // but keeps the event, so undo can still hand it over.
    MarkedPerformer performer;
    UndoHandler::Subscribe<Marked>(&performer);
    Raise("x");
    EXPECT_EQ(g_journal, (std::vector<std::string>{"recorded"}));
    UndoHandler::PerformUndo();
    EXPECT_EQ(g_journal.back(), "performer undo x");
}

TEST_F(UndoHandlerTest, ANewBusDropsTheListenersAndParticipantsOfTheLevelBefore) {
    Listener<Marked> old("old");
    MarkedParticipant p("P");
    GameEventHandler::Subscribe<Marked>(&old);
    UndoHandler::Subscribe<Marked>(&p);
    // The right side is built first, so for a moment both buses exist, and the old one is
    // destroyed after the new one is made. The recording below shows that the old destructor
    // leaves the new instance in place.
    m_bus = std::make_unique<GameEventHandler>();
    Raise("x");
    EXPECT_EQ(g_journal, (std::vector<std::string>{"recorded"}));
}

TEST_F(UndoHandlerTest, ADestroyedBusLeavesNoInstanceAndAScopeOfItsLevelStoresNothingLater) {
    auto scope = std::make_unique<UndoHandler::RecordUndoScope>("left open");
    Raise("x");
    m_bus.reset();
    EXPECT_EQ(GameEventHandler::Instance(), nullptr);
    EXPECT_EQ(UndoHandler::Instance(), nullptr);
    EXPECT_FALSE(UndoHandler::Available());
    m_bus = std::make_unique<GameEventHandler>();
    // The scope closes only after its bus is gone and a new one stands. It must drop its collected
    // event rather than put it on the new level's stack, where undo would act on a level that no
    // longer exists.
    scope.reset();
    EXPECT_TRUE(UndoHandler::Instance()->UndoEventStack().empty());
}

TEST_F(UndoHandlerTest, RecordAndPerformListenersFollowTheParticipants) {
    MarkedParticipant p("P");
    MarkedListeners listeners;
    UndoHandler::Subscribe<Marked>(&p);
    // One object implements both listener interfaces, so the cast picks which Listen overload is
    // meant; without it the call would be ambiguous.
    UndoHandler::Listen<Marked>(static_cast<Undo::IUndoRecordedListener<Marked>*>(&listeners));
    UndoHandler::Listen<Marked>(static_cast<Undo::IUndoPerformedListener<Marked>*>(&listeners));
    Raise("x");
    UndoHandler::PerformUndo();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"P record x", "listener recorded x", "recorded", "P undo x",
                                                   "listener performed x"}));
}

TEST_F(UndoHandlerTest, DevelopmentBuildsTraceRecordsScopesAndIgnoredEvents) {
    DevelopmentLog::SetEnabledOverride(true);
    {
        UndoHandler::RecordUndoScope scope("rack withdraw");
        Raise("x");
    }
    {
        UndoHandler::RecordDisabledScope disabled;
        Raise("y");
    }
    DevelopmentLog::ClearOverride();
    using Velmora::Engine::Log;
    EXPECT_TRUE(Log::Contains("UndoHandler.Record<Marked>"));
    EXPECT_TRUE(Log::Contains("   add <Marked> to <color=cyan>'rack withdraw'</color> scoped event collection"));
    EXPECT_TRUE(Log::Contains("<color=yellow>ignoring <Marked> as record disabled scope exists</color>"));
    // Entries captured above would still match, so they are dropped before checking that the last
    // event leaves no trace.
    Log::ClearCaptured();
    Raise("z");
    EXPECT_FALSE(Log::Contains("UndoHandler.Record<Marked>")); // production builds stay quiet
}

} // namespace
