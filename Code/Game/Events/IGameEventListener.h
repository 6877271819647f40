#pragma once

namespace Velmora::Game::Events {

// Told every event of type T raised on the level's bus.
template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(const T& evnt) = 0;
};

} // namespace Velmora::Game::Events
