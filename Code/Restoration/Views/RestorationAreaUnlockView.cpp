/*
 * Builds and drives two popups: one that presents the next area and one that tells the player that
 * every area is restored. Both get their layout from DialogTemplate, share the close button and
 * star helpers, and ask the hub for its view space while they are prepared. The unlock popup takes
 * its texts from the area in its view model and passes that area to OnWantsNextChapter when it
 * closes. The coming-soon popup has fixed texts and simply closes.
 */
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// A template over the view type, so that each popup can pass a pointer to its own member function
// as the handler.
template <class V>
void AddCloseButton(DialogTemplate& t, V* view, void (V::*handler)()) {
    auto* closeRt = ViewKit::Box("Close", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-58, -58}, {96, 96});
    auto* closeImage = closeRt->Owner().AddComponent<Engine::UI::Image>();
    closeImage->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_CORAL, IconKind::Close));
    auto* close = closeRt->Owner().AddComponent<Button>();
    close->SetTargetGraphic(closeImage);
    ViewKit::OnClick(close, view, handler);
}
void AddStar(RectTransform* panel, Vector2 at, float size) {
    auto* rt = ViewKit::Centred("Star", panel, at, {size, size});
    auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_GOLD, IconKind::Star));
    // The star is decoration and must not catch taps meant for something else.
    image->SetRaycastTarget(false);
}
} // namespace

RestorationAreaUnlockView* RestorationAreaUnlockView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 900});
    auto* heading = ViewKit::Box("Heading", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-100, 80});
    ViewKit::Text(heading, "New area", 46, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    // The view is added before the title and the text are made, because their labels are stored in
    // its fields as they are built.
    auto* view = root.AddComponent<RestorationAreaUnlockView>();
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -170}, {-100, 110});
    view->m_TitleLabel = ViewKit::Text(title, "", 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    AddStar(t.panel, {-150, 50}, 100);
    AddStar(t.panel, {0, 65}, 150);
    AddStar(t.panel, {150, 50}, 100);
    auto* text = ViewKit::Box("Text", t.panel, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -110}, {-140, 160});
    // This sentence is a default: it stays when the area has no text of its own. The title above
    // starts empty and is filled in OnViewLoaded.
    view->m_TextLabel = ViewKit::Text(text, "A new place is waiting to be restored.", 40, Palette::TEXT_MUTED);
    auto* unlock = ViewKit::Box("Unlock", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(unlock, "Let's go", Palette::BUTTON_GREEN, 58), view,
                     &RestorationAreaUnlockView::UIEvent_OnUnlockButtonPress);
    // The cross has the same handler as the "Let's go" button, so both lead to the same result.
    AddCloseButton(t, view, &RestorationAreaUnlockView::UIEvent_OnUnlockButtonPress);
    return view;
}

// The area moves into the view model, from which OnViewLoaded reads its texts and Close hands it
// on.
RestorationAreaUnlockView* RestorationAreaUnlockView::Create(Restoration::RestorationAreaPtr target) {
    return UIViewController::CreateView<RestorationAreaUnlockView>(RestorationAreaUnlockViewModel{std::move(target)});
}

void RestorationAreaUnlockView::OnPrepareView() {
    // The hub is optional: the popup also opens when no hub is in the stack.
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(this);
}

// Without an area the texts of the template stay. An area with an empty text still sets the title
// but keeps the default sentence.
void RestorationAreaUnlockView::OnViewLoaded(const RestorationAreaUnlockViewModel& model) {
    if (m_TitleLabel && model.ChapterTarget) m_TitleLabel->SetText(model.ChapterTarget->AreaName());
    if (m_TextLabel && model.ChapterTarget && !model.ChapterTarget->AreaCollectionInspectorText().empty())
        m_TextLabel->SetText(model.ChapterTarget->AreaCollectionInspectorText());
}

void RestorationAreaUnlockView::Close() {
    // A second call while the view is already closing stops here, so the callback does not run
    // again for the same closing.
    if (Closing()) return;
    // The callback runs before the base class closes the view, while the view model is still at
    // hand. The area it receives can be null if the view was created without one.
    if (OnWantsNextChapter) OnWantsNextChapter(ViewModel().ChapterTarget);
    // The qualified name calls the base version; a plain Close() would call this method again.
    UIViewOf<RestorationAreaUnlockViewModel>::Close();
}

// No labels are kept in fields, because these texts do not depend on the view model.
RestorationComingSoonView* RestorationComingSoonView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 800});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-100, 110});
    ViewKit::Text(title, "Coming soon", 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    AddStar(t.panel, {0, 80}, 180);
    auto* text = ViewKit::Box("Text", t.panel, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -110}, {-140, 160});
    ViewKit::Text(text, "You have restored every area. New areas are on their way!", 40, Palette::TEXT_MUTED);
    auto* view = root.AddComponent<RestorationComingSoonView>();
    auto* ok = ViewKit::Box("Ok", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 58), view, &RestorationComingSoonView::UIEvent_OnClosePressed);
    AddCloseButton(t, view, &RestorationComingSoonView::UIEvent_OnClosePressed);
    return view;
}

// The 0 just fills the view model argument, as the popup's texts are already fixed in the
// template.
RestorationComingSoonView* RestorationComingSoonView::Create() { return UIViewController::CreateView<RestorationComingSoonView>(0); }

// The task log and the hub are asked separately, and either may be absent, so the popup can open
// over one, both or neither.
void RestorationComingSoonView::OnPrepareView() {
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(this);
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(this);
}

} // namespace Velmora::UI
