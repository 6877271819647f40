#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}

namespace Velmora::Game::Tutorial {

// The streak meter raised for an introduction: its canvas goes to the layer "UI_1", order 0, and the
// remembered layer and order are put back by Restore (at the end of the routine; a cancelled one leaves
// the meter raised, as the next level's meter is a new one).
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
    Engine::Handle<Engine::UI::Canvas> m_Canvas;
    int m_LayerOrigin = 0;
    int m_OrderOrigin = 0;
    bool m_Lifted = false;
};

} // namespace Velmora::Game::Tutorial
