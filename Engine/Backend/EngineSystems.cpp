#include "Engine/Backend/EngineSystems.h"

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Http.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/RenderSystem.h"

namespace Velmora::Engine {

EngineSystems::EngineSystems(bool headless) {
    Prefs::OpenDefault();
    FrameLoop::AddSystem(FramePhase::AfterInput, -1000, [] { Http::Poll(); });
    // Changes the store could not take are written again every few seconds until they go through.
    FrameLoop::AddSystem(FramePhase::AfterInput, -999, [] { Prefs::RetryPendingWrites(); });
    RenderSystem::Install();
    AnimationSystem::Install();
    Physics::InstallPointerInput();
    AudioSystem::SetMain(std::make_unique<AudioSystem>(AudioSystem::CreateBackend(headless)));
    // A frame that ends a still window's sleep advances sounds by all it slept through.
    FrameLoop::AddSystem(FramePhase::Late, 300, [] { AudioSystem::Main().Update(static_cast<float>(FrameLoop::FrameSeconds())); });
}

EngineSystems::~EngineSystems() {
    SceneManager::ResetForTests();
    FrameLoop::ClearSystems();
    Http::Shutdown();
    AudioSystem::Main().StopAll();
    AudioSystem::SetMain(nullptr);
    Prefs::Close();
}

} // namespace Velmora::Engine
