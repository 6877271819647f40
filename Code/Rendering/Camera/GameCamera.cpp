/*
 * Zooms the camera out until the board's target bounds take no more than a fixed share of the
 * view's width. After the start it waits for one frame end, fits, and records the resulting size a
 * frame later. From then on a screen resize returns to the base size and fits again. An open
 * ZoomHold suspends that refit, while the backdrop is still rescaled.
 */
#include "Code/Rendering/Camera/GameCamera.h"

#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Rendering/Camera/FullScreenSpriteBackground.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Rendering {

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
    // A screen without height cannot be divided by and gets the fixed ratio.
    return h > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(h) : 0.5625f;
}

void GameCamera::OnStart() {
    Engine::Screen::Resized().AddKeyed(this, [this] { OnScreenResized(); });
    StartCoroutine(FitRoutine());
}

void GameCamera::OnDestroy() { Engine::Screen::Resized().RemoveAll(this); }

Engine::Coroutine GameCamera::FitRoutine() {
    co_await Engine::EndOfFrame{};
    ScaleCameraToFitBoardBounds();
    m_Fitted = true;
    co_await Engine::EndOfFrame{};
    // Read one frame after the fit, so a size set by other code in between is the one recorded.
    m_ScaledSize = OrthographicSize();
}

void GameCamera::ScaleCameraToFitBoardBounds() {
    Engine::Camera* camera = Camera();
    if (!camera) return;
    Engine::Bounds target = Game::CardCollectionLayoutHandler::BoardBoundsTarget();
    float size = camera->OrthographicSize();
    float aspect = camera->FollowsScreen() ? Engine::Screen::PortraitAspect() : camera->Aspect();
    // The share of the view's width the board takes. With extents.x = 2, size 3.625 and aspect
    // 0.5625 it is 4 / 4.078 = 0.981, above the target, so the size becomes 0.981 / 0.7216 *
    // 3.625, about 4.93, and the share drops to 0.7216.
    float r = (2 * target.extents.x) / (2 * size * aspect);
    if (r <= RATIO_TARGET) return;
    camera->SetOrthographicSize(r / RATIO_TARGET * size);
    // The backdrop's scale depends on the camera size, so it is applied after the size is set.
    if (auto* backdrop = Engine::SceneManager::FindComponent<FullScreenSpriteBackground>()) backdrop->ApplyScaling();
}

void GameCamera::Refit() {
    if (!Camera()) return;
    // The fit can only enlarge the size. Without this reset, a window made narrow and then wide
    // again would stay zoomed out.
    SetOrthographicSize(ORIGNAL_SIZE);
    ScaleCameraToFitBoardBounds();
    m_ScaledSize = OrthographicSize();
}

void GameCamera::OnScreenResized() {
    if (!IsActiveAndEnabled()) return;
    // Raised by the backend outside any hook's boundary: a set-up error is logged here, not thrown on.
    try {
        // Before the first fit has run, the routine fits at whatever size the screen has by then.
        if (m_Fitted && !ZoomHeld()) Refit();
        // Needed even after a Refit, which leaves the backdrop alone when the board already fits.
        if (auto* backdrop = Engine::SceneManager::FindComponent<FullScreenSpriteBackground>()) backdrop->ApplyScaling();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[GameCamera] refit after a resize: ") + e.what());
    }
}

GameCamera::ZoomHold::ZoomHold(GameCamera& camera) : m_Camera(&camera) { ++camera.m_ZoomHolds; }

GameCamera::ZoomHold::~ZoomHold() {
    // The camera may be gone before the hold is; then there is no count left to lower.
    if (GameCamera* c = m_Camera.Get()) --c->m_ZoomHolds;
}

} // namespace Velmora::Rendering
