/*
 * Fills a popup with a row of entries made from a reward collection and fades it in and out
 * through a CanvasGroup. A reward can be set before or after Initialise; for a collection with
 * items, whichever comes second leads OnRewardAssigned to build the row. Opening and closing each
 * start a coroutine held in m_Animation, so a new one stops the one before. Auto-close and
 * exclusive opening work through the trigger's PreviewInvoked flag instead of calling
 * DisablePreviewPopup.
 */
#include "Code/UI/Elements/RewardableItemCollectionPreviewPopup.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::UI::Elements {

using Data::Rewards::RewardableItem;
using Data::Rewards::RewardableItemCollection;
using namespace Engine::UI;

namespace {
float EaseInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
} // namespace

// Keeps the collection's order. The size of the result is also compared with m_Entries to decide
// whether the row needs a rebuild.
std::vector<std::shared_ptr<RewardableItem>> RewardableItemCollectionPreviewPopup::Shown(const RewardableItemCollection& reward) {
    std::vector<std::shared_ptr<RewardableItem>> out;
    for (const auto& item : reward.Items())
        if (item && item->Available()) out.push_back(item);
    return out;
}

void RewardableItemCollectionPreviewPopup::Initialise() {
    if (m_Initialised) return;
    // Checked before anything is changed, so after a throw m_Initialised is still false and a
    // later call runs the whole set-up again.
    if (!m_EntryTemplate)
        throw std::runtime_error("failed to resolve m_EntryTemplate of RewardableItemCollectionPreviewPopup on " + Owner().Name());
    if (!m_InputRoot) m_InputRoot = Engine::Handle<Engine::SceneObject>(&Owner());
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    m_CanvasGroup = group;
    // Must be true before the call below, because OnRewardAssigned builds nothing while it is
    // false.
    m_Initialised = true;
    if (m_Reward) OnRewardAssigned();
}

void RewardableItemCollectionPreviewPopup::SetReward(std::shared_ptr<RewardableItemCollection> reward) {
    if (!reward) throw std::runtime_error("can't render preview popup as reward instance is null");
    m_Reward = std::move(reward);
    OnRewardAssigned();
}

// A layout group on the popup's own object is used as it is, and m_LayoutSettings is then not
// read. Otherwise a child row with a backing panel is made.
HorizontalLayoutGroup* RewardableItemCollectionPreviewPopup::ResolveLayoutComponent() {
    if (auto* own = Owner().GetComponent<HorizontalLayoutGroup>()) return own;
    auto* row = RectTransform::Create("layout", &Owner());
    row->GetTransform().SetLocalScale({1, 1, 1});
    row->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    row->SetPivot({0.5f, 0.5f});
    row->SetAnchoredPosition({0, 0});
    // The width starts at 0 and is left to the fitter below. The height is that of a default entry
    // plus the padding: 140 + 14 + 14 = 168 with the default settings.
    row->SetSizeDelta({0, 140 + m_LayoutSettings.PaddingTop + m_LayoutSettings.PaddingBottom});
    auto* backing = ViewKit::Panel(row, Graphics::Palette::PANEL_DARK, 34, true);
    backing->SetRaycastTarget(false);
    auto* layout = row->Owner().AddComponent<HorizontalLayoutGroup>();
    layout->childControlHeight = true;
    layout->childControlWidth = false;
    layout->childScaleWidth = true;
    layout->childScaleHeight = false;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = true;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = m_LayoutSettings.Spacing;
    layout->padding = {m_LayoutSettings.PaddingLeft, m_LayoutSettings.PaddingRight, m_LayoutSettings.PaddingTop,
                       m_LayoutSettings.PaddingBottom};
    auto* fitter = row->Owner().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    return layout;
}

void RewardableItemCollectionPreviewPopup::OnRewardAssigned() {
    if (!m_Reward) throw std::runtime_error("can't render preview popup as reward instance is null");
    if (m_Reward->Items().empty()) {
        Engine::Log::Info("reward item collection is empty");
        return;
    }
    // The reward stays stored, and Initialise calls this again once the canvas group is in place.
    if (!m_Initialised) return;
    // A rebuild replaces the row: the old entries (and a row made for them) go, so a reopened preview never
    // shows a second row.
    for (auto* entry : m_Entries) Engine::SceneObject::Destroy(&entry->Owner());
    m_Entries.clear();
    // A layout group on the popup itself must survive, since destroying its owner would destroy
    // the popup.
    if (HorizontalLayoutGroup* old = m_Layout.Get(); old && &old->Owner() != &Owner()) Engine::SceneObject::Destroy(&old->Owner());
    HorizontalLayoutGroup* layout = ResolveLayoutComponent();
    m_Layout = layout;
    auto* row = layout->Owner().GetComponent<RectTransform>();
    for (const auto& item : Shown(*m_Reward)) {
        RewardableItemCollectionPreviewPopupEntry* entry = m_EntryTemplate(row);
        // Filled first and activated after, so a template may hand back an inactive entry.
        entry->SetReward(item);
        entry->Owner().SetActive(true);
        m_Entries.push_back(entry);
    }
    if (row) LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    m_Built = true;
    // A fresh row starts transparent and AnimateInRoutine raises the alpha, which is why
    // EnablePreviewPopup rebuilds before it starts the animation.
    if (!m_Permanent)
        if (CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(0);
}

void RewardableItemCollectionPreviewPopup::OnStart() {
    Initialise();
    StartCoroutine(FirstFrame());
}

// Builds at the end of the first frame if there is no row yet, or if the number of available items
// has changed since the build.
Engine::Coroutine RewardableItemCollectionPreviewPopup::FirstFrame() {
    co_await Engine::EndOfFrame{};
    if (m_Reward && !m_Reward->Items().empty() && (!m_Built || m_Entries.size() != Shown(*m_Reward).size())) OnRewardAssigned();
}

void RewardableItemCollectionPreviewPopup::EnablePreviewPopup() {
    if (!m_Initialised) Initialise();
    // Availability can change between openings: with three entries built and two items now
    // available, the sizes differ and the row is rebuilt.
    if (m_Reward && (!m_Built || m_Entries.size() != Shown(*m_Reward).size())) OnRewardAssigned();
    if (m_Exclusive)
        for (auto* other : Engine::SceneManager::FindComponents<RewardableItemCollectionPreviewPopup>(false)) {
            if (other == this || other->m_Permanent) continue;
            PreviewPopupTrigger* trigger = other->Trigger();
            if (trigger && trigger->PreviewInvoked()) trigger->SetPreviewInvoked(false); // closes it
        }
    // Comes after the exclusive pass, so a permanent popup can still close others although it does
    // not animate itself.
    if (m_Permanent) return;
    m_OpenedFrame = static_cast<std::uint64_t>(Engine::Time::FrameCount());
    // Stops a fade-out still under way, which would otherwise write the alpha in the same frames
    // as the fade-in.
    m_Animation.Stop();
    m_Animation = StartCoroutine(AnimateInRoutine());
}

void RewardableItemCollectionPreviewPopup::DisablePreviewPopup() {
    if (m_Permanent) return;
    m_Animation.Stop();
    m_Animation = StartCoroutine(FadeOutRoutine());
}

// Alpha rises evenly while the scale is eased: after 0.025 s of 0.1 s, alpha is 0.25 and scale
// 0.125. The first pass writes 0 before any wait, and the last writes exactly 1 before the loop
// ends.
Engine::Coroutine RewardableItemCollectionPreviewPopup::AnimateInRoutine() {
    float elapsed = 0;
    while (true) {
        const float t = std::clamp(elapsed / ANIMATE_IN_DURATION, 0.0f, 1.0f);
        if (CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(t);
        // The handle is read again on each pass because a rebuild can replace the row between
        // frames.
        if (HorizontalLayoutGroup* layout = m_Layout.Get()) layout->GetTransform().SetLocalScale({EaseInOut(t), EaseInOut(t), 1});
        if (t >= 1) break;
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
}

// Starts from the current alpha, so closing a half-open popup does not jump: from 0.5, alpha is
// 0.25 after 0.1 s of 0.2 s. The scale is left as it is.
Engine::Coroutine RewardableItemCollectionPreviewPopup::FadeOutRoutine() {
    CanvasGroup* group = m_CanvasGroup.Get();
    const float from = group ? group->Alpha() : 0;
    float elapsed = 0;
    while (elapsed < FADE_OUT_DURATION) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        if ((group = m_CanvasGroup.Get())) group->SetAlpha(from * (1 - std::clamp(elapsed / FADE_OUT_DURATION, 0.0f, 1.0f)));
    }
}

void RewardableItemCollectionPreviewPopup::OnUpdate() {
    if (!m_AutoClose || m_Permanent) return;
    PreviewPopupTrigger* trigger = Trigger();
    if (!trigger || !trigger->PreviewInvoked() || !Engine::Input::PrimaryReleasedThisFrame()) return;
    // The release that opened it is not one that closes it.
    if (static_cast<std::uint64_t>(Engine::Time::FrameCount()) == m_OpenedFrame) return;
    EventSystem* events = EventSystem::Current();
    // Compares the object itself, so a selected child of the input root does not keep the popup
    // open.
    if (events && events->SelectedObject() == m_InputRoot.Get()) return;
    trigger->SetPreviewInvoked(false);
}

RewardableItemCollectionPreviewPopup* RewardableItemCollectionPreviewPopup::Build(RectTransform* parent, PreviewPopupTrigger* trigger) {
    auto* root = RectTransform::Create("RewardPreview", parent);
    root->SetSizeDelta({10, 10});
    auto* popup = root->Owner().AddComponent<RewardableItemCollectionPreviewPopup>();
    // Has to be set before Initialise, which throws without it. No reward is present yet, so the
    // row is built by the later SetReward.
    popup->m_EntryTemplate = [](RectTransform* p) { return RewardableItemCollectionPreviewPopupEntry::Build(p); };
    popup->SetTrigger(trigger);
    popup->Initialise();
    return popup;
}

} // namespace Velmora::UI::Elements
