#pragma once
#include "Code/Game/Card/CardClearOptions.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {

// A board card was cleared; Options is the copy of the clear options that the clear used.
class BoardClear : public GameEvent, public IUndoableEvent {
public:
    BoardClear(CardEntity* cleared, CardClearOptions options) : m_Cleared(cleared), m_Options(std::move(options)) {}
    CardEntity* Cleared() const { return m_Cleared.Get(); }
    const CardClearOptions& Options() const { return m_Options; }

private:
    Engine::Handle<CardEntity> m_Cleared;
    CardClearOptions m_Options;
};

} // namespace Velmora::Game::Events
