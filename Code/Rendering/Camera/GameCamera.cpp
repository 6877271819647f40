#include "Code/Rendering/Camera/GameCamera.h"

#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Rendering/Camera/FullScreenSpriteBackground.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

Engine::Camera* GameCamera::Camera() {
    if (!m_Camera) m_Camera.Reset(Owner().GetComponent<Engine::Camera>());
    return m_Camera.Get();
}

float GameCamera::OrthographicSize() {
    auto* c = Camera();
    return c ? c->OrthographicSize() : ORIGNAL_SIZE;
}

void GameCamera::SetOrthographicSize(float size) {
    if (auto* c = Camera()) c->SetOrthographicSize(size);
}

float GameCamera::ScreenRatio() {
    int h = Engine::Screen::Height();
    return h > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(h) : 0.5625f;
}

void GameCamera::OnStart() { StartCoroutine(FitRoutine()); }

Engine::Coroutine GameCamera::FitRoutine() {
    co_await Engine::EndOfFrame{};
    ScaleCameraToFitBoardBounds();
    co_await Engine::EndOfFrame{};
    m_ScaledSize = OrthographicSize();
}

void GameCamera::ScaleCameraToFitBoardBounds() {
    Engine::Camera* camera = Camera();
    if (!camera) return;
    Engine::Bounds target = CardCollectionLayoutHandler::BoardBoundsTarget();
    float size = camera->OrthographicSize();
    float r = (2 * target.extents.x) / (2 * size * camera->Aspect());
    if (r <= RATIO_TARGET) return;
    camera->SetOrthographicSize(r / RATIO_TARGET * size);
    if (auto* backdrop = Engine::SceneManager::FindComponent<FullScreenSpriteBackground>()) backdrop->ApplyScaling();
}

} // namespace Velmora::Game
