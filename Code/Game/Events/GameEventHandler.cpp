#include "Code/Game/Events/GameEventHandler.h"

namespace Velmora::Game::Events {

GameEventHandler::GameEventHandler() {
    s_Instance.Reset(this);
    s_EventRaisers.clear();
    m_UndoHandler = std::make_unique<Undo::UndoHandler>();
}

GameEventHandler::~GameEventHandler() {
    MarkDead();
    if (s_Instance.RawUnchecked() == this) {
        s_Instance.Reset();
        // The listeners are this level's components: never tell them after the level is gone.
        s_EventRaisers.clear();
    }
    m_UndoHandler.reset();
}

} // namespace Velmora::Game::Events
