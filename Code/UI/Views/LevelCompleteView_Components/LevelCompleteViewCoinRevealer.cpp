/*
 * Creates the row of coins, pops them up in turn and sends each along its own curve to the
 * counter. Reveal is the entry point: it builds the row on first use, starts one flight routine
 * per coin and then drives the pop-up scales and the title's fill itself. m_CoinInstances and
 * m_CoinPaths are filled in pairs, so one index names a coin and its path in both.
 */
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewCoinRevealer.h"

#include <algorithm>

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Animation/UIBezier.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Random/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI::Elements {

using Engine::Vector2;
using Engine::Vector3;

// Works from the world corners, so p must be in world units too. For the 860-unit row at scale 1
// with an inset of 28, the coins' centres run from -402 to 402 around the middle, 33.5 apart for
// 25 coins. The result is the zero vector when the owner has no rect.
Vector2 LevelCompleteViewCoinRevealer::Evaluate(float t, float p) {
    auto* rt = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!rt) return {};
    const auto corners = rt->GetWorldCorners();
    const Vector3 centre = rt->Position();
    const float w = corners[2].x - corners[0].x;
    const float k = std::clamp(t, 0.0f, 1.0f);
    const float left = centre.x - w / 2 + p, right = centre.x + w / 2 - p;
    return {left + (right - left) * k, centre.y};
}

void LevelCompleteViewCoinRevealer::BuildRow() {
    // An existing row is reused as it stands, so later changes to m_CoinCount or m_CoinSize do not
    // affect it.
    if (!m_CoinInstances.empty()) return;
    Engine::UI::Canvas::ForceUpdateCanvases();
    auto* own = Owner().GetComponent<Engine::UI::RectTransform>();
    const float scale = own && own->GetCanvas() ? own->GetCanvas()->ScaleFactor() : 1.0f;
    const auto sprite = Graphics::UIParticleIcons::Sprite("particle.Coin");
    for (int i = 0; i < m_CoinCount; ++i) {
        auto* coin = Engine::UI::RectTransform::Create("Coin", own);
        coin->SetSizeDelta({m_CoinSize, m_CoinSize});
        auto* image = coin->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        // Each coin is a coin element whose image fills in whole as it pops up.
        coin->Owner().AddComponent<UIFadableImage>();
        auto* fadable = coin->Owner().AddComponent<LevelCompleteViewFadableCoin>();
        fadable->SetFillAmount(1);
        // A lone coin goes in the middle, which also avoids dividing by zero.
        const float t = m_CoinCount > 1 ? static_cast<float>(i) / static_cast<float>(m_CoinCount - 1) : 0.5f;
        const Vector2 at = Evaluate(t, m_CoinSize * scale / 2);
        coin->GetTransform().SetPosition({at.x, at.y, 0});
        coin->GetTransform().SetLocalScale({0, 0, 0});
        auto* path = Engine::SceneObject::Create("CoinPath", &Owner())->AddComponent<Animation::UIBezier>();
        path->SetAnchorA({at.x, at.y, 0});
        // Each coin arcs up over the counter from its own slightly scattered control point.
        const Vector3 end = m_PositionTarget ? m_PositionTarget->Position() : Vector3{at.x, at.y, 0};
        const Vector2 scatter = Engine::Random::InsideUnitCircle() * (PATH_SCATTER * 200 * scale);
        // The control point lies halfway across and 260 units above the higher end. With the row
        // at 0 and the counter at 140 that is 400, moved by up to 70 units of scatter (0.35 ×
        // 200).
        path->SetAnchorB({(at.x + end.x) / 2 + scatter.x, std::max(at.y, end.y) + 260 * scale + scatter.y, 0});
        if (m_PositionTarget) path->m_TargetC = m_PositionTarget;
        else path->SetAnchorC(end);
        m_CoinInstances.emplace_back(fadable);
        m_CoinPaths.emplace_back(path);
    }
    if (m_TitleFade) m_TitleFade->SetFillAmount(0);
}

Engine::Coroutine LevelCompleteViewCoinRevealer::Reveal() {
    BuildRow();
    const int n = static_cast<int>(m_CoinInstances.size());
    // Flights are started and not awaited. Coin i takes off at the moment its own pop-up slice
    // begins, so it grows while already on its way: with 25 coins in 1 s, coin 5 starts at 0.20 s
    // and its slice ends at 0.24 s.
    for (int i = 0; i < n; ++i)
        StartCoroutine(AnimateCoinToTargetRoutine(static_cast<size_t>(i), m_RevealDuration / static_cast<float>(n) * static_cast<float>(i)));
    for (float elapsed = 0; elapsed < m_RevealDuration;) {
        const float p = elapsed / m_RevealDuration;
        for (int i = 0; i < n; ++i) {
            auto* coin = m_CoinInstances[static_cast<size_t>(i)].Get();
            if (!coin) continue;
            const float s = std::clamp((p - static_cast<float>(i) / static_cast<float>(n)) * static_cast<float>(n), 0.0f, 1.0f);
            coin->GetTransform().SetLocalScale({s, s, s});
        }
        // The title is full 0.1 s before the pop-ups end, so m_RevealDuration has to stay above
        // 0.1.
        if (m_TitleFade) m_TitleFade->SetFillAmount(std::clamp(elapsed / (m_RevealDuration - 0.1f), 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (m_TitleFade) m_TitleFade->SetFillAmount(1);
    // The hold also covers the flights still under way. The last coin leaves at 0.96 s and lands
    // at about 1.81 s, well inside the 2.5 s total; a longer flight or a shorter hold must keep
    // that margin.
    co_await Engine::WaitSeconds{REVEAL_HOLD};
}

Engine::Coroutine LevelCompleteViewCoinRevealer::AnimateCoinToTargetRoutine(size_t index, float delay) {
    co_await Engine::WaitSeconds{delay};
    // Looked up after the delay, as the coin or its path may have been destroyed meanwhile. A coin
    // lost here or in flight raises no event, so it is not counted as an arrival.
    auto* coin = m_CoinInstances[index].Get();
    auto* path = m_CoinPaths[index].Get();
    if (!coin || !path) co_return;
    // In flight the coins belong to the counter's parent, behind the counter.
    if (m_PositionTarget)
        if (auto* parent = m_PositionTarget->ParentRect()) {
            if (Engine::UI::RectTransform* rect = coin->RectTransform()) {
                rect->SetParent(parent, true);
                rect->SetAsFirstSibling();
            }
        }
    for (float elapsed = 0; elapsed < FLIGHT_DURATION;) {
        if (!m_CoinInstances[index] || !m_CoinPaths[index]) co_return;
        coin->GetTransform().SetPosition(path->Evaluate(elapsed / FLIGHT_DURATION));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (!m_CoinInstances[index]) co_return;
    OnCoinReachedTarget.Raise(*this, coin->Owner());
}

} // namespace Velmora::UI::Elements
