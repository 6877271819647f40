/*
 * Drives the play button's look, its level change, its squash and the copying of widget templates.
 * A level number leads to a record and its difficulty, which picks the render state that replaces
 * the current one. A level change stores the target and shows the level before it; the animation's
 * event then renders the stored level, so the event is registered at creation, before the
 * animation can play. Overlapping squashes share a counter and the animator's saved enabled flag.
 */
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"

#include <exception>

#include "Code/Data/Level/LevelNumber.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

namespace {
void SetStateActive(HubViewPlayButtonRenderState* state, bool active) {
    if (state) state->Owner().SetActive(active);
}
} // namespace

void HubViewPlayButton::OnCreate() {
    m_Instance = this;
    m_Animator = Owner().GetComponent<Engine::Animator>();
    if (!m_Animator.Get())
        Engine::Log::Error("HubViewPlayButton is expected to have a Animator component attached, but none was found. Please resolve .. ");
    else
        m_Animator.Get()->RegisterEvent(BUTTON_CHANGE_READY_EVENT, Engine::WhileAlive(this, [this](const Engine::AnimationEvent&) {
            AnimationEvent_OnButtonChangeReady();
        }));
    SetStateActive(m_RenderStateHard.Get(), false);
    SetStateActive(m_RenderStateSuperHard.Get(), false);
    if (auto* bonus = m_RenderStateBonus.Get()) bonus->SetActive(false);
    // The default look becomes current and is prepared, but it gets its level only with the first
    // render.
    m_RenderStateCurrent = m_RenderStateDefault;
    if (auto* state = m_RenderStateCurrent.Get()) state->OnPrepareState();
    for (const auto& widgetTemplate : m_WidgetTemplates)
        if (auto* widget = widgetTemplate.Get()) widget->Owner().SetActive(false);
    // LevelChangeAnimationRoutine activates this parent again; until then widgets beneath it stay
    // out of sight even when active themselves.
    if (auto* widgets = m_WidgetsParent.Get()) widgets->Owner().SetActive(false);
}

void HubViewPlayButton::OnDestroy() {
    // A button created later may already have taken the instance, so only the one still registered
    // clears it.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

HubViewPlayButtonRenderState* HubViewPlayButton::RenderStateForDifficulty(Data::LevelDifficulty difficulty) const {
    switch (difficulty) {
    case Data::LevelDifficulty::SuperHard: return m_RenderStateSuperHard.Get();
    case Data::LevelDifficulty::Hard: return m_RenderStateHard.Get();
    default: return m_RenderStateDefault.Get();
    }
}

void HubViewPlayButton::UpdateRenderState(int level) {
    // Level 0 of the bonus levels is the level before the first of them: the last main level, which the
    // win that opened the bonus levels has just finished. It is shown as it was played, in its main look.
    if (Data::LevelProvider::IsBonus() && level < 1 && Data::LevelProvider::MaxLevelIndex() > 0) {
        // The same value serves as a level number counted from 1 and, less one, as an index
        // counted from 0: at 50, the label gets 50 and the record comes from index 49.
        const int lastMain = Data::LevelProvider::MaxLevelIndex();
        Render(lastMain, false, Data::LevelProvider::FetchMainLevelByIndex(lastMain - 1));
        return;
    }
    Render(level, Data::LevelProvider::IsBonus(), Data::LevelProvider::FetchLevelByNumber(level));
}

void HubViewPlayButton::Render(int level, bool bonus, const std::shared_ptr<const Data::LevelDataObject>& record) {
    if (auto* marker = m_RenderStateBonus.Get()) marker->SetActive(bonus);
    // A level without a record counts as Normal, which also hides the badge.
    Data::LevelDifficulty difficulty = Data::LevelDifficulty::Normal;
    if (record) difficulty = record->Difficulty();
    HubViewPlayButtonRenderState* picked = RenderStateForDifficulty(difficulty);
    // The current look is left even when it is the one picked again, so each render runs the same
    // sequence: inactive, prepare, activate, then the new level.
    if (auto* current = m_RenderStateCurrent.Get()) {
        current->OnStateBecameInactive();
        current->Owner().SetActive(false);
    }
    if (auto* badge = m_DifficultyBadge.Get()) badge->SetDifficulty(difficulty);
    m_RenderStateCurrent = picked;
    if (!picked) return;
    picked->OnPrepareState();
    picked->Owner().SetActive(true);
    picked->OnStateBecameActive(level, bonus, difficulty);
}

Engine::Coroutine HubViewPlayButton::LevelChangeAnimationRoutine(int target) {
    if (auto* widgets = m_WidgetsParent.Get()) widgets->Owner().SetActive(true);
    // Must be stored before the animation plays, because the event's handler takes no level and
    // reads this field. For target 12 the button shows 11 first and 12 once the event fires.
    m_Level = target;
    UpdateRenderState(Data::LevelNumber(target).Previous().Number());
    Engine::Animator* animator = m_Animator.Get();
    if (!animator || !animator->Play(LEVEL_CHANGE_STATE, 0)) {
        // Without the animation the new level is shown at once rather than never.
        UpdateRenderState(m_Level);
        co_return;
    }
    co_await WaitForAnimation(animator);
}

// ---- squash --------------------------------------------------------------------------------------------

void HubViewPlayButton::OnRecieveParticle() { StartCoroutine(SquashRoutine()); }

Engine::Coroutine HubViewPlayButton::SquashRoutine() {
    // The squash is counted only after this wait, so Squashing() does not yet report it during the
    // rest of the frame.
    co_await Engine::EndOfFrame{};
    // Counts this squash while it runs, also when the coroutine is stopped half way (button hidden or
    // destroyed): the last squash to leave puts the scale and the animator back.
    struct SquashScope {
        Engine::Handle<HubViewPlayButton> button;
        explicit SquashScope(HubViewPlayButton* b) : button(b) {
            // Only the first of several overlapping squashes saves the flag; a second would read
            // the false set by the first and leave the animator off for good. With two, the count
            // goes 1, 2, 1, 0, and the restore happens at 0.
            if (b->m_ActiveSquashes++ == 0) {
                Engine::Animator* animator = b->m_Animator.Get();
                b->m_AnimatorEnabledBeforeSquash = animator && animator->Enabled();
                if (animator) animator->SetEnabled(false);
            }
        }
        ~SquashScope() {
            // Goes through the handle, since the coroutine's frame, and this scope with it, may be
            // torn down after the button has gone.
            HubViewPlayButton* b = button.Get();
            if (!b || --b->m_ActiveSquashes > 0) return;
            b->Owner().GetTransform().SetLocalScale({1, 1, 1});
            if (Engine::Animator* animator = b->m_Animator.Get(); animator && b->m_AnimatorEnabledBeforeSquash)
                animator->SetEnabled(true);
        }
        SquashScope(const SquashScope&) = delete;
        SquashScope& operator=(const SquashScope&) = delete;
    } scope(this);

    // With frames of 0.04 s the curves are sampled at 0, 0.4 and 0.8, and the loop ends at 0.12 s.
    // The last sample is rarely the resting scale, so the scope's destructor sets it.
    for (float elapsed = 0; elapsed < SQUASH_SECONDS; elapsed += Engine::Time::DeltaTime()) {
        const float t = elapsed / SQUASH_SECONDS;
        Owner().GetTransform().SetLocalScale({m_ScaleXInterpolation.Evaluate(t), m_ScaleYInterpolation.Evaluate(t), 1});
        co_await Engine::NextFrame{};
    }
}

// ---- widgets -------------------------------------------------------------------------------------------

HubViewPlayButton& HubViewPlayButton::RequireTemplates() {
    HubViewPlayButton* button = m_Instance.Get();
    if (!button) throw std::runtime_error(NO_BUTTON_ERROR);
    // One live template of whatever kind is enough here; whether the wanted kind is among them is
    // left to the caller.
    bool any = false;
    for (const auto& widgetTemplate : button->m_WidgetTemplates) any = any || widgetTemplate.Get() != nullptr;
    if (!any) throw std::runtime_error(NO_TEMPLATES_ERROR);
    return *button;
}

HubViewPlayButtonWidget* HubViewPlayButton::CopyOf(HubViewPlayButtonWidget& widgetTemplate) {
    Engine::SceneObject* parent = widgetTemplate.Owner().Parent();
    // CreateWidget turns this null into an exception.
    if (!widgetTemplate.m_CopyBuilder || !parent) return nullptr;
    HubViewPlayButtonWidget* copy = widgetTemplate.m_CopyBuilder(*parent);
    // Hands the recipe on when the builder did not, so the copy can itself be copied.
    if (copy && !copy->m_CopyBuilder) copy->m_CopyBuilder = widgetTemplate.m_CopyBuilder;
    return copy;
}

void HubViewPlayButton::LogNoWidgetReference(const std::string& prettyName) {
    Engine::Log::Error("[HubViewPlayButton] failed to disable " + prettyName +
                       " as no widget reference was found in the template collection");
}

} // namespace Velmora::UI
