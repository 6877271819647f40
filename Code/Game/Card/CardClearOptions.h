#pragma once
#include <memory>

namespace Velmora::Game {

class CardClearBehaviour;

// What one clear of a board card does besides moving it: whether it counts as a move for the cards
// that change on every move, whether it scores, whether it adds to the streak, and which clear
// behaviour carries it out. Copies share the behaviour object (the copy constructor copies the
// reference), so a clear that copies the options waits on the same behaviour.
class CardClearOptions {
public:
    CardClearOptions() = default;
    CardClearOptions(bool tickTickables, bool incrementScore, bool incrementStreak,
                     std::shared_ptr<CardClearBehaviour> behaviour = nullptr)
        : TickTickables(tickTickables), IncrementScore(incrementScore), IncrementStreak(incrementStreak),
          Behaviour(std::move(behaviour)) {}

    bool TickTickables = true;
    bool IncrementScore = true;
    bool IncrementStreak = true;
    // The behaviour that carries the clear out; empty means the board's default clear behaviour.
    std::shared_ptr<CardClearBehaviour> Behaviour;

    // One shared instance with every default, created on first use.
    static CardClearOptions& Default() {
        static CardClearOptions options;
        return options;
    }
};

} // namespace Velmora::Game
