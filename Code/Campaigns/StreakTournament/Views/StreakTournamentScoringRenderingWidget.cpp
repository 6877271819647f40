/*
 * Pops up a short-lived score bubble beside a card, and builds the small points panel for the quit
 * confirmation. For each score, OnStreakScoreProgressed gets an idle bubble from Take, turns the
 * card's world position into a point on the layer and starts the bubble's Animate coroutine. When
 * Animate ends it hides the bubble and clears m_Playing, which is what lets Take hand it out
 * again. The quit panel shares no state with the bubbles.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentScoringRenderingWidget.h"

#include <algorithm>
#include <cmath>

#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIView.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

void StreakTournamentScoringRenderingWidgetScoreRenderer::SetScore(int score) {
    if (auto* label = m_ScoreLabel.Get()) label->SetText(std::to_string(score));
}

// Returns a reference, so the fallback is a static string that outlives the call when the label is
// gone.
const std::string& StreakTournamentScoringRenderingWidgetScoreRenderer::Text() const {
    static const std::string empty;
    return m_ScoreLabel ? m_ScoreLabel->Text() : empty;
}

// Marks the bubble busy at once, so Take skips it from here on, and stops a running Animate so
// that two coroutines never move the same bubble.
void StreakTournamentScoringRenderingWidgetScoreRenderer::Play() {
    m_Playing = true;
    StopAllCoroutines();
    StartCoroutine(Animate());
}

// Works from elapsed time, not a frame count. With DURATION 0.9 and RISE 90, t = 0.45 gives f =
// 0.5: 45 units up and still opaque. At t = 0.675, f is 0.75: 67.5 units up at alpha 0.5.
Engine::Coroutine StreakTournamentScoringRenderingWidgetScoreRenderer::Animate() {
    auto* rt = Owner().GetComponent<RectTransform>();
    float t = 0;
    while (t < DURATION) {
        // The scale starts at 0.6, peaks at 1.25 when f is 0.2 and settles back to 1 by f = 0.4,
        // where the min holds it.
        const float f = std::clamp(t / DURATION, 0.0f, 1.0f);
        // A pop to 1.25 in the first fifth, then a gentle rise while it fades in the last half.
        const float pop = f < 0.2f ? 0.6f + 0.65f * (f / 0.2f) : 1.25f - 0.25f * std::min(1.0f, (f - 0.2f) / 0.2f);
        if (rt) {
            rt->SetAnchoredPosition({m_Origin.x, m_Origin.y + RISE * f});
            Owner().GetTransform().SetLocalScale({pop, pop, 1});
        }
        if (auto* group = m_Group.Get()) group->SetAlpha(f < 0.5f ? 1.0f : 1.0f - (f - 0.5f) / 0.5f);
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
    }
    // Hidden first, then released to the pool; OnStreakScoreProgressed switches the object on
    // again at its next use.
    Owner().SetActive(false);
    m_Playing = false;
}

StreakTournamentScoringRenderingWidget* StreakTournamentScoringRenderingWidget::BuildTemplate(Engine::SceneObject& root) {
    auto* layer = root.AddComponent<RectTransform>();
    layer->Stretch();
    auto* widget = root.AddComponent<StreakTournamentScoringRenderingWidget>();
    widget->m_Layer = layer;
    return widget;
}

// Returns the first idle bubble, or builds one when all are playing: a third score while two are
// still rising adds a third bubble. The pool has no upper limit and does not shrink. Nothing is
// reserved here, since a bubble counts as busy only from Play on, so the caller must play it
// before calling Take again. Returns null when the layer is gone.
StreakTournamentScoringRenderingWidgetScoreRenderer* StreakTournamentScoringRenderingWidget::Take() {
    for (const auto& handle : m_ScoreRenderers)
        if (auto* renderer = handle.Get(); renderer && renderer->Available()) return renderer;
    RectTransform* layer = m_Layer.Get();
    if (!layer) return nullptr;
    auto* rt = ViewKit::Box("ScoreRenderer", layer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 110});
    auto* group = rt->Owner().AddComponent<CanvasGroup>();
    // The bubbles float over the game screen, so they must let taps through to what lies beneath.
    group->blocksRaycasts = false;
    auto* bubble = ViewKit::Box("Bubble", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 96});
    ViewKit::Panel(bubble, Palette::ACCENT_CORAL, 48)->SetRaycastTarget(false);
    auto* icon = ViewKit::Box("Icon", bubble, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {52, 52});
    ViewKit::Picture(icon, TournamentArt::Sprite("tournament_points"));
    auto* text = ViewKit::Box("Score", bubble, {0, 0}, {1, 1}, {0.5f, 0.5f}, {22, 2}, {-44, 0});
    Label* label = ViewKit::Text(text, "", 54, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    auto* renderer = rt->Owner().AddComponent<StreakTournamentScoringRenderingWidgetScoreRenderer>();
    renderer->m_ScoreLabel = label;
    renderer->m_Group = group;
    m_ScoreRenderers.emplace_back(renderer);
    return renderer;
}

void StreakTournamentScoringRenderingWidget::OnStreakScoreProgressed(Game::CardEntity& target, int score) {
    StreakTournamentScoringRenderingWidgetScoreRenderer* renderer = Take();
    RectTransform* layer = m_Layer.Get();
    if (!renderer || !layer) return;
    renderer->Owner().SetActive(true);
    Engine::Vector3 world = target.GetTransform().Position();
    // The card's depth is dropped before the projection, and the offset is added while still in
    // world units, so it scales with the camera like the card does.
    world.z = 0;
    world = world + ScoreLayoutOffset();
    // Without a main camera this keeps its initial value, and the score still plays, just not
    // beside the card.
    Engine::Vector2 local{};
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        local = layer->ScreenToLocal({screen.x, screen.y});
    }
    // Must be set before Play, because Animate computes every position from m_Origin and would
    // otherwise rise from the bubble's previous spot.
    renderer->m_Origin = local;
    if (auto* rt = renderer->Owner().GetComponent<RectTransform>()) rt->SetAnchoredPosition(local);
    renderer->SetScore(score);
    renderer->Play();
}

// The count reads "0" until SetCount is called.
StreakTournamentQuitConfirmationProgressLossWidget* StreakTournamentQuitConfirmationProgressLossWidget::Build(RectTransform& parent) {
    auto* rt = ViewKit::Box("StreakTournamentQuitConfirmationProgressLossWidget", &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                            {0, 0}, {360, 240});
    ViewKit::Panel(rt, Palette::PANEL_SHADE, 36, false)->SetRaycastTarget(false);
    ViewKit::Picture(ViewKit::Box("Icon", rt, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 20}, {100, 100}),
                     TournamentArt::Sprite("tournament_points"));
    auto* value = ViewKit::Box("Count", rt, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {60, 22}, {-150, 80});
    Label* label = ViewKit::Text(value, "0", 60, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Caption", rt, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -62}, {-20, 50}), "tournament points", 32,
                  Palette::TEXT_MUTED)
        ->SetRaycastTarget(false);
    auto* widget = rt->Owner().AddComponent<StreakTournamentQuitConfirmationProgressLossWidget>();
    widget->m_CountLabel = label;
    return widget;
}

void StreakTournamentQuitConfirmationProgressLossWidget::SetCount(int count) {
    if (auto* label = m_CountLabel.Get()) label->SetText(std::to_string(count));
}

const std::string& StreakTournamentQuitConfirmationProgressLossWidget::Text() const {
    static const std::string empty;
    return m_CountLabel ? m_CountLabel->Text() : empty;
}

} // namespace Velmora::UI
