/*
 * Shows a shrub picture that can bounce and burn away. Build sets up the image and an empty store
 * of dissolve pictures, which SetDissolveAmount fills one by one as they are first needed. Bounce
 * and Reveal start coroutines and return at once; a caller follows a burn by polling Revealing.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidgetRevealablePart.h"

#include <algorithm>
#include <cmath>

#include "Code/Graphics/LevelClimbArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;

LevelClimbProgressWidgetRevealablePart* LevelClimbProgressWidgetRevealablePart::Build(RectTransform& rt, Engine::Image shrub, int seed) {
    auto* part = rt.Owner().AddComponent<LevelClimbProgressWidgetRevealablePart>();
    part->m_Shrub = std::move(shrub);
    part->m_Seed = seed;
    // One slot for each step from 0 to DISSOLVE_STEPS, 15 in all; the whole shrub takes slot 0 and
    // the others stay empty until shown.
    part->m_Steps.resize(DISSOLVE_STEPS + 1);
    part->m_Steps[0] = ViewKit::SpriteOf(part->m_Shrub);
    part->m_Image = ViewKit::Picture(&rt, part->m_Steps[0]);
    part->m_Image->SetRaycastTarget(false);
    return part;
}

void LevelClimbProgressWidgetRevealablePart::SetDissolveAmount(float amount) {
    m_DissolveAmount = std::clamp(amount, 0.0f, 1.0f);
    // With 14 steps an amount of 0.53 gives 7.42 and so step 7; frames that round to the step
    // already shown change no picture.
    const int step = static_cast<int>(std::lround(m_DissolveAmount * DISSOLVE_STEPS));
    if (step == m_ShownStep || !m_Image) return;
    auto& sprite = m_Steps[static_cast<size_t>(step)];
    // The share passed runs against the amount: step 0 would be 1, step 7 is 0.5 and step 14 is 0.
    if (!sprite) sprite = ViewKit::SpriteOf(Graphics::LevelClimbArt::Dissolved(m_Shrub, 1 - static_cast<float>(step) / DISSOLVE_STEPS, m_Seed));
    m_Image->SetSprite(sprite);
    m_ShownStep = step;
}

void LevelClimbProgressWidgetRevealablePart::Bounce() { StartCoroutine(BounceRoutine()); }

void LevelClimbProgressWidgetRevealablePart::Reveal() {
    // Set before the coroutine starts, so that a caller polling right after this call already
    // finds the burn under way.
    m_Revealing = true;
    StartCoroutine(RevealRoutine());
}

Engine::Coroutine LevelClimbProgressWidgetRevealablePart::BounceRoutine() {
    auto& transform = Owner().GetTransform();
    for (float t = 0; t < BOUNCE_DURATION; t += Engine::Time::DeltaTime()) {
        // A squash and a stretch that settle back.
        const float k = t / BOUNCE_DURATION;
        // One full sine turn that fades out: a quarter of the way in, the wave is 1 * 0.75 * 0.14
        // = 0.105, so the shrub is 1.105 wide and 0.895 high.
        const float wave = std::sin(k * 3.14159f * 2) * (1 - k) * 0.14f;
        transform.SetLocalScale({1 + wave, 1 - wave, 1});
        co_await Engine::NextFrame{};
    }
    // The last frame of the loop may leave a small distortion, which this removes.
    transform.SetLocalScale({1, 1, 1});
}

Engine::Coroutine LevelClimbProgressWidgetRevealablePart::RevealRoutine() {
    auto* rt = Owner().GetComponent<RectTransform>();
    // Sparks of gold thrown out as the leaves burn.
    if (rt) {
        const float size = rt->SizeDelta().x;
        for (int i = 0; i < 8; ++i) {
            // Eight directions 45 degrees apart, the whole ring turned by 0.3 radians.
            const float angle = static_cast<float>(i) / 8 * 6.28318f + 0.3f;
            auto* spark = ViewKit::Centred("Spark", rt, {0, 0}, {size * 0.3f, size * 0.3f});
            ViewKit::Picture(spark, UiShapes::Icon(IconKind::Star, static_cast<int>(size * 0.3f), Graphics::Palette::ACCENT_GOLD))
                ->SetRaycastTarget(false);
            StartCoroutine(SparkRoutine(spark, {std::cos(angle), std::sin(angle)}));
        }
    }
    for (float t = 0; t < REVEAL_DURATION; t += Engine::Time::DeltaTime()) {
        SetDissolveAmount(t / REVEAL_DURATION);
        co_await Engine::NextFrame{};
    }
    // The loop may end before the last step, so the final picture is set before the flag lets
    // waiting callers go on.
    SetDissolveAmount(1);
    m_Revealing = false;
}

Engine::Coroutine LevelClimbProgressWidgetRevealablePart::SparkRoutine(Engine::Handle<RectTransform> spark, Engine::Vector2 direction) {
    // For a shrub 100 wide the spark is 30 wide and flies 75.
    const float distance = spark ? spark->SizeDelta().x * 2.5f : 0;
    for (float t = 0; t < REVEAL_DURATION && spark; t += Engine::Time::DeltaTime()) {
        const float k = t / REVEAL_DURATION;
        // Fast at first, then slowing: half the time covers 0.75 of the way.
        const float eased = 1 - (1 - k) * (1 - k);
        spark->SetAnchoredPosition({direction.x * distance * eased, direction.y * distance * eased});
        spark->Owner().GetTransform().SetLocalScale({1 - k * 0.8f, 1 - k * 0.8f, 1});
        co_await Engine::NextFrame{};
    }
    if (spark) Engine::SceneObject::Destroy(&spark->Owner());
}

} // namespace Velmora::UI
