#pragma once
#include <vector>

#include "Code/Game/Boosters/BoosterPayoutRoutine.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class CardEntity;
class WindmillCard;
} // namespace Velmora::Game

namespace Velmora::Game::Boosters {

// The windmill booster: up to three uncovered board cards are picked at random; the windmill card pops up,
// the picked cards swell and spin off to the right with it, and are then cleared without the usual clear
// flight (each scores and adds to the streak as a player's clear does, a wild card neither).
class WindmillBooster : public BoosterPayoutRoutine {
public:
    static constexpr int CLEAR_COUNT = 3;
    static constexpr float POSITION_DELAY = 0.5f;

    BoosterType Kind() const override { return BoosterType::Windmill; }
    void OnPrepareBooster(const ComponentDependancies& dependancies) override { m_Board = dependancies.CardCollectionBoard; }
    void Begin() override { StartCoroutine(BoosterRoutine()); }

    // The uncovered cards the windmill may take: its kinds, allowed by the board's validator, and never a
    // roped (two-hit) card, whose clear would swap the rope off and leave the card on the board.
    static bool IsTarget(BoardCardCollection& board, CardEntity& card);
    const std::vector<Engine::Handle<CardEntity>>& Targets() const { return m_Targets; }

    static WindmillBooster* BuildTemplate(Engine::SceneObject& root);

private:
    Engine::Coroutine BoosterRoutine();
    Engine::Coroutine ClearCardsRoutine();
    Engine::Coroutine CardSpinRoutine(Engine::Handle<CardEntity> target, float duration);
    Engine::Coroutine SpinOutOfViewRoutine(Engine::Handle<CardEntity> card, float positionDuration, float spinDuration);

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<WindmillCard> m_WindmillCard;
    std::vector<Engine::Handle<CardEntity>> m_Targets;
};

} // namespace Velmora::Game::Boosters
