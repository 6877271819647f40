#pragma once
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}

namespace Velmora::Game::Tutorial {

// The streak meter raised for an introduction: its canvas goes to the layer "UI_1", order 0, and the
// remembered layer and order are put back by Restore (at the end of the routine; a cancelled one leaves
// the meter raised, as the next level's meter is a new one). Several introductions of one level may
// raise the same meter: the first remembers where it was, and it goes back there when the last of them
// restores it (each remembering its own origin would leave it raised by the one that lifted it second).
class TutorialStreakMeterLift {
public:
    static constexpr const char* LIFT_LAYER = "UI_1";

    void Lift(UI::Elements::GameViewStreakCounter* meter);
    void Restore();
    bool Lifted() const { return m_Lifted; }

    // Whether the meter shows entries to point at. A level without streak rewards builds none, and there
    // is nothing to explain on it.
    static bool HasEntries(const UI::Elements::GameViewStreakCounter* meter);
    // Where the hand points at the meter: its first entry, as a point of the table's world.
    static Engine::Vector3 FirstEntryPoint(const UI::Elements::GameViewStreakCounter& meter);

private:
    struct Raised {
        Engine::Handle<Engine::UI::Canvas> Canvas;
        int LayerOrigin = 0;
        int OrderOrigin = 0;
        int Lifts = 0;
    };
    static std::vector<Raised>& RaisedCanvases();

    Engine::Handle<Engine::UI::Canvas> m_Canvas;
    bool m_Lifted = false;
};

} // namespace Velmora::Game::Tutorial
