#pragma once
#include <string>
#include <typeinfo>

#include "Engine/Core/TypeName.h"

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
    // The trigger as the logs name it: its full type name unless it answers for a class it stands in for.
    virtual std::string TypeName() const { return Engine::FullTypeName(typeid(*this)); }
};

} // namespace Velmora::Game::Tutorial
