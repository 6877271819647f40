#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"

#include <algorithm>

#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// The chest's flight: its progress along the path eases in and out while it grows from the widget's chest
// size, overshooting a little, to its own.
std::shared_ptr<Engine::AnimatorController> ChestController() {
    auto ctl = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    constexpr float T = LevelClimbCampaignPayoutView::FLIGHT_DURATION;
    auto payout = std::make_shared<Engine::AnimationClip>(LevelClimbCampaignPayoutView::PAYOUT_STATE, T, false);
    std::vector<Engine::Keyframe> progress, scale;
    constexpr int KEYS = 12;
    for (int i = 0; i <= KEYS; ++i) {
        const float k = static_cast<float>(i) / KEYS;
        progress.push_back({k * T, Engine::Easing::Evaluate(Engine::Ease::InOutSine, k)});
        scale.push_back({k * T, 0.35f + 0.65f * Engine::Easing::Evaluate(Engine::Ease::OutBack, k)});
    }
    payout->Curve("", "m_Progress", Engine::AnimationCurve(progress));
    payout->Curve("", "scale.x", Engine::AnimationCurve(scale));
    payout->Curve("", "scale.y", Engine::AnimationCurve(scale));
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({LevelClimbCampaignPayoutView::PAYOUT_STATE, payout, 1.0f});
    return ctl;
}
} // namespace

LevelClimbCampaignPayoutView* LevelClimbCampaignPayoutView::BuildTemplate(Engine::SceneObject& root) {
    auto* rt = ViewKit::FullScreenRoot(root);
    ViewKit::Dim(rt);
    auto* view = root.AddComponent<LevelClimbCampaignPayoutView>();
    // What the chest held, shown once it has arrived.
    auto* content = ViewKit::Centred("Content", rt, {0, 0}, {900, 1200});
    content->Owner().AddComponent<CanvasGroup>()->SetAlpha(0);
    view->m_Content = &content->Owner();
    view->m_RewardTitleLabel = ViewKit::Text(ViewKit::Box("Title", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 110}), DEFAULT_TITLE,
                                             80, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    view->m_RewardDescriptionLabel = ViewKit::Text(ViewKit::Box("Description", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-80, 90}),
                                                   "", 40, Engine::Color::White());
    view->m_EntryLayout = ViewKit::Box("Entries", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-200, 360});
    ViewKit::Text(ViewKit::Box("Hint", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 60}), "Tap to continue", 36, Palette::ACCENT_CREAM);
    // The chest, flying in from the widget.
    auto* chest = ViewKit::Centred("Chest", rt, {0, 140}, {360, 360});
    view->m_ChestRenderer = ViewKit::Picture(chest, ViewKit::SpriteOf(Graphics::ChestArt::Closed(360)));
    view->m_IconTransform = chest;
    auto* path = Engine::SceneObject::Create("ChestPath", &root)->AddComponent<Animation::UIBezier>();
    view->m_Path = path;
    auto* mover = chest->Owner().AddComponent<Animation::UIBezierAnimator>();
    mover->m_BezierSource = path;
    view->m_PathMover = mover;
    auto* animator = chest->Owner().AddComponent<Engine::Animator>();
    animator->SetController(ChestController());
    view->m_ChestAnimator = animator;
    return view;
}

void LevelClimbCampaignPayoutView::OnViewLoaded(const LevelClimbPayoutViewModel& model) {
    const auto& chest = model.Rewards;
    if (auto* title = m_RewardTitleLabel.Get())
        title->SetText(chest && !chest->QuickRewardViewTitle().empty() ? chest->QuickRewardViewTitle() : std::string(DEFAULT_TITLE));
    if (auto* description = m_RewardDescriptionLabel.Get()) description->SetText(chest ? chest->QuickRewardViewDescription() : "");
    if (auto* entries = m_EntryLayout.Get(); entries && chest) RewardLines::Build(entries, chest->Items(), 110, 44, Engine::Color::White());
    if (auto* icon = model.Icon.Get()) {
        m_IconOrigin = icon->Owner().GetTransform().Position();
        m_HasIconOrigin = true;
    }
}

void LevelClimbCampaignPayoutView::BeginPayoutAnimation() { StartCoroutine(PayoutAnimation()); }

Engine::Coroutine LevelClimbCampaignPayoutView::PayoutAnimation() {
    RectTransform* rt = m_IconTransform.Get();
    Animation::UIBezier* path = m_Path.Get();
    if (rt && path && m_ChestAnimator) {
        Engine::Transform& t = rt->Owner().GetTransform();
        const Engine::Vector3 target = t.Position();
        const Engine::Vector3 from = m_HasIconOrigin ? m_IconOrigin : target;
        // Up and over to the middle.
        path->SetAnchorA(from);
        path->SetAnchorB({(from.x + target.x) / 2, std::max(from.y, target.y) + 300, 0});
        path->SetAnchorC(target);
        t.SetPosition(from);
        t.SetLocalScale({0.35f, 0.35f, 1});
        // The chest's mover binds to its animation on its first frame.
        co_await Engine::NextFrame{};
        if (m_ChestAnimator && m_ChestAnimator->Play(PAYOUT_STATE, 0, 0.0f)) {
            auto wait = std::make_shared<WaitForAnimation>(m_ChestAnimator.Get());
            co_await wait;
        }
        if (RectTransform* r = m_IconTransform.Get()) {
            r->Owner().GetTransform().SetPosition(target);
            r->Owner().GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    if (auto* chest = m_ChestRenderer.Get()) chest->SetSprite(ViewKit::SpriteOf(Graphics::ChestArt::Open(360)));
    Engine::Handle<Engine::SceneObject> content = m_Content;
    for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
        const float k = std::clamp(elapsed / 0.25f, 0.0f, 1.0f);
        if (auto* c = content.Get())
            if (auto* group = c->GetComponent<CanvasGroup>()) group->SetAlpha(k);
        if (k >= 1) break;
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(CLOSE_DELAY);
    m_EligableForClose = true;
}

void LevelClimbCampaignPayoutView::OnPointerClick(PointerEventData&) { Close(); }

void LevelClimbCampaignPayoutView::Close() {
    if (!m_EligableForClose) return;
    UIView::Close();
}

} // namespace Velmora::UI
