/*
 * Builds the pop-up that names a newly opened area and shows its icon. BuildTemplate lays out the
 * fixed parts, leaves the title empty and the icon without a sprite, and keeps pointers to both on
 * the view. OnViewLoaded fills them from the area that Create wrapped in the model. The title and
 * icon objects also go to the animator, so they have to exist before it is bound.
 */
#include "Code/Restoration/Views/RestorationAreaUnlockedView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Restoration/Views/RestorationAreaUnlockedViewAnimator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Sizes both the icon's box and the sprite requested for it in OnViewLoaded, so the two stay
// matched.
constexpr int ICON_SIZE = 300;
}

RestorationAreaUnlockedView* RestorationAreaUnlockedView::BuildTemplate(SceneObject& root) {
    // The dialogs' frame, with this view's own animator in place of the plain one.
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    RectTransform* panel = ViewKit::Centred("Panel", rt, {0, 0}, {860, 980});
    ViewKit::Panel(panel, Palette::PANEL, 48, true);
    auto* rule = ViewKit::Box("Rule", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -58}, {140, 10});
    ViewKit::Panel(rule, Palette::ACCENT_GOLD, 5, false)->SetRaycastTarget(false);
    ViewKit::AddDialogAnimation(root, *group, "Panel");

    // The box is anchored to both sides of the panel, so its negative width is an inset: 860 - 100
    // leaves 760.
    auto* heading = ViewKit::Box("Heading", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-100, 80});
    ViewKit::Text(heading, "Area unlocked", 46, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    auto* title = ViewKit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -180}, {-100, 110});
    auto* view = root.AddComponent<RestorationAreaUnlockedView>();
    view->m_LabelName = ViewKit::Text(title, "", 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* iconRt = ViewKit::Centred("ChapterIcon", panel, {0, 20}, {ICON_SIZE, ICON_SIZE});
    view->m_ImageChapterIcon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    view->m_ImageChapterIcon->SetPreserveAspect(true);
    view->m_ImageChapterIcon->SetRaycastTarget(false);
    auto* text = ViewKit::Box("Text", panel, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -220}, {-140, 100});
    ViewKit::Text(text, "Its tasks are waiting in the task log.", 40, Palette::TEXT_MUTED);
    auto* go = ViewKit::Box("Continue", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(go, "Continue", Palette::BUTTON_GREEN, 58), view,
                     &RestorationAreaUnlockedView::UIEvent_OnContinuePressed);

    // BindLayouts adds an Animator to each of the two objects. The title grows from scale 0.6 at
    // once and settles at 0.35 s; the icon stays at scale 0 until 0.2 s and settles at 0.2 + 0.45
    // = 0.65 s.
    auto* animator = root.AddComponent<RestorationAreaUnlockedViewAnimator>();
    animator->BindLayouts(title->Owner(), iconRt->Owner());
    return view;
}

RestorationAreaUnlockedView* RestorationAreaUnlockedView::Create(Restoration::RestorationAreaPtr chapter) {
    return UIViewController::CreateView<RestorationAreaUnlockedView>(RestorationAreaUnlockedViewModel{std::move(chapter)});
}

void RestorationAreaUnlockedView::OnViewLoaded(const RestorationAreaUnlockedViewModel& model) {
    // With no area the title stays blank and the icon keeps no sprite, but Continue still closes
    // the view.
    if (!model.Chapter) return;
    if (m_LabelName) m_LabelName->SetText(model.Chapter->AreaName());
    if (m_ImageChapterIcon && !model.Chapter->AreaCollectionButtonIcon().empty())
        m_ImageChapterIcon->SetSprite(Graphics::RestorationArt::Sprite(model.Chapter->AreaCollectionButtonIcon(), ICON_SIZE, ICON_SIZE));
}

} // namespace Velmora::UI
