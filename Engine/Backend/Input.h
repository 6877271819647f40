#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Rect.h"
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
    // The keys pressed this frame, and the keys held now in the order they were pressed.
    static const std::vector<std::string>& KeysDown() { return s_down; }
    static const std::vector<std::string>& KeysHeld() { return s_held; }
    static const std::vector<std::string>& KeysUp() { return s_up; }
    // The text typed this frame (UTF-8, in order), as the keyboard layout produces it.
    static const std::string& TextThisFrame() { return s_text; }
    static bool SubmitPressed() { return KeyDown("Return") || KeyDown("Space"); }
    static bool CancelPressed() { return KeyDown("Escape"); }

    static bool HasFocus() { return s_focused; }
    // Whether this frame received any pointer sample, key or scroll (the frame loop then draws it).
    static bool AnyThisFrame() {
        return !s_samples.empty() || !s_down.empty() || !s_up.empty() || s_scroll != 0 || !s_text.empty();
    }

    // Queueing (backend, scripts, tests). Applied by BeginFrame.
    static void QueuePointer(PointerPhase phase, Vector2 screen, int button = 0, PointerKind kind = PointerKind::Mouse,
                             int id = 0);
    static void QueueKey(const std::string& name, bool down);
    static void QueueScroll(float delta);
    static void QueueText(const std::string& text);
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
    static inline std::string s_text, s_queuedText;
    static inline Vector2 s_pointer;
    static inline bool s_primaryHeld = false, s_focused = true, s_focusQueued = false, s_focusValue = true;
    static inline float s_scroll = 0, s_queuedScroll = 0;
};

// Size of the drawing surface in pixels, and the safe-area insets (a setting; zero on desktop).
// The design is a 9 : 16 portrait screen (the reference resolution). Its portrait area is the part of the
// surface the UI is laid out in, at one scale (DesignScale) whatever the surface's shape: on a surface wider
// than 9 : 16 it is the centred 9 : 16 strip of full height (the table beside it is only felt); on a taller
// one it is the whole surface, the extra height extending the layout as a phone's taller screen would.
class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    // Raises Resized when the size changes (the window backend calls it every frame; tests set sizes).
    static void SetSize(int w, int h) {
        if (w == s_width && h == s_height) return;
        s_width = w;
        s_height = h;
        Resized().Raise();
    }
    // Raised after every change of size; handlers refit what was fitted to the old size.
    static Event<>& Resized() {
        static Event<> e;
        return e;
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
    // Pixels per reference unit: the largest scale at which the whole 1080 × 1920 design fits.
    static float DesignScale() {
        float w = static_cast<float>(s_width > 0 ? s_width : 1), h = static_cast<float>(s_height > 0 ? s_height : 1);
        float sw = w / REFERENCE_WIDTH, sh = h / REFERENCE_HEIGHT;
        return sw < sh ? sw : sh;
    }
    // The portrait area in screen pixels (origin bottom left).
    static Rect PortraitArea() {
        float w = static_cast<float>(s_width), h = static_cast<float>(s_height);
        float portraitWidth = h * REFERENCE_WIDTH / REFERENCE_HEIGHT;
        if (w <= portraitWidth) return {0, 0, w, h};
        return {(w - portraitWidth) / 2, 0, portraitWidth, h};
    }
    // Width / height of the portrait area: 9 : 16 on a wide surface, the surface's own on a taller one.
    static float PortraitAspect() {
        Rect a = PortraitArea();
        return a.height > 0 ? a.width / a.height : static_cast<float>(REFERENCE_WIDTH) / REFERENCE_HEIGHT;
    }
    // The part of the portrait area the insets leave free: the safe area the UI's safe-area constraints fit.
    static Rect SafeArea() {
        Rect a = PortraitArea();
        float x0 = a.x > SafeLeft() ? a.x : SafeLeft();
        float x1 = a.xMax() < s_width - SafeRight() ? a.xMax() : s_width - SafeRight();
        float y0 = a.y > SafeBottom() ? a.y : SafeBottom();
        float y1 = a.yMax() < s_height - SafeTop() ? a.yMax() : s_height - SafeTop();
        return Rect::MinMax(x0, y0, x1 > x0 ? x1 : x0, y1 > y0 ? y1 : y0);
    }
    // Converts reference coordinates (1080 × 1920, origin top left, as in a screenshot of a 9 : 16 screen)
    // to screen pixels: the reference frame sits at the design scale, centred on the surface.
    static Vector2 FromReferenceTopLeft(Vector2 ref) {
        float s = DesignScale();
        float x0 = (s_width - REFERENCE_WIDTH * s) / 2, y0 = (s_height - REFERENCE_HEIGHT * s) / 2;
        return {x0 + ref.x * s, y0 + (REFERENCE_HEIGHT - ref.y) * s};
    }

private:
    static inline int s_width = 540, s_height = 960;
    static inline float s_safe[4] = {0, 0, 0, 0};
};

} // namespace Velmora::Engine
