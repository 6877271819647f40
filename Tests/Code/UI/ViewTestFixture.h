/*
 * Provides the fixture, spy views and spy animator with which UI tests observe a view's life.
 * SetUp registers a builder for each test view, and a test then calls MakeController, whose
 * template list decides which of them the controller may create. Hooks of the created views and
 * animators append short strings to the one Calls log, which tests compare as a whole sequence.
 * The controller is not made by SetUp, so a test can choose its own templates or go without one.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {

// What the spy views and animators saw, in order.
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so hooks and tests
    // in different source files share it. It outlives a test, which is why SetUp clears it.
    static std::vector<std::string> calls;
    return calls;
}

// The default of 0 marks a model not yet given; tests pass another value to tell the two apart.
struct SpyModel {
    int Value = 0;
};

// Records every hook with the model value it sees.
class SpyView : public UI::UIViewOf<SpyModel> {
protected:
    void OnPrepareView() override { Calls().push_back("prepare:" + std::to_string(ViewModel().Value)); }
    void OnViewLoaded(const SpyModel& model) override {
        // Writes the argument and the stored model side by side, as in "loaded:7/7", so a
        // difference between them shows up in the log.
        Calls().push_back("loaded:" + std::to_string(model.Value) + "/" + std::to_string(ViewModel().Value));
    }

public:
    void OnViewUnloaded() override { Calls().push_back("unloaded-hook"); }
};

class PlainView : public UI::UIView {
protected:
    void OnPrepareView() override { Calls().push_back("prepare"); }
    void OnViewLoaded() override { Calls().push_back("loaded"); }

public:
    void OnViewUnloaded() override { Calls().push_back("unloaded-hook"); }
};
// Adds nothing but its type, so tests on exact and base type matching differ in no other way.
class DerivedPlainView : public PlainView {};
// A view with a canvas group, a view animator and a state machine whose entry and exit last 0.5 s.
class AnimatedView : public PlainView {};
// A view with a canvas group and a view animator but no state machine: entry and exit complete at once.
class InstantView : public PlainView {};

// An animator that records its hooks and otherwise keeps the defaults.
class SpyAnimator : public UI::UIViewAnimator {
protected:
    void OnPrepareAnimation() override { Calls().push_back("prepare-animation"); }
    void OnAnimateEntry() override {
        // Logged before the default runs, because without a state machine the default completes
        // inside the call and whatever completion triggers would otherwise be logged first.
        Calls().push_back("entry-started");
        UIViewAnimator::OnAnimateEntry();
    }
    void OnAnimateExit() override {
        Calls().push_back("exit-started");
        UIViewAnimator::OnAnimateExit();
    }
};

// The state names must equal the ones UIViewAnimator plays by default, or it warns and completes
// at once. Idle has no clip and is the default state, so nothing timed runs until a view state is
// played.
inline std::shared_ptr<Engine::AnimatorController> HalfSecondEntryAndExit() {
    auto ctl = std::make_shared<Engine::AnimatorController>();
    auto& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({"View Entry", std::make_shared<Engine::AnimationClip>("View Entry", 0.5f, false), 1.0f});
    layer.states.push_back({"View Exit", std::make_shared<Engine::AnimationClip>("View Exit", 0.5f, false), 1.0f});
    return ctl;
}

// Adds a stretched RectTransform before the view, so the view fills its parent, and returns the
// view as a registered builder has to.
template <class T>
T* BuildPlain(Engine::SceneObject& root) {
    root.AddComponent<Engine::UI::RectTransform>()->Stretch();
    return root.AddComponent<T>();
}

// A game-scene-like UI root (canvas with the view manager, event system with the gated input module) and the
// test views registered as templates.
class ViewFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::AnimationSystem::Install();
        // A controller cached by an earlier test would otherwise be used in place of this test's
        // own.
        UI::UIViewController::ResetForTests();
        Calls().clear();
        Engine::Templates::Register<SpyView>(std::function<SpyView*(Engine::SceneObject&)>(&BuildPlain<SpyView>));
        Engine::Templates::Register<PlainView>(std::function<PlainView*(Engine::SceneObject&)>(&BuildPlain<PlainView>));
        Engine::Templates::Register<DerivedPlainView>(
            std::function<DerivedPlainView*(Engine::SceneObject&)>(&BuildPlain<DerivedPlainView>));
        // The state machine is built anew for each view, so two views never share one controller
        // object.
        Engine::Templates::Register<AnimatedView>(std::function<AnimatedView*(Engine::SceneObject&)>([](Engine::SceneObject& r) {
            auto* v = BuildPlain<AnimatedView>(r);
            r.AddComponent<Engine::UI::CanvasGroup>();
            r.AddComponent<Engine::Animator>()->SetController(HalfSecondEntryAndExit());
            r.AddComponent<SpyAnimator>();
            return v;
        }));
        // The same build without an Animator, which is what makes entry and exit complete inside
        // the call.
        Engine::Templates::Register<InstantView>(std::function<InstantView*(Engine::SceneObject&)>([](Engine::SceneObject& r) {
            auto* v = BuildPlain<InstantView>(r);
            r.AddComponent<Engine::UI::CanvasGroup>();
            r.AddComponent<SpyAnimator>();
            return v;
        }));
    }
    void TearDown() override {
        UiFixture::TearDown();
        UI::UIViewController::ResetForTests();
        // Tweens live outside the scene objects, so unfinished fades are ended here before the
        // next test steps its frames.
        Engine::TweenSystem::KillAll();
    }
    using Templates = std::vector<UI::UIViewController::ViewTemplate>;
    static Templates TestTemplates() {
        using VT = UI::UIViewController::ViewTemplate;
        return {VT::Of<SpyView>(), VT::Of<PlainView>(), VT::Of<DerivedPlainView>(), VT::Of<AnimatedView>(),
                VT::Of<InstantView>()};
    }
    // May be called more than once in a test; the newest controller is the one used. Widget
    // templates are left unset, so widget tests must supply them.
    static UI::UIViewController* MakeController(Templates templates = TestTemplates()) {
        auto* root = Engine::SceneObject::Create("UIViewController");
        root->AddComponent<Engine::UI::Canvas>();
        auto* controller = root->AddComponent<UI::UIViewController>();
        controller->SetViewTemplates(std::move(templates));
        return controller;
    }
    static Engine::UI::EventSystem* MakeGatedEventSystem() {
        auto* o = Engine::SceneObject::Create("EventSystem");
        auto* es = o->AddComponent<Engine::UI::EventSystem>();
        o->AddComponent<UI::Input::ExtendedInputModule>();
        return es;
    }
};

} // namespace Velmora::Tests
