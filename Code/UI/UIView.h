#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine::UI {
class RectTransform;
}
namespace Velmora::Audio {
class SFXCue;
}

namespace Velmora::UI {

class UIViewController;

// Anything that may ask a screen beneath it to make room: every view, and a few routines.
class IViewSpaceOverrideSource {
public:
    virtual ~IViewSpaceOverrideSource() = default;
};

// The base of every screen and popup. A view is a component on the root object of its template; the view
// manager copies the template, loads the copy (prepare, model-less load, and for a view with a model the
// model and the typed load), announces it and animates it in. A view ends itself with Close (guarded, one
// frame delayed, through the exit animation) or CloseImmediate; openers attach to OnClose, which runs once
// the view has been unloaded and before its object is destroyed.
class UIView : public Engine::Component, public IViewSpaceOverrideSource {
public:
    using UIViewEvent = Engine::Event<UIView*>;

    // Marker of what a screen (or its animator) implements to make room for sources of a type.
    class IViewSpaceOverride {
    public:
        virtual ~IViewSpaceOverride() = default;
    };
    template <class T>
    class IViewSpaceOverrideOf : public IViewSpaceOverride {
    public:
        virtual void Override(T* source) = 0;
    };
    // Makes room for sources by their type, for screens that answer types they name but cannot include
    // (features built above them). Answers false for a type it does not make room for.
    class IViewSpaceOverrideByType : public IViewSpaceOverride {
    public:
        virtual bool Override(std::type_index sourceType, IViewSpaceOverrideSource* source) = 0;
    };

    // A view that accepts widgets of type T places each new one here (reparents it, keeps it, or ignores it).
    template <class T>
    class IUIViewWidgetReciever {
    public:
        virtual ~IUIViewWidgetReciever() = default;
        virtual void OnRecievedWidget(T* widget) = 0;
    };

    // Keeps waiting while the target view's scene object exists; a target never set ends the wait at once.
    class WaitForViewClosed : public Engine::IWaitCondition {
    public:
        explicit WaitForViewClosed(UIView* target);
        bool KeepWaiting() override { return m_Target.Get() != nullptr; }

    private:
        Engine::Handle<Engine::SceneObject> m_Target;
    };

    // Cues set on the template; either may be empty.
    Audio::SFXCue* m_SFXViewOpen = nullptr;
    Audio::SFXCue* m_SFXViewClosed = nullptr;
    Audio::SFXCue* SFXViewOpen() const { return m_SFXViewOpen; }
    Audio::SFXCue* SFXViewClosed() const { return m_SFXViewClosed; }
    bool InvokeOpenSFX() const { return m_SFXViewOpen != nullptr; }
    bool InvokeCloseSFX() const { return m_SFXViewClosed != nullptr; }

    UIViewEvent& OnClose() { return m_OnClose; }
    UIViewController* ViewController() const { return m_ViewController.Get(); }
    Engine::UI::RectTransform* ViewTransform();
    bool Closing() const { return m_Closing; }

    // The load of a view without a model; the view manager's only.
    void OnViewLoaded(UIViewController& controller);

    virtual void OnViewUnloaded() {}
    virtual void Close();
    virtual void CloseImmediate();

    // Asks this screen to make room for `source`; without an implementation, one information line.
    template <class T>
    void AttemptViewSpaceOverride(T* source) {
        IViewSpaceOverrideOf<T>* implementation = nullptr;
        if (RequestViewSpaceOverride<T>(implementation) && implementation) {
            implementation->Override(source);
            return;
        }
        if constexpr (std::is_base_of_v<IViewSpaceOverrideSource, T>) {
            for (Engine::Component* c : ViewSpaceOverrideCandidates())
                if (auto* byType = dynamic_cast<IViewSpaceOverrideByType*>(c))
                    if (byType->Override(std::type_index(typeid(T)), static_cast<IViewSpaceOverrideSource*>(source))) return;
        }
        Engine::Log::Info("<color=yellow>can't override " + TypeExtensions::ToPrettyType(typeid(*this)) +
                          " ViewSpace as no IViewSpaceOverride<" +
                          (source ? TypeExtensions::ToPrettyType(typeid(*source)) : TypeExtensions::ToPrettyType<T>()) +
                          "> implementation was found .. </color>");
    }
    // Finds this screen's implementation for sources of type T among its override candidates.
    template <class T>
    bool RequestViewSpaceOverride(IViewSpaceOverrideOf<T>*& viewSpaceOverride) {
        viewSpaceOverride = nullptr;
        for (Engine::Component* c : ViewSpaceOverrideCandidates())
            if (auto* o = dynamic_cast<IViewSpaceOverrideOf<T>*>(c)) {
                viewSpaceOverride = o;
                return true;
            }
        return false;
    }

    template <class T>
    bool OfViewType() const {
        return Owner().GetComponent<T>() != nullptr;
    }
    template <class T>
    bool OfViewType(T*& component) const {
        component = Owner().GetComponent<T>();
        return component != nullptr;
    }

protected:
    virtual void OnPrepareView() {}
    virtual void OnViewLoaded() {}
    // Where RequestViewSpaceOverride looks: by default every component of the view's own object. Screens
    // that answer through their animator return only that (or nothing when it is missing).
    virtual std::vector<Engine::Component*> ViewSpaceOverrideCandidates();
    // Waits until the end of the current frame, then invokes `method` when set.
    Engine::Coroutine FrameDelayedMethodCall(std::function<void()> method);

private:
    UIViewEvent m_OnClose;
    Engine::Handle<UIViewController> m_ViewController;
    Engine::Handle<Engine::UI::RectTransform> m_ViewTransform;
    bool m_Closing = false;
};

// A view opened with a view model of type T. The model is copied in after the
// model-less hooks, so OnPrepareView sees the default value; the typed OnViewLoaded(model) reads it.
template <class T>
class UIViewOf : public UIView {
public:
    using ModelType = T;
    const T& ViewModel() const { return m_ViewModel; }

    using UIView::OnViewLoaded;
    // The load of a view with a model; the view manager's only.
    void OnViewLoaded(UIViewController& controller, T model) {
        UIView::OnViewLoaded(controller);
        m_ViewModel = std::move(model);
        OnViewLoaded(static_cast<const T&>(m_ViewModel));
    }

protected:
    void OnViewLoaded() final {}
    virtual void OnViewLoaded(const T& model) = 0;

private:
    T m_ViewModel{};
};

} // namespace Velmora::UI
