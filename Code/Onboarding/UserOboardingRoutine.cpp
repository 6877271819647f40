#include "Code/Onboarding/UserOboardingRoutine.h"

#include "Code/Data/Level/LevelProvider.h"
#include "Code/Dialogue/DialogueScript.h"
#include "Code/Startup/IStartupScreens.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/Transitions/OnboardTransitionHandler.h"
#include "Code/Restoration/IRestorationIntroduction.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneTemplate.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogueView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Engine/Log/Log.h"

namespace Velmora {

void UserOboardingRoutine::Begin() {
    UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.AddKeyed(
        this, [this](UI::UIViewController::ViewEventHandler<UI::HubView>&, UI::HubView* hub) { OnHubViewCreated(hub); });
    m_Subscribed = true;
    StartCoroutine(OnboardingRoutine());
}

void UserOboardingRoutine::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.RemoveAll(this);
}

void UserOboardingRoutine::OnDestroy() { Unsubscribe(); }

void UserOboardingRoutine::OnHubViewCreated(UI::HubView* hub) {
    Unsubscribe();
    if (!hub) return;
    m_HubView = hub;
    Engine::Log::Info("[Onboarding] first hub: the restoration introduction is scheduled");
    Restoration::IRestorationIntroduction::Current().Schedule(*hub);
}

Engine::Coroutine UserOboardingRoutine::OnboardingRoutine() {
    Engine::Log::Info("[Onboarding] begins");
    // 1. The current area's scene, every task in its state before playback.
    Engine::Handle<Engine::SceneObject> scene;
    if (const auto& area = Restoration::RestorationProgression::CurrentArea(); area && area->m_RestorationScene) {
        Restoration::Playback::RestorationScene* instance = area->m_RestorationScene->Instantiate(
            UI::UIViewController::CanvasTransform() ? &UI::UIViewController::CanvasTransform()->Owner() : nullptr);
        instance->Prepare(Restoration::RestorationProgression::Tasks());
        scene = &instance->Owner();
    } else {
        Engine::Log::Warning("[Onboarding] no restoration area scene to show behind the conversation");
    }

    // 2. The opening conversation, to its last line or its skip button.
    // A script that cannot be played is logged and skipped, so a first launch still reaches its first level.
    UI::DialogueView* dialogue = nullptr;
    try {
        dialogue = UI::DialogueView::Create(Dialogue::DialogueScript::Load(DIALOGUE_SCRIPT_PATH));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Onboarding] the opening conversation cannot be played: ") + e.what());
    }
    if (dialogue) co_await UI::UIView::WaitForViewClosed(dialogue);
    Engine::Log::Info("[Onboarding] conversation over");

    // 3. Behind the curtain: the scene goes, and main level 1 starts whatever the saved level index says.
    UI::TransitionView* curtain = UI::TransitionView::Create(nullptr);
    curtain->OnObscured = [scene] {
        if (Engine::SceneObject* object = scene.Get()) Engine::SceneObject::Destroy(object);
    };
    curtain->OnBeforeFadeOut = [] {
        auto contents = std::make_shared<Game::GameModeContents>(Data::LevelProvider::FetchMainLevelByIndex(0),
                                                                 Services::GameSessionContext::main);
        contents->LevelNumber = 1;
        try {
            Game::GameSessionHandler::TransitionToGame<Game::OnboardTransitionHandler, Game::MainGameMode>(contents);
        } catch (const std::exception& e) {
            // Without its first level the player still gets a game: the hub, as every later start.
            Engine::Log::Error(std::string("[Onboarding] the first level cannot start: ") + e.what() +
                               "; the hub opens instead");
            IStartupScreens::Current().OpenHub(nullptr, UI::UIViewAnimator::DefaultFadeDuration);
        }
    };
    co_await UI::UIView::WaitForViewClosed(curtain);

    // 4. The first level lasts until the hub opens.
    while (!m_HubView) co_await Engine::EndOfFrame{};
    Engine::Log::Info("[Onboarding] complete");
    FinaliseRoutine();
}

} // namespace Velmora
