#pragma once
// The game scene with the hub's template, as the application builds it, over the data a fixture has set up:
// the session views, the hub's and the session's registrations (and what a test registers between them),
// then a fresh scene with the view root, the session handler and the analytics manager, and the session
// handler started. The caller steps the first frame.
#include <functional>
#include <memory>

#include "Code/App/HubSetup.h"
#include "Code/App/SessionSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Views/SessionViews.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Tests {

inline void BuildSessionSceneWithHub(const std::function<void()>& registerMore = {}) {
    Game::ISessionViews::SetCurrent(std::make_unique<UI::SessionViews>());
    Engine::AnimationSystem::Install(); // as the application does: the hub's animators play
    RegisterHub();
    if (registerMore) registerMore();
    RegisterSessionServices();
    Engine::SceneManager::ResetForTests();
    BuildViewRoot();
    BuildGameSession();
    Engine::SceneObject::Create("analytics")->AddComponent<Services::AnalyticsManager>();
    Game::GameSessionHandler::Initialize(nullptr);
}

} // namespace Velmora::Tests
