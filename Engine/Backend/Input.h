#pragma once
#include <string>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };
enum class PointerKind { Mouse, Touch };

// One pointer sample of this frame. Screen positions are in pixels with the origin at the bottom left.
struct PointerSample {
    int id = 0;
    PointerKind kind = PointerKind::Mouse;
    PointerPhase phase = PointerPhase::Began;
    int button = 0; // 0 left / primary, 1 right, 2 middle
    Vector2 position;
};

// Raw input of the current frame, filled by the backend (or by tests and scripts through Inject*) before
// anything else in the frame runs. Events queued for a frame become visible at its start.
class Input {
public:
    // Pointer state.
    static const std::vector<PointerSample>& Samples() { return s_samples; }
    static bool PrimaryPressedThisFrame();
    static bool PrimaryReleasedThisFrame();
    static bool PrimaryHeld() { return s_primaryHeld; }
    static bool MouseButtonDown(int button); // pressed this frame
    static bool MouseButtonUp(int button);   // released this frame
    static Vector2 PointerPosition() { return s_pointer; }
    static float ScrollDelta() { return s_scroll; }

    // Keys by name ("Escape", "Return", "Space", "Backspace", "Z", "Left", ...).
    static bool KeyDown(const std::string& name);
    static bool KeyHeld(const std::string& name);
    static bool KeyUp(const std::string& name);
    static bool SubmitPressed() { return KeyDown("Return") || KeyDown("Space"); }
    static bool CancelPressed() { return KeyDown("Escape"); }

    static bool HasFocus() { return s_focused; }
    // Whether this frame received any pointer sample, key or scroll (the frame loop then draws it).
    static bool AnyThisFrame() { return !s_samples.empty() || !s_down.empty() || !s_up.empty() || s_scroll != 0; }

    // Queueing (backend, scripts, tests). Applied by BeginFrame.
    static void QueuePointer(PointerPhase phase, Vector2 screen, int button = 0, PointerKind kind = PointerKind::Mouse,
                             int id = 0);
    static void QueueKey(const std::string& name, bool down);
    static void QueueScroll(float delta);
    static void QueueFocus(bool focused);

    // Start of a frame: clears per-frame state and applies queued events. Returns true when focus changed.
    static bool BeginFrame(bool* focusNow);
    static void Reset();

private:
    struct QueuedKey {
        std::string name;
        bool down;
    };
    static inline std::vector<PointerSample> s_samples, s_queued;
    static inline std::vector<QueuedKey> s_queuedKeys;
    static inline std::vector<std::string> s_down, s_up, s_held;
    static inline Vector2 s_pointer;
    static inline bool s_primaryHeld = false, s_focused = true, s_focusQueued = false, s_focusValue = true;
    static inline float s_scroll = 0, s_queuedScroll = 0;
};

// Size of the drawing surface in pixels, and the safe-area insets (a setting; zero on desktop).
class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static void SetSize(int w, int h) {
        s_width = w;
        s_height = h;
    }
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;
    // Top, bottom, left, right insets in pixels.
    static float SafeTop() { return s_safe[0]; }
    static float SafeBottom() { return s_safe[1]; }
    static float SafeLeft() { return s_safe[2]; }
    static float SafeRight() { return s_safe[3]; }
    static void SetSafeInsets(float top, float bottom, float left, float right) {
        s_safe[0] = top;
        s_safe[1] = bottom;
        s_safe[2] = left;
        s_safe[3] = right;
    }
    // Converts reference coordinates (1080 × 1920, origin top left, as in a screenshot) to screen pixels.
    static Vector2 FromReferenceTopLeft(Vector2 ref) {
        return {ref.x * s_width / REFERENCE_WIDTH, (REFERENCE_HEIGHT - ref.y) * s_height / REFERENCE_HEIGHT};
    }

private:
    static inline int s_width = 540, s_height = 960;
    static inline float s_safe[4] = {0, 0, 0, 0};
};

} // namespace Velmora::Engine
