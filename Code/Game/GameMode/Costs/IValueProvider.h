#pragma once

namespace Velmora::Game {

// Something that answers a value on demand (a price, a payout); read each time, never cached by callers.
template <class T>
class IValueProvider {
public:
    virtual ~IValueProvider() = default;
    virtual T Value() const = 0;
};

} // namespace Velmora::Game
