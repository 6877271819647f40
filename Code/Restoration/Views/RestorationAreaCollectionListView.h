#pragma once
#include "Code/UI/Elements/RoundedProgressFill.h"
#include <functional>
#include <memory>
#include <vector>

#include "Code/Restoration/RestorationArea.h"
#include "Code/Restoration/RestorationAreaCollection.h"
#include "Code/UI/UIView.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {
class Image;
class Label;
class RectTransform;
class ScrollView;
}

namespace Velmora::UI {

class RestorationAreaVisitView;

// One button of the area strip: an area (none for the coming-soon button), its name and icon.
class RestorationAreaCollectionListViewAreaButton : public Engine::Component {
public:
    bool Locked = true;
    std::function<void(RestorationAreaCollectionListViewAreaButton*)> OnSelected;
    Engine::Vector3 m_ScaleSelected{1.1f, 1.1f, 1.1f};
    Engine::Vector3 m_ScaleDeselected{1, 1, 1};
    Engine::UI::Label* m_LabelName = nullptr;
    Engine::UI::Image* m_IconRenderer = nullptr;
    // The one selected button, shared by every list; it may outlive its list.
    static Engine::Handle<RestorationAreaCollectionListViewAreaButton> m_CurrentlySelected;

    const Restoration::RestorationAreaPtr& Area() const { return m_Area; }
    void SetArea(Restoration::RestorationAreaPtr area) { OnChapterAssigned(std::move(area)); }
    bool RenderSelected() const { return m_Selected; }
    void SetRenderSelected(bool selected);
    void UIEvent_OnPressed();

protected:
    virtual void OnChapterAssigned(Restoration::RestorationAreaPtr area);
    Restoration::RestorationAreaPtr m_Area;
    bool m_Selected = false;
};

// The current area's button, with the area's progress.
class RestorationAreaCollectionListViewActiveAreaButton : public RestorationAreaCollectionListViewAreaButton {
public:
    Elements::RoundedProgressFill* m_ProgressFill = nullptr;
    Engine::UI::Label* m_ProgressLabel = nullptr;

protected:
    void OnChapterAssigned(Restoration::RestorationAreaPtr area) override;
};

// One panel of the inspector: the area's picture, title and text.
class RestorationAreaCollectionListViewAreaInspectorRenderState : public Engine::Component {
public:
    Engine::UI::Image* m_AreaBackground = nullptr;
    Engine::UI::Label* m_AreaTextLabel = nullptr;
    Engine::UI::Label* m_AreaTitleLabel = nullptr;
    Restoration::RestorationAreaPtr m_Area;

    void RenderArea(int state, const Restoration::RestorationAreaPtr& area);
    // Fades through black and opens the visit view of this panel's area.
    void UIEvent_OnRevisitAreaButtonPressed();
};

// The panel beside the strip that shows the selected area in one of four states.
class RestorationAreaCollectionListViewAreaInspector : public Engine::Component {
public:
    enum class InspectorRenderState { Locked = 0, Active = 1, Completed = 2, ComingSoon = 3 };
    static constexpr float REVISIT_FADE = 0.7f;

    RestorationAreaCollectionListViewAreaInspectorRenderState* m_RenderStateLocked = nullptr;
    RestorationAreaCollectionListViewAreaInspectorRenderState* m_RenderStateCompleted = nullptr;
    RestorationAreaCollectionListViewAreaInspectorRenderState* m_RenderStateActive = nullptr;
    RestorationAreaCollectionListViewAreaInspectorRenderState* m_RenderStateComingSoon = nullptr;
    RestorationAreaCollectionListViewAreaInspectorRenderState* m_CurrentRenderState = nullptr;

    // Hides the four panels (done once the template has set them).
    void DeactivatePanels();
    InspectorRenderState RenderState() const { return m_RenderState; }
    void SetRenderState(InspectorRenderState state);
    void InspectArea(const Restoration::RestorationAreaPtr& area);

private:
    InspectorRenderState m_RenderState = InspectorRenderState::Locked;
};

struct RestorationAreaCollectionListViewModel {
    const Restoration::RestorationAreaCollection* Collection = nullptr;
};

// Every area of the collection on a horizontal strip, in order, then a coming-soon button: the areas before
// the current one complete, the current one with its progress, the later ones locked. The inspector shows
// the selected area; the list remembers which button it last scrolled to.
class RestorationAreaCollectionListView : public UIViewOf<RestorationAreaCollectionListViewModel>,
                                          public UIView::IViewSpaceOverrideOf<RestorationAreaVisitView> {
public:
    using RestorationAreaCollectionListViewModel = UI::RestorationAreaCollectionListViewModel;
    static constexpr const char* PREF_CURRENT_AREA = "RestorationAreaCollectionListView.CurrentArea";
    static constexpr float SCROLL_DURATION = 0.35f;

    enum class ButtonKind { Locked, Unlocked, Completed, ComingSoon };
    using ButtonTemplate = std::function<RestorationAreaCollectionListViewAreaButton*(Engine::UI::RectTransform& layout, ButtonKind kind)>;

    RestorationAreaCollectionListViewAreaInspector* m_AreaInspector = nullptr;
    Engine::UI::RectTransform* m_AreaButtonLayout = nullptr;
    ButtonTemplate m_AreaButtonTemplate;
    Engine::AnimationCurve m_ScrollInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::UI::ScrollView* m_ScrollRect = nullptr;
    std::vector<RestorationAreaCollectionListViewAreaButton*> m_AreaButtons;

    static RestorationAreaCollectionListView* Create(const Restoration::RestorationAreaCollection& collection);
    void Override(RestorationAreaVisitView* source) override;
    void UIEvent_OnClosePressed() { Close(); }

    static RestorationAreaCollectionListView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const RestorationAreaCollectionListViewModel& model) override;

private:
    RestorationAreaCollectionListViewAreaButton* CreateButton(ButtonKind kind, const Restoration::RestorationAreaPtr& area,
                                                              std::function<void(RestorationAreaCollectionListViewAreaButton*)> handler);
    void OnAreaButtonSelected(RestorationAreaCollectionListViewAreaButton* button);
    void OnComingSoonButtonPressed(RestorationAreaCollectionListViewAreaButton* button);
    void ScrollTo(RestorationAreaCollectionListViewAreaButton* button, float duration);
    Engine::Coroutine ScrollRoutine(float target, float duration);
    float ScrollTarget(RestorationAreaCollectionListViewAreaButton* button);
};

} // namespace Velmora::UI
