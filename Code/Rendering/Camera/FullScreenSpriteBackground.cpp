/*
 * Scales a sprite uniformly so that it covers the main camera's orthographic view. The wanted
 * scale is worked out from the camera's size and the sprite's bounds, then written to the
 * transform. On start the component subscribes to screen resizes and runs a routine that fits at
 * once, waits three frame ends and repeats until the scale agrees with the wanted one. The
 * subscription is keyed by this object, and destruction removes it by that key.
 */
#include "Code/Rendering/Camera/FullScreenSpriteBackground.h"

#include <cmath>
#include <stdexcept>

#include "Code/Graphics/CardArt.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"

namespace Velmora::Rendering {

const std::shared_ptr<Engine::Sprite>& FullScreenSpriteBackground::Sprite() const {
    auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>();
    if (!renderer) throw std::runtime_error("FullScreenSpriteBackground requires a SpriteRenderer component");
    return renderer->GetSprite();
}

Engine::Vector3 FullScreenSpriteBackground::FetchExpectedScale() const {
    const auto& sprite = Sprite();
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Vector3 current = GetTransform().LocalScale();
    // Returning the current scale makes ApplyScaling change nothing and lets the loop in
    // FitRoutine end.
    if (!sprite || !camera) return current;
    float o = camera->OrthographicSize(), a = camera->Aspect();
    Engine::Bounds b = sprite->LocalBounds();
    Engine::Rect rect = sprite->TextureRect();
    float w = rect.width, h = rect.height;
    float V = 2 * o, U = 2 * o * a;
    // Picks the side that would otherwise leave a gap. For a square sprite with extents of 0.5 and
    // o = 3.625, an aspect of 0.5625 gives V = 7.25 and U = 4.08, so the height decides and s =
    // 7.25. With an aspect of 2, U is 14.5, so the width decides and s = 14.5.
    float s = (h > 0 && V * (w / h) < U) ? U / (2 * b.extents.x) : V / (2 * b.extents.y);
    // Uses the scale now in force, so repeated calls close in on a limit: with w = 100, padding 10
    // and an unpadded scale of 1, they give 1.1, 1.11, 1.111 and so on.
    if (m_Padding > 0 && w > 0) s += (current.x / w) * static_cast<float>(m_Padding);
    return {s, s, s};
}

void FullScreenSpriteBackground::ApplyScaling() { GetTransform().SetLocalScale(FetchExpectedScale()); }

void FullScreenSpriteBackground::OnStart() {
    Engine::Screen::Resized().AddKeyed(this, [this] {
        // Sprite() throws without a renderer, so that is checked before the resize event gets that
        // far.
        if (IsActiveAndEnabled() && Owner().GetComponent<Engine::SpriteRenderer>()) ApplyScaling();
    });
    StartCoroutine(FitRoutine());
}

void FullScreenSpriteBackground::OnDestroy() { Engine::Screen::Resized().RemoveAll(this); }

Engine::Coroutine FullScreenSpriteBackground::FitRoutine() {
    ApplyScaling();
    for (int i = 0; i < 3; ++i) co_await Engine::EndOfFrame{};
    // Measured again after the wait, so a camera size changed during those frames is still picked
    // up.
    Engine::Vector3 expected = FetchExpectedScale();
    while (std::fabs(GetTransform().LocalScale().x - expected.x) > 1e-5f || std::fabs(GetTransform().LocalScale().y - expected.y) > 1e-5f) {
        ApplyScaling();
        co_await Engine::EndOfFrame{};
        expected = FetchExpectedScale();
    }
}

FullScreenSpriteBackground* FullScreenSpriteBackground::CreateTableBackdrop() {
    // Made on the first call and shared by later backdrops. It spans the whole felt texture, with
    // the pivot in the middle so that scaling grows it evenly to all sides.
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        const auto& felt = Graphics::CardArt::FeltTexture();
        return Engine::Sprite::Create(felt, {0, 0, static_cast<float>(felt->Width()), static_cast<float>(felt->Height())},
                                      {0.5f, 0.5f}, 100.0f);
    }();
    Engine::SceneObject* object = Engine::SceneObject::Create("Backdrop");
    object->GetTransform().SetPosition({0, 0, 50});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName("Background");
    return object->AddComponent<FullScreenSpriteBackground>();
}

} // namespace Velmora::Rendering
