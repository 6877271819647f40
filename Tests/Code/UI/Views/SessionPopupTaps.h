#pragma once
#include <string>

#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameQuitConfirmationView.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Code/UI/Views/PauseView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/UI/ViewTapping.h"

namespace Velmora::Tests::SessionPopups {

// The level's real popups driven as a player would: found by type, tapped once their entry has ended.

inline void StepFrame() { Engine::FrameLoop::RunFrame(1.0f / 60.0f, nullptr); }

template <class F>
bool StepFramesUntil(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    return done();
}

// The open view of type V that is not on its way out.
template <class V>
V* Open() {
    for (V* view : Engine::SceneManager::FindComponents<V>(false))
        if (!view->Closing()) return view;
    return nullptr;
}

// The popups' entry and exit animations play as in the application.
inline void PlayAnimations() { Engine::AnimationSystem::Install(); }

// Waits until the open view V takes input (its entry has ended); false without one.
template <class V>
bool WaitUntilReady(int frames = 120) {
    PlayAnimations();
    Engine::Handle<V> handle(Open<V>());
    if (!handle) return false;
    StepFramesUntil([&] {
        auto* animator = handle ? handle->Owner().template GetComponent<UI::UIViewAnimator>() : nullptr;
        return !handle || !animator || animator->EntryAnimationComplete();
    }, frames);
    return static_cast<bool>(handle);
}

// Waits for the open view V to take input, then taps its control named `control`; false when there is no
// such view or control, or the control is hidden.
template <class V>
bool Tap(const std::string& control, int frames = 120) {
    PlayAnimations();
    V* view = Open<V>();
    if (!view) return false;
    Engine::Handle<V> handle(view);
    StepFramesUntil([&] {
        auto* animator = handle ? handle->Owner().template GetComponent<UI::UIViewAnimator>() : nullptr;
        return !handle || !animator || animator->EntryAnimationComplete();
    }, frames);
    if (!handle) return false;
    Engine::SceneObject* target = FindByName(handle->Owner(), control);
    if (!target || !target->ActiveInHierarchy()) return false;
    TapControl(*target, [] { StepFrame(); });
    return true;
}

// The pause's end-level button exists from main level 5; below that the session's quit is reached through
// the same handler the button carries.
inline bool PauseQuit() {
    if (Tap<UI::PauseView>("EndLevelButton")) return true;
    UI::PauseView* pause = Open<UI::PauseView>();
    if (!pause) return false;
    pause->UIEvent_OnLevelQuitButtonPress();
    return true;
}

inline bool Confirm() { return Tap<UI::GameQuitConfirmationView>("ConfirmButton"); }
inline bool Dismiss() { return Tap<UI::GameQuitConfirmationView>("DismissButton"); }

// The coin price the out-of-cards view's continue button shows ("" without the view or a price).
inline std::string ContinuePrice() {
    UI::OutOfCardsView* view = Open<UI::OutOfCardsView>();
    auto* renderer = view ? view->ContinueConsumableRenderer() : nullptr;
    auto* label = renderer ? renderer->PurchasableCostLabel() : nullptr;
    return label && label->Owner().ActiveInHierarchy() ? label->Text() : "";
}

inline bool LevelCompleteOpen() { return Open<UI::LevelCompleteView>() != nullptr; }

// Plays the end-of-level screens through: waits for the rack-up screen to take its tap, taps it, and waits
// until it has closed and the game screen is gone. False when a step does not come.
inline bool CollectRackup(int frames = 3000) {
    PlayAnimations();
    if (!StepFramesUntil([] {
            auto* rackup = Open<UI::LevelCompleteRackupView>();
            return rackup && rackup->RackupAvailable();
        }, frames))
        return false;
    TapControl(Open<UI::LevelCompleteRackupView>()->Owner(), [] { StepFrame(); });
    return StepFramesUntil([] { return Open<UI::LevelCompleteRackupView>() == nullptr; }, frames);
}

} // namespace Velmora::Tests::SessionPopups
