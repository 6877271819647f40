#pragma once

namespace Velmora::Game {

// The host of one introduction in one level attempt, as the game mode drives it: begun when the session is
// ready, cancelled when the board empties and when the game ends. The tutorial framework implements it.
class ITutorialHost {
public:
    virtual ~ITutorialHost() = default;
    virtual void BeginTutorial() = 0;
    virtual void CancelTutorial() = 0;
};

} // namespace Velmora::Game
