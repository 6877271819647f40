#pragma once

namespace Velmora::Game {

// All card and UI input of the level is refused while any scope is open (the settlement and the fail
// fling hold one). Counted, so overlapping holders are safe; each releases only its own. Stands in for the
// extended input module's input-disabled scope until that is on the branch.
class SessionInputScope {
public:
    SessionInputScope() { ++s_Open; }
    ~SessionInputScope() { Dispose(); }
    SessionInputScope(const SessionInputScope&) = delete;
    SessionInputScope& operator=(const SessionInputScope&) = delete;
    void Dispose() {
        if (!m_Disposed) --s_Open;
        m_Disposed = true;
    }
    static bool InputDisabled() { return s_Open > 0; }
    static void ResetForTests() { s_Open = 0; }

private:
    bool m_Disposed = false;
    static inline int s_Open = 0;
};

} // namespace Velmora::Game
