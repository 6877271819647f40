#pragma once

namespace Velmora::Game::Card {

// Installation listener of a behaviour for one card kind T.
template <class T>
class ICardInstallListener {
public:
    virtual ~ICardInstallListener() = default;
    virtual void Install(T& card) = 0;
};

} // namespace Velmora::Game::Card
