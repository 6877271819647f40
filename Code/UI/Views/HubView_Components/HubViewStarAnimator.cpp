/*
 * Runs the show of won stars: StarsAnimationRoutine reveals them, lets the layout clip pop them
 * in, then starts one AnimateStarOnPath for each. The flights run side by side as separate
 * coroutines, each on its own copy of the template path. Images and paths are held by handle and
 * fetched again after waits, so a star destroyed midway just ends its flight.
 */
#include "Code/UI/Views/HubView_Components/HubViewStarAnimator.h"

#include <algorithm>
#include <exception>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

using Animation::UIBezier;
using Engine::Vector3;

void HubViewStarAnimator::BuildPaths() {
    // The work is done once, so the images and the template path must be assigned before the first
    // run.
    if (m_Built) return;
    m_Built = true;
    UIBezier* templatePath = m_StarPath.Get();
    const Engine::Handle<Engine::UI::Image> images[] = {m_Star0, m_Star1, m_Star2};
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        m_Stars[i].image = images[i];
        // Without a template the star keeps its image: it still pops in, but has no path to fly.
        if (!templatePath) continue;
        // A copy of the template's path, where the template stands, under the same parent.
        auto* rt = Engine::UI::RectTransform::Create("StarPath" + std::to_string(i), templatePath->Owner().Parent());
        rt->GetTransform().SetPosition(templatePath->GetTransform().Position());
        // Each star needs its own curve because the start anchor is moved to that star; on a
        // shared curve, a later star would bend the flight of an earlier one.
        auto* path = rt->Owner().AddComponent<UIBezier>();
        path->m_AnchorA = templatePath->m_AnchorA;
        path->m_AnchorB = templatePath->m_AnchorB;
        path->m_AnchorC = templatePath->m_AnchorC;
        path->m_TargetA = templatePath->m_TargetA;
        path->m_TargetB = templatePath->m_TargetB;
        path->m_TargetC = templatePath->m_TargetC;
        m_Stars[i].path = path;
    }
}

Engine::Coroutine HubViewStarAnimator::StarsAnimationRoutine(int stars) {
    BuildPaths();
    // Keeps the count within the array: 5 becomes 3, and a negative count becomes 0.
    stars = std::clamp(stars, 0, static_cast<int>(m_Stars.size()));
    co_await Engine::WaitSeconds(m_LayoutDelay);
    // Shown before the layout plays; the flight loop below skips stars that are not active.
    for (int i = 0; i < stars; ++i)
        if (auto* image = m_Stars[static_cast<size_t>(i)].image.Get()) image->Owner().SetActive(true);
    if (Engine::Animator* animator = m_StarsAnimator.Get()) {
        animator->SetEnabled(true);
        if (animator->Play(LAYOUT_STATE, 0)) co_await WaitForAnimation(animator);
        // From here on the flights move the stars, not the layout.
        animator->SetEnabled(false);
    }
    co_await Engine::WaitSeconds(m_StarPositioningDelay);
    for (int i = 0; i < stars; ++i) {
        Star& star = m_Stars[static_cast<size_t>(i)];
        Engine::UI::Image* image = star.image.Get();
        UIBezier* path = star.path.Get();
        if (!image || !path || !image->Owner().ActiveInHierarchy()) continue;
        // Set after the layout has finished, so the curve starts where the star now stands.
        path->SetAnchorA(image->GetTransform().Position());
        StartCoroutine(AnimateStarOnPath(star.image, star.path, m_StarPositioningDuration, static_cast<float>(i) * STAR_STAGGER));
    }
    // With the default duration this is 1.2 s, which matches the third star's 0.2 s delay plus its
    // 1 s flight. A larger stagger or more stars would need a longer wait.
    co_await Engine::WaitSeconds(m_StarPositioningDuration + 0.2f);
}

Engine::Coroutine HubViewStarAnimator::AnimateStarOnPath(Engine::Handle<Engine::UI::Image> star, Engine::Handle<UIBezier> path,
                                                         float duration, float delay) {
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    Engine::UI::Image* image = star.Get();
    if (!image) co_return;
    const Vector3 start = image->GetTransform().LocalScale();
    const Vector3 end{END_SCALE, END_SCALE, END_SCALE};
    float elapsed = 0;
    // A duration of zero skips the loop, and the star lands at once.
    while (elapsed < duration) {
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        image = star.Get();
        UIBezier* curve = path.Get();
        if (!image || !curve) co_return;
        image->GetTransform().SetPosition(curve->Evaluate(t));
        // From scale 1, a star halfway along is at 0.675, on its way to 0.35.
        image->GetTransform().SetLocalScale(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if ((image = star.Get())) {
        // The loop stops before drawing t = 1, so the star is put exactly on the end point here.
        if (UIBezier* curve = path.Get()) image->GetTransform().SetPosition(curve->Evaluate(1));
        // A missing sound is only logged, so the landing event below is still raised.
        try {
            Audio::AudioCueProvider::FetchCue<Audio::SFXCue>(SFX_DEPOSIT).Invoke();
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[HubViewStarAnimator] no landing sound: ") + e.what());
        }
        OnAnimatedStarReachedChestTarget.Raise();
        // Listeners to the event may have destroyed the star, so it is fetched again.
        image = star.Get();
        if (image) {
            // Hidden and back at its starting scale, the star is ready for another run.
            image->Owner().SetActive(false);
            image->GetTransform().SetLocalScale(start);
        }
    }
}

} // namespace Velmora::UI
