#pragma once

namespace Velmora::Game {
class GameModeContents;
}

namespace Velmora::Game::Tutorial {

// The availability test of an introduction: whether a level attempt (its contents) calls for it.
class TutorialRoutineTrigger {
public:
    virtual ~TutorialRoutineTrigger() = default;
    virtual bool Available(const GameModeContents& contents) = 0;
    bool TutorialAvailableForInvokation(const GameModeContents& contents) { return Available(contents); }
};

} // namespace Velmora::Game::Tutorial
