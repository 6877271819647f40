/*
 * Turns events queued between frames into one frame's input. The Queue methods only collect;
 * BeginFrame then empties the queues into the static per-frame state that the queries read, so
 * answers hold steady until the next BeginFrame. Held keys and the held primary button carry over
 * from frame to frame, while presses, releases, text and scroll last for one.
 */
#include "Engine/Backend/Input.h"

#include <algorithm>

namespace Velmora::Engine {
namespace {
bool Has(const std::vector<std::string>& v, const std::string& k) { return std::find(v.begin(), v.end(), k) != v.end(); }
} // namespace

bool Input::PrimaryPressedThisFrame() { return MouseButtonDown(0); }
bool Input::PrimaryReleasedThisFrame() { return MouseButtonUp(0); }

bool Input::MouseButtonDown(int button) {
    for (auto& s : s_samples)
        if (s.phase == PointerPhase::Began && s.button == button) return true;
    return false;
}
bool Input::MouseButtonUp(int button) {
    for (auto& s : s_samples)
        if (s.phase == PointerPhase::Ended && s.button == button) return true;
    return false;
}

bool Input::KeyDown(const std::string& name) { return Has(s_down, name); }
bool Input::KeyHeld(const std::string& name) { return Has(s_held, name); }
bool Input::KeyUp(const std::string& name) { return Has(s_up, name); }

void Input::QueuePointer(PointerPhase phase, Vector2 screen, int button, PointerKind kind, int id) {
    s_queued.push_back({id, kind, phase, button, screen});
}
void Input::QueueKey(const std::string& name, bool down) { s_queuedKeys.push_back({name, down}); }
void Input::QueueScroll(float delta) { s_queuedScroll += delta; }
void Input::QueueFocus(bool focused) {
    s_focusQueued = true;
    s_focusValue = focused;
}

bool Input::BeginFrame(bool* focusNow) {
    s_samples.clear();
    s_down.clear();
    s_up.clear();
    s_text.clear();
    bool changed = false;
    if (s_focusQueued) {
        s_focusQueued = false;
        // Only the last focus event queued counts: lost and regained between two frames reports no
        // change.
        changed = s_focusValue != s_focused;
        s_focused = s_focusValue;
    }
    if (focusNow) *focusNow = s_focused;
    s_scroll = s_queuedScroll;
    s_queuedScroll = 0;
    auto queued = std::move(s_queued);
    s_queued.clear();
    auto keys = std::move(s_queuedKeys);
    s_queuedKeys.clear();
    std::string text = std::move(s_queuedText);
    // A moved-from string has unspecified content, so it is cleared before new text is appended.
    s_queuedText.clear();
    // The queues are already empty here, so events that came without focus are dropped, not
    // delivered once it returns.
    if (!s_focused) return changed; // without focus no input is processed
    for (auto& p : queued) {
        s_samples.push_back(p);
        s_pointer = p.position;
        if (p.button == 0) {
            if (p.phase == PointerPhase::Began) s_primaryHeld = true;
            // Canceled ends the hold too, though MouseButtonUp reports only Ended.
            if (p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled) s_primaryHeld = false;
        }
    }
    s_text = std::move(text);
    for (auto& k : keys) {
        if (k.down) {
            // A repeated down for a held key is no new press. Down, down, up in one frame gives
            // one entry in s_down and one in s_up, and the key is not held afterwards.
            if (!Has(s_held, k.name)) {
                s_down.push_back(k.name);
                s_held.push_back(k.name);
            }
        } else {
            std::erase(s_held, k.name);
            s_up.push_back(k.name);
        }
    }
    return changed;
}

void Input::QueueText(const std::string& text) { s_queuedText += text; }

void Input::Reset() {
    s_samples.clear();
    s_text.clear();
    s_queuedText.clear();
    s_queued.clear();
    s_queuedKeys.clear();
    s_down.clear();
    s_up.clear();
    s_held.clear();
    s_primaryHeld = false;
    // Focus starts as held, since BeginFrame would otherwise discard queued input until a focus
    // event came.
    s_focused = true;
    s_focusQueued = false;
    s_scroll = s_queuedScroll = 0;
}

} // namespace Velmora::Engine
