/*
 * Keeps one PointerEventData per pointer in m_pointers and drives it through raycast, press, move
 * and drag, so what a press stores is still there at its release. Process lets the selected object
 * update first, then handles pointer samples and scroll, and sends navigation keys only if the
 * selected object did not use the frame. m_pressRefused carries a refused press over to its
 * release and blocks drags in between. Subclass hooks are called from ProcessPress, around the
 * down and click deliveries.
 */
#include "Engine/UI/InputModule.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawChanges.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutChanges.h"

namespace Velmora::Engine::UI {

EventSystem* InputModule::System() const { return Owner().GetComponent<EventSystem>(); }

// Returns null for an id not seen yet and for a touch that has ended. The result points into
// m_pointers, so do not keep it past the release of a touch or DeactivateModule.
PointerEventData* InputModule::GetPointerData(int id) {
    auto it = m_pointers.find(id);
    return it == m_pointers.end() ? nullptr : &it->second;
}

// A negative id matches every pointer, so -1 asks about all of them and not just the left mouse
// button; an id from 0 up matches that touch alone.
bool InputModule::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, e] : m_pointers)
        if ((pointerId < 0 || id == pointerId) && e.pointerEnter) return true;
    return false;
}

void InputModule::DeactivateModule() {
    // The exits must go out before the clear, which drops the record of what each pointer was
    // over.
    for (auto& [id, e] : m_pointers) HandlePointerExitAndEnter(e, nullptr);
    m_pointers.clear();
    m_active = false;
}

void InputModule::Process() {
    if (!InputEnabled()) return;
    // Runs first because its result holds back the navigation keys below: a focused InputField
    // marks the frame used, so its Return does not also arrive as a submit. Pointers and scroll
    // are processed either way.
    bool used = SendUpdateEventToSelectedObject();
    ProcessPointerSamples();
    ProcessScroll();
    EventSystem* es = System();
    if (es && es->sendNavigationEvents && !used && !SendMoveEventToSelectedObject()) SendSubmitAndCancel();
}

bool InputModule::SendMoveEventToSelectedObject() {
    EventSystem* es = System();
    if (!es || !es->SelectedObject()) return false;
    AxisEventData a;
    // One direction per frame, tested in this order: Left and Up pressed together move left.
    if (Input::KeyDown("Left")) a.moveDir = MoveDirection::Left, a.moveVector = {-1, 0};
    else if (Input::KeyDown("Right")) a.moveDir = MoveDirection::Right, a.moveVector = {1, 0};
    else if (Input::KeyDown("Up")) a.moveDir = MoveDirection::Up, a.moveVector = {0, 1};
    else if (Input::KeyDown("Down")) a.moveDir = MoveDirection::Down, a.moveVector = {0, -1};
    if (a.moveDir == MoveDirection::None) return false;
    ExecuteEvents::Execute<IMoveHandler>(es->SelectedObject(), [&](IMoveHandler& h) { h.OnMove(a); });
    return a.used;
}

void InputModule::ProcessPointerSamples() {
    bool mouseSample = false;
    // Samples change the stored raycasts without updating the stamp, so the next frame without a
    // mouse sample has to raycast again.
    if (!Input::Samples().empty()) m_hoverStamp.reset();
    for (const PointerSample& s : Input::Samples()) {
        // Tested for each sample, since a handler run for an earlier one may have turned input
        // off. Returning here skips the hover pass too.
        if (!InputEnabled()) return;
        bool touch = s.kind == PointerKind::Touch;
        // Mouse buttons 0, 1 and 2 become keys -1, -2 and -3, which keeps them apart from touch
        // ids counted from 0.
        int key = touch ? s.id : -1 - s.button;
        if (!touch) {
            mouseSample = true;
            m_mouseSeen = true;
        }
        // Must be read before operator[] creates the entry. A new pointer has no earlier position,
        // so its delta is zero.
        bool fresh = m_pointers.find(key) == m_pointers.end();
        PointerEventData& e = m_pointers[key];
        e.pointerId = key;
        e.isTouch = touch;
        e.button = static_cast<PointerButton>(s.button);
        e.delta = fresh ? Vector2{} : s.position - e.position;
        e.position = s.position;
        e.pointerCurrentRaycast = EventSystem::RaycastTop(s.position);
        bool pressed = s.phase == PointerPhase::Began;
        bool released = s.phase == PointerPhase::Ended || s.phase == PointerPhase::Canceled;
        if (pressed) m_pressRefused[key] = false;
        ProcessPress(e, pressed, released);
        if (key == -1) m_focused = e.pointerEnter.Get();
        if (released) {
            if (touch) {
                // Exits go out before the erase, after which e no longer exists. Mouse entries
                // stay, so lastPress and clickTime last until the next press.
                HandlePointerExitAndEnter(e, nullptr);
                m_pointers.erase(key);
            }
        } else {
            ProcessMove(e);
            ProcessDrag(e);
        }
    }
    // Hover of a mouse that did not move: the UI under it may have.
    if (!mouseSample && m_mouseSeen) {
        // m_mouseSeen keeps touch input alone from creating a hovering mouse entry here.
        PointerEventData& e = m_pointers[-1];
        e.delta = {};
        e.position = Input::PointerPosition();
        HoverStamp stamp{e.position, Transform::Changes(), SceneObject::TreeChanges(), LayoutChanges::Count(),
                         DrawChanges::Count()};
        // With the same position and change counts the raycast already stored in e is reused.
        if (!m_hoverStamp || !(*m_hoverStamp == stamp)) {
            e.pointerCurrentRaycast = EventSystem::RaycastTop(e.position);
            m_hoverStamp = stamp;
        }
        ProcessMove(e);
        m_focused = e.pointerEnter.Get();
    }
}

void InputModule::ProcessPress(PointerEventData& e, bool pressed, bool released) {
    SceneObject* current = e.pointerCurrentRaycast.object.Get();
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = {};
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        if (EventSystem* es = System()) {
            SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
            // A press outside the selected object drops the selection, which is how a press
            // elsewhere ends an InputField edit. This happens before the filter, so a refused
            // press does it too.
            if (selectable != es->SelectedObject()) es->SetSelectedGameObject(nullptr);
        }
        if (e.pointerEnter.Get() != current) HandlePointerExitAndEnter(e, current);
        SceneObject* target = FilterPointerDown(e, current);
        // Null counts as a refusal only if something was hit; a press on nothing carries on with a
        // null target.
        if (current && !target) {
            // Refused: no press object, so the release that follows produces no click.
            m_pressRefused[e.pointerId] = true;
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
            e.eligibleForClick = false;
            return;
        }
        SceneObject* handler =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // If no object took the down, the click handler becomes the press object, so a control
        // that only handles clicks can still be clicked.
        SceneObject* newPressed = handler ? handler : ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
        float now = static_cast<float>(Time::UnscaledTime());
        if (newPressed && newPressed == e.lastPress.Get()) {
            // Presses on one object at 1.0, 1.25 and 1.6 seconds count 1, 2 and 1: the second
            // comes after 0.25, the third after 0.35, which is over the interval.
            e.clickCount = now - e.clickTime < CLICK_INTERVAL ? e.clickCount + 1 : 1;
        } else {
            e.clickCount = 1;
        }
        e.clickTime = now;
        e.pointerPress = newPressed;
        e.rawPointerPress = target;
        e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
        if (e.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                e.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
        OnPointerDownDelivered(e, handler);
    }
    if (released) {
        if (m_pressRefused[e.pointerId]) {
            m_pressRefused[e.pointerId] = false;
            return;
        }
        SceneObject* press = e.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // The release must resolve to the same object as the press, so pressing one button and
        // letting go over another clicks neither. Drop is the other branch: a release never gives
        // both.
        if (press && press == clickHandler && e.eligibleForClick) {
            if (AllowClick(e, clickHandler)) {
                e.pointerClick = clickHandler;
                ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
                OnClickDelivered(e, clickHandler);
            }
        } else if (e.pointerDrag && e.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(e); });
        }
        if (press) e.lastPress = press;
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
        // Comes after OnDrop, and pointerDrag is cleared only afterwards, so both handlers can
        // still read what was dragged.
        if (e.pointerDrag && e.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        e.dragging = false;
        e.pointerDrag = nullptr;
        if (current != e.pointerEnter.Get()) {
            // Going through null sends exits up the whole old chain and enters up the whole new
            // one, common ancestors included.
            HandlePointerExitAndEnter(e, nullptr);
            HandlePointerExitAndEnter(e, current);
        }
    }
}

void InputModule::ProcessMove(PointerEventData& e) { HandlePointerExitAndEnter(e, e.pointerCurrentRaycast.object.Get()); }

void InputModule::ProcessDrag(PointerEventData& e) {
    if (!e.IsPointerMoving() || !e.pointerDrag || m_pressRefused[e.pointerId]) return;
    EventSystem* es = System();
    float threshold = es ? es->pixelDragThreshold : 10.0f;
    // Distance is measured from the press position, so slow movement adds up. With a threshold of
    // 10, an offset of (6, 8) starts the drag (36 + 64 = 100) and (6, 7) does not (85).
    if (!e.dragging && (!e.useDragThreshold || (e.position - e.pressPosition).SqrLength() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging) return;
    // A drag handled by another object takes the press over: the pressed object gets its up now
    // and the release cannot click it. If both are the same object, the press stays.
    if (e.pointerPress.Get() != e.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void InputModule::ProcessScroll() {
    float d = Input::ScrollDelta();
    if (d == 0) return;
    PointerEventData& e = m_pointers[-1];
    e.position = Input::PointerPosition();
    e.pointerCurrentRaycast = EventSystem::RaycastTop(e.position);
    e.scrollDelta = {0, d};
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.object.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(e); });
}

bool InputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = System();
    if (!es || !es->SelectedObject()) return false;
    BaseEventData b;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(es->SelectedObject(), [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(b); });
    return b.used;
}

void InputModule::SendSubmitAndCancel() {
    EventSystem* es = System();
    if (!es || !es->SelectedObject()) return;
    // A key acts only on what the player could tap: a control a modal view now covers loses the selection.
    if ((Input::SubmitPressed() || Input::CancelPressed()) && EventSystem::Covered(es->SelectedObject())) {
        es->SetSelectedGameObject(nullptr);
        return;
    }
    BaseEventData b;
    if (Input::SubmitPressed())
        ExecuteEvents::Execute<ISubmitHandler>(es->SelectedObject(), [&](ISubmitHandler& h) { h.OnSubmit(b); });
    // The selection is read again because OnSubmit may have cleared or changed it.
    if (Input::CancelPressed() && es->SelectedObject())
        ExecuteEvents::Execute<ICancelHandler>(es->SelectedObject(), [&](ICancelHandler& h) { h.OnCancel(b); });
}

// Moving from Panel/A/Icon to Panel/B exits Icon, then A, then enters B; Panel hears nothing. A
// null newEnter exits the whole old chain.
void InputModule::HandlePointerExitAndEnter(PointerEventData& e, SceneObject* newEnter) {
    SceneObject* old = e.pointerEnter.Get();
    if (old == newEnter) return;
    // Objects that stay under the pointer (common ancestors) get neither exit nor enter.
    std::vector<SceneObject*> oldChain, newChain;
    for (SceneObject* o = old; o; o = o->Parent()) oldChain.push_back(o);
    for (SceneObject* o = newEnter; o; o = o->Parent()) newChain.push_back(o);
    auto inNew = [&](SceneObject* o) { return std::find(newChain.begin(), newChain.end(), o) != newChain.end(); };
    auto inOld = [&](SceneObject* o) { return std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end(); };
    for (SceneObject* o : oldChain) {
        if (inNew(o)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    // Set between the two loops: exit handlers still see the old object in e, enter handlers the
    // new one.
    e.pointerEnter = newEnter;
    for (SceneObject* o : newChain) {
        if (inOld(o)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
}

} // namespace Velmora::Engine::UI
