#pragma once
#include "Code/Input/ExtendedInputModule.h"

namespace Velmora::Game {

// All card and UI input of the level is refused while any input-disabled scope is open (the settlement and
// the fail fling hold one): the extended input module's counted scope, which the table's taps also obey.
class SessionInputScope {
public:
    SessionInputScope() = default;
    SessionInputScope(const SessionInputScope&) = delete;
    SessionInputScope& operator=(const SessionInputScope&) = delete;
    void Dispose() { m_Scope.Release(); }
    static bool InputDisabled() { return !UI::Input::ExtendedInputModule::IsInputEnabled(); }

private:
    UI::Input::ExtendedInputModule::InputDisabledScope m_Scope;
};

} // namespace Velmora::Game
