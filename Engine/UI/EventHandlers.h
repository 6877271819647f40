#pragma once
#include "Engine/Core/World.h"
#include "Engine/UI/PointerEventData.h"

namespace Velmora::Engine::UI {

// Handler interfaces: a component implements the ones it wants; the event system sends each event to the
// first object up the hierarchy from the hit that has an active handler for it.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};
class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventHandler {
public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IUpdateSelectedHandler : public virtual IEventHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class IMoveHandler : public virtual IEventHandler {
public:
    virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventHandler {
public:
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler : public virtual IEventHandler {
public:
    virtual void OnCancel(BaseEventData& e) = 0;
};

// Delivery helpers.
class ExecuteEvents {
public:
    // Whether `o` has an active, enabled component implementing T.
    template <class T>
    static bool CanHandle(const SceneObject& o) {
        for (auto* h : o.GetComponents<T>())
            if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) return true;
        return false;
    }
    // The first object from `o` up the hierarchy that handles T; null when none.
    template <class T>
    static SceneObject* GetEventHandler(SceneObject* o) {
        for (; o; o = o->Parent())
            if (o->IsAlive() && CanHandle<T>(*o)) return o;
        return nullptr;
    }
    // Calls `fn` on every active handler of T on `o` (a snapshot, so handlers may change the tree).
    template <class T, class F>
    static bool Execute(SceneObject* o, F&& fn) {
        if (!o || !o->IsAlive()) return false;
        std::vector<Handle<Component>> targets;
        for (auto* h : o->GetComponents<T>())
            if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) targets.emplace_back(c);
        for (auto& t : targets)
            if (auto* c = t.Get(); c && c->IsActiveAndEnabled())
                World::Guard("UI event", [&] { fn(*dynamic_cast<T*>(c)); });
        return !targets.empty();
    }
    // Sends T to the first handler up the hierarchy from `o`; returns the object that handled it.
    template <class T, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* o, F&& fn) {
        SceneObject* h = GetEventHandler<T>(o);
        if (h) Execute<T>(h, fn);
        return h;
    }
};

} // namespace Velmora::Engine::UI
