/*
 * Shows a finished area by instantiating its scene inside a full-screen view while the hub's own
 * scene is switched off. OnPrepareView hides that scene and takes over the space of the hub, area
 * list and task log; OnViewLoaded makes the copy and applies the tasks to it. Close undoes this
 * behind a fade, using the handles the other two stored.
 */
#include "Code/Restoration/Views/RestorationAreaVisitView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneActionGraph.h"
#include "Code/Restoration/Runtime/RestorationSceneTemplate.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

RestorationAreaVisitView* RestorationAreaVisitView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* view = root.AddComponent<RestorationAreaVisitView>();
    // The copied scene goes first, under the view's own controls.
    view->m_SceneParent = ViewKit::Fill("Scene", rt);
    auto* title = ViewKit::Box("Title", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {700, 110});
    ViewKit::Panel(title, Palette::PANEL_DARK, 55, true)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Label", title), "", 52, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* back = ViewKit::Box("Back", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {420, 140});
    ViewKit::OnClick(ViewKit::PillButton(back, "Back", Palette::BUTTON_BLUE, 58), view, &RestorationAreaVisitView::Close);
    return view;
}

RestorationAreaVisitView* RestorationAreaVisitView::Create(Restoration::RestorationAreaPtr area) {
    return UIViewController::CreateView<RestorationAreaVisitView>(RestorationAreaVisitViewModel{std::move(area)});
}

// Asks a T to give way to this view if one is in the stack; a screen that isn't open is skipped.
template <class T>
void RestorationAreaVisitView::OverrideView() {
    T* view = nullptr;
    if (UIViewController::HasViewInStack<T>(view) && view) view->AttemptViewSpaceOverride(this);
}

void RestorationAreaVisitView::OnPrepareView() {
    // Looking up the hub's scene may throw. The error is logged and the handle stays empty, so the
    // visit goes on and Close later has nothing to switch back on.
    try {
        m_CurrentScene = Handle<SceneObject>(HubView::RestorationSceneObject());
    } catch (const std::exception& e) {
        Log::Error(std::string("[Restoration] ") + e.what());
    }
    if (auto* scene = m_CurrentScene.Get()) scene->SetActive(false);
    OverrideView<HubView>();
    OverrideView<RestorationAreaCollectionListView>();
    OverrideView<RestorationTaskLogView>();
}

void RestorationAreaVisitView::OnViewLoaded(const RestorationAreaVisitViewModel& model) {
    // Takes the first label found below the view, which is the title's. This has to run before
    // Instantiate: the scene's parent comes ahead of the title, so a label inside the copy could
    // be found instead.
    if (auto* label = Owner().GetComponentInChildren<Label>(true); label && model.Target) label->SetText(model.Target->AreaName());
    if (!model.Target || !model.Target->RestorationScene()) {
        Log::Error("[Restoration] can't visit an area without a scene");
        return;
    }
    Log::Info("[Restoration] visiting '" + model.Target->AreaName() + "'");
    SceneObject* parent = m_SceneParent ? &m_SceneParent->Owner() : &Owner();
    auto* scene = model.Target->RestorationScene()->Instantiate(parent);
    m_VisitedScene = Handle<Restoration::Playback::RestorationScene>(scene);
    if (!scene || !model.Target->RestorationTasks()) return;
    // Each task's graph is applied without looking at the task's progress; tasks without a graph
    // are passed over.
    for (auto& task : model.Target->RestorationTasks()->FetchAll())
        if (task && task->ActionGraph()) task->ActionGraph()->Apply(*scene);
}

void RestorationAreaVisitView::Close() {
    // A second press on Back during the fade is ignored, so the copy is removed and the view
    // unloaded once.
    if (Closing() || m_Fading) return;
    m_Fading = true;
    Handle<RestorationAreaVisitView> self(this);
    FadeView::FadeInOut(
        [self] {
            auto* view = self.Get();
            if (!view) return;
            // Copied out of the view first, because the view must not be read after it is unloaded
            // two steps below.
            Handle<SceneObject> current = view->m_CurrentScene;
            if (auto* copy = view->m_VisitedScene.Get()) SceneObject::Destroy(&copy->Owner());
            UIViewController::UnloadViewImmediate(view);
            // Switched on last, once the visited copy and this view have been dealt with, so the
            // two scenes aren't shown together.
            if (auto* scene = current.Get()) scene->SetActive(true);
        },
        FADE_DURATION);
}

} // namespace Velmora::UI
