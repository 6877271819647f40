/*
 * Shows a tutorial text box at one of nine screen positions. BuildTemplate makes the box and its
 * label, OnViewLoaded fills in the text and places the box, and OnUpdate closes a dismissable box
 * on a press once its minimum time has passed.
 */
#include "Code/UI/Views/TutorialDialogueView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/TutorialDialogueViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Backend/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

// The anchor is a point on the screen as a fraction of its size, and the pivot is the point of the
// box laid on it. MidRight puts the middle of the box's right edge on the screen's right edge;
// BotMiddle puts the box's bottom edge a quarter of the way up.
TutorialDialogueView::Placement TutorialDialogueView::PlacementOf(DialoguePosition position) {
    switch (position) {
    case DialoguePosition::TopLeft: return {{0, 1}, {0, 1}};
    case DialoguePosition::TopMiddle: return {{0.5f, 0.75f}, {0.5f, 0.75f}};
    case DialoguePosition::TopRight: return {{1, 1}, {1, 1}};
    case DialoguePosition::MidLeft: return {{0, 0.5f}, {0, 0.5f}};
    case DialoguePosition::MidMiddle: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case DialoguePosition::MidRight: return {{1, 0.5f}, {1, 0.5f}};
    case DialoguePosition::BotLeft: return {{0.1f, 0.08f}, {0, 0}};
    case DialoguePosition::BotMiddle: return {{0.5f, 0.25f}, {0.5f, 0}};
    case DialoguePosition::BotRight: return {{1, 0}, {1, 0}};
    }
    // A value outside the enum lands in the bottom left corner.
    return {{0, 0}, {0, 0}};
}

TutorialDialogueView* TutorialDialogueView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    // Its own sorting: above the game screen and the lightbox, below the pointer and the curtain.
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(SORTING_ORDER);
    auto* group = root.AddComponent<CanvasGroup>();
    // The box explains; the table beneath it keeps taking the player's taps.
    group->blocksRaycasts = false;
    auto* view = root.AddComponent<TutorialDialogueView>();
    RectTransform* layout = ViewKit::Box("Dialogue", rt, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {BOX_WIDTH, BOX_HEIGHT});
    // The panel keeps a margin inside the box, so a box on a screen edge does not touch it.
    RectTransform* panel = ViewKit::Fill("Panel", layout);
    panel->Stretch({BOX_MARGIN, BOX_MARGIN}, {-BOX_MARGIN, -BOX_MARGIN});
    ViewKit::Panel(panel, Palette::PANEL, 34, true)->SetRaycastTarget(false);
    // Anchored along the panel's full height, so the size is relative there: 10 wide and 64
    // shorter than the panel, which leaves 32 at each end.
    RectTransform* accent = ViewKit::Box("Accent", panel, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {10, -64});
    accent->SetAnchoredPosition({40, 0});
    ViewKit::Panel(accent, Palette::ACCENT_GOLD, 6, false)->SetRaycastTarget(false);
    RectTransform* text = ViewKit::Fill("Label", panel);
    // The left inset of 70 clears the accent bar, which covers 40 to 50 from the panel's edge.
    text->Stretch({70, 34}, {-44, -34});
    view->m_DialogueLabel = ViewKit::Text(text, "", 40, Palette::TEXT_DARK, TextAnchor::MiddleLeft, false);
    view->m_DialogueLabel->SetRichText(true);
    view->m_DialogueLabel->SetWordWrapping(true);
    view->m_DialogueLabel->SetAutoSize(true);
    // Long text shrinks from 40 down to 28 to fit the box.
    view->m_DialogueLabel->SetFontSizeRange(28, 40);
    view->m_DialogueLabel->SetRaycastTarget(false);
    view->m_DialogueLayout = layout;
    auto* animator = root.AddComponent<Animation::TutorialDialogueViewAnimator>();
    (void)animator;
    return view;
}

TutorialDialogueView* TutorialDialogueView::Create(const std::string& text, DialoguePosition position) {
    return UIViewController::CreateView<TutorialDialogueView, TutorialDialogueViewModel>(
        TutorialDialogueViewModel(text, position));
}

void TutorialDialogueView::OnPrepareView() { m_TimeOrigin = static_cast<float>(Engine::Time::TimeSinceSceneLoad()); }

void TutorialDialogueView::OnViewLoaded(const TutorialDialogueViewModel& model) {
    // Empty text is only logged; the box still opens and is placed.
    if (model.DialogueText.empty())
        Engine::Log::Error("TutorialDialogueView was given an empty DialogueText string. Please ensure to provide valid input");
    if (m_DialogueLabel) m_DialogueLabel->SetText(model.DialogueText);
    LayoutDialogueTransform(model.DialoguePosition);
}

void TutorialDialogueView::LayoutDialogueTransform(DialoguePosition position) {
    if (!m_DialogueLayout) return;
    const Placement placement = PlacementOf(position);
    // Both anchors are the same point, so the box keeps its fixed size on every screen instead of
    // stretching.
    m_DialogueLayout->SetAnchors(placement.Anchor, placement.Anchor);
    m_DialogueLayout->SetPivot(placement.Pivot);
    m_DialogueLayout->SetAnchoredPosition({0, 0});
}

void TutorialDialogueView::OnUpdate() {
    const TutorialDialogueViewModel& model = ViewModel();
    if (!model.Dismissable || Closing() || !Engine::Input::PrimaryPressedThisFrame()) return;
    // An early press is ignored, not stored: with a duration of 1.5 s, a press at 1.0 s does
    // nothing and a new press at 1.6 s closes the box. Time counts from OnPrepareView.
    if (static_cast<float>(Engine::Time::TimeSinceSceneLoad()) - m_TimeOrigin >= model.DismissableDuration) Close();
}

} // namespace Velmora::UI
