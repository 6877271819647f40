#pragma once
#include "Code/Data/Level/BoosterType.h"
#include "Code/Game/GameMode/GameSessionPreSettlementRoutine.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {
class BoardCardCollection;
class ClearedCardCollection;
class RackedCardCollection;
} // namespace Velmora::Game

namespace Velmora::Game::Boosters {

using Data::BoosterType;

// One booster the player chose on the level set-up, paid out on the freshly dealt table before the player
// may touch a card. The settlement begins it and waits for its completion; it completes exactly once and is
// destroyed with everything still under it.
class BoosterPayoutRoutine : public GameSessionPreSettlementRoutine {
public:
    // The piles a booster works on (handles: the booster never outlives the level, but the table may go first).
    struct ComponentDependancies {
        ComponentDependancies() = default;
        ComponentDependancies(BoardCardCollection* board, RackedCardCollection* rack, ClearedCardCollection* cleared);
        Engine::Handle<BoardCardCollection> CardCollectionBoard;
        Engine::Handle<RackedCardCollection> CardCollectionRacked;
        Engine::Handle<ClearedCardCollection> CardCollectionCleared;
    };

    // The kind's flag.
    virtual BoosterType Kind() const = 0;
    // Called once, right after instantiation and before Begin.
    virtual void OnPrepareBooster(const ComponentDependancies& /*dependancies*/) {}
    bool OfBoosterType(BoosterType target) const { return Kind() == target; }
};

const char* BoosterTypeName(BoosterType type);

} // namespace Velmora::Game::Boosters
