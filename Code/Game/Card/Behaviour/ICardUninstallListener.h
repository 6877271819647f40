#pragma once

namespace Velmora::Game::Card {

// Uninstall listener of a behaviour for one card kind T.
template <class T>
class ICardUninstallListener {
public:
    virtual ~ICardUninstallListener() = default;
    virtual void Uninstall(T& card) = 0;
};

} // namespace Velmora::Game::Card
