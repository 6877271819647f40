/*
 * Turns the engine's polled input into listener calls and context menus, once per frame from
 * OnUpdate. The static registration functions find the handler through Instance and fill one list
 * per event kind, and the Each template walks those lists with error logging. Keyboard work runs
 * before mouse work, and both rely on the held-button flags that OnUpdate refreshes first. A right
 * press goes on to OpenContextMenu, which picks either the menu of the object that was hit or the
 * create-card entries, whose actions build a model and hand it to LevelEditorApplication. Listener
 * targets are raw pointers, so an owner handle stored beside each one tells whether it may still
 * be called.
 */
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/CardKinds.h"
#include "Code/LevelEditor/Input/IContextMenuProvider.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"
#include "Engine/Backend/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Random/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ITextEntry.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::LevelEditor {

namespace {
// Mouse names map to consecutive codes from the first one, so "Mouse 2" gives 323 + 2 = 325, the
// middle button. The unknown code is larger than every code in the table, which makes unlisted
// names lose to listed ones when a frame has several keys.
constexpr int FIRST_MOUSE_KEY = 323, MIDDLE_MOUSE_KEY = 325, UNKNOWN_KEY = 1000;
constexpr float POINTER_DEPTH = 10.0f;

// Covers only names longer than one character; single characters get their code in KeyCode.
// "Shift" and "Left Shift" share 304, and "Control" and "Left Ctrl" share 306, so the two
// spellings rank equally.
const std::map<std::string, int>& NamedKeys() {
    static const std::map<std::string, int> keys = {
        {"Backspace", 8},     {"Tab", 9},           {"Return", 13},      {"Escape", 27},      {"Space", 32},
        {"Delete", 127},      {"Keypad -", 269},    {"Keypad +", 270},   {"Keypad Enter", 271}, {"Keypad =", 272},
        {"Up", 273},          {"Down", 274},        {"Right", 275},      {"Left", 276},       {"Insert", 277},
        {"Home", 278},        {"End", 279},         {"PageUp", 280},     {"PageDown", 281},   {"F1", 282},
        {"F2", 283},          {"F3", 284},          {"F4", 285},         {"F5", 286},         {"F6", 287},
        {"F7", 288},          {"F8", 289},          {"F9", 290},         {"F10", 291},        {"F11", 292},
        {"F12", 293},         {"Right Shift", 303}, {"Shift", 304},      {"Left Shift", 304}, {"Right Ctrl", 305},
        {"Control", 306},     {"Left Ctrl", 306},   {"Right Alt", 307},  {"Left Alt", 308},   {"Right GUI", 309},
        {"Left GUI", 310},
    };
    return keys;
}

bool Held(const char* key) { return Engine::Input::KeyHeld(key); }

// Of the given keys, the first in scan order; none when the list is empty.
std::optional<std::string> FirstInScanOrder(const std::vector<std::string>& keys) {
    std::optional<std::string> first;
    // The strict comparison keeps the earlier entry on equal codes. For "Left" (276) and "a" (97)
    // the result is "a", whatever their order in the list.
    for (const auto& key : keys)
        if (!first || LevelEditorInputHandler::KeyCode(key) < LevelEditorInputHandler::KeyCode(*first)) first = key;
    return first;
}
} // namespace

LevelEditorInputHandler* LevelEditorInputHandler::Instance() {
    // The scene is searched only while the handle is empty, and the result is kept for later
    // calls. This lets listeners register before the handler's own OnEnable has set the handle.
    // The result is null when the scene has no handler.
    if (!s_Instance.Get()) s_Instance.Reset(Engine::SceneManager::FindComponent<LevelEditorInputHandler>());
    return s_Instance.Get();
}

int LevelEditorInputHandler::KeyCode(const std::string& key) {
    if (key.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(key[0]);
        // Upper case folds to lower case, so "A" and "a" both give 97 and Shift does not change a
        // letter's place in the order. Other single characters use their own character value.
        return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
    }
    // Accepts exactly one digit from 0 to 6 after the prefix: "Mouse 1" gives 324, while "Mouse 7"
    // or "Mouse 10" falls through to the table and comes out as unknown.
    if (key.rfind("Mouse ", 0) == 0 && key.size() == 7 && key[6] >= '0' && key[6] <= '6') return FIRST_MOUSE_KEY + (key[6] - '0');
    const auto& named = NamedKeys();
    auto it = named.find(key);
    return it == named.end() ? UNKNOWN_KEY : it->second;
}

std::string LevelEditorInputHandler::MouseKeyName(int button) { return "Mouse " + std::to_string(button); }

bool LevelEditorInputHandler::ShiftKeyDown() { return Held(KEY_SHIFT) || Held("Left Shift") || Held("Right Shift"); }
bool LevelEditorInputHandler::AltKeyDown() { return Held("Left Alt") || Held("Right Alt"); }

bool LevelEditorInputHandler::TextFieldFocused() {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    Engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    if (!selected || !selected->ActiveInHierarchy()) return false;
    // The selected object may carry several selectables, and one that is both a text entry and
    // interactable is enough. A disabled field therefore does not hold back the keyboard.
    for (auto* selectable : selected->GetComponents<Engine::UI::Selectable>())
        if (dynamic_cast<Engine::UI::ITextEntry*>(selectable) && selectable->IsInteractable()) return true;
    return false;
}

Engine::Vector3 LevelEditorInputHandler::PointerPoint() {
    const Engine::Vector2 screen = Engine::Input::PointerPosition();
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the raw screen coordinates are returned with z 0, so callers still get
    // a point, but in pixels rather than world units.
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, POINTER_DEPTH});
}

template <class L>
void LevelEditorInputHandler::Add(std::vector<Listener<L>>& list, Engine::Component* owner, L* listener) {
    // A null listener is ignored. Duplicates are recognised by the listener pointer alone, so
    // adding the same listener again with another owner keeps the first owner.
    if (!listener) return;
    for (auto& l : list)
        if (l.Target == listener) return;
    list.push_back({Engine::Handle<Engine::Component>(owner), listener});
}

namespace {
constexpr const char* KEY_REGISTER_ERROR = "can't register key listener as no LevelEditorInputHandler component refernce was found";
constexpr const char* MOUSE_REGISTER_ERROR = "can't register mouse listener as no LevelEditorInputHandler component refernce was found";

// Shared lookup of the registration functions: it logs the given text when no handler exists, and
// the caller then skips the registration.
LevelEditorInputHandler* HandlerFor(const char* error) {
    LevelEditorInputHandler* handler = LevelEditorInputHandler::Instance();
    if (!handler) Engine::Log::Error(std::string("[LevelEditor] ") + error);
    return handler;
}
} // namespace

void LevelEditorInputHandler::AddComboListener(Engine::Component* owner, IKeyComboListener* listener) {
    if (auto* h = HandlerFor(KEY_REGISTER_ERROR)) Add(h->m_ComboListeners, owner, listener);
}
void LevelEditorInputHandler::AddKeyDownListener(Engine::Component* owner, IKeyDownListener* listener) {
    if (auto* h = HandlerFor(KEY_REGISTER_ERROR)) Add(h->m_KeyDownListeners, owner, listener);
}
void LevelEditorInputHandler::AddKeyUpListener(Engine::Component* owner, IKeyUpListener* listener) {
    if (auto* h = HandlerFor(KEY_REGISTER_ERROR)) Add(h->m_KeyUpListeners, owner, listener);
}
void LevelEditorInputHandler::AddMouseDownListener(Engine::Component* owner, IMouseDownListener* listener) {
    if (auto* h = HandlerFor(MOUSE_REGISTER_ERROR)) Add(h->m_MouseDownListeners, owner, listener);
}
void LevelEditorInputHandler::AddMouseUpListener(Engine::Component* owner, IMouseUpListener* listener) {
    if (auto* h = HandlerFor(MOUSE_REGISTER_ERROR)) Add(h->m_MouseUpListeners, owner, listener);
}
void LevelEditorInputHandler::AddMouseDragListener(Engine::Component* owner, IMouseDragListener* listener) {
    if (auto* h = HandlerFor(MOUSE_REGISTER_ERROR)) Add(h->m_MouseDragListeners, owner, listener);
}

void LevelEditorInputHandler::RemoveListener(const void* listener) {
    // Reads the stored handle instead of calling Instance, so removing a listener during teardown
    // neither searches the scene nor logs an error.
    LevelEditorInputHandler* handler = s_Instance.Get();
    if (!handler) return;
    // Forgets the gone mark together with the entry. Otherwise a new listener created at the same
    // address would inherit the old frame number and be reported at once when its own owner
    // disappears.
    handler->m_GoneSince.erase(listener);
    // Compares plain addresses. An object that implements several listener interfaces has a
    // different address for each base, so the pointer passed in must be of the same interface type
    // as the one registered, with one call for each interface.
    auto same = [&](const auto& l) { return static_cast<const void*>(l.Target) == listener; };
    std::erase_if(handler->m_ComboListeners, same);
    std::erase_if(handler->m_KeyDownListeners, same);
    std::erase_if(handler->m_KeyUpListeners, same);
    std::erase_if(handler->m_MouseDownListeners, same);
    std::erase_if(handler->m_MouseUpListeners, same);
    std::erase_if(handler->m_MouseDragListeners, same);
}

template <class L, class F>
void LevelEditorInputHandler::Each(const std::vector<Listener<L>>& listeners, const char* kind, const char* list,
                                   const char* remover, const std::string& what, F call) {
    // A snapshot: a listener may add or remove listeners while it runs. A destroyed object takes its
    // listeners out when its destruction completes at the end of its frame: one found gone is passed over
    // quietly in the frame it is first found so, and reported when it is still listed in a later frame.
    const std::vector<Listener<L>> snapshot = listeners;
    // Because of the copy, a listener added during this pass first hears the next event, and one
    // removed during it is still called as long as its owner exists.
    for (const auto& l : snapshot) {
        if (!l.Owner.Get()) {
            // try_emplace stores the current frame only if the target has no mark yet. If an owner
            // is first found gone in frame 40, further events in frame 40 stay quiet; from frame
            // 41 on, each event logs the error until the entry is removed.
            auto [it, first] = m_GoneSince.try_emplace(static_cast<const void*>(l.Target), m_Frame);
            if (first || it->second == m_Frame) continue;
            Engine::Log::Error(std::string("[LevelEditor] found null ") + kind + " reference within " + list +
                               " collection. Please ensure " + remover + " is called on objects that get destroyed");
            continue;
        }
        try {
            call(*l.Target);
        } catch (const std::exception& e) {
            Engine::Log::Error("[LevelEditor] " + what + " failed: " + e.what());
        }
    }
}

void LevelEditorInputHandler::DispatchCombo(const KeyCombo& combo) {
    // The name strings passed here and in the other dispatchers only shape the log messages; they
    // do not select a list or a function.
    Each(m_ComboListeners, "IKeyComboListener", "m_KeyComboListeners", "RemoveKeyComboListeners",
         "key combination " + combo.ToString(), [&](IKeyComboListener& l) { l.OnKeyCombo(combo); });
}

void LevelEditorInputHandler::DispatchKeyDown(const std::string& key) {
    Each(m_KeyDownListeners, "IKeyDownListener", "m_KeyDownListeners", "RemoveKeyDownListener", "key " + key,
         [&](IKeyDownListener& l) { l.OnKeyDown(key); });
}

void LevelEditorInputHandler::DispatchKeyUp(const std::string& key) {
    Each(m_KeyUpListeners, "IKeyUpListener", "m_KeyUpListeners", "RemoveKeyUpListener", "key release " + key,
         [&](IKeyUpListener& l) { l.OnKeyUp(key); });
}

void LevelEditorInputHandler::ProcessKeyboard() {
    // Typed text belongs to the field that has the selection, wherever the pointer is.
    if (TextFieldFocused()) {
        // Releases are not tracked while typing, so the held keys are dropped now. Kept, they
        // would turn the first key pressed after leaving the field into a combination.
        m_KeyCombo.Keys.clear();
        return;
    }
    // The frame's presses and releases, the mouse buttons among them.
    std::vector<std::string> down = Engine::Input::KeysDown(), up = Engine::Input::KeysUp();
    for (int button = 0; button < 3; ++button) {
        if (Engine::Input::MouseButtonDown(button)) down.push_back(MouseKeyName(button));
        if (Engine::Input::MouseButtonUp(button)) up.push_back(MouseKeyName(button));
    }
    if (auto key = FirstInScanOrder(down)) {
        const int code = KeyCode(*key);
        // The left and right buttons are clicks, not keys: they end the keyboard work of this frame.
        if (code >= FIRST_MOUSE_KEY && code < FIRST_MOUSE_KEY + 7 && code != MIDDLE_MOUSE_KEY) return;
        // The key is added before the size is tested, so the combination includes it. Pressing
        // Left Shift alone sends a key-down; pressing R while it is held sends the combination
        // Left Shift, R and no key-down for R.
        m_KeyCombo.Keys.push_back(*key);
        if (m_KeyCombo.Keys.size() > 1) DispatchCombo(m_KeyCombo);
        else DispatchKeyDown(*key);
    }
    if (auto key = FirstInScanOrder(up)) {
        // The released key may be absent, for example when it was passed over on its press or
        // cleared by a text field; its key-up is sent all the same. Erasing comes before the
        // dispatch, so a listener that reads Combo sees the key already gone.
        auto it = std::find(m_KeyCombo.Keys.begin(), m_KeyCombo.Keys.end(), *key);
        if (it != m_KeyCombo.Keys.end()) m_KeyCombo.Keys.erase(it);
        DispatchKeyUp(*key);
    }
    // Catches keys whose release was not handled. If A and B are let go in one frame, A is erased
    // and gets a key-up, while B remains in the list until this check finds nothing held and
    // empties it without a key-up.
    const bool anyHeld = !Engine::Input::KeysHeld().empty() || m_MouseHeld[0] || m_MouseHeld[1] || m_MouseHeld[2] ||
                         Engine::Input::PrimaryHeld();
    // A new object: a listener that kept the old combination still sees what it held.
    if (!anyHeld && !m_KeyCombo.Keys.empty()) m_KeyCombo = KeyCombo();
}

void LevelEditorInputHandler::ProcessMouse() {
    // One world point serves the whole frame, so all mouse events of a frame agree on the
    // position. Listeners get x and y; the full point is kept for placing the menu.
    const Engine::Vector3 point = PointerPoint();
    const Engine::Vector2 p{point.x, point.y};
    auto down = [&](int button) {
        Each(m_MouseDownListeners, "IMouseDownListener", "m_MouseDownListeners", "RemoveMouseDownListener", "mouse down",
             [&](IMouseDownListener& l) { l.OnMouseDown(button, p); });
    };
    auto up = [&](int button) {
        Each(m_MouseUpListeners, "IMouseUpListener", "m_MouseUpListeners", "RemoveMouseUpListener", "mouse up",
             [&](IMouseUpListener& l) { l.OnMouseUp(button, p); });
    };
    auto drag = [&](auto call) {
        for (auto& l : m_MouseDragListeners) {
            if (!l.Owner.Get()) {
                Engine::Log::Error("[LevelEditor] found null IMouseDragListener reference within m_MouseDragListeners collection");
                continue;
            }
            try {
                call(*l.Target);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("[LevelEditor] mouse drag failed: ") + e.what());
            }
        }
    };
    // Listeners hear the press before the block is tested, so a block raised by one of them
    // already stops this menu. An exception while opening the menu is logged and the remaining
    // mouse events still run.
    if (Engine::Input::MouseButtonDown(MOUSE_BUTTON_RIGHT)) {
        down(MOUSE_BUTTON_RIGHT);
        if (!LevelEditorContextMenus::Blocked()) {
            try {
                OpenContextMenu(point);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("[LevelEditor] ") + e.what());
            }
        }
    }
    if (Engine::Input::MouseButtonUp(MOUSE_BUTTON_RIGHT)) up(MOUSE_BUTTON_RIGHT);
    // Testing the press as well as the held flag covers a click that goes down and up within one
    // frame, where the flag is already false. On an ordinary release frame both are false, so no
    // drag is sent with the mouse-up.
    if (m_MouseHeld[MOUSE_BUTTON_LEFT] || Engine::Input::MouseButtonDown(MOUSE_BUTTON_LEFT)) {
        if (m_HasDragPosition) {
            // The movement since the last handled frame: from (1, 2) to (4, 6) the delta is (3,
            // 4). A pointer at rest gives length 0 and sends no drag. On a first frame the
            // drag-begin goes out before the mouse-down below.
            const Engine::Vector2 delta{p.x - m_DragPosition.x, p.y - m_DragPosition.y};
            if (std::sqrt(delta.x * delta.x + delta.y * delta.y) > 0) drag([&](IMouseDragListener& l) { l.OnMouseDrag(p, delta); });
        } else {
            drag([&](IMouseDragListener& l) { l.OnMouseDragBegin(p); });
        }
        m_DragPosition = p;
        m_HasDragPosition = true;
    }
    // A press outside the UI closes the open menu (a press on one of its items is the item's).
    auto closeMenuUnlessOverUI = [] {
        if (LevelEditorContextMenus::Current() && !PointerOverUI(Engine::Input::PointerPosition())) LevelEditorContextMenus::CloseCurrent();
    };
    if (Engine::Input::MouseButtonDown(MOUSE_BUTTON_LEFT)) {
        down(MOUSE_BUTTON_LEFT);
        closeMenuUnlessOverUI();
    }
    if (Engine::Input::MouseButtonUp(MOUSE_BUTTON_LEFT)) {
        up(MOUSE_BUTTON_LEFT);
        // Forgetting the position makes the next left press start with a drag-begin instead of a
        // jump from where the last drag ended.
        m_HasDragPosition = false;
    }
    if (Engine::Input::MouseButtonDown(MOUSE_BUTTON_MIDDLE)) {
        down(MOUSE_BUTTON_MIDDLE);
        closeMenuUnlessOverUI();
        // A middle press during a left drag breaks it off: if the left button stays down, the next
        // frame sends a fresh drag-begin.
        m_HasDragPosition = false;
    }
    if (Engine::Input::MouseButtonUp(MOUSE_BUTTON_MIDDLE)) up(MOUSE_BUTTON_MIDDLE);
}

bool LevelEditorInputHandler::PointerOverUI(Engine::Vector2 screen) {
    if (!Engine::UI::EventSystem::Current()) return false;
    Engine::UI::RaycastResult top = Engine::UI::EventSystem::RaycastTop(screen);
    // The topmost hit can also be an ordinary scene object; having a RectTransform is what marks
    // it as UI. Without an event system the answer is false. The argument is a screen position,
    // not the world point used for listeners.
    return top.IsValid() && top.object->GetComponent<Engine::UI::RectTransform>() != nullptr;
}

void LevelEditorInputHandler::OpenContextMenu(Engine::Vector3 point) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // The ray follows the current pointer, while the point argument only decides where the menu
    // and any new card are placed.
    const auto hits = Engine::Physics::RaycastScreen(Engine::Input::PointerPosition(), *camera);
    const Engine::BoxCollider* first = hits.empty() ? nullptr : hits.front().hit.collider;
    if (!first) {
        CreateCardInstanceContext(point);
        return;
    }
    // The first collider along the ray answers for the object it belongs to.
    IContextMenuProvider* provider = nullptr;
    // Climbs from the collider's object through its parents and stops at the nearest provider, so
    // a collider on a child part can open its parent's menu. A hit without any provider opens
    // nothing, not even the create-card menu.
    for (Engine::SceneObject* o = &first->Owner(); o && !provider; o = o->Parent()) provider = o->GetComponent<IContextMenuProvider>();
    if (!provider) return;
    std::vector<ContextItem> items;
    provider->ProvideContextItems(items);
    if (!items.empty()) LevelEditorContextMenus::CreateContext(point, items);
}

namespace {
Data::Card::CardFace RandomFace() {
    return Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); });
}

template <class Card, class Model>
void CreateOnBoard(Engine::Vector3 point, std::shared_ptr<Model> model) {
    // The position is written before the model pointer is moved into CreateCard, because the local
    // pointer is empty afterwards. The model keeps x and y, and the full point goes to the card.
    model->SetPosition({point.x, point.y});
    LevelEditorApplication::CreateCard<Card>(point, std::move(model), LevelEditorBoard::Instance());
}
} // namespace

std::vector<ContextItem> LevelEditorInputHandler::CreateCardItems(Engine::Vector3 point) {
    using namespace Data::Card;
    // Each action captures the point by value, so it stays usable after this function returns.
    // Models and random faces are made inside the actions, so every use of an entry gets a new
    // model and a new roll.
    std::vector<ContextItem> concrete = {
        {"Create Rank Card",
         [point] {
             auto model = std::make_shared<RankCardModel>(RandomFace());
             // Of the kinds made here, only the plain rank card is given the Random behaviour
             // explicitly; the rank-shift card gets a random face alone.
             model->SetBehaviours({Data::Card::CardBehaviourType::Random});
             CreateOnBoard<Game::RankCard>(point, model);
         },
         {}},
        {"Create Suit Card", [point] { CreateOnBoard<Game::SuitCard>(point, std::make_shared<SuitCardModel>()); }, {}},
        {"Create Color Card", [point] { CreateOnBoard<Game::ColorCard>(point, std::make_shared<ColorCardModel>()); }, {}},
        {"Create Mega Card", [point] { CreateOnBoard<Game::MegaCard>(point, std::make_shared<MegaCardModel>()); }, {}},
        {"Create Extra Card", [point] { CreateOnBoard<Game::ExtraCard>(point, std::make_shared<ExtraCardModel>()); }, {}},
        {"Create Rank Shift Card",
         [point] { CreateOnBoard<Game::RankShiftRankCard>(point, std::make_shared<RankShiftRankCardModel>(RandomFace())); },
         {}},
        {"Create Wild Card", [point] { CreateOnBoard<Game::WildCard>(point, std::make_shared<WildCardModel>()); }, {}},
        {"Create Lock & Key Card",
         [point] {
             CreateOnBoard<Game::LockCard>(point, std::make_shared<LockCardModel>());
             // The key card lies one unit below its lock: a click at (2, 3) puts the lock there
             // and the key at (2, 2).
             CreateOnBoard<Game::KeyCard>({point.x, point.y - 1, point.z}, std::make_shared<KeyCardModel>());
         },
         {}},
    };
    std::vector<ContextItem> items;
    // The random entry always runs one of the concrete ones, never itself.
    items.push_back({"Create Random Card",
                     [concrete] {
                         // The list is captured by copy because the local one is gone when the
                         // entry is clicked. The range follows its size, currently eight entries
                         // with indexes 0 to 7, so a kind added to the list joins the random
                         // choice automatically.
                         const int pick = Engine::Random::Range(0, static_cast<int>(concrete.size()));
                         concrete[static_cast<size_t>(pick)].Action();
                     },
                     {}});
    items.insert(items.end(), concrete.begin(), concrete.end());
    return items;
}

LevelEditorViewContextMenu* LevelEditorInputHandler::CreateCardInstanceContext(Engine::Vector3 position) {
    return LevelEditorContextMenus::CreateContext(position, CreateCardItems(position));
}

void LevelEditorInputHandler::OnUpdate() {
    // Advanced before any dispatch, since Each compares this number to tell a newly gone owner
    // from one left over from an earlier frame.
    ++m_Frame;
    // The buttons held now, as this frame's presses and releases leave them.
    for (int button = 0; button < 3; ++button) {
        // The press is applied before the release, so a button that does both in one frame ends as
        // not held. Both steps below read these flags and must run after this loop.
        if (Engine::Input::MouseButtonDown(button)) m_MouseHeld[button] = true;
        if (Engine::Input::MouseButtonUp(button)) m_MouseHeld[button] = false;
    }
    ProcessKeyboard();
    ProcessMouse();
}

} // namespace Velmora::LevelEditor
