/*
 * Shows the current area's progress on a hub button, with a badge and a pulse when there is
 * something to do. Build creates the widgets, hands them to the component and asks for a first
 * refresh. After that, changes of balance, area or completed tasks arrive through the
 * subscriptions made in OnCreate and lead back to the update methods. A press opens the view that
 * fits the progression's state and refreshes again. Progress is read from RestorationProgression
 * each time, so the widgets hold nothing that has to be kept in step.
 */
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"

#include "Code/Data/BalanceData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/UI/Animation/UIPulse.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"
#include "Engine/Log/Log.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
using Restoration::RestorationProgression;
namespace Palette = Graphics::Palette;

HubViewRestorationTaskLogButton* HubViewRestorationTaskLogButton::Build(SceneObject& hubRoot) {
    // The hub keeps a bottom-right slot for this button that slides away with the hub's elements; a hub
    // without one gets the button in the same place.
    RectTransform* slot = nullptr;
    if (auto* animator = hubRoot.GetComponent<HubViewAnimator>())
        if (auto* hideable = animator->Hideable(HubElement::TaskLogButton)) slot = hideable->Owner().GetComponent<RectTransform>();
    // The mirror image of the area list's own slot: the centre lies 136 in from the right edge and
    // 170 up, with a side of 220.
    if (!slot) slot = ViewKit::Box("TaskLogButtonSlot", hubRoot.GetComponent<RectTransform>(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {-136, 170}, {220, 220});
    auto* rt = ViewKit::Fill("RestorationTaskLogButton", slot);
    auto* face = ViewKit::Box("Face", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {170, 170});
    auto* faceImage = ViewKit::Panel(face, Palette::BUTTON_BLUE, 85, true);
    auto* button = face->Owner().AddComponent<Button>();
    button->SetTargetGraphic(faceImage);
    auto* iconBack = ViewKit::Box("IconBack", face, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-64, -64});
    ViewKit::Panel(iconBack, Palette::PANEL, 53, false)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", iconBack, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -24});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);

    auto* progress = ViewKit::Box("Progress", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 8}, {200, 50});
    ViewKit::Panel(progress, Palette::PANEL_DARK, 25, false)->SetRaycastTarget(false);
    auto* fill = Elements::RoundedProgressFill::Create(*progress, Palette::ACCENT_GOLD, 5);
    auto* progressTextRt = ViewKit::Fill("Label", progress);
    Label* progressLabel = ViewKit::Text(progressTextRt, "0/0", 32, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);

    auto* badge = ViewKit::Box("Badge", face, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {76, 76});
    auto* badgeImage = badge->Owner().AddComponent<Engine::UI::Image>();
    badgeImage->SetRaycastTarget(false);
    Label* badgeLabel = ViewKit::Text(ViewKit::Fill("Count", badge), "0", 42, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);

    auto* pulse = face->Owner().AddComponent<Animation::UIPulse>();
    pulse->m_PulseAmount = 0.06f;
    pulse->m_PulseDuration = 1.1f;
    // Starts at rest; UpdateBadge turns the pulse on once something is available.
    pulse->m_Animate = false;

    // The widget pointers are filled in only after the component exists. The update methods test
    // them before use, so a refresh that came earlier would pass over the widgets still unset.
    auto* component = rt->Owner().AddComponent<HubViewRestorationTaskLogButton>();
    component->m_ProgressParent = &progress->Owner();
    component->m_ProgressLabel = progressLabel;
    component->m_ProgressFill = fill;
    component->m_BadgeParent = &badge->Owner();
    component->m_BadgeRenderer = badgeImage;
    // Both badge pictures are made once here, and UpdateBadge only swaps between them.
    component->m_BadgeSpriteGreen = UiShapes::Icon(IconKind::Circle, 84, Palette::BUTTON_GREEN);
    component->m_BadgeSpriteRed = UiShapes::Icon(IconKind::Circle, 84, Palette::GLYPH_RED);
    component->m_BadgeLabel = badgeLabel;
    component->m_AreaIcon = icon;
    component->m_ButtonAnimator = pulse;
    ViewKit::OnClick(button, component, &HubViewRestorationTaskLogButton::UIEvent_OnPressed);
    // The events report changes only, so without this call the button would keep its placeholder
    // texts until the first one.
    component->UpdateProgressAndBadge();
    return component;
}

// The lambdas capture this, so the returned tokens are kept for OnDestroy to remove them; a
// subscription left behind would call into a destroyed component. The balance type is ignored, so
// a change of any balance refreshes the button.
void HubViewRestorationTaskLogButton::OnCreate() {
    m_Balance = Data::BalanceData::OnBalanceChanged.Add([this](Data::BalanceType) { UpdateProgressAndBadge(); });
    m_Area = RestorationProgression::OnAreaChanged.Add([this](Restoration::RestorationAreaPtr) { OnAreaChanged(); });
    m_Task = RestorationProgression::OnTaskCompleted.Add([this](Restoration::Data::RestorationTaskPtr) { UpdateProgressAndBadge(); });
}

void HubViewRestorationTaskLogButton::OnDestroy() {
    Data::BalanceData::OnBalanceChanged.Remove(m_Balance);
    RestorationProgression::OnAreaChanged.Remove(m_Area);
    RestorationProgression::OnTaskCompleted.Remove(m_Task);
}

// Shows a new area as not begun: with 12 tasks the label reads "0/12" and the fill is empty,
// without asking for the completed count. The icon is left to UpdateProgress.
void HubViewRestorationTaskLogButton::OnAreaChanged() {
    const int total = RestorationProgression::Tasks().TaskCount();
    if (m_ProgressLabel) m_ProgressLabel->SetText("0/" + std::to_string(total));
    if (m_ProgressFill) m_ProgressFill->SetFillAmount(0);
    UpdateBadge();
}

void HubViewRestorationTaskLogButton::UpdateProgressAndBadge() {
    // UpdateProgress dereferences the current area without a check of its own, so this test has to
    // come first. Without an area the widgets stay as they are.
    if (!RestorationProgression::CurrentArea()) return;
    UpdateProgress();
    UpdateBadge();
    Restoration::RestorationAreaPtr next;
    // With the last area finished there is nothing left to count, so both badge and progress bar
    // are hidden. This comes after the two updates so that neither can show them again.
    if (RestorationProgression::CurrentAreaComplete() && !RestorationProgression::NextArea(next)) {
        if (m_BadgeParent) m_BadgeParent->SetActive(false);
        if (m_ProgressParent) m_ProgressParent->SetActive(false);
    }
}

void HubViewRestorationTaskLogButton::UpdateProgress() {
    const int done = RestorationProgression::TasksCompletedCount();
    const int total = RestorationProgression::Tasks().TaskCount();
    if (m_ProgressLabel) m_ProgressLabel->SetText(std::to_string(done) + "/" + std::to_string(total));
    // The casts keep the fraction: 3 of 8 gives 0.375, where integer division would give 0. An
    // area without tasks shows an empty bar and avoids dividing by zero.
    if (m_ProgressFill) m_ProgressFill->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
    if (m_AreaIcon)
        m_AreaIcon->SetSprite(Graphics::RestorationArt::Sprite(RestorationProgression::CurrentArea()->m_AreaCollectionButtonIcon, 120, 120));
}

// Picks one of three looks: a red "!" when the area is complete and another follows, a green count
// of affordable tasks while some are available, or no badge. The completed area is tested first,
// so its mark takes precedence over tasks.
void HubViewRestorationTaskLogButton::UpdateBadge() {
    bool available = false;
    Restoration::RestorationProgression::TaskList tasks;
    if (RestorationProgression::CurrentAreaComplete()) {
        if (m_BadgeParent) m_BadgeParent->SetActive(true);
        if (m_BadgeLabel) m_BadgeLabel->SetText("!");
        if (m_BadgeRenderer) m_BadgeRenderer->SetSprite(m_BadgeSpriteRed);
        Restoration::RestorationAreaPtr next;
        if (!RestorationProgression::NextArea(next) && m_BadgeParent) m_BadgeParent->SetActive(false);
        available = true;
    } else if (RestorationProgression::TryGetAvailableTasks(tasks)) {
        if (m_BadgeRenderer) m_BadgeRenderer->SetSprite(m_BadgeSpriteGreen);
        int n = 0;
        // Each task is checked on its own against the whole balance. With 3 tokens and costs of 2,
        // 2 and 5 the badge shows 2, although buying one of them leaves too little for the other.
        for (auto& task : tasks)
            if (Data::BalanceData::CanWithdraw(Data::BalanceType::RestorationToken, task->m_Cost)) ++n;
        if (m_BadgeParent) m_BadgeParent->SetActive(n > 0);
        if (m_BadgeLabel && n > 0) m_BadgeLabel->SetText(std::to_string(n));
        available = n > 0;
    } else if (m_BadgeParent) {
        m_BadgeParent->SetActive(false);
    }
    m_Available = available;
    if (m_ButtonAnimator) m_ButtonAnimator->SetAnimate(available);
}

// Asks for the next area only once the current one is complete; until then a press leads to the
// task log. A finished area leads to the unlock view of the next one, or to the area list when
// none follows.
void HubViewRestorationTaskLogButton::UIEvent_OnPressed() {
    Restoration::RestorationAreaPtr next;
    if (!RestorationProgression::CurrentAreaComplete()) RestorationTaskLogView::Create();
    else if (RestorationProgression::NextArea(next)) {
        if (auto* unlock = RestorationAreaUnlockView::Create(next)) {
            // The callback runs later, when the button may be gone, so it holds a handle. Moving
            // on to the next area does not depend on the button; only the refresh does.
            Engine::Handle<HubViewRestorationTaskLogButton> self(this);
            unlock->OnWantsNextChapter = [self](const Restoration::RestorationAreaPtr& area) {
                // Has to come before the refresh below, which reads the current area again.
                RestorationProgression::CompleteCurrentArea();
                if (area) Engine::Log::Info("[Restoration] moved on to the next area, '" + area->AreaName() + "'");
                if (auto* button = self.Get()) button->UpdateProgressAndBadge();
            };
        }
    } else {
        // Every area is done: the list shows them all, with the coming-soon button selected.
        RestorationAreaCollectionListView::Create(Restoration::RestorationAreaProvider::MainRestorationCollection());
    }
    // Runs right after the view is opened, not when it closes; later changes come in through the
    // events or the callback above.
    UpdateProgressAndBadge();
}

} // namespace Velmora::UI
