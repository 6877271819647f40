/*
 * Builds and runs the screen that lists the restoration areas, with a strip of buttons below and
 * an inspector panel above. BuildTemplate makes the widgets, OnPrepareView finds the scroll view,
 * and OnViewLoaded turns the collection into buttons and presses one of them in code. A press runs
 * the button's OnSelected callback, which first picks the inspector's state and then fills that
 * panel, so this order must hold. Progress is read from RestorationProgression, the selected
 * button is shared through a static handle, and the last scrolled-to index is kept in Prefs.
 */
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"

#include <algorithm>

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/UI/Helpers/UIExtensions.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/RestorationAreaVisitView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
using Restoration::RestorationProgression;
namespace Palette = Graphics::Palette;

namespace {
// Both the spacing of the buttons and the width of the scrolled content come from this value, so
// the two stay in step when it changes.
constexpr float BUTTON_WIDTH = 260;
constexpr float STRIP_HEIGHT = 330;
// Multiplied into the icon of a locked button and the picture of the locked panel; RenderPreview
// copies it from the picture onto the scene's objects.
constexpr Color LOCKED_TINT = Color::RGBA8(120, 128, 140);

// Gives null for an empty or unknown key. Callers test for that and leave the image's present
// sprite in place.
std::shared_ptr<UiSprite> AreaArt(const std::string& key, int w, int h) {
    if (key.empty() || !Graphics::RestorationArt::Known(key)) return nullptr;
    return Graphics::RestorationArt::Sprite(key, w, h);
}

// The band of the area's scene a preview shows, centred this far above the scene's middle (scene units):
// where the gardens' trees and fountains, the terrace's pergola and the room's hearth stand.
constexpr float PREVIEW_FOCUS_Y = 400;

// The area's scene as it first stands (its ground and every top-level object with art), scaled to the
// picture's width and cut to it, so a preview shows the place and not only its bare ground.
void RenderPreview(Engine::UI::Image& picture, const Restoration::Playback::RestorationSceneTemplate& scene) {
    // A panel is reused for one area after another, so the preview of the last one has to go
    // first. The loop runs over a copy of the child list because destroying a child may change the
    // list itself.
    for (SceneObject* child : std::vector<SceneObject*>(picture.Owner().Children()))
        if (child->Name() == "Preview") SceneObject::Destroy(child);
    // The mask is added on the first call and found again on later ones. Without it, objects
    // reaching past the picture's edge would be drawn over the rest of the panel.
    if (!picture.Owner().GetComponent<Engine::UI::RectMask>()) picture.Owner().AddComponent<Engine::UI::RectMask>();
    const Engine::Rect r = picture.Rect()->GetRect();
    // A picture that has no width yet would give a scale of zero, so no preview is built.
    if (r.width <= 0) return;
    // Scene units become picture units here, 1080 of them filling the width. For a picture 540
    // wide the scale is 0.5, so an object at (200, 600) sized 300 by 100 lands at (100, 100),
    // since (600 - 400) * 0.5 = 100, and is drawn 150 by 50.
    const float scale = r.width / 1080.0f;
    auto* preview = ViewKit::Centred("Preview", picture.Rect(), {0, 0}, {0, 0});
    for (const auto& o : scene.m_Objects) {
        // Inactive objects are not part of the first look, and objects with a parent are left out
        // along with those whose art is unknown.
        if (!o.m_Active || !o.m_Parent.empty() || !Graphics::RestorationArt::Known(o.m_Art)) continue;
        auto* rt = ViewKit::Centred(o.m_Name.c_str(), preview, {o.m_Position.x * scale, (o.m_Position.y - PREVIEW_FOCUS_Y) * scale},
                                    {o.m_Size.x * scale, o.m_Size.y * scale});
        if (o.m_Rotation != 0) rt->Owner().GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, o.m_Rotation));
        auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
        // The sprite is requested at the object's full scene size, while the rect made above is
        // already scaled, so the image shrinks to fit.
        image->SetSprite(Graphics::RestorationArt::Sprite(o.m_Art, static_cast<int>(o.m_Size.x), static_cast<int>(o.m_Size.y)));
        // Taking the picture's colour makes the preview as dim as the picture on the locked panel.
        // BuildPanel has to tint the picture before this runs.
        image->SetColor(picture.GetColor());
        image->SetRaycastTarget(false);
    }
}

// A button of the strip, of any kind: a round face with the area's icon, a state badge and the name.
RestorationAreaCollectionListViewAreaButton* BuildButton(RectTransform& layout, RestorationAreaCollectionListView::ButtonKind kind) {
    using Kind = RestorationAreaCollectionListView::ButtonKind;
    // The slot is the number of children already in the layout, read before the new one is added.
    // Buttons must therefore be built in strip order, and nothing else may be put in the layout or
    // the later ones shift.
    const int index = static_cast<int>(layout.Owner().Children().size());
    // Anchor and pivot are at the left edge, so the offset is the button's left side: the third
    // button has index 2 and starts at 520.
    auto* rt = ViewKit::Box("AreaButton", &layout, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {index * BUTTON_WIDTH, 0}, {BUTTON_WIDTH, STRIP_HEIGHT});
    // The body is 30 narrower than its slot, which leaves a gap between neighbours.
    auto* body = ViewKit::Box("Body", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {BUTTON_WIDTH - 30, STRIP_HEIGHT - 60});
    const Color faceColor = kind == Kind::Locked ? Palette::LOCK_STEEL
                            : kind == Kind::Unlocked ? Palette::ACCENT_GOLD
                            : kind == Kind::Completed ? Palette::BUTTON_GREEN
                                                      : Palette::BUTTON_BLUE;
    auto* face = ViewKit::Box("Face", body, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {190, 190});
    auto* faceImage = ViewKit::Panel(face, faceColor, 95, true);
    // The click target is the round face, while the button component sits on the outer object,
    // whose scale changes on selection. The name and the progress bar are outside the face.
    auto* click = face->Owner().AddComponent<Button>();
    click->SetTargetGraphic(faceImage);
    auto* inner = ViewKit::Box("Inner", face, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -30});
    // The parts drawn over the face take no raycasts, so that a press lands on the face behind
    // them.
    ViewKit::Panel(inner, kind == Kind::Locked ? Palette::PANEL_SHADE : Palette::PANEL, 80, false)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", inner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -30});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // The tint can be set before there is a sprite, because OnChapterAssigned later replaces the
    // sprite and leaves the colour alone.
    if (kind == Kind::Locked) icon->SetColor(LOCKED_TINT);
    // This kind has no area, so CreateButton skips SetArea for it; its icon and its name must be
    // given here.
    if (kind == Kind::ComingSoon) {
        icon->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_GOLD, IconKind::Star));
        icon->SetColor(Color::White());
    }

    auto* nameRt = ViewKit::Box("Name", body, {0, 0}, {1, 0}, {0.5f, 0}, {0, 36}, {0, 50});
    // Other kinds start with an empty name, which OnChapterAssigned fills in.
    Label* name = ViewKit::Text(nameRt, kind == Kind::ComingSoon ? "Coming soon" : "", 32, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    // One line under the face: a long name is set smaller rather than wrapped below the button.
    name->SetWordWrapping(false);
    name->SetFontSizeRange(18, 32);
    name->SetAutoSize(true);

    RestorationAreaCollectionListViewAreaButton* button = nullptr;
    // The current area needs the derived component, since its override of OnChapterAssigned is
    // what fills the bar and the count. The base component has no progress fields.
    if (kind == Kind::Unlocked) {
        auto* active = rt->Owner().AddComponent<RestorationAreaCollectionListViewActiveAreaButton>();
        auto* bar = ViewKit::Box("Progress", body, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -10}, {200, 44});
        ViewKit::Panel(bar, Palette::PANEL_DARK, 22, false)->SetRaycastTarget(false);
        auto* fill = Elements::RoundedProgressFill::Create(*bar, Palette::ACCENT_GOLD, 4);
        active->m_ProgressFill = fill;
        active->m_ProgressLabel = ViewKit::Text(ViewKit::Fill("Label", bar), "0/0", 28, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
        button = active;
    } else {
        button = rt->Owner().AddComponent<RestorationAreaCollectionListViewAreaButton>();
    }
    // A completed area carries a tick; a locked one shows only its steel face and dimmed picture (a cross
    // there would read as a close button).
    if (kind == Kind::Completed) {
        auto* badge = ViewKit::Box("Badge", face, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-22, -22}, {70, 70});
        auto* badgeImage = badge->Owner().AddComponent<Engine::UI::Image>();
        badgeImage->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::EXTRA_GREEN_DARK, IconKind::Check));
        badgeImage->SetRaycastTarget(false);
    }
    button->m_LabelName = name;
    button->m_IconRenderer = icon;
    // The scale as built is remembered as the resting one, so deselecting brings the button back
    // to exactly this size.
    button->m_ScaleDeselected = rt->GetTransform().LocalScale();
    ViewKit::OnClick(click, button, &RestorationAreaCollectionListViewAreaButton::UIEvent_OnPressed);
    return button;
}

// One inspector panel: picture, a ribbon naming the state, the title and the text; the completed panel
// also offers a visit.
RestorationAreaCollectionListViewAreaInspectorRenderState* BuildPanel(RectTransform* parent, const char* name, const char* ribbon,
                                                                     Color ribbonColor, bool revisit, bool dimPicture) {
    auto* rt = ViewKit::Fill(name, parent);
    auto* state = rt->Owner().AddComponent<RestorationAreaCollectionListViewAreaInspectorRenderState>();
    // Vertical layout, measured down from the panel's top: the picture ends at 520 and the ribbon,
    // centred on that edge and 84 high, reaches 562. The title runs from 580 to 670 and the text
    // from 680 to 820. With the inspector 1000 high, the visit button takes the last 120, from
    // 880. Changing one height means checking the offsets below it.
    auto* frame = ViewKit::Box("Picture", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 520});
    ViewKit::Panel(frame, Palette::TABLE_DEEP, 36, false)->SetRaycastTarget(false);
    auto* picture = ViewKit::Box("Image", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -24});
    state->m_AreaBackground = picture->Owner().AddComponent<Engine::UI::Image>();
    state->m_AreaBackground->SetRaycastTarget(false);
    if (dimPicture) state->m_AreaBackground->SetColor(LOCKED_TINT);
    auto* band = ViewKit::Box("Ribbon", frame, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {380, 84});
    ViewKit::Panel(band, ribbonColor, 42, true)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Text", band), ribbon, 40, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -580}, {0, 90});
    state->m_AreaTitleLabel = ViewKit::Text(title, "", 60, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Text", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -680}, {-60, 140});
    state->m_AreaTextLabel = ViewKit::Text(text, "", 38, Palette::PANEL_SHADE, TextAnchor::UpperCenter);
    // The handler belongs to the panel's own component, which opens the area last given to
    // RenderArea.
    if (revisit) {
        auto* visit = ViewKit::Box("Revisit", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {420, 120});
        ViewKit::OnClick(ViewKit::PillButton(visit, "Visit", Palette::BUTTON_GREEN, 52), state,
                         &RestorationAreaCollectionListViewAreaInspectorRenderState::UIEvent_OnRevisitAreaButtonPressed);
    }
    return state;
}
} // namespace

// A handle is used instead of a plain pointer because the button may be destroyed with its list
// while this static remains; users go through Get() and test the result.
Handle<RestorationAreaCollectionListViewAreaButton> RestorationAreaCollectionListViewAreaButton::m_CurrentlySelected;

// Changes the flag and the scale and nothing else. The shared selection and the OnSelected
// callback are left to UIEvent_OnPressed.
void RestorationAreaCollectionListViewAreaButton::SetRenderSelected(bool selected) {
    m_Selected = selected;
    GetTransform().SetLocalScale(selected ? m_ScaleSelected : m_ScaleDeselected);
}

void RestorationAreaCollectionListViewAreaButton::UIEvent_OnPressed() {
    if (OnSelected) OnSelected(this);
    // The old button is deselected before the new one is selected. When the same button is pressed
    // twice both are this object, and this order leaves it enlarged; the reverse would leave it at
    // its resting size.
    if (auto* previous = m_CurrentlySelected.Get()) previous->SetRenderSelected(false);
    m_CurrentlySelected = Handle<RestorationAreaCollectionListViewAreaButton>(this);
    SetRenderSelected(true);
}

void RestorationAreaCollectionListViewAreaButton::OnChapterAssigned(Restoration::RestorationAreaPtr area) {
    m_Area = std::move(area);
    // A null area is stored, but the name and icon stay as they were.
    if (!m_Area) return;
    if (m_LabelName) m_LabelName->SetText(m_Area->AreaName());
    if (m_IconRenderer && !m_Area->AreaCollectionButtonIcon().empty())
        if (auto sprite = AreaArt(m_Area->AreaCollectionButtonIcon(), 160, 160)) m_IconRenderer->SetSprite(sprite);
}

void RestorationAreaCollectionListViewActiveAreaButton::OnChapterAssigned(Restoration::RestorationAreaPtr area) {
    // The base call must come first, as it sets m_Area, which the lines below read.
    RestorationAreaCollectionListViewAreaButton::OnChapterAssigned(area);
    if (!m_Area) return;
    // The completed count belongs to the current area's progress and not to the area passed in.
    // This holds because OnViewLoaded gives the Unlocked kind to the current index alone.
    const int done = RestorationProgression::TasksCompletedCount();
    const int count = m_Area->RestorationTasks() ? m_Area->RestorationTasks()->TaskCount() : 0;
    if (m_ProgressLabel) m_ProgressLabel->SetText(std::to_string(done) + "/" + std::to_string(count));
    // With 3 of 12 tasks done the label reads "3/12" and the fill is 0.25. An area without a task
    // list counts as zero tasks, and the test keeps that from dividing by zero.
    if (m_ProgressFill) m_ProgressFill->SetFillAmount(count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0.0f);
}

void RestorationAreaCollectionListViewAreaInspectorRenderState::RenderArea(int /*state*/, const Restoration::RestorationAreaPtr& area) {
    // Stored before the null check, so that after a null area the visit button has nothing to open
    // and does nothing.
    m_Area = area;
    if (!area) return;
    if (m_AreaBackground) {
        if (auto sprite = AreaArt(area->AreaCollectionInspectorBackground(), 900, 480)) m_AreaBackground->SetSprite(sprite);
        if (area->RestorationScene()) RenderPreview(*m_AreaBackground, *area->RestorationScene());
    }
    if (m_AreaTextLabel) m_AreaTextLabel->SetText(area->AreaCollectionInspectorText());
    if (m_AreaTitleLabel) m_AreaTitleLabel->SetText(area->AreaName());
}

void RestorationAreaCollectionListViewAreaInspectorRenderState::UIEvent_OnRevisitAreaButtonPressed() {
    // The callback holds its own copy of the area pointer, so it does not rely on this panel still
    // existing when the fade runs it.
    auto area = m_Area;
    if (!area) return;
    FadeView::FadeInOut([area] { RestorationAreaVisitView::Create(area); }, RestorationAreaCollectionListViewAreaInspector::REVISIT_FADE);
}

// Hides the panels without changing m_CurrentRenderState, which is still null when the template
// calls this.
void RestorationAreaCollectionListViewAreaInspector::DeactivatePanels() {
    for (auto* panel : {m_RenderStateLocked, m_RenderStateCompleted, m_RenderStateActive, m_RenderStateComingSoon})
        if (panel) panel->Owner().SetActive(false);
}

void RestorationAreaCollectionListViewAreaInspector::SetRenderState(InspectorRenderState state) {
    // The old panel is hidden before the new one is shown, so choosing the same state again still
    // ends with the panel visible. If the panel for a state was not set, the current one becomes
    // null and InspectArea does nothing.
    if (m_CurrentRenderState) m_CurrentRenderState->Owner().SetActive(false);
    m_RenderState = state;
    switch (state) {
    case InspectorRenderState::Locked: m_CurrentRenderState = m_RenderStateLocked; break;
    case InspectorRenderState::Active: m_CurrentRenderState = m_RenderStateActive; break;
    case InspectorRenderState::Completed: m_CurrentRenderState = m_RenderStateCompleted; break;
    case InspectorRenderState::ComingSoon: m_CurrentRenderState = m_RenderStateComingSoon; break;
    }
    if (m_CurrentRenderState) m_CurrentRenderState->Owner().SetActive(true);
}

void RestorationAreaCollectionListViewAreaInspector::InspectArea(const Restoration::RestorationAreaPtr& area) {
    // Draws into whichever panel SetRenderState chose last, so that call has to come before this
    // one.
    if (m_CurrentRenderState) m_CurrentRenderState->RenderArea(static_cast<int>(m_RenderState), area);
}

RestorationAreaCollectionListView* RestorationAreaCollectionListView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    auto* panel = ViewKit::Box("Panel", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -20}, {-60, -300});
    ViewKit::Panel(panel, Palette::PANEL_DARK, 48, true)->SetRaycastTarget(false);
    auto* ribbon = ViewKit::Box("Ribbon", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {600, 140});
    ViewKit::Panel(ribbon, Palette::ACCENT_GOLD, 40, true)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Title", ribbon), "Areas", 76, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);

    // The ribbon above is 140 high and centred on the panel's top edge, so it hangs 70 into the
    // panel. Starting at 110 leaves 40 between them.
    auto* inspectorRt = ViewKit::Box("Inspector", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-80, 1000});
    auto* inspector = inspectorRt->Owner().AddComponent<RestorationAreaCollectionListViewAreaInspector>();
    inspector->m_RenderStateLocked = BuildPanel(inspectorRt, "Locked", "Locked", Palette::LOCK_STEEL, false, true);
    inspector->m_RenderStateActive = BuildPanel(inspectorRt, "Active", "In progress", Palette::ACCENT_GOLD_DARK, false, false);
    inspector->m_RenderStateCompleted = BuildPanel(inspectorRt, "Completed", "Restored", Palette::EXTRA_GREEN_DARK, true, false);
    auto* soon = BuildPanel(inspectorRt, "ComingSoon", "Coming soon", Palette::BUTTON_BLUE, false, false);
    // These texts and the picture are set once, because the coming-soon handler shows the panel
    // without calling InspectArea.
    soon->m_AreaTitleLabel->SetText("More to restore");
    soon->m_AreaTextLabel->SetText("New areas are on their way. Keep winning levels to collect tokens for them!");
    if (auto* pic = soon->m_AreaBackground) {
        pic->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_GOLD, IconKind::Star));
        pic->SetPreserveAspect(true);
    }
    inspector->m_RenderStateComingSoon = soon;
    // From here no panel is showing, and the first SetRenderState reveals one.
    inspector->DeactivatePanels();

    auto* viewport = ViewKit::Box("Strip", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, STRIP_HEIGHT});
    // Unlike the decorative panels, the strip's background takes raycasts, so the spaces between
    // buttons also respond to a drag.
    ViewKit::Panel(viewport, Palette::TABLE_EDGE, 30, false)->SetRaycastTarget(true);
    viewport->Owner().AddComponent<RectMask>();
    auto* scroll = viewport->Owner().AddComponent<ScrollView>();
    scroll->vertical = false;
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->SetViewport(viewport);
    // The content starts with no width and grows rightwards from the left edge once OnViewLoaded
    // knows the number of buttons. It must stay a direct child of the object holding the
    // ScrollView, since OnPrepareView looks for the scroll view on its parent.
    auto* content = ViewKit::Box("Buttons", viewport, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    scroll->SetContent(content);

    auto* closeRt = ViewKit::Box("Close", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    auto* closeImage = closeRt->Owner().AddComponent<Engine::UI::Image>();
    closeImage->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_CORAL, IconKind::Close));
    auto* close = closeRt->Owner().AddComponent<Button>();
    close->SetTargetGraphic(closeImage);

    // "Panel" is the name given to the box above; rename them together.
    ViewKit::AddDialogAnimation(root, *group, "Panel", 0.25f, 0.18f);
    root.AddComponent<RestorationAreaCollectionListViewAnimator>();
    auto* view = root.AddComponent<RestorationAreaCollectionListView>();
    ViewKit::OnClick(close, view, &RestorationAreaCollectionListView::UIEvent_OnClosePressed);
    view->m_AreaInspector = inspector;
    view->m_AreaButtonLayout = content;
    // CreateButton builds through this function, so the strip's look can be swapped without
    // touching the view's logic.
    view->m_AreaButtonTemplate = &BuildButton;
    return view;
}

RestorationAreaCollectionListView* RestorationAreaCollectionListView::Create(const Restoration::RestorationAreaCollection& collection) {
    // The model carries a pointer and not a copy, so the collection must still be alive when
    // OnViewLoaded reads it.
    return UIViewController::CreateView<RestorationAreaCollectionListView>(RestorationAreaCollectionListViewModel{&collection});
}

void RestorationAreaCollectionListView::OnPrepareView() {
    if (m_AreaButtonLayout) {
        SceneObject* parent = m_AreaButtonLayout->Owner().Parent();
        m_ScrollRect = parent ? parent->GetComponent<ScrollView>() : nullptr;
        // A missing scroll view is logged but does not stop the screen: ScrollTarget then gives 0
        // and ScrollRoutine ends early.
        if (!m_ScrollRect) Log::Error("failed to resolve expected ScrollRect component on: " + (parent ? parent->Name() : std::string()));
    }
    // The task log and the hub are looked up separately because both can be in the stack at once;
    // one that is absent is skipped.
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(this);
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(this);
}

void RestorationAreaCollectionListView::OnViewLoaded(const RestorationAreaCollectionListViewModel& model) {
    if (!model.Collection) return;
    int index = RestorationProgression::CurrentAreaIndex();
    const auto& areas = model.Collection->Areas();
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        // With the current index at 2 of five areas, 0 and 1 are completed, 3 and 4 are locked,
        // and 2 is unlocked, or completed once its tasks are finished.
        ButtonKind kind = i > index ? ButtonKind::Locked
                          : i < index ? ButtonKind::Completed
                          : RestorationProgression::CurrentAreaComplete() ? ButtonKind::Completed
                                                                           : ButtonKind::Unlocked;
        auto* button = CreateButton(kind, areas[static_cast<size_t>(i)], [this](auto* b) { OnAreaButtonSelected(b); });
        if (!button) continue;
        // The handler reads this flag when the button is pressed, so it has to be set before the
        // press made in code below.
        button->Locked = kind == ButtonKind::Locked;
        m_AreaButtons.push_back(button);
    }
    if (auto* soon = CreateButton(ButtonKind::ComingSoon, nullptr, [this](auto* b) { OnComingSoonButtonPressed(b); }))
        m_AreaButtons.push_back(soon);
    // The width has to be set before a scroll position is worked out from it. Five areas and the
    // coming-soon button give 6 * 260 = 1560.
    if (m_AreaButtonLayout)
        m_AreaButtonLayout->SetSizeDelta({static_cast<float>(m_AreaButtons.size()) * BUTTON_WIDTH, 0});
    // The coming-soon button was added after the areas, so its index equals their count; a
    // finished collection opens on it.
    if (Restoration::RestorationAreaProvider::MainAreaCollectionCompleted()) index = static_cast<int>(areas.size());
    if (index < 0 || index >= static_cast<int>(m_AreaButtons.size())) return;
    auto* selected = m_AreaButtons[static_cast<size_t>(index)];
    selected->SetRenderSelected(true);
    // Runs the same path as a player's tap, so the inspector is filled and the shared selection
    // moves to this list.
    selected->UIEvent_OnPressed();
    // If the strip was last scrolled to this button it is placed there at once; the scroll is
    // animated only when the index has changed. The default of 0 means a first opening on the
    // first area does not animate.
    if (index == Prefs::GetInt(PREF_CURRENT_AREA, 0)) {
        if (m_ScrollRect) m_ScrollRect->SetHorizontalNormalizedPosition(ScrollTarget(selected));
    } else {
        // Saved before the scroll starts, so closing the screen midway does not make it play again
        // next time.
        Prefs::SetInt(PREF_CURRENT_AREA, index);
        ScrollTo(selected, SCROLL_DURATION);
    }
}

RestorationAreaCollectionListViewAreaButton* RestorationAreaCollectionListView::CreateButton(
    ButtonKind kind, const Restoration::RestorationAreaPtr& area, std::function<void(RestorationAreaCollectionListViewAreaButton*)> handler) {
    if (!m_AreaButtonTemplate || !m_AreaButtonLayout) return nullptr;
    auto* button = m_AreaButtonTemplate(*m_AreaButtonLayout, kind);
    if (!button) return nullptr;
    button->OnSelected = std::move(handler);
    // SetArea reaches the virtual OnChapterAssigned, so the current area's button also fills in
    // its progress here.
    if (area) button->SetArea(area);
    return button;
}

void RestorationAreaCollectionListView::OnAreaButtonSelected(RestorationAreaCollectionListViewAreaButton* button) {
    if (!m_AreaInspector || !button) return;
    using State = RestorationAreaCollectionListViewAreaInspector::InspectorRenderState;
    // The lock is tested first, so a locked button shows the locked panel whatever its area is.
    if (button->Locked) m_AreaInspector->SetRenderState(State::Locked);
    else if (button->Area() == RestorationProgression::CurrentArea()) m_AreaInspector->SetRenderState(State::Active);
    else m_AreaInspector->SetRenderState(State::Completed);
    // The state has just been set, so the area's picture and texts go to the panel now on show.
    m_AreaInspector->InspectArea(button->Area());
}

void RestorationAreaCollectionListView::OnComingSoonButtonPressed(RestorationAreaCollectionListViewAreaButton*) {
    if (m_AreaInspector) m_AreaInspector->SetRenderState(RestorationAreaCollectionListViewAreaInspector::InspectorRenderState::ComingSoon);
}

// Gives the normalised position that brings the button into view, or 0 when the scroll view or the
// button's rect is missing.
float RestorationAreaCollectionListView::ScrollTarget(RestorationAreaCollectionListViewAreaButton* button) {
    if (!m_ScrollRect || !button) return 0;
    auto* rt = button->Owner().GetComponent<RectTransform>();
    return rt ? UIExtensions::HorizontalScrollPosition(*m_ScrollRect, *rt) : 0;
}

void RestorationAreaCollectionListView::ScrollTo(RestorationAreaCollectionListViewAreaButton* button, float duration) {
    // The target is worked out now, before the routine's first wait; the routine just moves
    // towards it.
    StartCoroutine(ScrollRoutine(ScrollTarget(button), duration));
}

Coroutine RestorationAreaCollectionListView::ScrollRoutine(float target, float duration) {
    // The starting position is read after this wait, so changes made to the strip during the
    // current frame are included.
    co_await EndOfFrame{};
    if (!m_ScrollRect) co_return;
    const float origin = m_ScrollRect->HorizontalNormalizedPosition();
    float elapsed = 0;
    // A duration of zero or less skips the loop, so the division below is not reached and the
    // position stays as it is.
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
        // The scroll view is tested again after the wait, since the view may have changed between
        // frames.
        if (!m_ScrollRect) co_return;
        // Elapsed time is capped at the duration, so a last frame that overshoots, such as 0.37 of
        // 0.35 seconds, evaluates the curve at 1 and lands on the target. Going from 0.2 to 0.8, a
        // curve value of 0.5 gives 0.5. The outer clamp keeps a differently shaped curve from
        // passing either end.
        const float t = std::clamp(m_ScrollInterpolation.Evaluate(std::min(elapsed / duration, 1.0f)), 0.0f, 1.0f);
        m_ScrollRect->SetHorizontalNormalizedPosition(origin + (target - origin) * t);
    }
}

void RestorationAreaCollectionListView::Override(RestorationAreaVisitView* source) {
    Owner().SetActive(false);
    if (!source) return;
    // The list could be destroyed while the visit is open, so the callback keeps a handle and
    // checks it before showing the list again.
    Handle<SceneObject> self(&Owner());
    // The id is known only after Add returns, by which time the callback has been made. Sharing it
    // through a pointer lets the callback read the value stored afterwards.
    auto id = std::make_shared<Event<UIView*>::Id>(0);
    *id = source->OnClose().Add([self, id, source](UIView*) {
        // The callback removes itself, so it responds to a single close.
        source->OnClose().Remove(*id);
        if (auto* o = self.Get()) o->SetActive(true);
    });
}

} // namespace Velmora::UI
