#include <functional>
#include <memory>
#include <optional>

#include "Engine/UI/EventHandlers.h"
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

} // namespace
} // namespace Velmora::Tests
