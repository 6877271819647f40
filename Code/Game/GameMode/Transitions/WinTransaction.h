#pragma once
#include "Code/Game/GameMode/GameMode.h"
#include "Engine/Core/Event.h"

namespace Velmora::Game {

// What a won level earns beyond its own results (a campaign's step) is counted here, inside the win's one
// transaction with the level index, life, coins, stars and token: a quit before the screens that show it
// loses nothing. Handlers write to the preferences store only; the screens show what was counted later.
class WinTransaction {
public:
    static inline Engine::Event<GameMode&> OnCounting;
};

} // namespace Velmora::Game
