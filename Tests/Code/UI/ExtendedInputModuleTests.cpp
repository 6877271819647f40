#include <functional>
#include <memory>
#include <optional>

#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Code/UI/ViewTestFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Log;
using Engine::LogLevel;
using Gate = UI::Input::ExtendedInputModule;

class Recorder : public Engine::Component,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler,
                 public Engine::UI::IPointerClickHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData&) override { Calls().push_back(Name() + ":down"); }
    void OnPointerUp(Engine::UI::PointerEventData&) override { Calls().push_back(Name() + ":up"); }
    void OnPointerClick(Engine::UI::PointerEventData&) override { Calls().push_back(Name() + ":click"); }
};

class ExtendedInputModuleTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        MakeGatedEventSystem();
        auto* canvas = MakeCanvas("UI");
        a = MakeImage("A", canvas->Owner(), {200, 200}, {-300, 0});
        a->Owner().AddComponent<Recorder>();
        // A child without handlers of its own, drawn over A's centre.
        child = MakeImage("AChild", a->Owner(), {80, 80});
        b = MakeImage("B", canvas->Owner(), {200, 200}, {300, 0});
        b->Owner().AddComponent<Recorder>();
        Step();
    }
public:
    static constexpr Engine::Vector2 AT_A{240, 960}, AT_A_EDGE{170, 960}, AT_B{840, 960}, AT_NOTHING{540, 300};
    Engine::UI::Image *a = nullptr, *b = nullptr, *child = nullptr;
};

struct GateCase {
    const char* name;
    std::function<std::shared_ptr<void>(ExtendedInputModuleTest&)> open;
    Engine::Vector2 tap;
    std::vector<std::string> calls;
    const char* log; // an information line expected, or null for none of the refusal lines
};

TEST_F(ExtendedInputModuleTest, GatesDecideWhatATapReaches) {
    auto downOn = [](Engine::SceneObject* (*target)(ExtendedInputModuleTest&)) {
        return [target](ExtendedInputModuleTest& t) -> std::shared_ptr<void> {
            return std::make_shared<Gate::PointerDownLimitScope>(target(t), true);
        };
    };
    auto clickOn = [](ExtendedInputModuleTest& t) -> std::shared_ptr<void> {
        return std::make_shared<Gate::PointerClickLimitScope>(&t.a->Owner(), true);
    };
    auto objA = [](ExtendedInputModuleTest& t) { return &t.a->Owner(); };
    const std::vector<GateCase> cases = {
        {"no gate", [](auto&) { return std::shared_ptr<void>(); }, AT_B, {"B:down", "B:up", "B:click"}, nullptr},
        {"input disabled", [](auto&) { return std::make_shared<Gate::InputDisabledScope>(); }, AT_B, {}, nullptr},
        {"down limited to A, tap on B", downOn(objA), AT_B, {},
         "<color=yellow>ignoring B pointer down handler .. as down event is limited to: A</color>"},
        {"down limited to A, tap on A", downOn(objA), AT_A_EDGE, {"A:down", "A:up", "A:click"}, nullptr},
        {"down limited to A, tap on A's child", downOn(objA), AT_A, {},
         "<color=yellow>ignoring AChild pointer down handler .. as down event is limited to: A</color>"},
        {"down limited to A, tap on empty space", downOn(objA), AT_NOTHING, {}, nullptr},
        {"click limited to A, tap on B", clickOn, AT_B, {"B:down", "B:up"}, nullptr},
        {"click limited to A, tap on A", clickOn, AT_A_EDGE, {"A:down", "A:up", "A:click"}, nullptr},
    };
    for (const GateCase& c : cases) {
        Calls().clear();
        Log::ClearCaptured();
        std::shared_ptr<void> gate = c.open(*this);
        Tap(c.tap);
        Step();
        EXPECT_EQ(Calls(), c.calls) << c.name;
        if (c.log) EXPECT_TRUE(Log::Contains(c.log, LogLevel::Information)) << c.name;
        else EXPECT_EQ(Log::Count("pointer down handler"), 0) << c.name;
        gate.reset();
        EXPECT_TRUE(Gate::IsInputEnabled() && !Gate::HasPointerDownLimit() && !Gate::HasPointerClickLimit()) << c.name;
    }
}

// With release-on-down / release-on-click the module empties the slot after the first delivered press or
// click, so the next tap elsewhere goes through; the owner's later release changes nothing.
TEST_F(ExtendedInputModuleTest, LimitGatesReleasedByTheModuleLetTheNextTapThrough) {
    {
        Gate::PointerDownLimitScope down(&a->Owner(), true);
        Gate::PointerClickLimitScope click(&a->Owner(), true);
        Tap(AT_A_EDGE);
        EXPECT_FALSE(Gate::HasPointerDownLimit());
        EXPECT_FALSE(Gate::HasPointerClickLimit());
        Calls().clear();
        Tap(AT_B);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"B:down", "B:up", "B:click"}));
    }
    EXPECT_TRUE(Gate::ValidPointerDownTarget(&b->Owner()));
}

TEST_F(ExtendedInputModuleTest, DisablingScopesCountAndReleasingTwiceIsHarmless) {
    auto first = std::make_unique<Gate::InputDisabledScope>();
    Gate::InputDisabledScope second;
    first->Release();
    EXPECT_FALSE(Gate::IsInputEnabled());
    Tap(AT_B);
    EXPECT_TRUE(Calls().empty()); // nothing, not even pointer-up, and nothing delivered later
    first->Release();
    first.reset();
    EXPECT_FALSE(Gate::IsInputEnabled());
    second.Release();
    EXPECT_TRUE(Gate::IsInputEnabled());
    Step(2);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ExtendedInputModuleTest, TheNewestLimitWinsAndAnyReleaseEmptiesTheSlot) {
    auto older = std::make_unique<Gate::PointerDownLimitScope>(&a->Owner(), true);
    Gate::PointerDownLimitScope newer(&b->Owner(), true);
    EXPECT_FALSE(Gate::ValidPointerDownTarget(&a->Owner()));
    older->Release(); // an older scope released late empties the slot too
    EXPECT_TRUE(Gate::ValidPointerDownTarget(&a->Owner()));
    older.reset();
    EXPECT_FALSE(Gate::HasPointerDownLimit());
}

TEST_F(ExtendedInputModuleTest, AGateOnADestroyedTargetLimitsNothing) {
    Gate::PointerDownLimitScope down(&a->Owner(), true);
    Engine::SceneObject::Destroy(&a->Owner());
    Step();
    Tap(AT_B);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B:down", "B:up", "B:click"}));
}

// A gate opened inside a routine is released when the routine is cut off, by a stop or by its object going
// away, instead of keeping input shut for the rest of the process.
TEST_F(ExtendedInputModuleTest, GatesOfACutOffRoutineAreReleased) {
    auto holdForever = [](Engine::SceneObject* target) -> Engine::Coroutine {
        Gate::InputDisabledScope disabled;
        Gate::PointerDownLimitScope down(target, true);
        Gate::PointerClickLimitScope click(target, true);
        for (;;) co_await Engine::NextFrame{};
    };
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<Recorder>();
    auto handle = host->StartCoroutine(holdForever(&a->Owner()));
    Step(3);
    EXPECT_FALSE(Gate::IsInputEnabled());
    handle.Stop();
    EXPECT_TRUE(Gate::IsInputEnabled());
    EXPECT_FALSE(Gate::HasPointerDownLimit());
    EXPECT_FALSE(Gate::HasPointerClickLimit());

    host->StartCoroutine(holdForever(&a->Owner()));
    EXPECT_EQ(Gate::OpenInputDisabledScopes(), 1);
    Engine::SceneObject::Destroy(&host->Owner());
    Step();
    EXPECT_TRUE(Gate::IsInputEnabled());
    Tap(AT_B);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B:down", "B:up", "B:click"}));
}

// The owner's release at the end of its step ends the limit set at that moment, also when the module had
// already released the owner's scope and a newer one holds the slot.
TEST_F(ExtendedInputModuleTest, AnOwnersLateReleaseEmptiesTheSlotWhateverHoldsIt) {
    Gate::PointerDownLimitScope first(&a->Owner(), true);
    Tap(AT_A_EDGE); // handled: the module empties the slot
    ASSERT_FALSE(Gate::HasPointerDownLimit());
    Gate::PointerDownLimitScope second(&b->Owner(), true);
    Calls().clear();
    Tap(AT_A_EDGE);
    EXPECT_TRUE(Calls().empty()); // the newer limit holds
    first.Release();
    EXPECT_FALSE(Gate::HasPointerDownLimit());
    Tap(AT_A_EDGE);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

class MoveRecorder : public Engine::Component, public Engine::UI::IMoveHandler, public Engine::UI::ISelectHandler {
public:
    std::vector<std::pair<long long, Engine::UI::MoveDirection>> moves;
    void OnMove(Engine::UI::AxisEventData& e) override {
        moves.emplace_back(Engine::Time::FrameCount(), e.moveDir);
        e.used = true;
    }
    void OnSelect(Engine::UI::BaseEventData&) override {}
};

// Holding an arrow key moves the selection at once, again after the repeat delay, then at the repeat rate;
// a new direction starts over, and letting go ends the run.
TEST_F(ExtendedInputModuleTest, AHeldArrowRepeatsAfterTheDelayThenAtTheRate) {
    auto* selected = MakeImage("Selected", a->Owner(), {40, 40})->Owner().AddComponent<MoveRecorder>();
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(&selected->Owner());
    auto* module = Engine::SceneManager::FindComponent<Gate>();
    Step(30);
    const long long start = Engine::Time::FrameCount() + 1;
    Engine::Input::QueueKey("Right", true);
    Step(60); // one second held
    std::vector<long long> frames;
    for (auto& [frame, dir] : selected->moves) {
        EXPECT_EQ(dir, Engine::UI::MoveDirection::Right);
        frames.push_back(frame - start);
    }
    // At once; after the 0.5 s delay; then every 0.1 s (6 or 7 frames at 60 per second, as the sums fall).
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0], 0);
    EXPECT_GE(frames[1], 30);
    EXPECT_LE(frames[1], 31);
    for (size_t i = 2; i < frames.size(); ++i) {
        EXPECT_GE(frames[i] - frames[i - 1], 6);
        EXPECT_LE(frames[i] - frames[i - 1], 7);
    }
    EXPECT_EQ(module->ConsecutiveMoveCount(), 6);
    selected->moves.clear();
    Engine::Input::QueueKey("Right", false);
    Engine::Input::QueueKey("Up", true);
    Step(40);
    ASSERT_GE(selected->moves.size(), 2u);
    EXPECT_EQ(selected->moves[0].second, Engine::UI::MoveDirection::Up);
    // A new direction is a first move again: its repeat waits for the delay.
    EXPECT_GT(selected->moves[1].first - selected->moves[0].first, 30);
    Engine::Input::QueueKey("Up", false);
    Step();
    EXPECT_EQ(module->ConsecutiveMoveCount(), 0);
}

class DragRecorder : public Engine::Component,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData&) override { Calls().push_back("down"); }
    void OnPointerUp(Engine::UI::PointerEventData&) override { Calls().push_back("up"); }
    void OnBeginDrag(Engine::UI::PointerEventData&) override { Calls().push_back("begin"); }
    void OnDrag(Engine::UI::PointerEventData&) override { Calls().push_back("drag"); }
    void OnEndDrag(Engine::UI::PointerEventData&) override { Calls().push_back("end"); }
};

// Losing the application's focus ends a drag where its pointer is; the release that arrives later finds
// nothing left to end.
TEST_F(ExtendedInputModuleTest, LosingFocusEndsADragInProgress) {
    b->Owner().AddComponent<DragRecorder>();
    Calls().clear();
    using Engine::Input;
    Input::QueuePointer(Engine::PointerPhase::Began, AT_B);
    Step();
    Input::QueuePointer(Engine::PointerPhase::Moved, {AT_B.x + 60, AT_B.y}, 0);
    Step();
    ASSERT_EQ(Calls(), (std::vector<std::string>{"B:down", "down", "begin", "drag"}));
    Calls().clear();
    Input::QueueFocus(false);
    Step();
    // Released where it is: up, the click of the object pressed, then the drag's end.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B:up", "up", "B:click", "end"}));
    Calls().clear();
    Step(3);
    Input::QueueFocus(true);
    Step();
    Input::QueuePointer(Engine::PointerPhase::Ended, {AT_B.x + 60, AT_B.y});
    Step();
    for (const auto& c : Calls()) EXPECT_NE(c, "end");
}

} // namespace
} // namespace Velmora::Tests
