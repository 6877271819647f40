/*
 * Builds a task row in code, gives it its animation states and fills it with a task. Build lays
 * out the parts, adds the Animator and its controller, and adds the entry component last, handing
 * it pointers to those parts. SetTask later writes a task into them, and a press goes from the
 * button through UIEvent_OnPressed to the OnPressed callback. The clips find their targets by
 * name, so the child name "Check" and the bound alpha name must stay the same in the controller
 * and in Build.
 */
#include "Code/Restoration/Views/RestorationTaskLogViewTaskEntry.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// Shared by the clips below and by BindFloat in Build; if the two names differed, the fades would
// no longer reach the CanvasGroup.
constexpr const char* ALPHA = "m_GroupAlpha";

// Each call makes a new controller, so rows do not share one. The state names come from the
// entry's constants, which lets code that plays a state use the same strings.
std::shared_ptr<AnimatorController> RowController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", nullptr, 1.0f});
    auto completed = std::make_shared<AnimationClip>(RestorationTaskLogViewTaskEntry::COMPLETED_STATE, 0.5f, false);
    // Holds the tick active for the whole half second; Build leaves it inactive, so it first shows
    // when this state plays.
    completed->Curve("Check", "active", AnimationCurve::Constant(0, 0.5f, 1));
    // The row swells to 1.06 of its size at 0.18 s and is back at 1 by 0.5 s, so the state ends at
    // the normal scale.
    AnimationCurve pop({{0, 1}, {0.18f, 1.06f}, {0.5f, 1}});
    completed->Curve("", "scale.x", pop);
    completed->Curve("", "scale.y", pop);
    layer.states.push_back({RestorationTaskLogViewTaskEntry::COMPLETED_STATE, completed, 1.0f});
    auto close = std::make_shared<AnimationClip>(RestorationTaskLogViewTaskEntry::CLOSE_STATE, 0.35f, false);
    close->Curve("", ALPHA, AnimationCurve::EaseInOut(0, 1, 0.35f, 0));
    // The height shrinks only to 0.4, so a row 170 high ends at 68; it is the alpha reaching 0
    // that makes it vanish.
    close->Curve("", "scale.y", AnimationCurve::EaseInOut(0, 1, 0.35f, 0.4f));
    layer.states.push_back({RestorationTaskLogViewTaskEntry::CLOSE_STATE, close, 1.0f});
    auto unlocked = std::make_shared<AnimationClip>(RestorationTaskLogViewTaskEntry::UNLOCKED_STATE, 0.4f, false);
    unlocked->Curve("", ALPHA, AnimationCurve::EaseInOut(0, 0, 0.4f, 1));
    // Starts at 0.9, overshoots to 1.03 at 0.3 s and settles at 1 as the fade reaches full alpha
    // at 0.4 s.
    AnimationCurve grow({{0, 0.9f}, {0.3f, 1.03f}, {0.4f, 1}});
    unlocked->Curve("", "scale.x", grow);
    unlocked->Curve("", "scale.y", grow);
    layer.states.push_back({RestorationTaskLogViewTaskEntry::UNLOCKED_STATE, unlocked, 1.0f});
    return ctl;
}

} // namespace

RestorationTaskLogViewTaskEntry* RestorationTaskLogViewTaskEntry::Build(RectTransform* parent) {
    auto* rt = ViewKit::Box("TaskEntry", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {820, 170});
    auto* group = rt->Owner().AddComponent<CanvasGroup>();
    ViewKit::Panel(rt, Palette::CARD_CREAM_SHADE, 36, true)->SetRaycastTarget(true);

    auto* iconBack = ViewKit::Box("IconBack", rt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {130, 130});
    ViewKit::Panel(iconBack, Palette::PANEL, 28, false)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", iconBack, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-18, -18});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);

    // The title stretches with the row, less 176 on the left for the icon and 230 on the right for
    // the cost button. In a row 820 wide that leaves 414.
    auto* titleRt = ViewKit::Box("Title", rt, {0, 0}, {1, 1}, {0, 0.5f}, {176, 0}, {-176 - 230, -30});
    auto* title = ViewKit::Text(titleRt, "Task Title", 46, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);

    auto* costRt = ViewKit::Box("Cost", rt, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {200, 110});
    Label* costLabel = nullptr;
    Button* button = ViewKit::PillButton(costRt, "", Palette::BUTTON_GREEN, 54, &costLabel);
    auto* captionRt = costLabel->Owner().GetComponent<RectTransform>();
    // The caption fills the button but is inset further on the left, where the token image sits.
    captionRt->SetAnchors({0, 0}, {1, 1});
    captionRt->SetOffsetMin({80, 0});
    captionRt->SetOffsetMax({-18, 0});
    auto* tokenRt = ViewKit::Box("Token", costRt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {74, 74});
    auto* token = tokenRt->Owner().AddComponent<Engine::UI::Image>();
    token->SetSprite(Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
    token->SetPreserveAspect(true);
    // The token lies over the button, so it must not take the presses meant for it.
    token->SetRaycastTarget(false);

    // Centred on the cost button: that is 200 wide and ends 24 from the right edge, so its middle
    // is at 24 + 100 = 124.
    auto* checkRt = ViewKit::Box("Check", rt, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-124, 0}, {120, 120});
    auto* check = checkRt->Owner().AddComponent<Engine::UI::Image>();
    check->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::BUTTON_GREEN, IconKind::Check));
    check->SetRaycastTarget(false);
    checkRt->Owner().SetActive(false);

    auto* animator = rt->Owner().AddComponent<Engine::Animator>();
    Handle<CanvasGroup> g(group);
    // Captures a handle and checks it on each call, so the binding does nothing once the group is
    // gone.
    animator->BindFloat(ALPHA, [g](float a) {
        if (auto* cg = g.Get()) cg->SetAlpha(a);
    });
    animator->SetController(RowController());

    // Added after the Animator, so that OnCreate can find it on the same object.
    auto* entry = rt->Owner().AddComponent<RestorationTaskLogViewTaskEntry>();
    entry->m_TitleLabel = title;
    entry->m_CostLabel = costLabel;
    entry->m_IconRenderer = icon;
    entry->m_TokenIconRenderer = token;
    entry->m_TokenCostParent = costRt;
    entry->m_Button = button;
    ViewKit::OnClick(button, entry, &RestorationTaskLogViewTaskEntry::UIEvent_OnPressed);
    return entry;
}

// A row without an Animator logs an error but stays usable, as SetEnableAnimation tests the handle
// first.
void RestorationTaskLogViewTaskEntry::OnCreate() {
    m_Animator = Owner().GetComponent<Engine::Animator>();
    if (!m_Animator.Get()) Log::Error("can't animate completion as no Animator component was found (" + Owner().Name() + ")");
}

// A null task is stored, but the title, icon and cost keep what they showed before. Each part is
// tested, so a row may lack some of them.
void RestorationTaskLogViewTaskEntry::SetTask(Restoration::Data::RestorationTaskPtr task) {
    m_Task = std::move(task);
    if (!m_Task) return;
    if (m_TitleLabel) m_TitleLabel->SetText(m_Task->m_Title);
    if (m_IconRenderer) m_IconRenderer->SetSprite(Graphics::RestorationArt::Sprite(m_Task->m_Icon, 160, 160));
    if (m_CostLabel) m_CostLabel->SetText(std::to_string(m_Task->m_Cost));
}

// World point for a token to fly to: the token icon on the button, or the row itself when there is
// no icon.
Vector3 RestorationTaskLogViewTaskEntry::TokenPositionTarget() const {
    return m_TokenIconRenderer ? m_TokenIconRenderer->Owner().GetTransform().Position() : Owner().GetTransform().Position();
}

SceneObject* RestorationTaskLogViewTaskEntry::InputRoot() const { return m_Button ? &m_Button->Owner() : nullptr; }

void RestorationTaskLogViewTaskEntry::SetEnableAnimation(bool enabled) {
    if (auto* animator = m_Animator.Get()) animator->SetEnabled(enabled);
}

// Passes the task held at the moment of the press, which is null if none has been set; without a
// callback the press does nothing.
void RestorationTaskLogViewTaskEntry::UIEvent_OnPressed() {
    if (OnPressed) OnPressed(this, m_Task);
}

} // namespace Velmora::UI
