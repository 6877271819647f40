/*
 * Contract for integer counters; an implementer may refuse a call, as ScoreCounter does by
 * throwing from Count.
 */
#pragma once

namespace Velmora::Game {

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Count() const = 0;
    virtual void Increment() = 0;
    virtual void Increment(int total) = 0;
    virtual void Decrement() = 0;
    virtual void Decrement(int total) = 0;
    virtual void Reset() = 0;
};

} // namespace Velmora::Game
