/*
 * Checks how an action graph orders its actions and what the single scene actions do to their
 * targets and to the camera. SetUp reads the fixture JSON and instantiates the first area's scene,
 * and each test then invokes a graph or an action on that scene and advances time itself with Step
 * or StepUntil. What a test asserts before its first step must therefore have happened inside the
 * call. Spy actions share one call list, which makes the order of starts visible across a whole
 * graph.
 */
#include <gtest/gtest.h>

#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/Runtime/Actions/RestorationDelayAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationEnableObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationRevealObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationZoomFocusObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationZoomOutAction.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneActionGraph.h"
#include "Code/Restoration/Runtime/RestorationSceneCamera.h"
#include "Code/Restoration/Runtime/RestorationSceneTemplate.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Support/EngineFixture.h"

// The action graph and the scene actions on a scene built from the fixture's first area.
namespace Velmora::Tests {
namespace {

using namespace Restoration::Playback;
using Engine::Log;
using Engine::LogLevel;

// A hundred frames make one second, so the tolerances below read as frames: 0.02 s is two of them.
constexpr float DT = 1.0f / 100.0f;

// Records its invocations and completes when told to.
class SpyAction : public RestorationSceneAction {
public:
    // The list is held by reference and must outlive the spy; sharing one list among spies is what
    // records their relative order.
    explicit SpyAction(std::string name, std::vector<std::string>& calls) : m_Name(std::move(name)), m_Calls(calls) {}
    // Leaves the action running: it completes only once the test calls SetCompleted(true).
    void OnInvoked(RestorationScene&) override { m_Calls.push_back(m_Name); }
    std::string m_Name;
    std::vector<std::string>& m_Calls;
};

// Needs only the parsed areas, so it builds on EngineFixture and goes without the save folder,
// preferences and progression that RestorationFixture sets up.
class RestorationActionGraphTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AnimationSystem::Install(); // as the application does: the targets' animators play
        collection = Restoration::RestorationAreaProvider::Read(RESTORATION_FIXTURE, "fixture.json");
        scene = collection->First()->m_RestorationScene->Instantiate(nullptr);
        camera = scene->Owner().GetComponent<RestorationSceneCamera>();
    }
    // Searches depth first from the scene's root without looking at the active state, so hidden
    // objects are found too. Returns null for an unknown name, and the tests dereference the
    // result directly, so the name has to exist in the fixture.
    Engine::SceneObject* Object(const char* name) {
        // A std::function, because the lambda has to call itself through a captured name.
        std::function<Engine::SceneObject*(Engine::SceneObject*)> find = [&](Engine::SceneObject* o) -> Engine::SceneObject* {
            if (o->Name() == name) return o;
            for (auto* c : o->Children())
                if (auto* f = find(c)) return f;
            return nullptr;
        };
        return find(&scene->Owner());
    }
    // Pads n to the twelve digits of the last group, so Id(1) ends in 000000000001, the fountain's
    // guid in the fixture. The 36 characters and the terminator fit the buffer; n must not be
    // negative, as a minus sign would take the place of a digit.
    static Engine::Guid Id(int n) {
        char text[40];
        std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
        return *Engine::Guid::TryParse(text);
    }
    std::shared_ptr<Restoration::RestorationAreaCollection> collection;
    RestorationScene* scene = nullptr;
    RestorationSceneCamera* camera = nullptr;
};

// C is reached through both A and B. The expected listing goes level by level; a depth-first walk
// would give root, A, C, B, C.
TEST_F(RestorationActionGraphTest, ADiamondIsListedPerPathAndItsJoinStartsOncePerIncomingEdge) {
    std::vector<std::string> calls;
    auto graph = std::make_shared<RestorationSceneActionGraph>();
    std::map<std::string, std::shared_ptr<SpyAction>> actions;
    std::map<std::string, std::shared_ptr<RestorationSceneActionGraphNode>> nodes;
    for (auto* n : {"root", "A", "B", "C"}) {
        actions[n] = std::make_shared<SpyAction>(n, calls);
        nodes[n] = std::make_shared<RestorationSceneActionGraphNode>();
        nodes[n]->m_Action = actions[n];
    }
    nodes["root"]->m_Output = {nodes["A"], nodes["B"]};
    nodes["A"]->m_Output = {nodes["C"]};
    nodes["B"]->m_Output = {nodes["C"]};
    graph->m_RootNode = nodes["root"];
    std::vector<std::string> order;
    // The cast holds because each node here was given a SpyAction.
    for (auto& node : graph->GetDependancies()) order.push_back(static_cast<SpyAction*>(node->m_Action.get())->m_Name);
    EXPECT_EQ(order, (std::vector<std::string>{"root", "A", "B", "C", "C"}));

    // The root starts within the call itself; its successors wait for it to complete and for a
    // step.
    graph->InvokePlayback(*scene);
    EXPECT_EQ(calls, (std::vector<std::string>{"root"}));
    actions["root"]->SetCompleted(true);
    Step(1, DT);
    EXPECT_EQ(calls, (std::vector<std::string>{"root", "A", "B"}));
    // Only A is complete here, yet C starts: a join does not wait for its other incoming edges.
    actions["A"]->SetCompleted(true);
    Step(1, DT);
    EXPECT_EQ(calls.back(), "C");
    actions["C"]->SetCompleted(true);
    Step(2, DT);
    EXPECT_FALSE(graph->Complete()) << "B is still running";
    // B's completion starts C a second time. The test sets nothing more on C, and the graph still
    // has to finish within two steps.
    actions["B"]->SetCompleted(true);
    Step(2, DT);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "C"), 2);
    EXPECT_TRUE(graph->Complete());
}

// No step is taken in this test, so Prepare and Apply have to change the objects before they
// return.
TEST_F(RestorationActionGraphTest, PrepareAndApplyGiveTheStatesBeforeAndAfterWithoutPlaying) {
    const auto& tasks = *collection->First()->m_RestorationTasks;
    scene->Prepare(tasks);
    EXPECT_TRUE(Object("Bench")->ActiveSelf()) << "concealed by A: shown before";
    EXPECT_FALSE(Object("Lamp")->ActiveSelf()) << "revealed by A1: hidden before";
    for (auto* id : {"A", "A1"}) tasks.FetchByIdentifier(id)->ActionGraph()->Apply(*scene);
    EXPECT_FALSE(Object("Bench")->ActiveSelf());
    EXPECT_TRUE(Object("Lamp")->ActiveSelf());
    EXPECT_FALSE(tasks.FetchByIdentifier("A")->ActionGraph()->Complete()) << "states play nothing";
}

TEST_F(RestorationActionGraphTest, ARevealUnderAnInactiveParentActivatesItAndPlaysItsAnimation) {
    // Group is the fountain's parent. With both switched off, activating the target alone would
    // leave it inactive in the hierarchy.
    Object("Group")->SetActive(false);
    Object("Fountain")->SetActive(false);
    auto reveal = std::make_shared<RestorationRevealObjectAction>();
    reveal->m_Target = Restoration::RestorationSceneTargetReference(Id(1));
    reveal->OnInvoked(*scene);
    EXPECT_TRUE(Object("Group")->ActiveSelf());
    EXPECT_TRUE(Object("Fountain")->ActiveInHierarchy());
    // The reveal lasts as long as its animation, which gets at most 200 frames, or 2 s, to end.
    EXPECT_FALSE(reveal->Completed());
    ASSERT_TRUE(StepUntil([&] { return reveal->Completed(); }, 200, DT));
}

TEST_F(RestorationActionGraphTest, MissingTargetsAndDependenciesCompleteWithTheirErrorTexts) {
    auto reveal = std::make_shared<RestorationRevealObjectAction>();
    reveal->m_Target = Restoration::RestorationSceneTargetReference(Id(99));
    reveal->OnInvoked(*scene);
    EXPECT_TRUE(reveal->Completed());
    EXPECT_TRUE(Log::Contains("[RestorationRevealObjectAction]failed to resolve RestorationSceneTarget reference with expected guid: "
                              "00000000-0000-4000-8000-000000000099",
                              LogLevel::Error));
    // A different unknown guid from the one above: this check names no action class, so with the
    // same guid the reveal's message would already satisfy it.
    auto enable = std::make_shared<RestorationEnableObjectAction>();
    enable->m_Target = Restoration::RestorationSceneTargetReference(Id(98));
    enable->OnInvoked(*scene);
    EXPECT_TRUE(enable->Completed());
    EXPECT_TRUE(Log::Contains("failed to resolve RestorationSceneTarget reference with expected guid: 00000000-0000-4000-8000-000000000098",
                              LogLevel::Error));
    // A graph without a root node throws instead of counting as complete.
    auto graph = std::make_shared<RestorationSceneActionGraph>();
    EXPECT_THROW(graph->InvokePlayback(*scene), std::runtime_error);
    // The frame after the removal lets the zoom run on a scene whose camera is gone; the fixture's
    // camera pointer must not be used from here on.
    camera->Owner().RemoveComponent(camera);
    Step(1, DT);
    auto zoom = std::make_shared<RestorationZoomOutAction>();
    zoom->OnInvoked(*scene);
    EXPECT_TRUE(Log::Contains("can't perform expected zoom focus behaviour as no GameCamera reference could be resolved", LogLevel::Error));
}

TEST_F(RestorationActionGraphTest, DelaysAndZoomsTakeTheirTimes) {
    struct Case {
        float duration, expected;
    };
    // Zero and negative durations have to end within about two frames, while 1.5 s takes about
    // 150. The cap of 1000 frames turns a delay that never completes into a failure instead of a
    // hang.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1.5f, 1.5f}}) {
        auto delay = std::make_shared<RestorationDelayAction>();
        delay->m_Duration = c.duration;
        delay->OnInvoked(*scene);
        int frames = 0;
        while (!delay->Completed() && frames < 1000) Step(1, DT), ++frames;
        EXPECT_NEAR(frames * DT, c.expected, 0.02f) << c.duration;
    }
    // A 5 s zoom lasts 3.5 s plus 0.35 s; the view never leaves the one it started from, and its z stays.
    auto zoom = std::make_shared<RestorationZoomFocusObjectAction>();
    zoom->m_Target = Restoration::RestorationSceneTargetReference(Id(1));
    zoom->m_ZoomDuration = 5;
    // Starts from the centre with a z of its own, so that a zoom which overwrote z would show up
    // below.
    camera->SetPosition({0, 0, -10});
    zoom->OnInvoked(*scene);
    int frames = 0;
    while (!zoom->Completed() && frames < 1000) Step(1, DT), ++frames;
    // 3.85 s is 385 frames, well under the cap, with three frames of slack.
    EXPECT_NEAR(frames * DT, 3.85f, 0.03f);
    // The zoomed size is 384, and 960 - 384 gives the 576 used below.
    EXPECT_NEAR(camera->OrthographicSize(), 960 * 0.4f, 0.01f);
    // The fountain sits at (300, 400); the zoomed view may move 0.5625·576 across and 576 up.
    EXPECT_NEAR(camera->Position().x, 300, 0.01f);
    // Across, the limit is 0.5625 x 576 = 324. As 300 and 400 lie within 324 and 576, nothing is
    // clamped and the camera ends exactly on the fountain.
    EXPECT_NEAR(camera->Position().y, 400, 0.01f);
    EXPECT_FLOAT_EQ(camera->Position().z, -10);
    auto out = std::make_shared<RestorationZoomOutAction>();
    // With no duration the zoom out has to take effect inside OnInvoked, since no step follows
    // before the checks.
    out->m_ZoomDuration = 0;
    out->OnInvoked(*scene);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), RestorationSceneCamera::RESTING_SIZE);
    EXPECT_FLOAT_EQ(camera->Position().x, 0);
}

} // namespace
} // namespace Velmora::Tests
