#pragma once

namespace Velmora::Game::Card {

// Reinstall listener of a behaviour for one card kind T.
template <class T>
class ICardReinstallListener {
public:
    virtual ~ICardReinstallListener() = default;
    virtual void Reinstall(T& card) = 0;
};

} // namespace Velmora::Game::Card
