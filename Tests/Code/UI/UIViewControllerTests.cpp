/*
 * Exercises the controller that creates views and widgets from templates, keeps views in a stack
 * and unloads them. A test makes a controller, subscribes to the hubs, creates views and compares
 * the shared Calls log, counters or captured log lines with what it expects. The controller has to
 * come first, because hub subscriptions made earlier are lost. Close is deferred to the frame end
 * and may wait for an exit animation, so tests step frames after it and, where destruction
 * matters, watch an engine handle instead of the raw view pointer. Creation and CloseImmediate are
 * checked without stepping.
 */
#include <stdexcept>

#include "Tests/Code/UI/ViewTestFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Log;
using Engine::LogLevel;
using UI::UIView;
using UI::UIViewController;
using VT = UIViewController::ViewTemplate;

// Tests count this line as well as look for it, so the text must match the logged one.
constexpr const char* MISSING_LINE = "found missing template reference in m_ViewTemplates collection; please investigate";

class UIViewControllerTest : public ViewFixture {};

// Created, loaded (prepare, model-less load, model, typed load), sound, created event, entry; then on unload
// exit, hook, unloaded event, close callbacks, destruction.
TEST_F(UIViewControllerTest, HookOrderOnOpenAndOnAnimatedClose) {
    MakeController();
    UIViewController::ForViewType<AnimatedView>().OnViewCreated.Add(
        [](auto&, AnimatedView*) { Calls().push_back("created-event"); });
    // Subscribed on the UIView hub and not on AnimatedView's, because Close unloads the view under
    // UIView.
    UIViewController::ForViewType<UIView>().OnViewUnloaded.Add([](auto&, UIView*) { Calls().push_back("unloaded-event"); });
    AnimatedView* view = UIViewController::CreateView<AnimatedView>();
    view->OnClose().Add([](UIView*) { Calls().push_back("on-close"); });
    EXPECT_EQ(Calls(), (std::vector<std::string>{"prepare", "loaded", "created-event", "prepare-animation", "entry-started"}));

    Calls().clear();
    // The handle turns false once the object is destroyed, so the wait below can see the
    // destruction without touching a dangling pointer.
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    view->Close();
    EXPECT_TRUE(Calls().empty()); // the unload starts at the end of the frame
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"exit-started"}));
    // The exit lasts 0.5 s, about 30 frames, so 60 leaves room for the frame-end steps around it.
    ASSERT_TRUE(StepUntil([&] { return !object; }, 60));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"exit-started", "unloaded-hook", "unloaded-event", "on-close"}));
}

TEST_F(UIViewControllerTest, AViewWithAModelSeesTheDefaultWhilePreparingAndTheModelWhenLoaded) {
    MakeController();
    // The model type defaults to 0, so "prepare:0" shows that the 7 was not yet set. "loaded:7/7"
    // shows that the argument and ViewModel() agree by then.
    SpyView* view = UIViewController::CreateView<SpyView, SpyModel>(SpyModel{7});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"prepare:0", "loaded:7/7"}));
    EXPECT_EQ(view->ViewModel().Value, 7);
}

TEST_F(UIViewControllerTest, EmptyTemplateEntriesAreReportedOnEveryWalkUntilTheMatch) {
    // The walk to PlainView passes the first empty entry and stops before the second, giving one
    // report. The search for SpyView matches nothing, passes both and gives two.
    MakeController({VT::Missing(), VT::Of<PlainView>(), VT::Missing()});
    UIViewController::CreateView<PlainView>();
    EXPECT_EQ(Log::Count(MISSING_LINE), 1);
    Log::ClearCaptured();
    try {
        UIViewController::CreateView<SpyView, SpyModel>({});
        FAIL() << "expected the missing-template exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No UIView template of type SpyView found in ViewTemplates collection.");
    }
    EXPECT_EQ(Log::Count(MISSING_LINE), 2);
    EXPECT_TRUE(Log::Contains(MISSING_LINE, LogLevel::Information));
    // The failed creation must not leave a half-made view in the stack.
    EXPECT_FALSE(UIViewController::HasViewInStack<SpyView>());
}

TEST_F(UIViewControllerTest, ATemplateServesOnlyItsExactType) {
    // Both directions are tried: a base template does not serve a subclass, nor a subclass
    // template its base. The stack search further down is looser, so a lookup by base type can
    // return a view that the same type could not have created.
    MakeController({VT::Of<PlainView>()});
    EXPECT_THROW(UIViewController::CreateView<DerivedPlainView>(), std::runtime_error);
    MakeController({VT::Of<DerivedPlainView>()}); // the newest controller is used
    EXPECT_THROW(UIViewController::CreateView<PlainView>(), std::runtime_error);
    auto* derived = UIViewController::CreateView<DerivedPlainView>();
    PlainView* found = nullptr;
    ASSERT_TRUE(UIViewController::HasViewInStack<PlainView>(found)); // the stack search counts subclasses
    EXPECT_EQ(found, derived);
}

TEST_F(UIViewControllerTest, WithoutACachedControllerTheSceneSearchReportsNoneOrMany) {
    // FAIL inside the try covers the case of no exception; it records a failure and does not
    // throw, so the handler cannot swallow it.
    auto expectError = [](const char* text) {
        try {
            UIViewController::CreateView<PlainView>();
            FAIL() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    };
    expectError("no UIViewController instance found; please resolve. Make sure one UIViewController exists within the scene");
    MakeController();
    MakeController();
    // Forgets the cached controller while both objects stay in the scene, which forces the search
    // to run and find two.
    UIViewController::ResetForTests();
    expectError("more than 1 UIViewController instance found; please resolve. Only one UIViewController can exist within "
                "a scene");
}

TEST_F(UIViewControllerTest, CloseTwiceInAFrameUnloadsOnce) {
    MakeController();
    int unloads = 0, closes = 0;
    UIViewController::ForViewType<UIView>().OnViewUnloaded.Add([&](auto&, UIView*) { ++unloads; });
    PlainView* view = UIViewController::CreateView<PlainView>();
    view->OnClose().Add([&](UIView*) { ++closes; });
    view->Close();
    view->Close();
    // PlainView has no animator to wait for, so three frames are enough for the deferred unload
    // and would also expose a second one.
    Step(3);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(UIViewControllerTest, CloseThenCloseImmediateUnloadsAtOnceAndTheDelayedUnloadNeverRuns) {
    MakeController();
    int closes = 0;
    PlainView* view = UIViewController::CreateView<PlainView>();
    view->OnClose().Add([&](UIView*) { ++closes; });
    view->Close();
    view->CloseImmediate();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(UIViewController::HasViewInStack<PlainView>());
    // Gives the unload queued by Close its chance to run; the count staying at 1 proves that the
    // immediate close cancelled it.
    Step(3);
    EXPECT_EQ(closes, 1);
}

TEST_F(UIViewControllerTest, CloseOnAnInactiveViewUnloadsInsideTheCall) {
    MakeController();
    PlainView* view = UIViewController::CreateView<PlainView>();
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    // An active view would wait for the frame end. Here no Step follows Close, so the empty handle
    // shows that unloading and destruction both happened inside the call.
    view->Owner().SetActive(false);
    view->Close();
    EXPECT_FALSE(object);
    EXPECT_EQ(Calls().back(), "unloaded-hook");
}

// Close and CloseImmediate unload under UIView: only that hub hears it. Unloading under the own type reaches
// the own hub, also for a subclass found by the stack search.
TEST_F(UIViewControllerTest, UnloadedEventsGoToTheHubOfTheTypeUnloadedUnder) {
    MakeController();
    int own = 0, base = 0;
    UIViewController::ForViewType<PlainView>().OnViewUnloaded.Add([&](auto&, PlainView*) { ++own; });
    UIViewController::ForViewType<UIView>().OnViewUnloaded.Add([&](auto&, UIView*) { ++base; });
    UIViewController::CreateView<PlainView>()->Close();
    Step(2);
    EXPECT_EQ(own, 0);
    EXPECT_EQ(base, 1);
    UIViewController::CreateView<DerivedPlainView>();
    // The view on the stack is a DerivedPlainView, found through its base and reported to the
    // PlainView hub. No frame is stepped before the count is read, so the unload must finish in
    // this call; the repeat returns false because nothing matching is left.
    EXPECT_TRUE(UIViewController::UnloadView<PlainView>(true));
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(UIViewController::UnloadView<PlainView>(true));
}

TEST_F(UIViewControllerTest, SubscriptionsMadeBeforeTheControllerAreDropped) {
    int created = 0;
    // ForViewType can be called without a controller and accepts the subscription, but making the
    // controller afterwards discards it, so the count stays at 0.
    UIViewController::ForViewType<PlainView>().OnViewCreated.Add([&](auto&, PlainView*) { ++created; });
    MakeController();
    UIViewController::CreateView<PlainView>();
    EXPECT_EQ(created, 0);
}

// The canvas group is switched off before the entry starts: a half-second entry keeps the view
// non-interactable until it completes; an entry that completes at once leaves it interactable at once.
TEST_F(UIViewControllerTest, AViewIsInteractableOnlyAfterItsEntry) {
    MakeController();
    AnimatedView* animated = UIViewController::CreateView<AnimatedView>();
    auto* group = animated->Owner().GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FALSE(group->interactable);
    Step(20); // a third of a second
    EXPECT_FALSE(group->interactable);
    // Together with the 20 frames above this allows 50, about 0.83 s, against an entry of 0.5 s.
    ASSERT_TRUE(StepUntil([&] { return group->interactable; }, 30));
    EXPECT_TRUE(animated->Owner().GetComponent<UI::UIViewAnimator>()->EntryAnimationComplete());

    InstantView* instant = UIViewController::CreateView<InstantView>();
    EXPECT_TRUE(instant->Owner().GetComponent<Engine::UI::CanvasGroup>()->interactable);
    // Closing switches input off for the rest of the view's life.
    instant->Close();
    EXPECT_FALSE(instant->Owner().GetComponent<Engine::UI::CanvasGroup>()->interactable);
}

TEST_F(UIViewControllerTest, WaitForViewClosedEndsOnlyOnceTheExitHasFinishedAndTheObjectIsGone) {
    MakeController();
    AnimatedView* view = UIViewController::CreateView<AnimatedView>();
    // 40 frames, about 0.67 s, carry the view past its entry, so the wait below covers the exit
    // alone.
    Step(40);
    UIView::WaitForViewClosed wait(view);
    view->Close();
    // 10 frames are about 0.17 s into the 0.5 s exit; a wait that ended when closing began would
    // already be over here.
    Step(10);
    EXPECT_TRUE(wait.KeepWaiting()); // the exit is still playing
    ASSERT_TRUE(StepUntil([&] { return !wait.KeepWaiting(); }, 40));
    EXPECT_FALSE(UIViewController::HasViewInStack<AnimatedView>());
    // With no view to wait for, the wait must end at once or a coroutine yielding on it would
    // hang.
    UIView::WaitForViewClosed none(nullptr);
    EXPECT_FALSE(none.KeepWaiting());
}

// Two templates share two frame ends: three templates take two batches.
TEST_F(UIViewControllerTest, PreloadViewsWarmsEveryTemplateTwoAtATimeAndLeavesNothing) {
    // The empty entry lies between real ones: it must be passed over and not counted as a template
    // to warm.
    auto* controller = MakeController({VT::Of<PlainView>(), VT::Missing(), VT::Of<SpyView>(), VT::Of<AnimatedView>()});
    // Preloading is a coroutine and needs a component to run on. This PlainView is added directly
    // and not through the controller, so its load hooks add nothing to Calls.
    auto* runner = Engine::SceneObject::Create("Runner")->AddComponent<PlainView>();
    auto handle = runner->StartCoroutine(UIViewController::PreloadViews());
    int frames = 0;
    // The cap of 20 frames stops a coroutine that never ends from hanging the test run.
    while (handle.Running() && frames < 20) {
        Step();
        ++frames;
    }
    // The division rounds up. With a batch of 2, (3 + 2 - 1) / 2 is 2 batches, and at two frames
    // each that makes 4.
    EXPECT_EQ(frames, 2 * ((3 + UIViewController::WARM_UP_BATCH - 1) / UIViewController::WARM_UP_BATCH));
    EXPECT_TRUE(Calls().empty()); // no view code ran
    // One more frame before the children are counted, so that objects queued for destruction by
    // the last batch are gone.
    Step();
    EXPECT_TRUE(controller->Owner().Children().empty());
    // Unlike CreateView, preloading passes empty entries without a report.
    EXPECT_EQ(Log::Count(MISSING_LINE), 0);
}

// Its type name ends up in the expected log line, so renaming it breaks that check.
struct ShopLike : UI::IViewSpaceOverrideSource {};

class MakesRoom : public Engine::Component, public UIView::IViewSpaceOverrideOf<ShopLike> {
public:
    int overrides = 0;
    void Override(ShopLike*) override { ++overrides; }
};

TEST_F(UIViewControllerTest, ViewSpaceOverrideFindsASiblingImplementationOrLogsBothTypes) {
    MakeController();
    PlainView* screen = UIViewController::CreateView<PlainView>();
    ShopLike source;
    screen->AttemptViewSpaceOverride(&source);
    EXPECT_TRUE(Log::Contains("<color=yellow>can't override PlainView ViewSpace as no IViewSpaceOverride<ShopLike> "
                              "implementation was found .. </color>",
                              LogLevel::Information));
    // The implementation is added to the view's own object after a failed attempt. The second
    // attempt finds it, so a failed lookup must not be cached.
    auto* room = screen->Owner().AddComponent<MakesRoom>();
    screen->AttemptViewSpaceOverride(&source);
    EXPECT_EQ(room->overrides, 1);
}

struct BadgeModel {
    int Count = 0;
};
class BadgeWidget : public UI::UIViewWidgetOf<BadgeModel> {
protected:
    void OnWidgetModelProvided(const BadgeModel& m) override { Calls().push_back("model:" + std::to_string(m.Count)); }
    // Logs whether the parent view was already set, so the order test also proves that
    // ParentView() can be used in this hook.
    void OnWidgetPlaced() override { Calls().push_back(ParentView() ? "placed" : "placed-without-view"); }
};
// Implementing the receiver interface for BadgeWidget is what lets a view accept the widget;
// PlainView lacks it and serves as the refusing case.
class BadgeHost : public PlainView, public UIView::IUIViewWidgetReciever<BadgeWidget> {
public:
    void OnRecievedWidget(BadgeWidget*) override { Calls().push_back("received"); }
};

TEST_F(UIViewControllerTest, WidgetsNeedATemplateAndAViewThatAcceptsThem) {
    // The fixture registers its own five views and no others, so the badge types must be
    // registered here before a template of them can be built.
    Engine::Templates::Register<BadgeWidget>(std::function<BadgeWidget*(Engine::SceneObject&)>(
        [](Engine::SceneObject& r) { return r.AddComponent<BadgeWidget>(); }));
    Engine::Templates::Register<BadgeHost>(std::function<BadgeHost*(Engine::SceneObject&)>(&BuildPlain<BadgeHost>));
    auto* controller = MakeController({VT::Of<PlainView>(), VT::Of<BadgeHost>()});
    PlainView* plain = UIViewController::CreateView<PlainView>();
    try {
        // No widget templates are set yet, and plain would not accept the widget either. The
        // exception shows that the template is looked up before the view's acceptance is checked.
        UIViewController::CreateWidget<BadgeWidget, BadgeModel>(*plain, {1});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No UIViewWidget template of type BadgeWidget found in m_WidgetTemplates collection.");
    }
    controller->SetWidgetTemplates({UIViewController::WidgetTemplate::Missing(),
                                    UIViewController::WidgetTemplate::Of<BadgeWidget>()});
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // template list. A view that refuses a widget gives null and a log line, where a missing
    // template throws.
    EXPECT_EQ((UIViewController::CreateWidget<BadgeWidget, BadgeModel>(*plain, {1})), nullptr);
    EXPECT_TRUE(Log::Contains("failed to create UIViewWidget of typeBadgeWidget as UIView: PlainView doesn't implement the "
                              "expected IUIViewWidgetReciever<BadgeWidget> interface"));
    Calls().clear();
    BadgeHost* host = UIViewController::CreateView<BadgeHost>();
    // Drops what the host logged while it was being created, leaving just the widget's own hooks
    // to compare.
    Calls().clear();
    BadgeWidget* widget = UIViewController::CreateWidget<BadgeWidget, BadgeModel>(*host, {3});
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"received", "model:3", "placed"}));
    EXPECT_EQ(widget->ParentView(), host);
}

class ShinyBadgeWidget : public BadgeWidget {};

// The first template that is a T serves it, a subclass included; a model set again is provided again; a
// view that does not accept the widget gets nothing added.
TEST_F(UIViewControllerTest, TheFirstTemplateThatIsATServesItAndAModelSetAgainIsProvidedAgain) {
    Engine::Templates::Register<BadgeWidget>(std::function<BadgeWidget*(Engine::SceneObject&)>(
        [](Engine::SceneObject& r) { return r.AddComponent<BadgeWidget>(); }));
    Engine::Templates::Register<ShinyBadgeWidget>(std::function<ShinyBadgeWidget*(Engine::SceneObject&)>(
        [](Engine::SceneObject& r) { return r.AddComponent<ShinyBadgeWidget>(); }));
    Engine::Templates::Register<BadgeHost>(std::function<BadgeHost*(Engine::SceneObject&)>(&BuildPlain<BadgeHost>));
    auto* controller = MakeController({VT::Of<PlainView>(), VT::Of<BadgeHost>()});
    // The subclass stands first on purpose: a request for BadgeWidget takes it and never gets to
    // the exact match behind it. View templates differ, as they serve their exact type.
    controller->SetWidgetTemplates({UIViewController::WidgetTemplate::Of<ShinyBadgeWidget>(),
                                    UIViewController::WidgetTemplate::Of<BadgeWidget>()});
    PlainView* plain = UIViewController::CreateView<PlainView>();
    const size_t children = plain->Owner().Children().size();
    EXPECT_EQ((UIViewController::CreateWidget<BadgeWidget, BadgeModel>(*plain, {1})), nullptr);
    // Lets a frame pass before comparing, so a widget that was added and then queued for removal
    // does not distort the count.
    Step();
    EXPECT_EQ(plain->Owner().Children().size(), children);

    BadgeHost* host = UIViewController::CreateView<BadgeHost>();
    BadgeWidget* widget = UIViewController::CreateWidget<BadgeWidget, BadgeModel>(*host, {2});
    ASSERT_NE(widget, nullptr);
    EXPECT_NE(dynamic_cast<ShinyBadgeWidget*>(widget), nullptr);
    EXPECT_TRUE(widget->Owner().IsChildOf(&host->Owner()));
    Calls().clear();
    // A later model goes to the model hook alone; "received" and "placed" belong to creation and
    // must not repeat.
    widget->SetWidgetModel({5});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"model:5"}));
    EXPECT_EQ(widget->WidgetModel().Count, 5);
}

} // namespace
} // namespace Velmora::Tests
