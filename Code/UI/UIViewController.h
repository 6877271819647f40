#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Audio/SFXCue.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewWidget.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Templates.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::Engine::UI {
class Canvas;
class RectTransform;
}

namespace Velmora::UI {

// The one scene component through which every screen and popup is opened, found and unloaded. Views are
// built from the registered template (Engine::Templates) of exactly their type, as children of the
// controller's object; each is loaded, announced on its type's event hub and only then animated in. The
// controller keeps no list of open views: HasViewInStack searches the scene every time.
class UIViewController final : public Engine::Component {
public:
    // One entry of the view template list configured on the scene; an entry may be empty (or name a type
    // whose builder is not registered), which is reported when it is walked.
    struct ViewTemplate {
        std::optional<std::type_index> type;
        template <class T>
        static ViewTemplate Of() {
            return {std::type_index(typeid(T))};
        }
        static ViewTemplate Missing() { return {}; }
    };
    // One entry of the widget template list; "is a T" includes subclasses of T.
    struct WidgetTemplate {
        std::optional<std::type_index> type;
        std::function<void()> throwAsPointer;
        template <class W>
        static WidgetTemplate Of() {
            return {std::type_index(typeid(W)), [] { throw static_cast<W*>(nullptr); }};
        }
        static WidgetTemplate Missing() { return {}; }
        template <class T>
        bool IsA() const {
            if (!throwAsPointer) return false;
            try {
                throwAsPointer();
            } catch (T*) {
                return true;
            } catch (...) {
            }
            return false;
        }
    };

    class IViewEventHandler {
    public:
        virtual ~IViewEventHandler() = default;
        virtual std::type_index ViewType() const = 0;
    };
    // The process-wide event hub of one view type; subscribers add and remove handlers on the two events.
    template <class T>
    class ViewEventHandler : public IViewEventHandler {
    public:
        using ViewEventHandlerEvent = Engine::Event<ViewEventHandler<T>&, T*>;
        ViewEventHandlerEvent OnViewCreated;
        ViewEventHandlerEvent OnViewUnloaded;
        std::type_index ViewType() const override { return std::type_index(typeid(T)); }
        void OnCreated(T* view) { OnViewCreated.Raise(*this, view); }
        void OnUnloaded(T* view) { OnViewUnloaded.Raise(*this, view); }
    };

    // The single controller: the cached one while it lives, else found by a scene search (none or more
    // than one throws).
    static UIViewController& ViewController();
    static Engine::UI::Canvas* Canvas();
    static Engine::UI::RectTransform* CanvasTransform();

    template <class T>
    static T* CreateView();
    template <class T, class TModel>
    static T* CreateView(TModel model);

    template <class T>
    static bool HasViewInStack() {
        T* view = nullptr;
        return HasViewInStack<T>(view);
    }
    template <class T>
    static bool HasViewInStack(T*& view);

    template <class T>
    static bool UnloadView(bool immediate);
    template <class T>
    static void UnloadView(T* view);
    template <class T>
    static void UnloadViewImmediate(T* view);

    template <class T>
    static ViewEventHandler<T>& ForViewType();

    // Warms every view template up once, WARM_UP_BATCH templates per two frame ends; the caller runs it nested.
    static constexpr int WARM_UP_BATCH = 2;
    static Engine::Coroutine PreloadViews();

    template <class T>
    static T* CreateWidget(UIView& view);
    template <class T, class TModel>
    static T* CreateWidget(UIView& view, TModel model);

    void SetViewTemplates(std::vector<ViewTemplate> templates) { m_ViewTemplates = std::move(templates); }
    // Adds a template after start-up (views that are not warmed up with the others); once per type.
    void AddViewTemplate(ViewTemplate entry) {
        for (const auto& t : m_ViewTemplates)
            if (t.type == entry.type) return;
        m_ViewTemplates.push_back(std::move(entry));
    }
    const std::vector<ViewTemplate>& ViewTemplates() const { return m_ViewTemplates; }
    void SetWidgetTemplates(std::vector<WidgetTemplate> templates) { m_WidgetTemplates = std::move(templates); }
    const std::vector<WidgetTemplate>& WidgetTemplates() const { return m_WidgetTemplates; }

    // Drops the cached controller and every event hub (tests; a new controller does the same).
    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    // Finds the widget template of T, places a copy on `view`, hands it to the view's receiver, lets
    // `configure` finish it, then announces it placed.
    template <class T, class Configure>
    static T* PlaceWidget(UIView& view, Configure&& configure);
    // The view's placement of a widget of type T: through its receiver of T, else of the first kind T is
    // received as that the view accepts; empty when it accepts none.
    template <class T, class... Kinds>
    static std::function<void(T&)> FindReciever(UIView& view, std::tuple<Kinds...>*);
    template <class T, class Kind>
    static std::function<void(T&)> RecieverOf(UIView& view);
    template <class T>
    static bool InstantiateView(T*& view, std::string& error);
    template <class T>
    bool GetViewTemplate(std::type_index& type);
    template <class T>
    bool GetViewWidget(std::type_index& type);
    template <class T>
    void OnViewCreated(T* view);
    static std::map<std::type_index, std::unique_ptr<IViewEventHandler>>& Hubs();
    static void LogMissingTemplate();

    static inline Engine::Handle<UIViewController> m_ViewController;
    static inline Engine::Handle<Engine::UI::Canvas> m_Canvas;
    static inline Engine::Handle<Engine::UI::RectTransform> m_CanvasTransform;
    std::vector<ViewTemplate> m_ViewTemplates;
    std::vector<WidgetTemplate> m_WidgetTemplates;
};

// ---- templates ---------------------------------------------------------------------------------------

template <class T>
bool UIViewController::GetViewTemplate(std::type_index& type) {
    for (const ViewTemplate& entry : m_ViewTemplates) {
        if (!entry.type || !Engine::Templates::Has(*entry.type)) {
            LogMissingTemplate();
            continue;
        }
        if (*entry.type == std::type_index(typeid(T))) {
            type = *entry.type;
            return true;
        }
    }
    return false;
}

template <class T>
bool UIViewController::InstantiateView(T*& view, std::string& error) {
    view = nullptr;
    error.clear();
    UIViewController& controller = ViewController();
    std::type_index type = typeid(void);
    if (controller.GetViewTemplate<T>(type)) {
        view = dynamic_cast<T*>(Engine::Templates::Instantiate(type, &controller.Owner(), true));
        if (view) {
            view->Owner().SetAsLastSibling();
            return true;
        }
    }
    error = "No UIView template of type " + TypeExtensions::ToPrettyType<T>() + " found in ViewTemplates collection.";
    return false;
}

template <class T>
T* UIViewController::CreateView() {
    T* view = nullptr;
    std::string error;
    if (!InstantiateView<T>(view, error)) throw std::runtime_error(error);
    static_cast<UIView*>(view)->OnViewLoaded(ViewController());
    ViewController().OnViewCreated<T>(view);
    return view;
}

template <class T, class TModel>
T* UIViewController::CreateView(TModel model) {
    T* view = nullptr;
    std::string error;
    if (!InstantiateView<T>(view, error)) throw std::runtime_error(error);
    static_cast<UIViewOf<typename T::ModelType>*>(view)->OnViewLoaded(ViewController(),
                                                                        typename T::ModelType(std::move(model)));
    ViewController().OnViewCreated<T>(view);
    return view;
}

template <class T>
void UIViewController::OnViewCreated(T* view) {
    // A view opens over what was there: the selection leaves what it covers, so no key submits behind it.
    if (auto* events = Engine::UI::EventSystem::Current()) events->TakeSelection(&view->Owner());
    if (Audio::SFXCue* cue = view->SFXViewOpen()) cue->Invoke();
    ForViewType<T>().OnCreated(view);
    auto* animator = view->Owner().template GetComponent<UIViewAnimator>();
    if (!animator) return;
    // Input is switched off before the entry starts, so an entry that completes inside AnimateEntry leaves
    // the view interactable at once.
    if (auto* group = view->Owner().template GetComponent<Engine::UI::CanvasGroup>()) {
        group->interactable = false;
        Engine::Handle<Engine::UI::CanvasGroup> groupHandle(group);
        auto id = std::make_shared<Engine::Event<>::Id>(0);
        Engine::Handle<UIViewAnimator> animatorHandle(animator);
        *id = animator->OnEntryAnimationComplete.Add([groupHandle, animatorHandle, id] {
            if (auto* a = animatorHandle.Get()) a->OnEntryAnimationComplete.Remove(*id);
            if (auto* g = groupHandle.Get()) g->interactable = true;
        });
    }
    animator->AnimateEntry();
}

template <class T>
void UIViewController::UnloadView(T* view) {
    if (!view) return;
    auto* animator = view->Owner().template GetComponent<UIViewAnimator>();
    if (!animator) {
        UnloadViewImmediate<T>(view);
        return;
    }
    if (Audio::SFXCue* cue = view->SFXViewClosed()) cue->Invoke();
    Engine::Handle<T> viewHandle(view);
    Engine::Handle<UIViewAnimator> animatorHandle(animator);
    auto id = std::make_shared<Engine::Event<>::Id>(0);
    *id = animator->OnExitAnimationComplete.Add([viewHandle, animatorHandle, id] {
        if (auto* a = animatorHandle.Get()) a->OnExitAnimationComplete.Remove(*id);
        if (T* v = viewHandle.Get()) UnloadViewImmediate<T>(v);
    });
    animator->AnimateExit();
}

template <class T>
void UIViewController::UnloadViewImmediate(T* view) {
    if (!view) return;
    Engine::Handle<T> handle(view);
    view->OnViewUnloaded();
    if (handle.Get()) ForViewType<T>().OnUnloaded(view);
    if (handle.Get()) view->OnClose().Raise(view);
    if (handle.Get()) Engine::SceneObject::Destroy(&view->Owner());
}

template <class T>
bool UIViewController::UnloadView(bool immediate) {
    T* view = nullptr;
    if (!HasViewInStack<T>(view)) return false;
    if (immediate) UnloadViewImmediate<T>(view);
    else UnloadView<T>(view);
    return true;
}

template <class T>
bool UIViewController::HasViewInStack(T*& view) {
    view = nullptr;
    for (UIView* candidate : Engine::SceneManager::FindComponents<UIView>(false))
        if (auto* t = dynamic_cast<T*>(candidate)) {
            view = t;
            return true;
        }
    return false;
}

template <class T>
UIViewController::ViewEventHandler<T>& UIViewController::ForViewType() {
    auto& hubs = Hubs();
    auto it = hubs.find(std::type_index(typeid(T)));
    if (it == hubs.end()) it = hubs.emplace(std::type_index(typeid(T)), std::make_unique<ViewEventHandler<T>>()).first;
    return static_cast<ViewEventHandler<T>&>(*it->second);
}

template <class T>
bool UIViewController::GetViewWidget(std::type_index& type) {
    for (const WidgetTemplate& entry : m_WidgetTemplates)
        if (entry.type && Engine::Templates::Has(*entry.type) && entry.template IsA<T>()) {
            type = *entry.type;
            return true;
        }
    return false;
}

template <class T, class Configure>
T* UIViewController::PlaceWidget(UIView& view, Configure&& configure) {
    std::type_index type = typeid(void);
    if (!ViewController().GetViewWidget<T>(type))
        throw std::runtime_error("No UIViewWidget template of type " + TypeExtensions::ToPrettyType<T>() +
                                 " found in m_WidgetTemplates collection.");
    std::function<void(T&)> place =
        FindReciever<T>(view, static_cast<typename UIViewWidgetRecievedAs<T>::type*>(nullptr));
    if (!place) {
        Engine::Log::Info("failed to create UIViewWidget of type" + TypeExtensions::ToPrettyType<T>() + " as UIView: " +
                          view.Owner().Name() + " doesn't implement the expected IUIViewWidgetReciever<" +
                          TypeExtensions::ToPrettyType<T>() + "> interface");
        return nullptr;
    }
    T* widget = dynamic_cast<T*>(Engine::Templates::Instantiate(type, &view.Owner(), true));
    if (!widget) return nullptr;
    place(*widget);
    configure(*widget);
    static_cast<UIViewWidget*>(widget)->OnWidgetPlaced(view);
    return widget;
}

template <class T, class Kind>
std::function<void(T&)> UIViewController::RecieverOf(UIView& view) {
    static_assert(std::is_base_of_v<Kind, T>, "a widget is received as one of its own bases");
    auto* receiver = view.Owner().template GetComponent<UIView::IUIViewWidgetReciever<Kind>>();
    if (!receiver) return {};
    return [receiver](T& widget) { receiver->OnRecievedWidget(static_cast<Kind*>(&widget)); };
}

template <class T, class... Kinds>
std::function<void(T&)> UIViewController::FindReciever(UIView& view, std::tuple<Kinds...>*) {
    std::function<void(T&)> place = RecieverOf<T, T>(view);
    ((place = place ? std::move(place) : RecieverOf<T, Kinds>(view)), ...);
    return place;
}

template <class T>
T* UIViewController::CreateWidget(UIView& view) {
    return PlaceWidget<T>(view, [](T&) {});
}

template <class T, class TModel>
T* UIViewController::CreateWidget(UIView& view, TModel model) {
    return PlaceWidget<T>(view, [&model](T& widget) { widget.SetWidgetModel(std::move(model)); });
}

} // namespace Velmora::UI
